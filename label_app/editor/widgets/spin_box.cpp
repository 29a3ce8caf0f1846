/*
 * Implements a number field whose only stored value is the text in its line edit. The arrows,
 * their enablement and the undo keys parse that text anew with whole_number when they need a
 * number. Typing and stepping both end in text_written, while show_text changes the field
 * silently. The bounds limit the arrows and nothing else.
 */
#include "spin_box.h"

#include <algorithm>
#include <optional>

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace tagforge {
namespace {

// Parsed as long long, so 3000000000 still counts as a number although it exceeds an int. "12.5",
// "-" and empty text give none.
std::optional<long long> whole_number(const QString& text) {
    bool ok = false;
    const long long value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<long long>(value) : std::nullopt;
}

}  // namespace

SpinBox::SpinBox(int minimum, int maximum, int step, int width_chars, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), step_(step), width_chars_(width_chars) {
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // textEdited fires for the user's edits but not for setText, which is what keeps show_text
    // silent.
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpinBox::text_written);
}

void SpinBox::set_range(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    update();  // arrow enablement follows the bounds
}

QString SpinBox::text_value() const { return lineEdit()->text(); }

void SpinBox::show_text(const QString& text) {
    // Setting the same text again would move the cursor to the end and clear the line's undo
    // history, so equal text is left alone.
    if (lineEdit()->text() != text) lineEdit()->setText(text);
    update();  // arrow enablement follows the text
}

void SpinBox::stepBy(int steps) {
    // Text that is not a whole number starts again from the lower bound, as an arrow press
    // cannot continue from it.
    const std::optional<long long> current = whole_number(text_value());
    long long next = minimum_;
    // With bounds 1 to 200 and step 5, a typed 300 goes to 200 on either arrow: 305 and 295 are
    // both clamped. The minimum must not exceed the maximum here.
    if (current) next = std::clamp<long long>(*current + static_cast<long long>(steps) * step_, minimum_, maximum_);
    const QString text = QString::number(next);
    // Shown before it is announced, so that a slot reading text_value() finds the new text.
    show_text(text);
    emit text_written(text);
}

bool SpinBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination combo = key->keyCombination();
        const bool history_key = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                                 combo == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
                                 combo == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
                                 combo == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
        if (history_key && whole_number(text_value())) {
            // An ignored override leaves the key to the window's shortcut. With half-typed text
            // such as "-" the base class decides instead.
            event->ignore();
            return false;
        }
    }
    return QAbstractSpinBox::event(event);
}

// Accepts whatever is typed; together with the empty fixup this keeps the base class from
// correcting the text.
QValidator::State SpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinBox::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled SpinBox::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    const std::optional<long long> current = whole_number(text_value());
    // Both arrows work on text that is no number, since either one leads to the lower bound.
    if (!current) return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (*current < maximum_) enabled |= StepUpEnabled;
    if (*current > minimum_) enabled |= StepDownEnabled;
    return enabled;
}

QSize SpinBox::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int text_width = metrics.horizontalAdvance(QLatin1Char('0')) * width_chars_ + 2;
    const int height = lineEdit()->sizeHint().height();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The style adds the frame and arrow room around the text size.
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(text_width, height), this);
}

QSize SpinBox::minimumSizeHint() const { return sizeHint(); }

void SpinBox::set_problem(const QString& problem) {
    if (problem == problem_) return;
    problem_ = problem;
    setToolTip(problem);
    setProperty("problem", !problem.isEmpty());
    update();
}

void SpinBox::set_problem_color(const QColor& color) {
    problem_color_ = color;
    update();
}

void SpinBox::paintEvent(QPaintEvent* event) {
    QAbstractSpinBox::paintEvent(event);
    if (problem_.isEmpty()) return;
    // Drawn over the style's own frame, so the arrows keep their look in every theme.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(problem_color_, 2));
    painter.setBrush(Qt::NoBrush);
    // The 2 px pen is centred on its path, so an inset of 1 px keeps the full line inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

QString used_value_problem(std::optional<int> typed, int used, const QString& unit) {
    if (!typed) return SpinBox::tr("Not a number \u2014 %1%2 is used").arg(used).arg(unit);
    if (*typed == used) return {};
    const QString relation = *typed < used ? SpinBox::tr("below") : SpinBox::tr("above");
    // Typed 300 with 200 used and unit " mm" reads "300 is above 200 — 200 mm is used"; one arg
    // call fills both places of %3.
    return SpinBox::tr("%1 is %2 %3 \u2014 %3%4 is used").arg(*typed).arg(relation).arg(used).arg(unit);
}

}  // namespace tagforge
