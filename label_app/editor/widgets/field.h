#pragma once
// Fields: the editor's editable values, each bound to the widgets that show it. A write,
// whether the user's (a keystroke, an arrow click, a choice in a list) or the program's,
// updates the other bound widgets and then runs the field's watcher synchronously, even when
// the value written equals the value held.

#include <functional>
#include <optional>
#include <vector>

#include <QMetaObject>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;

namespace tagforge {

class SpinBox;

class Field {
public:
    using Watcher = std::function<void()>;

    Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    virtual ~Field();

    void set_watcher(Watcher watcher) { watcher_ = std::move(watcher); }

protected:
    void notify() const {
        if (watcher_) watcher_();
    }
    void keep(QMetaObject::Connection connection) { connections_.push_back(std::move(connection)); }

    struct View {
        QPointer<QObject> widget;
        std::function<void()> refresh;
    };
    // Shows the current value in every bound widget but `source`, which already shows it.
    void refresh_views(const QObject* source) const;
    void add_view(QObject* widget, std::function<void()> refresh);

private:
    Watcher watcher_;
    std::vector<View> views_;
    std::vector<QMetaObject::Connection> connections_;
};

// A text value: drop-down lists, entries, labels and groups of choice buttons.
class StringField : public Field {
public:
    explicit StringField(QString initial = {}) : value_(std::move(initial)) {}

    const QString& get() const { return value_; }
    void set(const QString& value) { write(value, nullptr); }

    // A read-only drop-down list; a value the list does not offer is shown as it is.
    void bind(QComboBox* combo);
    void bind(QLineEdit* entry);
    void bind(QLabel* label);
    // One of a group of choice buttons: checked while the field holds `value`.
    void bind_choice(QAbstractButton* button, const QString& value);

private:
    void write(const QString& value, const QObject* source);

    QString value_;
};

// A whole number held as the text the user typed. Reading text that is not a whole number
// throws FieldValueError, whose message starts with the field's name when it has one
// ("Copies: 'abc' is not a whole number"); values beyond the int range read as the nearest int.
class IntField : public Field {
public:
    explicit IntField(int initial = 0, QString name = {}) : text_(QString::number(initial)), name_(std::move(name)) {}

    int get() const;
    // The number the text holds, or none when it is not a whole number.
    std::optional<int> value() const;
    const QString& name() const { return name_; }
    void set_name(QString name) { name_ = std::move(name); }
    const QString& text() const { return text_; }
    void set(int value) { write(QString::number(value), nullptr); }
    void set_text(const QString& text) { write(text, nullptr); }

    void bind(SpinBox* spin);

private:
    void write(const QString& text, const QObject* source);

    QString text_;
    QString name_;
};

class BoolField : public Field {
public:
    explicit BoolField(bool initial = false) : value_(initial) {}

    bool get() const { return value_; }
    void set(bool value) { write(value, nullptr); }

    void bind(QAbstractButton* check);

private:
    void write(bool value, const QObject* source);

    bool value_;
};

}  // namespace tagforge
