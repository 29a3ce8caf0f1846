#pragma once
// The two one-line labels under the canvas and in the action bar that show program texts.

#include <QColor>
#include <QFontMetrics>
#include <QLabel>

#include "image.h"
#include "models.h"

namespace tagforge {

// `text` as it fits `width` pixels: whole, or cut after its last whole word that leaves room
// for "…"; a first word wider than the room is cut within it.
QString elide_words(const QFontMetrics& metrics, const QString& text, int width);

// The status line: right-aligned, a message longer than the room left is cut after a whole
// word with an ellipsis so that its beginning stays readable, and then shows whole in its tooltip.
// Messages are plain text, in the line and in the tooltip alike.
class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Whether the text does not fit and is shown cut.
    bool is_cut() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The size line's warning for the 1-bit `label` on `model`'s print head, as the page
// preparation finds it (the print's quarter turn puts the label's height across the head):
// "  ⚠ too wide for {MODEL} (max {max_width_px}px)" when it cannot be printed; "  ⚠ " and
// the preparation's warning when stock a little wider than the head prints centred with ink
// cut off; empty when it fits or there is no model.
QString too_wide_warning(const tapelink::PrinterModel* model, const Image& label);

// The size line: its warnings, from the first "⚠" on, are drawn in the warning colour;
// text() stays the whole line as plain text. Cut like the status line when it does not fit.
class SizeLine : public QLabel {
public:
    explicit SizeLine(QWidget* parent = nullptr);

    bool is_cut() const;

    void set_warning_color(const QColor& color);
    QColor warning_color() const { return warning_color_; }
    // Where the warning starts in text(), or -1.
    qsizetype warning_start() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor warning_color_;
};

}  // namespace tagforge
