#pragma once
// The label canvas: a view that paints in layers — the 1-bit label picture enlarged by the
// zoom, a dashed frame about each selected item (the primary one bolder), the rubber band —
// and forwards the pointer and keys it receives. It knows nothing of the design.

#include <optional>
#include <vector>

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QRect>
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

// The frame that holds the canvas: keeps it centred at its own size, cut off equally on
// opposite sides when larger, and never grows because of it.
class CanvasHolder : public QFrame {
    Q_OBJECT
public:
    explicit CanvasHolder(QWidget* parent = nullptr);

    void set_canvas(LabelCanvas* canvas);
    void set_background(const QColor& color);
    QColor background() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void center_canvas();

    LabelCanvas* canvas_ = nullptr;
};

}  // namespace tagforge
