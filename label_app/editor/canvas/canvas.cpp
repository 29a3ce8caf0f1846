#include "canvas.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QToolTip>
#include <QWheelEvent>

namespace tagforge {

LabelCanvas::LabelCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelCanvas::show_picture(const QImage& picture, int zoom) {
    picture_ = picture;
    zoom_ = std::max(1, zoom);
    update();
}

void LabelCanvas::show_frames(std::vector<QRect> frames, std::optional<std::size_t> primary, const QColor& color) {
    frames_ = std::move(frames);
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
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setDashPattern(primary ? QList<qreal>{2.0, 1.5} : QList<qreal>{4.0, 3.0});  // in pen widths
        painter.setPen(pen);
        const QRect& frame = frames_[i];
        painter.drawRect(QRectF(QPointF(frame.topLeft()), QPointF(frame.bottomRight())));
    }

    if (band_) {
        QColor fill = frame_color_;
        fill.setAlpha(40);
        painter.setPen(QPen(frame_color_, 1, Qt::DotLine));
        painter.setBrush(fill);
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
        default: QWidget::keyPressEvent(event);
    }
}

void LabelCanvas::contextMenuEvent(QContextMenuEvent* event) {
    emit context_menu_requested(QPointF(event->pos()), event->globalPos());
}

CanvasStage::CanvasStage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CanvasStage::event(QEvent* event) {
    // The mark explains itself on hover; the label itself has no tooltip.
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int label_left = canvas_ != nullptr ? canvas_->x() : 0;
        if (help->pos().x() < label_left && help->pos().x() >= label_left - MARK_MARGIN) {
            QToolTip::showText(help->globalPos(), QStringLiteral("Feed direction: the label leaves the printer left edge first"), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

void CanvasStage::set_canvas(LabelCanvas* canvas) {
    canvas_ = canvas;
    canvas_->setParent(this);
    canvas_->installEventFilter(this);
    follow_canvas();
}

void CanvasStage::set_background(const QColor& color) {
    background_ = color;
    update();
}

void CanvasStage::set_mark_colors(const QColor& outline, const QColor& mark) {
    outline_ = outline;
    mark_ = mark;
    update();
}

void CanvasStage::set_least_size(QSize size) {
    least_size_ = size;
    follow_canvas();
}

QLineF CanvasStage::feed_arrow() const {
    if (canvas_ == nullptr) return {};
    const QRect label = canvas_->geometry();
    const double middle = label.top() + label.height() / 2 + 0.5;
    return {QPointF(label.left() - 8, middle), QPointF(label.left() - MARK_MARGIN + 8, middle)};
}

bool CanvasStage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::Resize) follow_canvas();
    return QWidget::eventFilter(watched, event);
}

void CanvasStage::follow_canvas() {
    if (canvas_ == nullptr) return;
    // The canvas is capped far below any overflow here.
    const QSize needed = canvas_->size() + extra();
    const QSize size = needed.expandedTo(least_size_);
    canvas_->move(MARK_MARGIN + (size.width() - needed.width()) / 2, MARGIN + (size.height() - needed.height()) / 2);
    resize(size);
    update();
}

void CanvasStage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), background_);
    if (canvas_ == nullptr) return;

    // The outline: one pixel just outside the label, so no label pixel is covered.
    const QRect label = canvas_->geometry();
    painter.setPen(QPen(outline_, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(label.adjusted(-1, -1, 0, 0));

    // The feed mark: an arrow pointing away from the label's left edge, captioned above.
    painter.setRenderHint(QPainter::Antialiasing);
    const QLineF arrow = feed_arrow();
    QPen pen(mark_, 2);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(arrow.p1(), arrow.p2() + QPointF(4, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark_);
    const QPointF head = arrow.p2();
    painter.drawPolygon(QPolygonF{head, head + QPointF(8, -5), head + QPointF(8, 5)});
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter.setFont(font);
    painter.setPen(mark_);
    const QRectF caption(label.left() - MARK_MARGIN, std::max(0.0, arrow.p1().y() - 22), MARK_MARGIN, 16);
    painter.drawText(caption, Qt::AlignCenter, QString::fromLatin1(FEED_CAPTION));
}

CanvasHolder::CanvasHolder(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    stage_ = new CanvasStage;
    setWidget(stage_);
}

void CanvasHolder::set_canvas(LabelCanvas* canvas) { stage_->set_canvas(canvas); }

void CanvasHolder::set_background(const QColor& color) {
    background_ = color;
    stage_->set_background(color);
}

QSize CanvasHolder::visible_area() const { return maximumViewportSize(); }

QSize CanvasHolder::sizeHint() const { return {680, 300}; }

QSize CanvasHolder::minimumSizeHint() const { return {120, 80}; }

void CanvasHolder::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    emit area_resized();
}

bool CanvasHolder::viewportEvent(QEvent* event) {
    // The stage fills the view, so no part of the view shows another background.
    if (event->type() == QEvent::Resize) stage_->set_least_size(viewport()->size());
    return QScrollArea::viewportEvent(event);
}

void CanvasHolder::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    emit area_resized();
}

void CanvasHolder::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // One step per notch of 120 eighths of a degree; fine-grained wheels add up to a notch.
    wheel_delta_ += event->angleDelta().y();
    const int steps = wheel_delta_ / 120;
    wheel_delta_ -= steps * 120;
    if (steps != 0) emit zoom_wheel(steps, event->position().toPoint());  // arrives via the viewport
    event->accept();
}

}  // namespace tagforge
