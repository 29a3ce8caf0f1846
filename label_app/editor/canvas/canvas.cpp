/*
 * Turns mouse, key and focus events on a label picture into signals, and paints the picture with
 * its selection frames, handles, snapping guides and rubber band. A left press picks one gesture,
 * moves act according to it, and the release ends it; the canvas moves no item itself, but waits
 * for its owner to pass new boxes and a new selection back in. Boxes, ink masks and the selection
 * share item indices, so they must describe the same render. Boxes and snapping are in label
 * pixels, frames and the band in screen pixels, with the zoom as the factor between them. Around
 * the canvas, a stage centres it and draws the feed mark, and a scroll area adds two rulers and
 * turns Ctrl+wheel into zoom requests.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include "numbers.h"
#include "zoom.h"

namespace tagforge {

namespace {

// The picture averaged down to `zoom` (below 1), so that thin lines show as grey rather than
// vanish between the sampled pixels.
QImage reduced(const QImage& picture, double zoom) {
    // A null result is also the signal to paintEvent that the picture is to be enlarged instead of
    // drawn from the reduced copy.
    if (picture.isNull() || zoom >= 1) return {};
    // At least one pixel each way: a 3-pixel-wide picture at a tiny zoom could otherwise round to
    // width 0, and scaling to an empty size gives a null image.
    const int w = std::max<int>(1, static_cast<int>(screen_extent(picture.width(), zoom)));
    const int h = std::max<int>(1, static_cast<int>(screen_extent(picture.height(), zoom)));
    return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

LabelCanvas::LabelCanvas(QWidget* parent) : QWidget(parent) {
    // Tab reaches the canvas, and steps through its items from there.
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer erases the widget before painting, so paintEvent has to fill the whole exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the rulers mark the pointer
    setAccessibleName(tr("Label canvas"));
}

// Starts a new render. The old masks are dropped because they are parallel to the old boxes, so
// set_ink_masks has to come after this call. The selection is kept as it was; place_frames skips
// the indices that no longer have a box, and also schedules the repaint.
void LabelCanvas::show_label(const QImage& picture, std::vector<Box> boxes) {
    picture_ = picture;
    reduced_ = reduced(picture_, zoom_);
    boxes_ = std::move(boxes);
    masks_.clear();
    place_frames();
}

// No repaint, as masks affect hit tests alone. The list may be shorter than the boxes: an item
// without an entry is hit anywhere in its box.
void LabelCanvas::set_ink_masks(std::vector<std::optional<InkMask>> masks) { masks_ = std::move(masks); }

// Rescales what is drawn but leaves the widget's size alone; that is set through resize_capped.
void LabelCanvas::set_zoom(double zoom) {
    zoom = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    // An unchanged zoom stops here, which spares the smooth rescaling of the whole picture.
    if (zoom == zoom_) return;
    zoom_ = zoom;
    reduced_ = reduced(picture_, zoom_);
    place_frames();
}

void LabelCanvas::set_grid(int spacing, bool shown) {
    // At least 1: paint_grid multiplies the spacing until the dots are far enough apart, and from
    // 0 that loop would not end.
    grid_spacing_ = std::max(1, spacing);
    grid_shown_ = shown;
    update();
}

void LabelCanvas::set_side_handles(bool shown) {
    side_handles_ = shown;
    update();
}

void LabelCanvas::set_guide_color(const QColor& color) {
    guide_color_ = color;
    update();
}

void LabelCanvas::set_grid_color(const QColor& color) {
    grid_color_ = color;
    update();
}

// Computed afresh from the primary frame on each call, so painting and handle_at agree on the
// places. The signs in a Handle name the edges it sits on: {-1, -1} is the top-left corner, {1, 0}
// the middle of the right side. While items are being moved there are none.
std::vector<std::pair<Handle, QPointF>> LabelCanvas::handles() const {
    const std::optional<QRect> primary = frame();
    if (!primary || gesture_ == Gesture::MovingItems) return {};
    // Built from the two corner points, because converting the QRect directly would put the right
    // and bottom edges one pixel further out than the frame is drawn.
    const QRectF f(QPointF(primary->topLeft()), QPointF(primary->bottomRight()));
    std::vector<std::pair<Handle, QPointF>> placed;
    for (int sy = -1; sy <= 1; ++sy) {
        for (int sx = -1; sx <= 1; ++sx) {
            const bool corner = sx != 0 && sy != 0;
            const bool side = sx != 0 && sy == 0;
            if (!corner && !(side && side_handles_)) continue;
            const double x = sx < 0 ? f.left() : sx > 0 ? f.right() : f.center().x();
            const double y = sy < 0 ? f.top() : sy > 0 ? f.bottom() : f.center().y();
            placed.emplace_back(Handle{sx, sy}, QPointF(x, y));
        }
    }
    return placed;
}

std::optional<Handle> LabelCanvas::handle_at(QPointF position) const {
    // The first match wins, and handles() goes row by row from the top left. On a frame so small
    // that the grab squares overlap, the upper or left handle is therefore taken.
    for (const auto& [handle, at] : handles()) {
        if (std::abs(position.x() - at.x()) <= HANDLE_REACH && std::abs(position.y() - at.y()) <= HANDLE_REACH) return handle;
    }
    return std::nullopt;
}

void LabelCanvas::show_selection(std::vector<std::size_t> selected, std::optional<std::size_t> primary) {
    // on_move looks items up in this list with a binary search, which needs it sorted; frames_
    // gets its item order from here too.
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
        // The clamp is done on the double, before the cast, since casting a double beyond the
        // range of int is undefined. For example, v = 10 at zoom 3 with outset -2 gives 28.
        return static_cast<int>(std::clamp<double>(std::round(static_cast<double>(v) * zoom_) + outset, -2.0 * MAX_EDGE, 2.0 * MAX_EDGE));
    };
    frames_.clear();
    primary_frame_.reset();
    for (std::size_t item : selected_) {
        // The selection may still hold indices from an earlier render with more items.
        if (item >= boxes_.size()) continue;
        // Taken before the frame is appended, so the current size is the index it will get. A
        // primary item that is not among the selected ones gets no frame, and so no handles.
        if (primary_ == item) primary_frame_ = frames_.size();
        const Box& box = boxes_[item];
        // Two screen pixels outside the box at any zoom: a box from 10 to 20 at zoom 2 is framed
        // from 18 to 42.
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
    // The index is in range because place_frames rebuilds it together with frames_.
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

// Looks in a square about the point rather than a circle, so ink diagonally away counts up to
// `reach` along each axis.
bool LabelCanvas::ink_near(const InkMask& mask, double x, double y, double reach) {
    return ink_in(mask, QRectF(QPointF(x - reach, y - reach), QPointF(x + reach, y + reach)));
}

// Turns the area into rows and columns of the mask, cut to the image. With x0 = 100 and a mask 20
// wide, an area from 98.5 to 103.2 becomes columns 0 to 3. An area beside the mask, or an empty
// image, gives a first index above the last, so the loops do not run and the answer is false.
bool LabelCanvas::ink_in(const InkMask& mask, const QRectF& area) {
    const QImage& ink = mask.ink;
    const int left = std::max(0, static_cast<int>(std::floor(area.left())) - mask.x0);
    const int right = std::min(ink.width() - 1, static_cast<int>(std::floor(area.right())) - mask.x0);
    const int top = std::max(0, static_cast<int>(std::floor(area.top())) - mask.y0);
    const int bottom = std::min(ink.height() - 1, static_cast<int>(std::floor(area.bottom())) - mask.y0);
    for (int row = top; row <= bottom; ++row) {
        // Indexed by column, one byte per pixel, so the ink has to be an 8-bit image.
        const uchar* line = ink.constScanLine(row);
        for (int column = left; column <= right; ++column) {
            if (line[column] < 128) return true;
        }
    }
    return false;
}

// Works in label pixels and walks from the last box to the first, as later items lie on top. The
// reach about ink shrinks as the zoom grows, but not below one label pixel: at zoom 2 it is 4 / 2
// = 2, at zoom 8 it would be 0.5 and is raised to 1.
std::optional<std::size_t> LabelCanvas::item_at(QPointF position) const {
    const double x = position.x() / zoom_;
    const double y = position.y() / zoom_;
    // Outlines are hit near their ink only, some screen pixels about it.
    const double reach = std::max(1.0, OUTLINE_REACH / zoom_);
    // Topmost first; the edges of the widened box included.
    for (std::size_t i = boxes_.size(); i-- > 0;) {
        const Box& box = boxes_[i];
        if (box.x0 - HIT_MARGIN <= x && x <= box.x1 + HIT_MARGIN && box.y0 - HIT_MARGIN <= y && y <= box.y1 + HIT_MARGIN) {
            // A press inside an outline but far from its ink passes through to the items beneath.
            // This check comes after the box test, so a large reach at a small zoom does not
            // extend the hit beyond HIT_MARGIN.
            if (i < masks_.size() && masks_[i] && !ink_near(*masks_[i], x, y, reach)) continue;
            return i;
        }
    }
    return std::nullopt;
}

// ---- The gesture

void LabelCanvas::on_press(QPointF position, Qt::KeyboardModifiers modifiers) {
    setFocus(Qt::MouseFocusReason);
    // A band left from a gesture that got no release would otherwise stay on screen.
    if (band_) show_band(std::nullopt);
    // Kept on the screen: the canvas may move under a still pointer (the layout about it
    // changing with the selection), and a drag follows the pointer, not the widget.
    press_global_ = mapToGlobal(position);
    moved_ = QPoint();
    gesture_ = Gesture::Idle;
    guides_.clear();
    // Sent before any request, so that the selection change and all moves of this press fall
    // between gesture_started and gesture_ended.
    emit gesture_started();
    // Handles go before items, since they overlap the item's own box and whatever lies next to it.
    // With Shift or Ctrl held they are passed over, so that an item under a handle can still be
    // toggled.
    if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
        if (const std::optional<Handle> handle = handle_at(position)) {
            handle_ = *handle;
            gesture_ = Gesture::Resizing;
            return;
        }
    }
    const std::optional<std::size_t> hit = item_at(position);
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
        // The band adds to the selection as it is.
        gesture_ = hit ? Gesture::Toggled : Gesture::RubberBand;
        // Over empty space nothing is emitted, which leaves the selection in place for the band to
        // add to.
        if (hit) emit toggle_requested(*hit);
        return;
    }
    // The gesture is set before the signal, because directly connected slots run inside the emit
    // and may call back into the canvas.
    gesture_ = hit ? Gesture::Pressing : Gesture::RubberBand;
    emit select_requested(hit);
}

void LabelCanvas::on_move(QPointF position, Qt::KeyboardModifiers modifiers) {
    switch (gesture_) {
        case Gesture::Pressing:
        case Gesture::MovingItems: {
            // Done at the first move rather than at the press: the press merely asked for a
            // selection, and the answer arrives through show_selection.
            if (gesture_ == Gesture::Pressing) {
                // The selection's box and what it may snap to, as the drag starts.
                gesture_ = Gesture::MovingItems;
                std::vector<Box> others;
                bool any = false;
                for (std::size_t i = 0; i < boxes_.size(); ++i) {
                    const Box& box = boxes_[i];
                    // Unselected items become snap targets; the selected ones are left out, or the
                    // selection would snap to its own starting place.
                    if (!std::binary_search(selected_.begin(), selected_.end(), i)) {
                        others.push_back(box);
                    } else if (!any) {
                        moving_box_ = box;
                        any = true;
                    } else {
                        // Grows to the box about all selected items: spans 10 to 20 and 15 to 40
                        // become 10 to 40.
                        moving_box_ = {std::min(moving_box_.x0, box.x0), std::min(moving_box_.y0, box.y0),
                                       std::max(moving_box_.x1, box.x1), std::max(moving_box_.y1, box.y1)};
                    }
                }
                snap_targets_ = snap_targets(picture_.width(), picture_.height(), others);
                // Just the lines are emptied here. The grid is handed to snap_move separately, so
                // it still applies while it is shown.
                if (!guides_on_) snap_targets_ = {};
                // With nothing selected, moving_box_ still holds the box of an earlier drag and
                // must not be snapped.
                snapping_ = any;
            }
            // Where the pointer is from the press, in whole label pixels (halves to even),
            // then snapped unless Alt is held; the selection is asked to go the rest of the
            // way there.
            // Measured on the screen, so that a canvas that moved under the pointer does not
            // move the selection with it.
            const QPointF travel = mapToGlobal(position) - press_global_;
            // Counted from the press, not from the last event, so rounding errors do not add up
            // over a long drag. At zoom 4, a travel of 10 screen pixels is 2.5 and gives 2, while
            // 14 is 3.5 and gives 4.
            QPoint total(round_half_even(travel.x() / zoom_), round_half_even(travel.y() / zoom_));
            std::vector<Guide> guides;
            if (!(modifiers & Qt::AltModifier) && snapping_) {
                // Snapping starts from the box as it was at the first move plus the whole travel,
                // so a selection that has snapped comes free once the pointer goes on. The reach
                // is turned into label pixels: at zoom 3 it is 6 / 3 = 2. A spacing of 0 stands
                // for no grid.
                Snapped snapped = snap_move(moving_box_, total.x(), total.y(), snap_targets_, GUIDE_REACH / zoom_,
                                            grid_shown_ ? grid_spacing_ : 0);
                total = QPoint(snapped.dx, snapped.dy);
                guides = std::move(snapped.guides);
            }
            // Most moves leave the guides as they are; comparing first avoids a repaint for each
            // mouse event.
            if (guides != guides_) {
                guides_ = std::move(guides);
                update();
            }
            // Requests carry the difference to what was already asked for: totals of 3, 5 and 5
            // emit 3, then 2, then nothing. moved_ follows the snapped total, so snapping can also
            // send the selection back a little.
            const QPoint step = total - moved_;
            moved_ = total;
            if (!step.isNull()) emit move_requested(step.x(), step.y());
            return;
        }
        case Gesture::Resizing: {
            // Unlike a move, this is the whole distance from the press, neither rounded nor
            // snapped.
            const QPointF delta = (mapToGlobal(position) - press_global_) / zoom_;
            emit resize_requested(handle_, delta.x(), delta.y(), (modifiers & Qt::ShiftModifier) != 0);
            return;
        }
        case Gesture::RubberBand:
            // The press point is mapped back from the screen at each move, which keeps that corner
            // right if the canvas has shifted. Normalizing allows for drags up or to the left.
            show_band(QRectF(mapFromGlobal(press_global_), position).normalized().toRect());
            return;
        case Gesture::Idle:
        case Gesture::Toggled:
            return;
    }
}

void LabelCanvas::on_release() {
    const Gesture ending = gesture_;
    // Idle before any signal goes out, so that slots asking for gesture() or handles() find the
    // drag already over.
    gesture_ = Gesture::Idle;
    if (!guides_.empty()) {
        guides_.clear();
        update();
    }
    // Without a move no band was made, so a plain click on empty space ends here with no band
    // selection.
    if (ending == Gesture::RubberBand && band_) {
        // The items whose boxes the band touches, in label pixels.
        const QRectF band = QRectF(*band_).normalized();
        // At zoom 3, a band from 30 to 60 covers 10 to 20 in label pixels. The comparisons below
        // include the edges, so a box that ends exactly at 10 is touched.
        const QRectF in_label(band.topLeft() / zoom_, band.bottomRight() / zoom_);
        std::vector<std::size_t> touched;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const Box& box = boxes_[i];
            if (box.x0 <= in_label.right() && in_label.left() <= box.x1 && box.y0 <= in_label.bottom() &&
                in_label.top() <= box.y1) {
                // An outline counts where the band touches its ink: a band drawn inside a
                // frame does not take the frame.
                if (i < masks_.size() && masks_[i] && !ink_in(*masks_[i], in_label)) continue;
                touched.push_back(i);
            }
        }
        // Taken down before the signal, so that a repaint caused by the new selection no longer
        // shows it.
        show_band(std::nullopt);
        emit band_selected(std::move(touched));
    }
    // Comes last, which keeps the band's selection inside the gesture.
    emit gesture_ended();
}

void LabelCanvas::on_context_menu(QPointF position, QPoint global_position) {
    emit context_menu_requested(item_at(position), global_position);
}

// Paints from back to front: backdrop, picture, grid, selection frames, text box, handles, guides,
// band. Each later layer covers the earlier ones, so the order here is the stacking order.
void LabelCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, background_);

    // The reduced copy exists just for zooms below 1 and already has its screen size, so it is
    // drawn as it is.
    if (!reduced_.isNull()) {
        painter.drawImage(QPoint(0, 0), reduced_);
    } else if (!picture_.isNull()) {
        // Enlarge only the label pixels under the exposed area, each to a zoom × zoom square.
        const int zoom = static_cast<int>(zoom_);
        // The cast above drops any fraction of the zoom while frames and hit tests use zoom_
        // itself, so zooms from 1 up have to be whole for them to line up.
        const QRect shown = exposed & QRect(0, 0, picture_.width() * zoom, picture_.height() * zoom);
        if (!shown.isEmpty()) {
            const int x0 = shown.left() / zoom, y0 = shown.top() / zoom;
            const int x1 = shown.right() / zoom, y1 = shown.bottom() / zoom;
            // Both ends are inclusive, hence the + 1. At zoom 4, exposed columns 10 to 21 lie in
            // label pixels 2 to 5: four pixels are copied and drawn 16 wide from column 8.
            // Starting on a whole label pixel keeps partial repaints aligned with what is already
            // on screen.
            const QImage part = picture_.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
            painter.drawImage(QPoint(x0 * zoom, y0 * zoom),
                              part.scaled(part.width() * zoom, part.height() * zoom, Qt::IgnoreAspectRatio,
                                          Qt::FastTransformation));
        }
    }
    if (grid_shown_) paint_grid(painter, exposed);

    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        // The primary frame 2 px wide, the others 1 px; both 4 px dashes and 3 px gaps.
        const bool primary = primary_frame_ == i;
        QPen pen(frame_color_, primary ? 2 : 1);
        // Other caps would extend each dash at both ends and eat into the gaps.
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
        // Scaled while painting, so a zoom change needs no recomputing here, unlike frames_, which
        // are stored in screen pixels.
        for (const QPointF& corner : *text_box_) screen_box << corner * zoom_;
        painter.drawPolygon(screen_box);
    }

    // The primary frame's handles: filled squares in the frame's colour, outlined in the
    // backdrop's so that they show on black dots too.
    for (const auto& [handle, at] : handles()) {
        const double half = HANDLE_SIZE / 2.0;
        painter.setPen(QPen(background_, 1));
        painter.setBrush(frame_color_);
        painter.drawRect(QRectF(at.x() - half, at.y() - half, HANDLE_SIZE, HANDLE_SIZE));
    }

    // The guides a dragged selection rests on: thin lines across the whole canvas.
    if (!guides_.empty()) {
        painter.setPen(QPen(guide_color_, 1));
        for (const Guide& guide : guides_) {
            // The half pixel puts the one-pixel line on the middle of a pixel row or column rather
            // than on the border between two.
            const double at = std::round(guide.at * zoom_) + 0.5;
            if (guide.vertical) {
                painter.drawLine(QPointF(at, 0), QPointF(at, height()));
            } else {
                painter.drawLine(QPointF(0, at), QPointF(width(), at));
            }
        }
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
    // Sent with or without a button held, as mouse tracking is on, and before on_move handles the
    // drag.
    emit pointer_moved(event->position() / zoom_);
    if (event->buttons() & Qt::LeftButton) on_move(event->position(), event->modifiers());
}

void LabelCanvas::leaveEvent(QEvent* event) {
    emit pointer_moved(std::nullopt);
    QWidget::leaveEvent(event);
}

// Asks for the neighbouring item and returns true to keep the focus; primary_ itself changes once
// the owner answers with show_selection.
bool LabelCanvas::focusNextPrevChild(bool next) {
    // From the selected item to the next one up the stack (Tab) or down (Shift+Tab); with
    // none selected, from the bottom (Tab) or the top (Shift+Tab). Past the ends the focus
    // moves on, so the keyboard never gets stuck here.
    if (hasFocus() && !boxes_.empty()) {
        // With three items and the primary at 2, Tab finds no target and the focus leaves. A
        // primary index left from a longer list is bounded as well: from 3, Shift+Tab goes to 2,
        // but from 5 the focus leaves.
        const std::size_t count = boxes_.size();
        std::optional<std::size_t> to;
        if (!primary_) {
            to = next ? 0 : count - 1;
        } else if (next && *primary_ + 1 < count) {
            to = *primary_ + 1;
        } else if (!next && *primary_ > 0 && *primary_ - 1 < count) {
            to = *primary_ - 1;
        }
        if (to) {
            emit select_requested(*to);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

// Thinning multiplies the spacing, so each dot still lies on a true grid point. A spacing of 3 at
// zoom 0.5 is 1.5 px apart and becomes 15, which is 7.5 px; a spacing of 5 at zoom 1 becomes 10.
void LabelCanvas::paint_grid(QPainter& painter, const QRect& exposed) {
    // One dot per grid point; too dense to tell apart, every second (or fifth) one.
    int step = grid_spacing_;
    while (step * zoom_ < 6) step *= (step % 5 == 0 ? 2 : 5);
    const double pitch = step * zoom_;
    // Begins at the last grid column at or before the exposed area: with a pitch of 8, an exposed
    // left of 50 gives column 6, at 48. Index 0 is left out, so no dots lie along the label's top
    // and left edges.
    const int first_x = std::max(1, static_cast<int>(std::floor(exposed.left() / pitch)));
    const int first_y = std::max(1, static_cast<int>(std::floor(exposed.top() / pitch)));
    std::vector<QPointF> dots;
    // The extra pixel takes in dots that rounding shifts by up to half a pixel, and the second
    // condition keeps dots inside the picture.
    for (int gy = first_y; gy * pitch <= exposed.bottom() + 1 && gy * step < picture_.height(); ++gy) {
        for (int gx = first_x; gx * pitch <= exposed.right() + 1 && gx * step < picture_.width(); ++gx) {
            dots.emplace_back(std::round(gx * pitch), std::round(gy * pitch));
        }
    }
    painter.setPen(QPen(grid_color_, 1));
    painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
}

void LabelCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    on_release();
}

// Arrow keys are used up here; passed on, they would reach the scroll area and scroll it. Other
// keys go to the base class, which lets the parent have them.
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
        // The strip of MARK_MARGIN pixels left of the label: with the label at 116, columns 76 to
        // 115. With no canvas the edge is 0 and no position matches.
        if (help->pos().x() < label_left && help->pos().x() >= label_left - MARK_MARGIN) {
            QToolTip::showText(help->globalPos(), tr("Feed direction: the label leaves the printer left edge first"), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

// Needs a canvas, not null. Reparenting makes the stage its owner in Qt's object tree, so it is
// deleted with the stage. The filter reports later resizes, while the size it has now is taken up
// by the direct call to follow_canvas.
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

// Runs right to left: for a label at 40, the tail is at 32 and the head at 8, which leaves 8 px
// free at both ends of the margin.
QLineF CanvasStage::feed_arrow() const {
    if (canvas_ == nullptr) return {};
    const QRect label = canvas_->geometry();
    const double middle = label.top() + label.height() / 2 + 0.5;
    return {QPointF(label.left() - 8, middle), QPointF(label.left() - MARK_MARGIN + 8, middle)};
}

bool CanvasStage::eventFilter(QObject* watched, QEvent* event) {
    // Resizes alone matter here, since follow_canvas is what moves the canvas. The base filter
    // lets the event go on to the canvas.
    if (watched == canvas_ && event->type() == QEvent::Resize) follow_canvas();
    return QWidget::eventFilter(watched, event);
}

void CanvasStage::follow_canvas() {
    if (canvas_ == nullptr) return;
    // The canvas is capped far below any overflow here.
    const QSize needed = canvas_->size() + extra();
    const QSize size = needed.expandedTo(least_size_);
    // Spare room is split evenly about the label and its margins. A 200 × 100 canvas needs 248 ×
    // 116; in a 400 × 300 view it goes to x = 40 + 76 = 116 and y = 8 + 92 = 100. When the canvas
    // needs more than the view, the spare room is 0 and the margins alone remain.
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
    // A one-pixel pen draws a rectangle's right and bottom lines one pixel past its size. A label
    // covering columns 40 to 139 therefore gets lines at 39 and 140.
    painter.drawRect(label.adjusted(-1, -1, 0, 0));

    // The feed mark: an arrow pointing away from the label's left edge, captioned above.
    painter.setRenderHint(QPainter::Antialiasing);
    const QLineF arrow = feed_arrow();
    QPen pen(mark_, 2);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // The shaft stops 4 px short of the tip, inside the 8 px head, so that its blunt end does not
    // show at the point.
    painter.drawLine(arrow.p1(), arrow.p2() + QPointF(4, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark_);
    const QPointF head = arrow.p2();
    painter.drawPolygon(QPolygonF{head, head + QPointF(8, -5), head + QPointF(8, 5)});
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    painter.setFont(font);
    painter.setPen(mark_);
    // Ends 6 px above the shaft; on a very low label it is held at the stage's top edge.
    const QRectF caption(label.left() - MARK_MARGIN, std::max(0.0, arrow.p1().y() - 22), MARK_MARGIN, 16);
    painter.drawText(caption, Qt::AlignCenter, tr(FEED_CAPTION));
}

CanvasRuler::CanvasRuler(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(orientation == Qt::Horizontal ? tr("Horizontal ruler, millimetres")
                                                    : tr("Vertical ruler, millimetres"));
}

void CanvasRuler::set_colors(const QColor& background, const QColor& ink, const QColor& mark) {
    background_ = background;
    ink_ = ink;
    mark_ = mark;
    update();
}

void CanvasRuler::set_pointer(std::optional<double> label_px) {
    if (label_px == pointer_) return;
    pointer_ = label_px;
    update();
}

// Canvas and ruler sit in different branches of the widget tree, so both origins are taken in
// window coordinates and subtracted. The result includes scrolling and centring: with the canvas
// origin 60 px before the ruler's start and zoom 2, label pixel 50 is at 40.
double CanvasRuler::to_ruler(double label_px) const {
    if (canvas_ == nullptr) return label_px;
    const QPoint origin = canvas_->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
    const double base = orientation_ == Qt::Horizontal ? origin.x() : origin.y();
    return base + label_px * canvas_->zoom();
}

void CanvasRuler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (canvas_ == nullptr) return;
    const bool across = orientation_ == Qt::Horizontal;
    const int length = across ? width() : height();
    const double mm = PX_PER_MM * canvas_->zoom();  // screen pixels per millimetre
    // Ticks at least 4 px apart, numbers at least 40 px apart, both on round millimetres.
    int tick = 1;
    while (tick * mm < 4) tick = tick == 1 ? 5 : tick * 2;
    // Doubles from 10, so 0.5 px per millimetre gives 80. It must also be a multiple of the tick,
    // or the loop below would step over numbered places.
    int number = 10;
    while (number * mm < 40) number *= 2;
    while (number % tick != 0) number += 10;
    const double zero = to_ruler(0);
    // Rounded down to a multiple of the tick, so the ticks keep their millimetres while scrolling.
    // A canvas that starts after the ruler's start gives a negative first tick, and the scale runs
    // on to the left of or above the label.
    const int first = static_cast<int>(std::floor(-zero / mm / tick)) * tick;
    painter.setPen(QPen(ink_, 1));
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.75);
    painter.setFont(font);
    for (int at_mm = first; zero + at_mm * mm <= length; at_mm += tick) {
        const double at = std::round(zero + at_mm * mm) + 0.5;
        const bool numbered = at_mm % number == 0;
        const int reach = numbered ? THICKNESS : (at_mm % 5 == 0 ? THICKNESS / 2 : THICKNESS / 4);
        if (across) {
            painter.drawLine(QPointF(at, THICKNESS - reach), QPointF(at, THICKNESS));
            if (numbered) painter.drawText(QPointF(at + 2, 9), QString::number(at_mm));
        } else {
            painter.drawLine(QPointF(THICKNESS - reach, at), QPointF(THICKNESS, at));
            if (numbered) {
                // Turned so that the number reads upwards. Starting it its own width back makes it
                // end 2 px below the tick, and restoring the painter keeps the turn from affecting
                // the next ticks.
                painter.save();
                painter.translate(9, at + 2);
                painter.rotate(-90);
                painter.drawText(QPointF(-painter.fontMetrics().horizontalAdvance(QString::number(at_mm)), 0),
                                 QString::number(at_mm));
                painter.restore();
            }
        }
    }
    // The edge towards the canvas, and the pointer's mark.
    painter.drawLine(across ? QLineF(0, THICKNESS - 0.5, length, THICKNESS - 0.5)
                            : QLineF(THICKNESS - 0.5, 0, THICKNESS - 0.5, length));
    if (pointer_) {
        const double at = std::round(to_ruler(*pointer_)) + 0.5;
        painter.setPen(QPen(mark_, 1));
        painter.drawLine(across ? QLineF(at, 0, at, THICKNESS) : QLineF(0, at, THICKNESS, at));
    }
}

CanvasHolder::CanvasHolder(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    // The stage sets its own size in follow_canvas, so the scroll area must not resize it.
    setWidgetResizable(false);
    stage_ = new CanvasStage;
    setWidget(stage_);
    // The rulers sit in the margins along the view's top and left edges.
    setViewportMargins(CanvasRuler::THICKNESS, CanvasRuler::THICKNESS, 0, 0);
    // Children of the holder, not of the viewport, so they stay in place while the stage scrolls.
    top_ruler_ = new CanvasRuler(Qt::Horizontal, this);
    left_ruler_ = new CanvasRuler(Qt::Vertical, this);
    ruler_corner_ = new QWidget(this);
    ruler_corner_->setAutoFillBackground(true);
    // Scrolling moves the stage, not the canvas within it, so the canvas gets no move event for
    // eventFilter to see; the rulers listen to the scroll bars as well. qOverload<> picks the
    // update without arguments, which drops the bar's value.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, top_ruler_, qOverload<>(&QWidget::update));
        connect(bar, &QScrollBar::valueChanged, left_ruler_, qOverload<>(&QWidget::update));
    }
}

// The stage and the holder each install a filter on the canvas: the stage to lay it out again, the
// holder to repaint the rulers. Each ruler is given just the coordinate along its own direction.
void CanvasHolder::set_canvas(LabelCanvas* canvas) {
    stage_->set_canvas(canvas);
    top_ruler_->set_canvas(canvas);
    left_ruler_->set_canvas(canvas);
    canvas->installEventFilter(this);
    connect(canvas, &LabelCanvas::pointer_moved, this, [this](std::optional<QPointF> at) {
        top_ruler_->set_pointer(at ? std::optional<double>(at->x()) : std::nullopt);
        left_ruler_->set_pointer(at ? std::optional<double>(at->y()) : std::nullopt);
    });
}

void CanvasHolder::set_ruler_colors(const QColor& background, const QColor& ink, const QColor& mark) {
    top_ruler_->set_colors(background, ink, mark);
    left_ruler_->set_colors(background, ink, mark);
    QPalette palette = ruler_corner_->palette();
    palette.setColor(QPalette::Window, background);
    ruler_corner_->setPalette(palette);
}

// Uses the viewport's geometry in the holder's own coordinates, so the rulers span what is visible
// and end where a scroll bar begins. Their thickness has to equal the viewport margins set in the
// constructor.
void CanvasHolder::place_rulers() {
    const QRect view = viewport()->geometry();
    constexpr int t = CanvasRuler::THICKNESS;
    top_ruler_->setGeometry(view.left(), view.top() - t, view.width(), t);
    left_ruler_->setGeometry(view.left() - t, view.top(), t, view.height());
    ruler_corner_->setGeometry(view.left() - t, view.top() - t, t, t);
}

bool CanvasHolder::eventFilter(QObject* watched, QEvent* event) {
    // The canvas moved on the stage or changed size (a zoom): the rulers follow.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // An update merely schedules the repaint, so the rulers read the canvas's place after the
        // current event has been handled.
        top_ruler_->update();
        left_ruler_->update();
    }
    return QScrollArea::eventFilter(watched, event);
}

void CanvasHolder::set_background(const QColor& color) {
    background_ = color;
    stage_->set_background(color);
}

QSize CanvasHolder::visible_area() const { return maximumViewportSize(); }

QSize CanvasHolder::sizeHint() const { return {680, 300}; }

QSize CanvasHolder::minimumSizeHint() const { return {120, 80}; }

// The holder's own resize is announced from here and not from viewportEvent, where a scroll bar
// that appears or goes also causes a resize.
void CanvasHolder::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    place_rulers();
    emit area_resized();
}

bool CanvasHolder::viewportEvent(QEvent* event) {
    // The stage fills the view, so no part of the view shows another background.
    if (event->type() == QEvent::Resize) {
        // Gives the stage the view's current size as its minimum, which also centres the canvas
        // again.
        stage_->set_least_size(viewport()->size());
        place_rulers();
    }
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
    // Accepted even when no full step was reached, so that a partial notch does not go on to a
    // parent widget.
    event->accept();
}

}  // namespace tagforge
