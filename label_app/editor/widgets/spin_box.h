#pragma once
// A spin box whose arrows stay within bounds while any typed text is kept as typed: the value
// lives in the text, so a typed 300 stays 300 above an arrow maximum of 200, and half-typed
// text ("", "-") stays on screen until the user finishes it.

#include <optional>

#include <QAbstractSpinBox>
#include <QColor>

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
    // New bounds for the arrows; the text stays as it is.
    void set_range(int minimum, int maximum);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Marks the text as not used as shown: an error frame, the "problem" property set, and
    // `problem` as the tooltip. An empty `problem` clears the mark.
    void set_problem(const QString& problem);
    QString problem() const { return problem_; }
    // The error frame's colour; the theme's style sets it.
    QColor problem_color() const { return problem_color_; }
    void set_problem_color(const QColor& color);

    // Undo and redo keys go to the window once the text is a number the program has taken:
    // the line's own undo history would only reach text that is already a design step.
    bool event(QEvent* event) override;

signals:
    // The user typed, or pressed an arrow: the new text.
    void text_written(const QString& text);

protected:
    StepEnabled stepEnabled() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int minimum_;
    int maximum_;
    int step_;
    int width_chars_;
    QString problem_;
    QColor problem_color_{0xcf, 0x22, 0x2e};
};

// Why a spin box's text is not what the program uses, or empty when it is: `typed` is the
// number the text holds (none for text that is not a number), `used` the value used in its
// place, `unit` follows it (" mm"). E.g. "Not a number — 1 mm is used", "0 is below 1 — 1 is used".
QString used_value_problem(std::optional<int> typed, int used, const QString& unit = {});

}  // namespace tagforge
