#pragma once
// The label canvas: a view that paints in layers — the 1-bit label picture enlarged by the
// zoom, a dashed frame about each selected item (the primary one bolder), the rubber band —
// and forwards the pointer and keys it receives. It knows nothing of the design.

#include <optional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

namespace tagforge {

class LabelCanvas : public QWidget {
    Q_OBJECT
public:
    // Widget edges are capped here: a label typed absurdly large is shown cut off rather
    // than as a widget beyond what Qt's geometry can hold.
    static constexpr int MAX_EDGE = 1 << 20;

    explicit LabelCanvas(QWidget* parent = nullptr);

    // Shows `picture` (grey, 0 or 255, one pixel per label pixel) enlarged by `zoom`.
    void show_picture(const QImage& picture, int zoom);
    // Shows dashed selection frames (screen pixels); `primary` indexes the one drawn bolder.
    void show_frames(std::vector<QRect> frames, std::optional<std::size_t> primary, const QColor& color);
    // Shows the rubber band being dragged (screen pixels), or none.
    void show_band(std::optional<QRect> band);
    void set_background(const QColor& color);
    void resize_capped(long long width, long long height);

    const QImage& picture() const { return picture_; }
    int zoom() const { return zoom_; }
    // The primary item's frame, if any.
    std::optional<QRect> frame() const;
    const std::vector<QRect>& frames() const { return frames_; }
    std::optional<QRect> band() const { return band_; }
    QColor frame_color() const { return frame_color_; }
    QColor background() const { return background_; }

signals:
    void pressed(QPointF position, Qt::KeyboardModifiers modifiers);
    void dragged(QPointF position);
    void released();
    void nudge_requested(int dx, int dy);
    void context_menu_requested(QPointF position, QPoint global_position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The pointer's state: moves are forwarded as drags only while the left button is held.
    enum class Pointer { Idle, LeftHeld };

    QImage picture_;
    int zoom_ = 1;
    std::vector<QRect> frames_;
    std::optional<std::size_t> primary_;
    std::optional<QRect> band_;
    QColor frame_color_;
    QColor background_ = Qt::white;
    Pointer pointer_ = Pointer::Idle;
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
