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

#include "numbers.h"

namespace tagforge {

LabelCanvas::LabelCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LabelCanvas::show_label(const QImage& picture, std::vector<Box> boxes) {
    picture_ = picture;
    boxes_ = std::move(boxes);
    place_frames();
}

void LabelCanvas::set_zoom(int zoom) {
    zoom = std::max(1, zoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    place_frames();
}

void LabelCanvas::show_selection(std::vector<std::size_t> selected, std::optional<std::size_t> primary) {
    std::sort(selected.begin(), selected.end());
    selected_ = std::move(selected);
    primary_ = primary;
    place_frames();
}

void LabelCanvas::show_text_box(std::optional<QPolygonF> corners) {
    if (corners == text_box_) return;
    text_box_ = std::move(corners);
    update();
}

void LabelCanvas::set_frame_color(const QColor& color) {
    frame_color_ = color;
    update();
}

void LabelCanvas::place_frames() {
    // Far-off boxes are clamped, as the part of a frame outside the canvas is not seen anyway.
    const auto screen = [this](long long v, int outset) {
        return static_cast<int>(std::clamp<long long>(v * zoom_ + outset, -2LL * MAX_EDGE, 2LL * MAX_EDGE));
    };
    frames_.clear();
    primary_frame_.reset();
    for (std::size_t item : selected_) {
        if (item >= boxes_.size()) continue;
        if (primary_ == item) primary_frame_ = frames_.size();
        const Box& box = boxes_[item];
        frames_.emplace_back(QPoint(screen(box.x0, -2), screen(box.y0, -2)), QPoint(screen(box.x1, 2), screen(box.y1, 2)));
    }
    update();
}

void LabelCanvas::show_band(std::optional<QRect> band) {
    band_ = band;
    update();
}

std::optional<QRect> LabelCanvas::frame() const {
    if (!primary_frame_) return std::nullopt;
    return frames_[*primary_frame_];
}

void LabelCanvas::set_background(const QColor& color) {
    background_ = color;
    update();
}

void LabelCanvas::resize_capped(long long width, long long height) {
    resize(static_cast<int>(std::clamp<long long>(width, 0, MAX_EDGE)),
           static_cast<int>(std::clamp<long long>(height, 0, MAX_EDGE)));
}

std::optional<std::size_t> LabelCanvas::item_at(QPointF position) const {
    const double x = position.x() / zoom_;
    const double y = position.y() / zoom_;
    // Topmost first; the edges of the widened box included.
    for (std::size_t i = boxes_.size(); i-- > 0;) {
        const Box& box = boxes_[i];
        if (box.x0 - HIT_MARGIN <= x && x <= box.x1 + HIT_MARGIN && box.y0 - HIT_MARGIN <= y && y <= box.y1 + HIT_MARGIN) {
            return i;
        }
    }
    return std::nullopt;
}

// ---- The gesture

void LabelCanvas::on_press(QPointF position, Qt::KeyboardModifiers modifiers) {
    setFocus(Qt::MouseFocusReason);
    if (band_) show_band(std::nullopt);
    // Kept on the screen: the canvas may move under a still pointer (the layout about it
    // changing with the selection), and a drag follows the pointer, not the widget.
    press_global_ = mapToGlobal(position);
    moved_ = QPoint();
    gesture_ = Gesture::Idle;
    emit gesture_started();
    const std::optional<std::size_t> hit = item_at(position);
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
        // The band adds to the selection as it is.
        gesture_ = hit ? Gesture::Toggled : Gesture::RubberBand;
        if (hit) emit toggle_requested(*hit);
        return;
    }
    gesture_ = hit ? Gesture::Pressing : Gesture::RubberBand;
    emit select_requested(hit);
}

void LabelCanvas::on_move(QPointF position) {
    switch (gesture_) {
        case Gesture::Pressing:
        case Gesture::MovingItems: {
            gesture_ = Gesture::MovingItems;
            // How far the pointer is from the press on the screen, in whole label pixels (halves
            // to even); the selection is asked to go the rest of the way there.
            const QPointF travel = mapToGlobal(position) - press_global_;
            const QPoint total(round_half_even(travel.x() / zoom_), round_half_even(travel.y() / zoom_));
            const QPoint step = total - moved_;
            moved_ = total;
            if (!step.isNull()) emit move_requested(step.x(), step.y());
            return;
        }
        case Gesture::RubberBand:
            show_band(QRectF(mapFromGlobal(press_global_), position).normalized().toRect());
            return;
        case Gesture::Idle:
        case Gesture::Toggled:
            return;
    }
}

void LabelCanvas::on_release() {
    const Gesture ending = gesture_;
    gesture_ = Gesture::Idle;
    if (ending == Gesture::RubberBand && band_) {
        // The items whose boxes the band touches, in label pixels.
        const QRectF band = QRectF(*band_).normalized();
        const QRectF in_label(band.topLeft() / zoom_, band.bottomRight() / zoom_);
        std::vector<std::size_t> touched;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const Box& box = boxes_[i];
            if (box.x0 <= in_label.right() && in_label.left() <= box.x1 && box.y0 <= in_label.bottom() &&
                in_label.top() <= box.y1) {
                touched.push_back(i);
            }
        }
        show_band(std::nullopt);
        emit band_selected(std::move(touched));
    }
    emit gesture_ended();
}

void LabelCanvas::on_context_menu(QPointF position, QPoint global_position) {
    emit context_menu_requested(item_at(position), global_position);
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
        const bool primary = primary_frame_ == i;
        QPen pen(frame_color_, primary ? 2 : 1);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setDashPattern(primary ? QList<qreal>{2.0, 1.5} : QList<qreal>{4.0, 3.0});  // in pen widths
        painter.setPen(pen);
        const QRect& frame = frames_[i];
        painter.drawRect(QRectF(QPointF(frame.topLeft()), QPointF(frame.bottomRight())));
    }

    if (text_box_) {
        // Thin and finely dashed, so that it does not pass for the selection's frame.
        QPen pen(frame_color_, 1, Qt::DashLine);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPolygonF screen_box;
        for (const QPointF& corner : *text_box_) screen_box << corner * zoom_;
        painter.drawPolygon(screen_box);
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
    on_press(event->position(), event->modifiers());
}

void LabelCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) on_move(event->position());
}

void LabelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    on_release();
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
    on_context_menu(QPointF(event->pos()), event->globalPos());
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
