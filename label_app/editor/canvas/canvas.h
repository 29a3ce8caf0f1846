#pragma once
// The label canvas: a view that paints in layers — the 1-bit label picture enlarged by the
// zoom (below 1× averaged to grey), the grid, a dashed frame about each selected item (the
// primary one bolder, with its handles), the guides of a drag, the rubber band — and turns
// the pointer into requests with a small state machine (Gesture). It knows the picture and
// the item boxes of the render it was shown, the zoom and which items are selected; it knows
// nothing of the design and changes nothing: the window forwards its requests to the
// document.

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

#include "handle_resize.h"
#include "model.h"
#include "snapping.h"

namespace tagforge {

class LabelCanvas : public QWidget {
    Q_OBJECT
public:
    // Widget edges are capped here: a label typed absurdly large is shown cut off rather
    // than as a widget beyond what Qt's geometry can hold.
    static constexpr int MAX_EDGE = 1 << 20;
    // A press this many label pixels outside an item's box, on any side, still hits it.
    static constexpr double HIT_MARGIN = 3.0;
    // An outline (an unfilled shape, a line) is hit this many screen pixels from its ink.
    static constexpr double OUTLINE_REACH = 4.0;
    // Handles: squares this wide at the primary frame's corners (and sides), grabbed this
    // many screen pixels from their centre.
    static constexpr int HANDLE_SIZE = 7;
    static constexpr double HANDLE_REACH = 5.0;
    // A dragged selection snaps to a guide this many screen pixels away.
    static constexpr double GUIDE_REACH = 6.0;

    // The drawn pixels of an item that is hit only where it is drawn: its sprite's ink
    // (dark pixels) with the sprite's top-left corner at (x0, y0) in label pixels.
    struct InkMask {
        int x0 = 0;
        int y0 = 0;
        QImage ink;  // grey; below 128 is ink
    };

    // What the left button is doing. Each pointer event is one transition (on_press, on_move,
    // on_release); every press starts a gesture and its release ends it.
    enum class Gesture {
        Idle,         // no left button held
        Pressing,     // held on an item the press selected: a move starts moving the selection
        MovingItems,  // the selection follows the pointer; one undo step for the whole gesture
        RubberBand,   // held on empty space: a move drags a band, the release selects what it touches
        Toggled,      // held after a Shift/Ctrl press put an item in or out of the selection
        Resizing,     // held on a handle of the primary frame: a move sizes the primary item
    };

    explicit LabelCanvas(QWidget* parent = nullptr);

    // ---- What the canvas shows
    // One render: `picture` (grey, 0 or 255, one pixel per label pixel) and the box of each
    // item in label pixels, in item order.
    void show_label(const QImage& picture, std::vector<Box> boxes);
    // Per item (parallel to the boxes), the ink of those hit only where drawn; none for the
    // others, hit anywhere in their box.
    void set_ink_masks(std::vector<std::optional<InkMask>> masks);
    // Screen pixels per label pixel (a step of ZOOM_STEPS): the picture, the frames and the
    // pointer follow.
    void set_zoom(double zoom);
    // The grid: every `spacing` label pixels, drawn as faint dots and snapped to while
    // dragging when `shown`.
    void set_grid(int spacing, bool shown);
    // Whether a dragged selection snaps to the label's lines and the other items (the grid
    // aside); Alt held turns all snapping off for the moment.
    void set_guides_on(bool on) { guides_on_ = on; }
    bool guides_on() const { return guides_on_; }
    // Whether the primary item's frame shows side handles besides the corner ones.
    void set_side_handles(bool shown);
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
    double zoom() const { return zoom_; }
    int grid_spacing() const { return grid_spacing_; }
    bool grid_shown() const { return grid_shown_; }
    // The handles of the primary frame, and where each is drawn (canvas pixels).
    std::vector<std::pair<Handle, QPointF>> handles() const;
    // The guides the dragged selection rests on (label pixels); none when not dragging.
    const std::vector<Guide>& guides() const { return guides_; }
    // The primary item's frame (screen pixels), if any.
    std::optional<QRect> frame() const;
    const std::vector<QRect>& frames() const { return frames_; }
    // The rubber band being dragged (screen pixels), or none.
    std::optional<QRect> band() const { return band_; }
    QColor frame_color() const { return frame_color_; }
    void set_guide_color(const QColor& color);
    void set_grid_color(const QColor& color);
    QColor background() const { return background_; }
    Gesture gesture() const { return gesture_; }

    // The topmost item whose box, widened by HIT_MARGIN, holds `position` (canvas pixels).
    std::optional<std::size_t> item_at(QPointF position) const;

