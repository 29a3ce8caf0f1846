/*
 * Carries out edits of a label design as undo commands. An edit method gathers the values before
 * and after, builds a command and hands it to push(); the undo stack then runs redo(), and only
 * there does the design change. Command::run applies the step, sets the selection and emits
 * changed, for first runs, undo and redo alike. Item ids run parallel to the design's items, so a
 * command that adds, removes or reorders must treat both lists the same way. Mergeable commands
 * carry the merge serial of their creation, and end_merge() advances it to close a step.
 */
#include "label_document.h"

#include <algorithm>
#include <unordered_map>

#include <QCoreApplication>

#include "shape_items.h"

namespace tagforge {
namespace {

// Undo command ids for QUndoCommand::mergeWith.
constexpr int CHANGE_ITEMS_ID = 1;
// QUndoStack offers a new command to the previous one for merging only when both ids are equal and
// not -1, so the two kinds need different numbers.
constexpr int RESIZE_ID = 2;

}  // namespace

// ---- Commands. Each holds the values before and after its step and swaps them in; the
// selection it found is given back on undo, the one it made on redo.

class LabelDocument::Command : public QUndoCommand {
public:
    // The selection to restore on undo is read here, so a command must be built before anything
    // alters the selection for its step.
    Command(LabelDocument& document, const QString& step, Selection after)
        : QUndoCommand(step), document_(document), selection_before_(document.selection_),
          selection_after_(std::move(after)) {}

    void redo() final { run(true, selection_after_); }
    void undo() final { run(false, selection_before_); }

protected:
    // Puts the values after (forward) or before the step into the document.
    virtual void apply(bool forward, DocumentChange& change) = 0;

    LabelDocument& document_;

private:
    void run(bool forward, const Selection& selection) {
        // Undo and redo close the step they land on: the next edit is a step of its own.
        if (!document_.pushing_) document_.end_merge();
        DocumentChange change;
        apply(forward, change);
        // Filtered only after apply(), since the ids that exist depend on the step: undoing an
        // insertion removes the very items that were selected.
        Selection kept = document_.existing(selection);
        if (kept != document_.selection_) {
            document_.selection_ = std::move(kept);
            change.parts |= DocumentChange::Selection;
        }
        // Sent last, when items, ids and selection agree again. During a new edit this happens
        // inside push(), so listeners run before that call has returned.
        emit document_.changed(change);
    }

    Selection selection_before_;
    Selection selection_after_;
};

class LabelDocument::InsertRemove : public Command {
public:
    struct Placed {
        std::size_t index;
        ItemId id;
        Item item;
    };
    // `placed` in ascending index order: the indices the items have while inserted.
    InsertRemove(LabelDocument& document, const QString& step, std::vector<Placed> placed, bool inserting, Selection after)
        : Command(document, step, std::move(after)), placed_(std::move(placed)), inserting_(inserting) {}

protected:
    // One class serves both directions: items go in when an insertion is done or a removal undone,
    // and come out in the other two cases.
    void apply(bool forward, DocumentChange& change) override {
        auto& items = document_.design_.items;
        auto& ids = document_.ids_;
        if (forward == inserting_) {
            // Ascending order makes each stored index right at its turn: with B and D missing from
            // A B C D, B goes in at 1 and then D at 3.
            for (const Placed& p : placed_) {
                items.insert(items.begin() + static_cast<std::ptrdiff_t>(p.index), p.item);
                ids.insert(ids.begin() + static_cast<std::ptrdiff_t>(p.index), p.id);
            }
        } else {
            // Erasing from the back keeps the lower indices valid; taking out 1 before 3 would
            // shift D to 2.
            for (auto p = placed_.rbegin(); p != placed_.rend(); ++p) {
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(p->index));
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(p->index));
            }
        }
        change.parts |= DocumentChange::Items | DocumentChange::Order;
        // The ids are reported after a removal too, so a listener may be given ids that index_of()
        // no longer finds.
        for (const Placed& p : placed_) change.items.push_back(p.id);
    }

private:
    std::vector<Placed> placed_;
    bool inserting_;
};

class LabelDocument::ChangeItems : public Command {
public:
    struct Swap {
        ItemId id;
        Item before;
        Item after;
    };
    ChangeItems(LabelDocument& document, const QString& step, std::vector<Swap> swaps, QString merge, unsigned serial)
        : Command(document, step, document.selection_), swaps_(std::move(swaps)), merge_(std::move(merge)),
          serial_(serial) {}

