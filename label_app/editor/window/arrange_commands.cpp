// LabelApp: align, distribute and flip, and sizing an item by a handle of its frame.

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include <QAction>

#include "canvas_view.h"
#include "declared_text.h"
#include "editor_actions.h"
#include "error_text.h"
#include "flip_keys.h"
#include "label_app.h"
#include "numbers.h"

namespace tagforge {
namespace {

// Where an item's sprite lands, as the label is composed: centred on (x, y).
Box box_of(const Item& item) {
    // The sprite has to be made to learn its size, and that can throw, so align and distribute
    // call this inside a try block.
    const Image sprite = item.sprite();
    // The halving drops the odd pixel: a sprite 5 wide centred on x = 10 gets x0 = 10 - 2 = 8 and
    // x1 = 13. x1 and y1 lie one past the last pixel, so x1 - x0 is the width.
    const int x0 = saturating_add(item.x, -(sprite.width() / 2));
    const int y0 = saturating_add(item.y, -(sprite.height() / 2));
    return {x0, y0, saturating_add(x0, sprite.width()), saturating_add(y0, sprite.height())};
}

}  // namespace

// Fills in the actions first and connects and calls _follow_arrange_actions last, because that
// method dereferences the actions made here.
void LabelApp::_make_arrange_actions() {
    EditorActions& a = actions_;
    const auto make = [this](const QString& text, const QString& tip, std::function<void()> run) {
        QAction* action = make_action(this, text, {}, std::move(run));
        action->setToolTip(tip);
        action->setStatusTip(action->toolTip());
        return action;
    };
    a.align_left = make(tr("Align Left"), tr("Line the selected items up on their leftmost edge"), [this] { align(AlignTo::Left); });
    a.align_h_centres = make(tr("Align Centres Across"), tr("Centre the selected items on one vertical line"),
                             [this] { align(AlignTo::HCentre); });
    a.align_right = make(tr("Align Right"), tr("Line the selected items up on their rightmost edge"), [this] { align(AlignTo::Right); });
    a.align_top = make(tr("Align Top"), tr("Line the selected items up on their topmost edge"), [this] { align(AlignTo::Top); });
    a.align_v_centres = make(tr("Align Centres Down"), tr("Centre the selected items on one horizontal line"),
                             [this] { align(AlignTo::VCentre); });
    a.align_bottom = make(tr("Align Bottom"), tr("Line the selected items up on their lowest edge"), [this] { align(AlignTo::Bottom); });
    a.distribute_h = make(tr("Distribute Horizontally"), tr("Equal gaps across between three or more items; the outermost stay"),
                          [this] { distribute(true); });
    a.distribute_v = make(tr("Distribute Vertically"), tr("Equal gaps down between three or more items; the outermost stay"),
                          [this] { distribute(false); });
    // The null entries separate the groups, so code that walks this list must skip them.
    a.align_and_distribute = {a.align_left, a.align_h_centres, a.align_right, nullptr, a.align_top, a.align_v_centres,
                              a.align_bottom, nullptr, a.distribute_h, a.distribute_v};
    // flip() passes the same declared text to change_items, so the action and the change it makes
    // carry one name.
    a.flip_h = make_action(this, declared_text(FLIP_H_KEY.step), {}, [this] { flip(true); });
    a.flip_h->setToolTip(tr("Mirror the selected pictures and shapes left to right"));
    a.flip_v = make_action(this, declared_text(FLIP_V_KEY.step), {}, [this] { flip(false); });
    a.flip_v->setToolTip(tr("Mirror the selected pictures and shapes top to bottom"));
    for (QAction* action : {a.flip_h, a.flip_v}) action->setStatusTip(action->toolTip());
    connect(&document_, &LabelDocument::changed, this, [this] { _follow_arrange_actions(); });
    // Sets the enabled states for the current selection, without waiting for the document's first
    // change.
    _follow_arrange_actions();
}

// Runs after each document change and derives the states afresh from the selection, so no state
// needs to be kept in step by hand.
void LabelApp::_follow_arrange_actions() {
    const std::size_t selected = document_.selection().ids.size();
    for (QAction* action : actions_.align_and_distribute) {
        if (action == nullptr) continue;
        const bool spreads = action == actions_.distribute_h || action == actions_.distribute_v;
        // These minimums match the early returns in align() and distribute(); change them
        // together.
        action->setEnabled(selected >= (spreads ? 3u : 2u));
    }
    // One item that can flip is enough to enable both actions, since flip() passes over the others
    // in a mixed selection.
    bool flips = false;
    for (ItemId id : document_.selection().ids) {
        const Item* item = document_.item(id);
        if (item != nullptr && kind_flips(kind_of(item->kind))) flips = true;
    }
    actions_.flip_h->setEnabled(flips);
    actions_.flip_v->setEnabled(flips);
}

// Builds the flipped copies first and hands them over in one call, so an exception halfway leaves
// the document as it was.
void LabelApp::flip(bool horizontally) {
    std::vector<std::pair<ItemId, Item>> after;
    try {
        for (ItemId id : document_.selected_in_order()) {
            const Item& item = *document_.item(id);
            if (kind_flips(kind_of(item.kind))) after.emplace_back(id, flipped_on_label(item, horizontally));
        }
    } catch (const std::exception& error) {
        status_.set(tr("Cannot flip: %1").arg(QString::fromStdString(error_message(error))));
        return;
    }
    if (after.empty()) return;
    document_.change_items(std::move(after), declared_text(horizontally ? FLIP_H_KEY.step : FLIP_V_KEY.step));
}

// Lines items up on the box that encloses the whole selection, not on the label. The boxes are
// worked out before any item is changed, so a render failure moves nothing.
void LabelApp::align(AlignTo edge) {
    const std::vector<ItemId> ids = document_.selected_in_order();
    if (ids.size() < 2) return;
    std::vector<Box> boxes;
    try {
        for (ItemId id : ids) boxes.push_back(box_of(*document_.item(id)));
    } catch (const std::exception& error) {
        status_.set(tr("Render error: %1").arg(QString::fromStdString(error_message(error))));
        return;
    }
    Box all = boxes.front();
    for (const Box& box : boxes) {
        all = {std::min(all.x0, box.x0), std::min(all.y0, box.y0), std::max(all.x1, box.x1), std::max(all.y1, box.y1)};
    }
    std::vector<std::pair<ItemId, Item>> after;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Box& box = boxes[i];
        // Only the axis being aligned gets a shift; the other stays 0. The differences are taken
        // in long long because two int edges can lie further apart than an int holds.
        long long dx = 0, dy = 0;
        switch (edge) {
            case AlignTo::Left: dx = static_cast<long long>(all.x0) - box.x0; break;
            case AlignTo::Right: dx = static_cast<long long>(all.x1) - box.x1; break;
            // Compares doubled centres, so halving happens only once. With a selection from 0 to
            // 100 and a box from 10 to 31, (100 - 41) / 2 gives 29, and the box lands on 39 to 60.
            case AlignTo::HCentre: dx = floor_div(static_cast<long long>(all.x0) + all.x1 - box.x0 - box.x1, 2); break;
            case AlignTo::Top: dy = static_cast<long long>(all.y0) - box.y0; break;
            case AlignTo::Bottom: dy = static_cast<long long>(all.y1) - box.y1; break;
            case AlignTo::VCentre: dy = floor_div(static_cast<long long>(all.y0) + all.y1 - box.y0 - box.y1, 2); break;
        }
        Item item = *document_.item(ids[i]);
        // x and y are the sprite's centre, but a move does not change its size, so the shift found
        // for the box fits the centre too.
        item.x = saturating_add(item.x, dx);
        item.y = saturating_add(item.y, dy);
        after.emplace_back(ids[i], std::move(item));
    }
    document_.change_items(std::move(after), tr("Align"));
}

