/*
 * A value is kept in step with the widgets that show it and with one watcher. Binding shows the
 * current value, stores a refresh for later changes and, except for labels, connects the widget's
 * signal back to write(). Each write stores the value, refreshes the other views and then
 * notifies, so the watcher finds value and views already up to date. Qt's activated, textEdited
 * and clicked signals are not sent by the setters used in a refresh, so a refresh through them
 * does not write again.
 */
#include "field.h"

#include <climits>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "errors.h"
#include "numbers.h"
#include "spin_box.h"

namespace tagforge {

// The connected lambdas capture `this`, so their connections must end with the field.
Field::~Field() {
    // Bound widgets may outlive the field during window tear-down.
    for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
}

void Field::refresh_views(const QObject* source) const {
    for (const View& view : views_) {
        // The QPointer turns null when its widget is destroyed, so the refresh, which holds a raw
        // pointer, is then skipped.
        if (view.widget && view.widget != source) view.refresh();
    }
}

void Field::add_view(QObject* widget, std::function<void()> refresh) {
    // Shows the value at once, without running the watcher.
    refresh();
    views_.push_back({QPointer<QObject>(widget), std::move(refresh)});
}

// ---- StringField

void StringField::write(const QString& value, const QObject* source) {
    value_ = value;
    refresh_views(source);
    notify();
}

void StringField::bind(QComboBox* combo) {
    add_view(combo, [this, combo] {
        const int index = combo->findText(value_);
        combo->setCurrentIndex(index);
        // With no matching entry the list shows no choice; the placeholder shows the value.
        combo->setPlaceholderText(index < 0 ? value_ : QString());
    });
    keep(QObject::connect(combo, &QComboBox::activated, combo,
                          [this, combo](int index) { write(combo->itemText(index), combo); }));
}

void StringField::bind(QLineEdit* entry) {
    add_view(entry, [this, entry] {
        // Setting equal text would still move the cursor, so it is left alone.
        if (entry->text() != value_) entry->setText(value_);
    });
    keep(QObject::connect(entry, &QLineEdit::textEdited, entry, [this, entry](const QString& text) { write(text, entry); }));
}

void StringField::bind(QLabel* label) {
    add_view(label, [this, label] { label->setText(value_); });
}

void StringField::bind_choice(QAbstractButton* button, const QString& value) {
    add_view(button, [this, button, value] {
        // Unchecking one button of an exclusive group needs the group's exclusivity lifted.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(value_ == value);
        button->setAutoExclusive(exclusive);
    });
    // Each button is bound with its own value; a click writes that value, and the refresh unchecks
    // the others.
    keep(QObject::connect(button, &QAbstractButton::clicked, button, [this, button, value] { write(value, button); }));
}

// ---- IntField

std::optional<int> IntField::value() const {
    bool ok = false;
    const QString trimmed = text_.trimmed();
    const long long value = trimmed.toLongLong(&ok);
    if (ok) return saturate_int(value);
    // Digits beyond the 64-bit range are still a whole number, just a very large one.
    static const QRegularExpression huge(QStringLiteral("^[+-]?[0-9]+$"));
    // "99999999999999999999" does not fit 64 bits but matches, so it reads as INT_MAX, and with a
    // minus sign as INT_MIN. "12a" does not match and gives none.
    if (huge.match(trimmed).hasMatch()) return trimmed.startsWith(QLatin1Char('-')) ? INT_MIN : INT_MAX;
    return std::nullopt;
}

int IntField::get() const {
    if (const std::optional<int> number = value()) return *number;
    const std::string named = name_.isEmpty() ? std::string() : name_.toStdString() + ": ";
    throw FieldValueError(named + "'" + text_.toStdString() + "' is not a whole number");
}

void IntField::write(const QString& text, const QObject* source) {
    text_ = text;
    refresh_views(source);
    notify();
}

void IntField::bind(SpinBox* spin) {
    // Text rather than a number goes both ways, so the field can hold input that is not a whole
    // number until get() is called.
    add_view(spin, [this, spin] { spin->show_text(text_); });
    keep(QObject::connect(spin, &SpinBox::text_written, spin, [this, spin](const QString& text) { write(text, spin); }));
}

// ---- BoolField

void BoolField::write(bool value, const QObject* source) {
    value_ = value;
    refresh_views(source);
    notify();
}

void BoolField::bind(QAbstractButton* check) {
    add_view(check, [this, check] { check->setChecked(value_); });
    keep(QObject::connect(check, &QAbstractButton::clicked, check, [this, check](bool checked) { write(checked, check); }));
}

}  // namespace tagforge