    // An empty merge key gives -1, which tells the stack not to try merging this command.
    int id() const override { return merge_.isEmpty() ? -1 : CHANGE_ITEMS_ID; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const ChangeItems*>(other);
        // All of these must match: the key, the serial, and below that the same items in the same
        // order, because the values are then folded together by position.
        if (next == nullptr || next->merge_ != merge_ || next->serial_ != serial_ || next->swaps_.size() != swaps_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < swaps_.size(); ++i) {
            if (next->swaps_[i].id != swaps_[i].id) return false;
        }
        bool unchanged = true;
        for (std::size_t i = 0; i < swaps_.size(); ++i) {
            // Only the end value is taken over. Moves from 10 to 12 and from 12 to 15 become one
            // step from 10 to 15, and undo returns to 10. The later command has already been run,
            // so the document is not touched here.
            swaps_[i].after = next->swaps_[i].after;
            unchanged = unchanged && swaps_[i].after == swaps_[i].before;
        }
        // A drag back to where it started leaves no step behind.
        setObsolete(unchanged);
        return true;
    }

protected:
    void apply(bool forward, DocumentChange& change) override {
        for (const Swap& swap : swaps_) {
            // Looked up by id at each run, so the step does not depend on where the item stands in
            // the stack.
            const auto index = document_.index_of(swap.id);
            if (!index) continue;
            document_.design_.items[*index] = forward ? swap.after : swap.before;
            change.items.push_back(swap.id);
        }
        change.parts |= DocumentChange::Items;
    }

private:
    std::vector<Swap> swaps_;
    QString merge_;
    unsigned serial_;
};

class LabelDocument::Restack : public Command {
public:
    Restack(LabelDocument& document, const QString& step, std::vector<ItemId> before, std::vector<ItemId> after)
        : Command(document, step, document.selection_), before_(std::move(before)), after_(std::move(after)) {}

protected:
    void apply(bool forward, DocumentChange& change) override {
        // The order must hold exactly the ids now in the document: an unknown id makes at() throw,
        // and an item left out of it would be lost. This holds because undo and redo replay the
        // steps in sequence.
        const std::vector<ItemId>& order = forward ? after_ : before_;
        std::unordered_map<ItemId, Item> by_id;
        // Items are copied into the map before the list is replaced, so each value stays tied to
        // its id while the positions change.
        for (std::size_t i = 0; i < document_.ids_.size(); ++i) by_id.emplace(document_.ids_[i], document_.design_.items[i]);
        std::vector<Item> items;
        items.reserve(order.size());
        for (ItemId id : order) items.push_back(std::move(by_id.at(id)));
        document_.design_.items = std::move(items);
        document_.ids_ = order;
        change.parts |= DocumentChange::Order;
    }

private:
    std::vector<ItemId> before_;
    std::vector<ItemId> after_;
};

class LabelDocument::Resize : public Command {
public:
    struct Size {
        int width_mm;
        int length_mm;
        std::string preset;
        std::optional<AutoLength> auto_length;
        bool operator==(const Size&) const = default;
    };
    // A frame about the label follows its size in the same step.
    struct Refit {
        ItemId id;
        Item before;
        Item after;
    };
    Resize(LabelDocument& document, Size before, Size after, std::vector<Refit> frames, bool mergeable, unsigned serial)
        : Command(document, QCoreApplication::translate("tagforge::LabelDocument", "Resize Label"), document.selection_), before_(std::move(before)),
          after_(std::move(after)), frames_(std::move(frames)), mergeable_(mergeable), serial_(serial) {}

    int id() const override { return mergeable_ ? RESIZE_ID : -1; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = dynamic_cast<const Resize*>(other);
        if (next == nullptr || !next->mergeable_ || next->serial_ != serial_) return false;
        // The size before stays that of the first resize, so undoing a merged run goes back to
        // where it began.
        after_ = next->after_;
        // A frame already held keeps its first value and takes the newest one. A frame met only in
        // the later resize is added whole, with its own value before.
        for (const Refit& later : next->frames_) {
            const auto same = std::find_if(frames_.begin(), frames_.end(), [&](const Refit& r) { return r.id == later.id; });
            if (same != frames_.end()) {
                same->after = later.after;
            } else {
                frames_.push_back(later);
            }
        }
        // Returning to the old size is not enough to drop the step: a frame that ended up
        // different still needs its undo.
        setObsolete(after_ == before_ &&
                     std::all_of(frames_.begin(), frames_.end(), [](const Refit& r) { return r.before == r.after; }));
        return true;
    }

protected:
    void apply(bool forward, DocumentChange& change) override {
        const Size& size = forward ? after_ : before_;
        Design& design = document_.design_;
        design.width_mm = size.width_mm;
        design.length_mm = size.length_mm;
        design.preset = size.preset;
        design.auto_length = size.auto_length;
        change.parts |= DocumentChange::Size;
        for (const Refit& frame : frames_) {
            const auto index = document_.index_of(frame.id);
            if (!index) continue;
            design.items[*index] = forward ? frame.after : frame.before;
            change.items.push_back(frame.id);
            // Marked only when a frame was really written, so a plain resize does not report
            // changed items.
            change.parts |= DocumentChange::Items;
        }
    }

private:
    Size before_;
    Size after_;
    std::vector<Refit> frames_;
    bool mergeable_;
    unsigned serial_;
};

