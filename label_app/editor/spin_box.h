#pragma once
// A spin box whose arrows stay within bounds while any typed text is kept as typed: the value
// lives in the text, so a typed 300 stays 300 above an arrow maximum of 200, and half-typed
// text ("", "-") stays on screen until the user finishes it.

#include <QAbstractSpinBox>

namespace tagforge {

class SpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    SpinBox(int minimum, int maximum, int step, int width_chars, QWidget* parent = nullptr);

    QString text_value() const;
    // Shows `text` without announcing it as a user edit.
    void show_text(const QString& text);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int step() const { return step_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user typed, or pressed an arrow: the new text.
    void text_written(const QString& text);

protected:
    StepEnabled stepEnabled() const override;

private:
    int minimum_;
    int maximum_;
    int step_;
    int width_chars_;
};

}  // namespace tagforge
