// LabelApp: the canvas area. The canvas view renders, zooms and draws the selection; the
// canvas turns the pointer into requests, which the window sends on to the document here.

#include <algorithm>

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

#include "canvas.h"
#include "batch_controller.h"
#include "canvas_view.h"
#include "label_app.h"
#include "numbers.h"
#include "printer_panel.h"
#include "size_box.h"

namespace tagforge {

void LabelApp::_build_canvas(QGridLayout* column) {
    canvas_view_ = new CanvasView(document_, status_,
                                  {actions_.zoom_in, actions_.zoom_out, actions_.zoom_fit, actions_.show_grid,
                                   actions_.snap_to_guides},
                                  {[this](const LabelTime& time) { return batch_->canvas_label(DotsFor::preview, time); },
                                   [this] { return printer_panel_->listed_model(); },
                                   [this] { return row_text(); }, [this] { return printer_panel_->media(); }},
                                  this);
    canvas_view_->hint_label()->setText(
        tr("Drag items to move, their handles to size (Shift keeps the shape, Alt does not snap) \u00b7 "
                       "arrow keys nudge (Shift = 10 px) \u00b7 Tab steps through items \u00b7 Delete removes"));
    // The hint never widens the window: cut off where the window is narrow, whole in its tooltip.
    canvas_view_->hint_label()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    canvas_view_->hint_label()->setToolTip(canvas_view_->hint_label()->text());
    column->addWidget(canvas_view_->hint_label(), 1, 0);
    column->addWidget(canvas_view_->holder(), 2, 0);
    column->addWidget(canvas_view_->size_row(), 3, 0);
    connect(&document_, &LabelDocument::changed, canvas_view_, &CanvasView::follow);
    // A newly chosen model shows in the size line's warning at once.
    connect(printer_panel_, &PrinterPanel::connection_changed, canvas_view_, &CanvasView::refresh_size_line);
    // The label-size box offers the stock sold for the chosen model.
    const auto offer_stock = [this] { size_box_->offer_presets_for(printer_panel_->listed_model()); };
    connect(printer_panel_, &PrinterPanel::connection_changed, size_box_, offer_stock);
    offer_stock();
    connect(printer_panel_, &PrinterPanel::media_changed, canvas_view_, &CanvasView::refresh_size_line);

    LabelCanvas* canvas = canvas_view_->canvas();
    const auto end_step = [this] { document_.end_merge(); };  // a gesture is at most one undo step
    connect(canvas, &LabelCanvas::gesture_started, this, [this] {
        resize_start_.reset();
        document_.end_merge();
    });
    connect(canvas, &LabelCanvas::gesture_ended, this, end_step);
    connect(canvas, &LabelCanvas::select_requested, this, &LabelApp::_canvas_select);
    connect(canvas, &LabelCanvas::toggle_requested, this, &LabelApp::_canvas_toggle);
    connect(canvas, &LabelCanvas::band_selected, this, &LabelApp::_canvas_band);
    connect(canvas, &LabelCanvas::move_requested, this, &LabelApp::_canvas_move);
    connect(canvas, &LabelCanvas::resize_requested, this, &LabelApp::_canvas_resize);
    connect(canvas, &LabelCanvas::nudge_requested, this, &LabelApp::nudge);
    connect(canvas, &LabelCanvas::context_menu_requested, this, &LabelApp::_canvas_context_menu);
    canvas_view_->schedule_render();  // the first picture
}

LabelCanvas* LabelApp::canvas() const { return canvas_view_->canvas(); }

CanvasHolder* LabelApp::holder() const { return canvas_view_->holder(); }

SizeLine* LabelApp::size_label() const { return canvas_view_->size_label(); }

void LabelApp::_apply_preset() { size_box_->_apply_preset(); }

void LabelApp::_size_changed() { size_box_->_size_changed(); }

void LabelApp::schedule_render() {
    // Asked for while the window is being built (the data source loading), it is covered by
    // the first render, which the canvas view schedules as it is made.
    if (canvas_view_ != nullptr) canvas_view_->schedule_render();
}

void LabelApp::render_canvas() { canvas_view_->render_now(); }

void LabelApp::_canvas_press(QPointF position, Qt::KeyboardModifiers modifiers) {
    canvas_view_->canvas()->on_press(position, modifiers);
}

void LabelApp::_canvas_drag(QPointF position) { canvas_view_->canvas()->on_move(position); }

// ---- The canvas's requests

void LabelApp::_canvas_select(std::optional<std::size_t> index) {
    const std::vector<ItemId>& ids = document_.ids();
    if (!index || *index >= ids.size()) {
        if (!document_.selection().ids.empty()) document_.select_one(std::nullopt);
        return;
    }
    const ItemId id = ids[*index];
    if (!document_.is_selected(id)) {
        document_.select_one(id);
    } else if (document_.primary() != id) {
        document_.select(document_.selection().ids, id);  // the last one clicked is the one the panel shows
    }
}

void LabelApp::_canvas_toggle(std::size_t index) {
    if (index >= document_.ids().size()) return;
    const ItemId id = document_.ids()[index];
    const Selection& selection = document_.selection();
    std::vector<ItemId> ids = selection.ids;
    if (document_.is_selected(id)) {
        ids.erase(std::find(ids.begin(), ids.end(), id));
        document_.select(std::move(ids), selection.primary == id ? std::nullopt : selection.primary);
    } else {
        ids.push_back(id);
        document_.select(std::move(ids), id);
    }
}

void LabelApp::_canvas_band(const std::vector<std::size_t>& indices) {
    std::vector<ItemId> ids = document_.selection().ids;
    std::optional<ItemId> primary = document_.primary();
    const std::vector<ItemId>& all = document_.ids();
    for (std::size_t index : indices) {
        if (index >= all.size() || std::find(ids.begin(), ids.end(), all[index]) != ids.end()) continue;
        ids.push_back(all[index]);
        primary = all[index];
    }
    document_.select(std::move(ids), primary);
}

void LabelApp::_canvas_move(int dx, int dy) {
    // One undo step for the gesture: its moves merge until the release ends the step.
    _change_selected(tr("Move"), QStringLiteral("drag"), [dx, dy](Item& item) {
        item.x = saturating_add(item.x, dx);
        item.y = saturating_add(item.y, dy);
    });
}

void LabelApp::_canvas_context_menu(std::optional<std::size_t> index, QPoint global_position) {
    // A right click on an unselected item makes it the selection first.
    const std::vector<ItemId>& ids = document_.ids();
    if (index && *index < ids.size() && !document_.is_selected(ids[*index])) document_.select_one(ids[*index]);
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : {actions_.duplicate, actions_.remove}) menu->addAction(action);
    menu->addSeparator();
    for (QAction* action : {actions_.bring_to_front, actions_.bring_forward, actions_.send_backward, actions_.send_to_back}) {
        menu->addAction(action);
    }
    menu->addSeparator();
    for (QAction* action : {actions_.rotate_left, actions_.rotate_right, actions_.flip_h, actions_.flip_v}) menu->addAction(action);
    menu->popup(global_position);
}

}  // namespace tagforge