class LabelDocument::Replace : public Command {
public:
    struct State {
        Design design;
        std::vector<ItemId> ids;
        QString file_path;
    };
    Replace(LabelDocument& document, const QString& step, State after, Selection selection_after)
        : Command(document, step, std::move(selection_after)),
          other_(std::move(after)) {}

protected:
    void apply(bool, DocumentChange& change) override {
        // The held state and the document's trade places: each run is the inverse of the last.
        std::swap(document_.design_, other_.design);
        // The ids travel with their design. After an undo the old ids are back, and the earlier
        // steps in the history find their items again.
        std::swap(document_.ids_, other_.ids);
        std::swap(document_.file_path_, other_.file_path);
        change.parts |= DocumentChange::Whole | DocumentChange::Items | DocumentChange::Order | DocumentChange::Size;
    }

private:
    State other_;
};

class LabelDocument::SetData : public Command {
public:
    SetData(LabelDocument& document, const QString& step, std::optional<DataSetting> after)
        : Command(document, step, document.selection_), other_(std::move(after)) {}

protected:
    void apply(bool, DocumentChange& change) override {
        // As in Replace, the direction is not needed: the swap leaves the other value in the
        // command, ready for the next run.
        std::swap(document_.design_.data, other_);
        change.parts |= DocumentChange::Data;
    }

private:
    std::optional<DataSetting> other_;
};

// ---- The document

LabelDocument::LabelDocument(Design design, QObject* parent) : QObject(parent), design_(std::move(design)) {
    // Qt accepts a new limit only while the stack is empty, so it is set before any command
    // exists.
    undo_stack_.setUndoLimit(UNDO_LIMIT);
    ids_.reserve(design_.items.size());
    for (std::size_t i = 0; i < design_.items.size(); ++i) ids_.push_back(new_id());
}

LabelDocument::~LabelDocument() {
    // The commands refer to the document; they go before it does.
    undo_stack_.clear();
}

std::optional<std::size_t> LabelDocument::index_of(ItemId id) const {
    const auto it = std::find(ids_.begin(), ids_.end(), id);
    if (it == ids_.end()) return std::nullopt;
    return static_cast<std::size_t>(it - ids_.begin());
}

// The pointer leads into the item list and is good only until the next edit; inserting, removing
// or replacing items can leave it dangling.
const Item* LabelDocument::item(ItemId id) const {
    const auto index = index_of(id);
    return index ? &design_.items[*index] : nullptr;
}

std::optional<std::size_t> LabelDocument::primary_index() const {
    return selection_.primary ? index_of(*selection_.primary) : std::nullopt;
}

const Item* LabelDocument::primary_item() const { return selection_.primary ? item(*selection_.primary) : nullptr; }

bool LabelDocument::is_selected(ItemId id) const {
    return std::find(selection_.ids.begin(), selection_.ids.end(), id) != selection_.ids.end();
}

std::vector<ItemId> LabelDocument::selected_in_order() const {
    std::vector<ItemId> in_order;
    // Walks the stack instead of the selection, which is kept in the order of clicking.
    for (ItemId id : ids_) {
        if (is_selected(id)) in_order.push_back(id);
    }
    return in_order;
}

void LabelDocument::mark_saved(const QString& path) {
    // The path is stored first, because setClean() may emit its signal at once and a listener may
    // read file_path().
    file_path_ = path;
    undo_stack_.setClean();
}

void LabelDocument::forget_history() { undo_stack_.clear(); }

bool LabelDocument::revert_to_saved() {
    // The index is -1 when no clean state can be reached, for example after mark_unsaved() or when
    // the undo limit has pushed it out.
    if (undo_stack_.cleanIndex() < 0) return false;
    // Runs the undo or redo of the steps in between, so changed is emitted for each. The saved
    // state can also lie ahead, when the user saved and then undid.
    undo_stack_.setIndex(undo_stack_.cleanIndex());
    return true;
}

