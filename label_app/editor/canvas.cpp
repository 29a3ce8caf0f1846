/*
 * Paints a label picture, selection frames and a rubber band in one widget, and keeps that widget
 * centred inside a holder. The show functions store their layer and call update(), and paintEvent
 * later draws the stored layers from the bottom up, so a call made between two paints replaces
 * what was stored before. Showing a picture leaves the widget's size alone; that is set separately
 * through resize_capped. Mouse, arrow key and context menu events leave as signals and change no
 * layer here. The holder watches the canvas for resizes and centres it again after each one.
 */
#include "canvas.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

namespace tagforge {

LabelCanvas::LabelCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    // Qt does not erase the widget before painting, so paintEvent has to fill the whole exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelCanvas::show_picture(const QImage& picture, int zoom) {
    picture_ = picture;
    // paintEvent divides by the zoom, so 0 and negative values become 1.
    zoom_ = std::max(1, zoom);
    update();
}

void LabelCanvas::show_frames(std::vector<QRect> frames, std::optional<std::size_t> primary, const QColor& color) {
    frames_ = std::move(frames);
    // An index past the end is dropped here, which lets frame() index the list without a check of
    // its own.
    primary_ = primary && *primary < frames_.size() ? primary : std::nullopt;
    frame_color_ = color;
    update();
}

void LabelCanvas::show_band(std::optional<QRect> band) {
    band_ = band;
    update();
}

std::optional<QRect> LabelCanvas::frame() const {
    if (!primary_) return std::nullopt;
    return frames_[*primary_];
}

void LabelCanvas::set_background(const QColor& color) {
    background_ = color;
    update();
}

void LabelCanvas::resize_capped(long long width, long long height) {
    // Clamped while still long long; narrowing to int first could turn a huge length into a small
    // or negative one.
    resize(static_cast<int>(std::clamp<long long>(width, 0, MAX_EDGE)),
           static_cast<int>(std::clamp<long long>(height, 0, MAX_EDGE)));
}

void LabelCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, background_);

    if (!picture_.isNull()) {
        // Enlarge only the label pixels under the exposed area, each to a zoom × zoom square.
        const QRect shown = exposed & QRect(0, 0, picture_.width() * zoom_, picture_.height() * zoom_);
        if (!shown.isEmpty()) {
            // Rounds outwards to whole label pixels. At zoom 8, exposed columns 10 to 25 give x0 =
            // 1 and x1 = 3, so three pixels are copied and drawn 24 wide from column 8. QRect's
            // right and bottom are inclusive, hence the + 1 below.
            const int x0 = shown.left() / zoom_, y0 = shown.top() / zoom_;
            const int x1 = shown.right() / zoom_, y1 = shown.bottom() / zoom_;
            const QImage part = picture_.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
            painter.drawImage(QPoint(x0 * zoom_, y0 * zoom_),
                              part.scaled(part.width() * zoom_, part.height() * zoom_, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation));
        }
    }

    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        // The primary frame 2 px wide, the others 1 px; both 4 px dashes and 3 px gaps.
        const bool primary = primary_ == i;
        QPen pen(frame_color_, primary ? 2 : 1);
        // Flat caps keep the dashes at their set length; square ones would eat into the gaps.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setDashPattern(primary ? QList<qreal>{2.0, 1.5} : QList<qreal>{4.0, 3.0});  // in pen widths
        painter.setPen(pen);
        const QRect& frame = frames_[i];
        // bottomRight() is the last pixel inside the frame: one starting at 10 and 20 wide is
        // outlined from 10 to 29.
        painter.drawRect(QRectF(QPointF(frame.topLeft()), QPointF(frame.bottomRight())));
    }

    if (band_) {
        QColor fill = frame_color_;
        fill.setAlpha(40);
        painter.setPen(QPen(frame_color_, 1, Qt::DotLine));
        painter.setBrush(fill);
        // A band dragged up or left has negative width or height, which normalized() turns round.
        painter.drawRect(band_->normalized());
    }
}

void LabelCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pointer_ = Pointer::LeftHeld;
    emit pressed(event->position(), event->modifiers());
}

void LabelCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (pointer_ == Pointer::LeftHeld && (event->buttons() & Qt::LeftButton)) emit dragged(event->position());
}

void LabelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pointer_ = Pointer::Idle;
    emit released();
}

void LabelCanvas::keyPressEvent(QKeyEvent* event) {
    const int step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    switch (event->key()) {
        case Qt::Key_Left: emit nudge_requested(-step, 0); return;
        case Qt::Key_Right: emit nudge_requested(step, 0); return;
        case Qt::Key_Up: emit nudge_requested(0, -step); return;
        case Qt::Key_Down: emit nudge_requested(0, step); return;
        // Other keys go to the base class, so they can still reach the parent widget.
        default: QWidget::keyPressEvent(event);
    }
}

void LabelCanvas::contextMenuEvent(QContextMenuEvent* event) {
    emit context_menu_requested(QPointF(event->pos()), event->globalPos());
}

CanvasHolder::CanvasHolder(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void CanvasHolder::set_canvas(LabelCanvas* canvas) {
    canvas_ = canvas;
    canvas_->setParent(this);
    canvas_->installEventFilter(this);
    center_canvas();
}

void CanvasHolder::set_background(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
}

QColor CanvasHolder::background() const { return palette().color(QPalette::Window); }

QSize CanvasHolder::sizeHint() const { return {680, 300}; }

QSize CanvasHolder::minimumSizeHint() const { return {120, 80}; }

void CanvasHolder::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    center_canvas();
}

bool CanvasHolder::eventFilter(QObject* watched, QEvent* event) {
    // Centring only moves the canvas, which sends no resize event, so this does not trigger
    // itself.
    if (watched == canvas_ && event->type() == QEvent::Resize) center_canvas();
    return QFrame::eventFilter(watched, event);
}

void CanvasHolder::center_canvas() {
    if (canvas_ == nullptr) return;
    // Negative when the canvas is wider: 680 around 1000 gives -160, cutting 160 off each side.
    const long long x = (static_cast<long long>(width()) - canvas_->width()) / 2;
    const long long y = (static_cast<long long>(height()) - canvas_->height()) / 2;
    canvas_->move(static_cast<int>(x), static_cast<int>(y));
}

}  // namespace tagforge
