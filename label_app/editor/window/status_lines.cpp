#include "status_lines.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace tagforge {
namespace {

// A tooltip that looks like markup is shown as rich text; a message is plain words.
QString plain_tooltip(const QString& text) {
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

}  // namespace

QString too_wide_warning(const tapelink::PrinterModel* model, const Image& label) {
    if (!model) return {};
    if (!model->fits_print_head(label.height()))
        return QStringLiteral("  \u26a0 too wide for %1 (max %2px)")
            .arg(QString::fromStdString(model->shown_name()))
            .arg(model->max_width_px);
    const std::string cut =
        tapelink::prepare_print(*model, label, model->default_density, tapelink::PRINT_TURN_DEGREES).ink_cut_warning;
    return cut.empty() ? QString() : QStringLiteral("  \u26a0 ") + QString::fromStdString(cut);
}

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

bool StatusLine::is_cut() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

bool StatusLine::event(QEvent* event) {
    // Decided when the tooltip is asked for, so it follows both the text and the width.
    if (event->type() == QEvent::ToolTip) setToolTip(is_cut() ? plain_tooltip(text()) : QString());
    return QLabel::event(event);
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(Qt::AlignRight | Qt::AlignVCenter), palette(), isEnabled(), shown,
                          foregroundRole());
}

SizeLine::SizeLine(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void SizeLine::set_warning_color(const QColor& color) {
    warning_color_ = color;
    update();
}

qsizetype SizeLine::warning_start() const {
    const qsizetype sign = text().indexOf(QChar(0x26a0));
    if (sign < 0) return -1;
    // The blanks before the sign belong to the plain part.
    qsizetype start = sign;
    while (start > 0 && text().at(start - 1) == QLatin1Char(' ')) --start;
    return start;
}

void SizeLine::paintEvent(QPaintEvent* event) {
    const qsizetype start = warning_start();
    if (start < 0 || !warning_color_.isValid()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const int flags = int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    const QString plain = text().left(start);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), plain, foregroundRole());
    painter.setPen(warning_color_);
    painter.drawText(area.adjusted(fontMetrics().horizontalAdvance(plain), 0, 0, 0), flags, text().mid(start));
}

}  // namespace tagforge