// Repeated ids are dropped and the first place kept. If 3 and 5 exist, ids 3, 5, 3 with primary 9
// become 3, 5 with primary 5, the last one kept. With no ids left there is no primary either.
Selection LabelDocument::existing(Selection selection) const {
    Selection kept;
    for (ItemId id : selection.ids) {
        if (index_of(id) && std::find(kept.ids.begin(), kept.ids.end(), id) == kept.ids.end()) kept.ids.push_back(id);
    }
    if (selection.primary && std::find(kept.ids.begin(), kept.ids.end(), *selection.primary) != kept.ids.end()) {
        kept.primary = selection.primary;
    } else if (!kept.ids.empty()) {
        kept.primary = kept.ids.back();
    }
    return kept;
}

void LabelDocument::select(std::vector<ItemId> ids, std::optional<ItemId> primary) {
    selection_ = existing(Selection{std::move(ids), primary});
    // Choosing items ends the current step, so edits made before and after a selection do not
    // merge, even on the same item with the same key.
    end_merge();
    // Announced even when nothing changed: views refill from the selection on every select.
    DocumentChange change;
    change.parts = DocumentChange::Selection;
    emit changed(change);
}

void LabelDocument::select_one(std::optional<ItemId> id) {
    if (id) {
        select({*id}, id);
    } else {
        select({}, std::nullopt);
    }
}

// The stack takes ownership and may delete the command during the call, when it merges or becomes
// obsolete, so the pointer must not be used afterwards.
void LabelDocument::push(Command* command) {
    // Tells run() that this redo is a new edit. Without the flag each push would advance the merge
    // serial, and no two edits could ever merge.
    pushing_ = true;
    undo_stack_.push(command);
    pushing_ = false;
}

std::vector<ItemId> LabelDocument::add_items(std::vector<Item> items, const QString& step,
                                             std::optional<std::size_t> primary) {
    if (items.empty()) return {};
    std::vector<InsertRemove::Placed> placed;
    std::vector<ItemId> added;
    for (Item& item : items) {
        const ItemId id = new_id();
        // The design is still unchanged at this point, so the items already placed are counted in:
        // three existing items give the new ones indices 3, 4 and so on.
        placed.push_back({design_.items.size() + placed.size(), id, std::move(item)});
        added.push_back(id);
    }
    // A position beyond the end falls back to the last new item: with two items, 7 becomes 1.
    const ItemId primary_id = added[std::min(primary.value_or(added.size() - 1), added.size() - 1)];
    push(new InsertRemove(*this, step, std::move(placed), true, Selection{added, primary_id}));
    return added;
}

void LabelDocument::remove_items(const std::vector<ItemId>& ids, const QString& step) {
    std::vector<InsertRemove::Placed> placed;
    // Going through the document's own list gives the ascending indices InsertRemove needs,
    // whatever order the caller used, and passes over ids that do not exist.
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (std::find(ids.begin(), ids.end(), ids_[i]) != ids.end()) placed.push_back({i, ids_[i], design_.items[i]});
    }
    if (placed.empty()) return;
    // The topmost item that stays.
    Selection after;
    for (std::size_t i = ids_.size(); i-- > 0;) {
        if (std::find(ids.begin(), ids.end(), ids_[i]) == ids.end()) {
            after = Selection{{ids_[i]}, ids_[i]};
            break;
        }
    }
    push(new InsertRemove(*this, step, std::move(placed), false, std::move(after)));
}

void LabelDocument::change_items(std::vector<std::pair<ItemId, Item>> after, const QString& step, const QString& merge) {
    std::vector<ChangeItems::Swap> swaps;
    bool changes = false;
    for (auto& [id, value] : after) {
        const Item* current = item(id);
        // Ids no longer in the document are skipped, so a late change to a removed item does no
        // harm to the rest.
        if (current == nullptr) continue;
        changes = changes || !(*current == value);
        // Unchanged items are listed as well. A group then yields the same ids from one change to
        // the next, which mergeWith() requires, even when only some of its items differ.
        swaps.push_back({id, *current, std::move(value)});
    }
    // A step that changes nothing is no step, and does not break a merge either.
    if (!changes) return;
    push(new ChangeItems(*this, step, std::move(swaps), merge, merge_serial_));
}