// Keeps the first and last items by starting edge where they are and spreads the space between
// them evenly, working along one axis only.
void LabelApp::distribute(bool across) {
    const std::vector<ItemId> ids = document_.selected_in_order();
    if (ids.size() < 3) return;
    struct Placed {
        ItemId id;
        long long start, extent;
    };
    std::vector<Placed> placed;
    try {
        for (ItemId id : ids) {
            const Box box = box_of(*document_.item(id));
            placed.push_back(across ? Placed{id, box.x0, static_cast<long long>(box.x1) - box.x0}
                                    : Placed{id, box.y0, static_cast<long long>(box.y1) - box.y0});
        }
    } catch (const std::exception& error) {
        status_.set(tr("Render error: %1").arg(QString::fromStdString(error_message(error))));
        return;
    }
    // In the order they stand; the first and the last stay, the others share the room left.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
    const long long first = placed.front().start;
    // This is the far edge of the item that starts last, even if an earlier, longer item reaches
    // beyond it.
    const long long end = placed.back().start + placed.back().extent;
    long long extents = 0;
    for (const Placed& p : placed) extents += p.extent;
    // The gap is negative when the items need more room than there is, and they then overlap
    // evenly. With at least three items the divisor is 2 or more.
    const double gap = static_cast<double>(end - first - extents) / static_cast<double>(placed.size() - 1);
    std::vector<std::pair<ItemId, Item>> after;
    long long used = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Rounds the running total of gaps, not each gap, so errors do not add up. Starts 0, 20,
        // 91 with extents 10, 20, 10 give a gap of 30.5 and new starts 0, 10 + 31 = 41 and 30 + 61
        // = 91, so the last item stays put.
        const long long start = first + used + std::llround(gap * static_cast<double>(i));
        used += placed[i].extent;
        Item item = *document_.item(placed[i].id);
        int& position = across ? item.x : item.y;
        position = saturating_add(position, start - placed[i].start);
        after.emplace_back(placed[i].id, std::move(item));
    }
    document_.change_items(std::move(after), tr("Distribute"));
}

// Sizes the primary item only, even when more are selected.
void LabelApp::_canvas_resize(Handle handle, double dx, double dy, bool keep_aspect) {
    const std::optional<ItemId> primary = document_.primary();
    const std::optional<std::size_t> index = document_.primary_index();
    if (!primary || !index) return;
    // The first request of a gesture stores the item and its box; the gesture_started handler
    // clears them. A change of primary item also takes a new start.
    if (!resize_start_ || resize_start_->id != *primary) {
        const std::vector<Box>& boxes = canvas_view_->boxes();
        // The view's boxes are looked up by item index and may not reach this one, in which case
        // the request is dropped.
        if (*index >= boxes.size()) return;
        resize_start_ = ResizeStart{*primary, *document_.primary_item(), boxes[*index]};
    }
    // Works from the stored start, not from the item as last resized, so dx and dy count from the
    // start of the drag and rounding does not build up.
    Item sized = resized_item(resize_start_->item, resize_start_->box, handle, dx, dy, keep_aspect);
    // One undo step for the drag: its changes merge until the release ends the step.
    document_.change_items({{*primary, std::move(sized)}}, tr("Resize"), QStringLiteral("resize"));
}

}  // namespace tagforge
