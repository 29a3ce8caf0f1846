#pragma once
// The label canvas: a view that paints in layers — the 1-bit label picture enlarged by the
// zoom, a dashed frame about each selected item (the primary one bolder), the rubber band —
// and turns the pointer into requests with a small state machine (Gesture). It knows the
// picture and the item boxes of the render it was shown, the zoom and which items are
// selected; it knows nothing of the design and changes nothing: the window forwards its
// requests to the document.

#include <cstddef>
#include <optional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

#include "model.h"

namespace tagforge {

class LabelCanvas : public QWidget {
    Q_OBJECT
public:
    // Widget edges are capped here: a label typed absurdly large is shown cut off rather
    // than as a widget beyond what Qt's geometry can hold.
    static constexpr int MAX_EDGE = 1 << 20;
    // A press this many label pixels outside an item's box, on any side, still hits it.
    static constexpr double HIT_MARGIN = 3.0;

    // What the left button is doing. Each pointer event is one transition (on_press, on_move,
    // on_release); every press starts a gesture and its release ends it.
    enum class Gesture {
        Idle,         // no left button held
        Pressing,     // held on an item the press selected: a move starts moving the selection
        MovingItems,  // the selection follows the pointer; one undo step for the whole gesture
        RubberBand,   // held on empty space: a move drags a band, the release selects what it touches
        Toggled,      // held after a Shift/Ctrl press put an item in or out of the selection
        // Next: resizing, a press on a handle of the selection's frame.
    };

    explicit LabelCanvas(QWidget* parent = nullptr);

    // ---- What the canvas shows
    // One render: `picture` (grey, 0 or 255, one pixel per label pixel) and the box of each
    // item in label pixels, in item order.
    void show_label(const QImage& picture, std::vector<Box> boxes);
    // Screen pixels per label pixel (at least 1): the picture, the frames and the pointer follow.
    void set_zoom(int zoom);
    // The selected items (indices into the boxes) get dashed frames; `primary`'s is bolder.
    void show_selection(std::vector<std::size_t> selected, std::optional<std::size_t> primary);
    void set_frame_color(const QColor& color);
    // The box of the selected text item, its four corners in label pixels (turned with the
    // item), drawn as a thin dashed frame; none for no box.
    void show_text_box(std::optional<QPolygonF> corners);
    const std::optional<QPolygonF>& text_box() const { return text_box_; }
    void set_background(const QColor& color);
    void resize_capped(long long width, long long height);

    const QImage& picture() const { return picture_; }
    const std::vector<Box>& boxes() const { return boxes_; }
    int zoom() const { return zoom_; }
    // The primary item's frame (screen pixels), if any.
    std::optional<QRect> frame() const;
    const std::vector<QRect>& frames() const { return frames_; }
    // The rubber band being dragged (screen pixels), or none.
    std::optional<QRect> band() const { return band_; }
    QColor frame_color() const { return frame_color_; }
    QColor background() const { return background_; }
    Gesture gesture() const { return gesture_; }

    // The topmost item whose box, widened by HIT_MARGIN, holds `position` (canvas pixels).
    std::optional<std::size_t> item_at(QPointF position) const;