void LabelDocument::restack(Stacking how) {
    std::vector<ItemId> order = ids_;
    const auto selected = [this](ItemId id) { return is_selected(id); };
    switch (how) {
        case Stacking::ToFront:
            // The stable partition keeps the order within the selected and the unselected items;
            // the end of the list is the top of the stack.
            std::stable_partition(order.begin(), order.end(), [&](ItemId id) { return !selected(id); });
            break;
        case Stacking::ToBack:
            std::stable_partition(order.begin(), order.end(), selected);
            break;
        case Stacking::Forward:
            // From the top down, each selected item trades places with the unselected one above it.
            for (std::size_t i = order.size(); i-- > 1;) {
                // Going downwards moves neighbours as a block by one place: with A and B selected
                // in A B C, B passes C, then A passes C, giving C A B. Selected items already on
                // top stay put.
                if (!selected(order[i]) && selected(order[i - 1])) std::swap(order[i], order[i - 1]);
            }
            break;
        case Stacking::Backward:
            // The mirror image, from the bottom up: with B and C selected in A B C the result is B
            // C A.
            for (std::size_t i = 0; i + 1 < order.size(); ++i) {
                if (!selected(order[i]) && selected(order[i + 1])) std::swap(order[i], order[i + 1]);
            }
            break;
    }
    // Items already as far as they can go leave no empty step in the history.
    if (order == ids_) return;
    const QString names[] = {QCoreApplication::translate("tagforge::LabelDocument", "Bring to Front"),
                             QCoreApplication::translate("tagforge::LabelDocument", "Send to Back"),
                             QCoreApplication::translate("tagforge::LabelDocument", "Bring Forward"),
                             QCoreApplication::translate("tagforge::LabelDocument", "Send Backward")};
    // The names are picked by the enum's value, so their order must follow the one in Stacking.
    push(new Restack(*this, names[static_cast<int>(how)], ids_, std::move(order)));
}

void LabelDocument::resize(int width_mm, int length_mm, const std::string& preset, bool mergeable) {
    resize(width_mm, length_mm, preset, mergeable, design_.auto_length);
}

void LabelDocument::resize(int width_mm, int length_mm, const std::string& preset, bool mergeable,
                           std::optional<AutoLength> auto_length) {
    // Automatic length and preset belong to the comparison, so changing just one of them is a step
    // of its own even when the measurements stay the same.
    Resize::Size before{design_.width_mm, design_.length_mm, design_.preset, design_.auto_length};
    Resize::Size after{width_mm, length_mm, preset, auto_length};
    if (before == after) {
        // Nothing to undo, but views still follow (a preset written again shows its size again).
        DocumentChange change;
        change.parts = DocumentChange::Size;
        emit changed(change);
        return;
    }
    // Only the sizes matter to the frame: no copy of the items.
    Design sized_now, resized;
    // Only width and length are filled in; the other fields hold defaults, which matters if the
    // frame functions come to read more than the size.
    sized_now.width_mm = design_.width_mm;
    sized_now.length_mm = design_.length_mm;
    resized.width_mm = width_mm;
    resized.length_mm = length_mm;
    std::vector<Resize::Refit> frames;
    for (std::size_t i = 0; i < design_.items.size(); ++i) {
        const Item& item = design_.items[i];
        // Tested against the size still in force, since an item is recognised as a frame by the
        // old size and then fitted to the new one.
        if (is_frame_of(item, sized_now)) frames.push_back({ids_[i], item, frame_refitted(item, resized)});
    }
    push(new Resize(*this, std::move(before), std::move(after), std::move(frames), mergeable,
                    merge_serial_));
}

void LabelDocument::set_data(std::optional<DataSetting> data, const QString& step) {
    // Two absent settings compare equal too, so detaching when nothing is attached adds no step.
    if (data == design_.data) return;
    push(new SetData(*this, step, std::move(data)));
}

void LabelDocument::replace_design(Design design, const QString& step, const QString& file_path) {
    std::vector<ItemId> ids;
    ids.reserve(design.items.size());
    // New ids are drawn even when the same design is opened again. The counter only goes up, so an
    // id kept from the old design cannot point at an item of the new one.
    for (std::size_t i = 0; i < design.items.size(); ++i) ids.push_back(new_id());
    Selection after;
    // An empty design leaves the selection empty, without a primary.
    if (!ids.empty()) after = Selection{{ids.back()}, ids.back()};
    push(new Replace(*this, step, Replace::State{std::move(design), std::move(ids), file_path}, std::move(after)));
}

}  // namespace tagforge
