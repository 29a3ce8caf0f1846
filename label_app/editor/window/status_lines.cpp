#include "status_lines.h"

#include <QCoreApplication>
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

QString elide_words(const QFontMetrics& metrics, const QString& text, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    const QString ellipsis = QStringLiteral("\u2026");
    // The longest run of whole words that leaves room for the ellipsis.
    for (qsizetype end = text.lastIndexOf(QLatin1Char(' ')); end > 0; end = text.lastIndexOf(QLatin1Char(' '), end - 1)) {
        QString head = text.left(end);
        while (head.endsWith(QLatin1Char(' ')) || head.endsWith(QChar(0x00b7))) head.chop(1);
        if (!head.isEmpty() && metrics.horizontalAdvance(head + ellipsis) <= width) return head + ellipsis;
    }
    // A first word too long for the room is cut where it must be.
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QString too_wide_warning(const tapelink::PrinterModel* model, const Image& label) {
    if (!model) return {};
    if (!model->fits_print_head(label.height()))
        return QCoreApplication::translate("tagforge::StatusLines", "  \u26a0 too wide for %1 (max %2px)")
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
    const QString shown = elide_words(fontMetrics(), text(), area.width());
    style()->drawItemText(&painter, area, int(Qt::AlignRight | Qt::AlignVCenter), palette(), isEnabled(), shown,
                          foregroundRole());
}

SizeLine::SizeLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // A long line never widens the window: it is cut at a word and shows whole in its tooltip.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

bool SizeLine::is_cut() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

bool SizeLine::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) setToolTip(is_cut() ? plain_tooltip(text()) : QString());
    return QLabel::event(event);
}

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

void SizeLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const int flags = int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    const QString shown = elide_words(fontMetrics(), text(), area.width());
    const qsizetype start = warning_color_.isValid() ? warning_start() : -1;
    const QString plain = start < 0 ? shown : shown.left(start);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), plain, foregroundRole());
    if (start < 0 || start >= shown.size()) return;
    painter.setPen(warning_color_);
    painter.drawText(area.adjusted(fontMetrics().horizontalAdvance(plain), 0, 0, 0), flags, shown.mid(start));
}

}  // namespace tagforge
