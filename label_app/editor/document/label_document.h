#pragma once
// The document: the one owner and writer of the design being edited, its selection and its
// undo history. Views read it and send it commands; every command is one undo step (small
// value swaps by item id), and one `changed` signal tells the views what to refresh.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QUndoStack>

#include "model.h"

namespace tagforge {

// Names an item for the whole session; never written to files.
using ItemId = std::uint64_t;

struct DocumentChange {
    enum Part : unsigned {
        Items = 1u << 0,      // values of `items` changed, or they came or went
        Order = 1u << 1,      // the stacking order changed
        Size = 1u << 2,       // label size or preset
        Selection = 1u << 3,  // which items are selected, or the primary one
        Whole = 1u << 4,      // the design was replaced
        Data = 1u << 5,       // the data source of its batch labels ("data")
    };
    unsigned parts = 0;
    std::vector<ItemId> items;

    bool has(Part part) const { return (parts & part) != 0; }
};

struct Selection {
    std::vector<ItemId> ids;        // in the order they were selected
    std::optional<ItemId> primary;  // the one the properties panel shows; one of `ids`
    bool operator==(const Selection&) const = default;
};

enum class Stacking { ToFront, ToBack, Forward, Backward };

class LabelDocument : public QObject {
    Q_OBJECT
public:
    static constexpr int UNDO_LIMIT = 200;

    explicit LabelDocument(Design design = {}, QObject* parent = nullptr);
    ~LabelDocument() override;

    // ---- Reading
    const Design& design() const { return design_; }
    // Parallel to design().items.
    const std::vector<ItemId>& ids() const { return ids_; }
    std::optional<std::size_t> index_of(ItemId id) const;
    const Item* item(ItemId id) const;

    const Selection& selection() const { return selection_; }
    std::optional<ItemId> primary() const { return selection_.primary; }
    std::optional<std::size_t> primary_index() const;
    const Item* primary_item() const;
    bool is_selected(ItemId id) const;
    // The selected items, bottom of the stack first.
    std::vector<ItemId> selected_in_order() const;

    // The design file last opened or saved, or empty.
    const QString& file_path() const { return file_path_; }

    QUndoStack& undo_stack() { return undo_stack_; }
    bool is_clean() const { return undo_stack_.isClean(); }
    // The design file at `path` now holds this design.
    void mark_saved(const QString& path);
    // Start-up: what is there now is where history begins.
    void forget_history();
    // The design holds changes its file (or, without one, nothing) does not, though no step
    // of the history made them: a design restored with unsaved changes.
    void mark_unsaved() { undo_stack_.resetClean(); }
    // Goes back through the history to the state last saved; false when the history no
    // longer holds it.
    bool revert_to_saved();

    // ---- Selection (not an undo step; undo steps restore the selection they found)
    void select(std::vector<ItemId> ids, std::optional<ItemId> primary);
    void select_one(std::optional<ItemId> id);
    // The next edit starts a new undo step rather than merging into the last one.
    void end_merge() { ++merge_serial_; }

    // ---- Commands
    // Appends the items on top and selects them; the primary is new item `primary` (default:
    // the last). Returns their ids.
    std::vector<ItemId> add_items(std::vector<Item> items, const QString& step,
                                  std::optional<std::size_t> primary = std::nullopt);
    // Removes exactly these items, then selects the topmost remaining one, or none.
    void remove_items(const std::vector<ItemId>& ids, const QString& step);
    // New values for existing items. Consecutive changes with the same non-empty `merge` key
    // on the same items form one undo step, until end_merge().
    void change_items(std::vector<std::pair<ItemId, Item>> after, const QString& step, const QString& merge = {});
    void restack(Stacking how);
    // Consecutive mergeable resizes form one undo step, until end_merge().
    void resize(int width_mm, int length_mm, const std::string& preset, bool mergeable);
    // The same, automatic length switched on (with its margin and minimum) or off.
    void resize(int width_mm, int length_mm, const std::string& preset, bool mergeable,
                std::optional<AutoLength> auto_length);
    // Replaces everything (Open…, New); selects the topmost item of the new design. The
    // design file path becomes `file_path`; undo brings the old one back too.
    void replace_design(Design design, const QString& step, const QString& file_path);
    // Attaches a data source for batch labels, or detaches it (none); nothing happens when
    // the design already has exactly that one.
    void set_data(std::optional<DataSetting> data, const QString& step);

signals:
    void changed(const tagforge::DocumentChange& change);

private:
    class Command;
    class InsertRemove;
    class ChangeItems;
    class Restack;
    class Resize;
    class Replace;
    class SetData;

    ItemId new_id() { return next_id_++; }
    // Keeps only selected ids that still exist, and a primary among them.
    Selection existing(Selection selection) const;
    void push(Command* command);

    Design design_;
    std::vector<ItemId> ids_;
    Selection selection_;
    QString file_path_;
    ItemId next_id_ = 1;
    unsigned merge_serial_ = 0;
    bool pushing_ = false;
    QUndoStack undo_stack_;
};

}  // namespace tagforge