    // ---- The transitions, one per pointer event (canvas pixels); the mouse handlers call them.
    // Left button down: selects (Shift or Ctrl toggles) and starts moving or a rubber band.
    void on_press(QPointF position, Qt::KeyboardModifiers modifiers);
    // Pointer moved with the left button held. Alt turns snapping off; Shift keeps the
    // aspect while sizing.
    void on_move(QPointF position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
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
    // A drag of `handle` of the primary frame, (dx, dy) label pixels from where it was
    // pressed; `keep_aspect` while Shift is held. Each asks for the size from the start.
    void resize_requested(tagforge::Handle handle, double dx, double dy, bool keep_aspect);
    // The pointer over the label at (x, y) label pixels, or gone (none).
    void pointer_moved(std::optional<QPointF> label_position);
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
    void leaveEvent(QEvent* event) override;
    // Tab and Shift+Tab step through the items in stacking order, and leave the canvas past
    // the last (first) one.
    bool focusNextPrevChild(bool next) override;

private:
    // Whether the ink of `mask` lies within `reach` label pixels of (x, y).
    static bool ink_near(const InkMask& mask, double x, double y, double reach);
    // Whether any ink of `mask` lies in `area` (label pixels).
    static bool ink_in(const InkMask& mask, const QRectF& area);
    std::optional<Handle> handle_at(QPointF position) const;
    void paint_grid(QPainter& painter, const QRect& exposed);
    // The frames from the boxes, the selection and the zoom.
    void place_frames();
    void show_band(std::optional<QRect> band);

    QImage picture_;
    QImage reduced_;  // the picture averaged down to the zoom, below 1×
    std::vector<Box> boxes_;
    std::vector<std::optional<InkMask>> masks_;
    double zoom_ = 1;
    int grid_spacing_ = 2 * PX_PER_MM;
    bool grid_shown_ = false;
    bool side_handles_ = false;
    bool guides_on_ = true;
    std::vector<std::size_t> selected_;  // item indices, in item order
    std::optional<std::size_t> primary_;
    std::vector<QRect> frames_;
    std::optional<std::size_t> primary_frame_;  // index into frames_
    std::optional<QRect> band_;
    std::optional<QPolygonF> text_box_;  // label pixels
    QColor frame_color_;
    QColor guide_color_ = Qt::magenta;
    QColor grid_color_ = Qt::gray;
    QColor background_ = Qt::white;
    Gesture gesture_ = Gesture::Idle;
    QPointF press_global_;    // where the gesture's press was (screen pixels)
    QPoint moved_;            // label pixels the selection has moved in this gesture
    // A drag's snapping, fixed at its first move: the selection's box and the lines it may
    // rest on.
    Box moving_box_;
    SnapTargets snap_targets_;
    bool snapping_ = false;  // a selection to snap
    std::vector<Guide> guides_;
    Handle handle_;  // the handle being dragged
};

// A millimetre ruler along the top or the left edge of the canvas area: follows the canvas's
// place (zoom and scroll) and marks where the pointer is.
class CanvasRuler : public QWidget {
    Q_OBJECT
public:
    static constexpr int THICKNESS = 20;

    CanvasRuler(Qt::Orientation orientation, QWidget* parent = nullptr);
    void set_canvas(const LabelCanvas* canvas) { canvas_ = canvas; }
    void set_colors(const QColor& background, const QColor& ink, const QColor& mark);
    // The pointer's place along the ruler, label pixels; none hides the mark.
    void set_pointer(std::optional<double> label_px);
    std::optional<double> pointer() const { return pointer_; }
    // Where label pixel `label_px` is along the ruler (ruler pixels).
    double to_ruler(double label_px) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    const LabelCanvas* canvas_ = nullptr;
    std::optional<double> pointer_;
    QColor background_ = Qt::white;
    QColor ink_ = Qt::darkGray;
    QColor mark_ = Qt::red;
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
    static constexpr const char* FEED_CAPTION = QT_TR_NOOP("feed");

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
    CanvasRuler* top_ruler() const { return top_ruler_; }
    CanvasRuler* left_ruler() const { return left_ruler_; }
    void set_ruler_colors(const QColor& background, const QColor& ink, const QColor& mark);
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place_rulers();

    CanvasStage* stage_ = nullptr;
    CanvasRuler* top_ruler_ = nullptr;
    CanvasRuler* left_ruler_ = nullptr;
    QWidget* ruler_corner_ = nullptr;
    QColor background_;
    int wheel_delta_ = 0;  // eighths of a degree not yet a whole notch
};

}  // namespace tagforge