    // ---- The transitions, one per pointer event (canvas pixels); the mouse handlers call them.
    // Left button down: selects (Shift or Ctrl toggles) and starts moving or a rubber band.
    void on_press(QPointF position, Qt::KeyboardModifiers modifiers);
    // Pointer moved with the left button held.
    void on_move(QPointF position);
    // Left button up: a rubber band selects what it touches; the gesture ends.
    void on_release();
    // Right click: the menu for the item under the pointer, or for the label.
    void on_context_menu(QPointF position, QPoint global_position);

signals:
    // A left press and its release: what happens between is at most one undo step.
    void gesture_started();
    void gesture_ended();
    // A plain press: `item` becomes the primary item, alone unless it was selected already;
    // none (empty space) clears the selection.
    void select_requested(std::optional<std::size_t> item);
    // A Shift or Ctrl press on `item`: out of the selection if it was in, else in as the primary.
    void toggle_requested(std::size_t item);
    // A rubber band released: `items` join the selection; the last of them not yet in it
    // becomes the primary.
    void band_selected(std::vector<std::size_t> items);
    // A drag: the selection moves (dx, dy) label pixels further.
    void move_requested(int dx, int dy);
    // Arrow keys: Shift moves 10 label pixels.
    void nudge_requested(int dx, int dy);
    // A right click on `item` (none: on no item); the menu goes to `global_position`.
    void context_menu_requested(std::optional<std::size_t> item, QPoint global_position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The frames from the boxes, the selection and the zoom.
    void place_frames();
    void show_band(std::optional<QRect> band);

    QImage picture_;
    std::vector<Box> boxes_;
    int zoom_ = 1;
    std::vector<std::size_t> selected_;  // item indices, in item order
    std::optional<std::size_t> primary_;
    std::vector<QRect> frames_;
    std::optional<std::size_t> primary_frame_;  // index into frames_
    std::optional<QRect> band_;
    std::optional<QPolygonF> text_box_;  // label pixels
    QColor frame_color_;
    QColor background_ = Qt::white;
    Gesture gesture_ = Gesture::Idle;
    QPointF press_global_;    // where the gesture's press was (screen pixels)
    QPoint moved_;            // label pixels the selection has moved in this gesture
};

// The surface the canvas sits on: at least as large as the view (so it paints the whole
// backdrop), the label centred on it with a margin about it, a faint outline just outside the
// label's edge, and the feed mark left of the label. Printing turns the label a
// quarter turn clockwise and sends the rows of its left edge first, so that edge leaves the
// printer first; the mark is an arrow pointing that way with a caption.
class CanvasStage : public QWidget {
    Q_OBJECT
public:
    // Backdrop left of the label (room for the feed mark) and on the other three sides.
    static constexpr int MARK_MARGIN = 40;
    static constexpr int MARGIN = 8;
    static constexpr const char* FEED_CAPTION = "feed";

    explicit CanvasStage(QWidget* parent = nullptr);

    void set_canvas(LabelCanvas* canvas);
    // The smallest size the stage takes: the view's.
    void set_least_size(QSize size);
    void set_background(const QColor& color);
    void set_mark_colors(const QColor& outline, const QColor& mark);
    QColor outline_color() const { return outline_; }
    QColor mark_color() const { return mark_; }
    // Screen pixels the margins add to the label's size, across and down.
    static QSize extra() { return {MARK_MARGIN + MARGIN, 2 * MARGIN}; }
    // Where the feed arrow is drawn (stage pixels): from its tail to its head.
    QLineF feed_arrow() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow_canvas();

    LabelCanvas* canvas_ = nullptr;
    QSize least_size_;
    QColor background_ = Qt::white;
    QColor outline_ = Qt::gray;
    QColor mark_ = Qt::darkGray;
};

// The canvas area: scrolls when the label does not fit at the current zoom and keeps it
// centred when it is smaller. Its size comes from the layout, never from the canvas.
// Ctrl+wheel asks for a zoom step instead of scrolling.
class CanvasHolder : public QScrollArea {
    Q_OBJECT
public:
    explicit CanvasHolder(QWidget* parent = nullptr);

    void set_canvas(LabelCanvas* canvas);
    void set_background(const QColor& color);
    QColor background() const { return background_; }
    CanvasStage* stage() const { return stage_; }
    // The room for the stage with no scroll bar shown.
    QSize visible_area() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The holder was shown or its own size changed (not merely a scroll bar came or went).
    // A holder laid out before it is shown gets its size while still hidden; the area is
    // known from its show on.
    void area_resized();
    // Ctrl+wheel: `steps` notches away from the user (negative: towards), at `anchor` in
    // viewport pixels.
    void zoom_wheel(int steps, QPoint anchor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    CanvasStage* stage_ = nullptr;
    QColor background_;
    int wheel_delta_ = 0;  // eighths of a degree not yet a whole notch
};

}  // namespace tagforge
