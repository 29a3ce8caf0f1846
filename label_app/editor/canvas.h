#pragma once
// The label canvas: a view that paints the 1-bit label picture enlarged by the zoom, with a
// dashed frame about the selected item, and forwards the pointer and keys it receives. It
// knows nothing of the design.

#include <optional>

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
    // Shows the dashed selection frame along `frame` (screen pixels), or none.
    void show_frame(std::optional<QRect> frame, const QColor& color);
    void set_background(const QColor& color);
    void resize_capped(long long width, long long height);

    const QImage& picture() const { return picture_; }
    int zoom() const { return zoom_; }
    std::optional<QRect> frame() const { return frame_; }
    QColor frame_color() const { return frame_color_; }
    QColor background() const { return background_; }

signals:
    void pressed(QPointF position);
    void dragged(QPointF position);
    void released();
    void nudge_requested(int dx, int dy);
    void delete_requested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The pointer's state: moves are forwarded as drags only while the left button is held.
    enum class Pointer { Idle, LeftHeld };

    QImage picture_;
    int zoom_ = 1;
    std::optional<QRect> frame_;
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
