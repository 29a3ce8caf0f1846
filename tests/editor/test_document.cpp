// The document on its own: every command undone and redone gives back the exact design and
// selection; merged steps; ids that keep equal items apart; the undo history's reach.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "label_document.h"

namespace tagforge::testing {
namespace {

// Three items, two of them equal.
Design three_items() {
    // Items 0 and 2 are equal in value, so only their ids can tell them apart.
    Design design;
    design.items = {Item("text", "A", 50, 40), Item("emoji", "\u2b50", 120, 48, 30), Item("text", "A", 50, 40)};
    return design;
}

// Holds copies, so later edits to the document don't reach it. The file path isn't part of it, and
// a test that cares about the path has to compare it separately.
struct Snapshot {
    Design design;
    std::vector<ItemId> ids;
    Selection selection;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const LabelDocument& document) { return {document.design(), document.ids(), document.selection()}; }

// Each case runs on a fresh document, and its state is recorded before and after the command. Undo
// must then give back the first record and redo the second, including ids and selection, not just
// equal-looking items.
TEST(LabelDocument, EveryCommandUndoesAndRedoesExactly) {
    struct Case {
        const char* name;
        std::function<void(LabelDocument&)> run;
    };
    // Looks the id up when the command runs, since every case has its own document.
    const auto id = [](LabelDocument& d, std::size_t i) { return d.ids()[i]; };
    const std::vector<Case> cases{
        {"add", [](LabelDocument& d) { d.add_items({Item("text", "new", 1, 2), Item("emoji", "\u2b50", 3, 4)}, "Add Text"); }},
        {"remove middle", [&](LabelDocument& d) { d.remove_items({id(d, 1)}, "Delete"); }},
        {"remove first and last", [&](LabelDocument& d) { d.remove_items({id(d, 0), id(d, 2)}, "Delete"); }},
        {"change two",
         [&](LabelDocument& d) {
             // Both copies are edited first and handed over in one call, so the two changes form a
             // single undo step.
             Item a = d.design().items[0], c = d.design().items[2];
             a.x += 7;
             c.angle = 90;
             d.change_items({{id(d, 0), a}, {id(d, 2), c}}, "Move");
         }},
        {"to front", [](LabelDocument& d) { d.restack(Stacking::ToFront); }},
        {"to back", [](LabelDocument& d) { d.restack(Stacking::ToBack); }},
        {"forward", [](LabelDocument& d) { d.restack(Stacking::Forward); }},
        {"backward", [](LabelDocument& d) { d.restack(Stacking::Backward); }},
        {"resize", [](LabelDocument& d) { d.resize(15, 30, "15 x 30 mm", false); }},
        {"replace", [](LabelDocument& d) { d.replace_design(Design{}, "New", "/tmp/x.json"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabelDocument document(three_items());
        // Restacking acts on the selection. The middle one of three items can move both up and
        // down, so none of the four stacking cases is without effect.
        document.select({document.ids()[1]}, document.ids()[1]);
        const Snapshot before = snapshot(document);
        const QString path_before = document.file_path();

        c.run(document);
        const Snapshot after = snapshot(document);
        const QString path_after = document.file_path();
        // A command that did nothing would pass the undo and redo checks below trivially, so it
        // has to be ruled out first.
        ASSERT_NE(after, before);
        ASSERT_EQ(document.undo_stack().count(), 1);

        document.undo_stack().undo();
        EXPECT_EQ(snapshot(document), before);
        // The replace case sets a new path along with the design, and undo has to bring back the
        // old one too.
        EXPECT_EQ(document.file_path(), path_before);
        document.undo_stack().redo();
        EXPECT_EQ(snapshot(document), after);
        EXPECT_EQ(document.file_path(), path_after);
    }
}

// Forward and Backward move each selected item past one unselected neighbour: with 1 and 3
// selected, 0 1 2 3 4 becomes 0 2 1 4 3. Selected items already at the end stay put and don't swap
// with each other, so Forward on 3 and 4 changes nothing.
TEST(LabelDocument, StackingMovesTheSelectionAndKeepsTheRestInOrder) {
    struct Case {
        Stacking how;
        std::vector<std::size_t> selected;  // indices into the start order 0..4
        std::vector<std::size_t> order;     // the start indices, bottom first, afterwards
    };
    const std::vector<Case> cases{
        {Stacking::ToFront, {1, 3}, {0, 2, 4, 1, 3}},  {Stacking::ToBack, {1, 3}, {1, 3, 0, 2, 4}},
        {Stacking::Forward, {1, 3}, {0, 2, 1, 4, 3}},  {Stacking::Backward, {1, 3}, {1, 0, 3, 2, 4}},
        {Stacking::Forward, {3, 4}, {0, 1, 2, 3, 4}},  {Stacking::Backward, {0}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        Design design;
        // The index goes into the text and both coordinates, so every item differs and a mix-up of
        // values between ids would show.
        for (int i = 0; i < 5; ++i) design.items.emplace_back("text", std::to_string(i), i, i);
        LabelDocument document(design);
        const std::vector<ItemId> start = document.ids();
        std::vector<ItemId> selected;
        for (std::size_t i : c.selected) selected.push_back(start[i]);
        document.select(selected, selected.back());

        document.restack(c.how);
        std::vector<ItemId> expected;
        for (std::size_t i : c.order) expected.push_back(start[i]);
        EXPECT_EQ(document.ids(), expected);
        // Looks items up by their starting id: only the order may change, never which value
        // belongs to which id.
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(*document.item(start[i]), design.items[i]) << "items keep their values";
        // A restack that changes nothing is no step.
        EXPECT_EQ(document.undo_stack().count(), expected == start ? 0 : 1);
    }
}

TEST(LabelDocument, RemovingOneOfTwoEqualItemsRemovesTheSelectedOne) {
    LabelDocument document(three_items());
    const std::vector<ItemId> ids = document.ids();
    ASSERT_EQ(document.design().items[0], document.design().items[2]);
    // Selects the later of the two equal items. A removal that searched by value would hit ids[0]
    // first and leave the wrong id behind.
    document.select({ids[2]}, ids[2]);
    document.remove_items(document.selection().ids, "Delete");
    EXPECT_EQ(document.ids(), (std::vector<ItemId>{ids[0], ids[1]}));
    EXPECT_EQ(document.primary(), ids[1]) << "the topmost remaining item is selected";
}

// A step merges into the previous one only if the key and the items match and the merge hasn't
// been ended. The three drags make one step, the nudges of a and b bring it to three, the nudge
// after end_merge makes four, and the two without a key make six.
TEST(LabelDocument, EditsWithTheSameKeyOnTheSameItemsMergeUntilEnded) {
    LabelDocument document(three_items());
    const ItemId a = document.ids()[0], b = document.ids()[1];
    const Item start = *document.item(a);
    // Starts from the item's current value, so each call changes x alone and keeps the results of
    // earlier moves.
    const auto move_to = [&](ItemId id, int x, const QString& merge) {
        Item item = *document.item(id);
        item.x = x;
        document.change_items({{id, item}}, "Move", merge);
    };
    move_to(a, 60, "drag");
    move_to(a, 70, "drag");
    move_to(a, 80, "drag");
    EXPECT_EQ(document.undo_stack().count(), 1);
    move_to(a, 81, "nudge");  // another kind of edit
    move_to(b, 5, "nudge");   // another item
    EXPECT_EQ(document.undo_stack().count(), 3);
    document.end_merge();
    move_to(b, 6, "nudge");
    EXPECT_EQ(document.undo_stack().count(), 4);
    move_to(b, 7, "");  // no key: never merges
    move_to(b, 8, "");
    EXPECT_EQ(document.undo_stack().count(), 6);

    // Five of the six steps are undone, which leaves only the merged drag, with x at its last
    // value of 80.
    for (int i = 0; i < 5; ++i) document.undo_stack().undo();
    EXPECT_EQ(document.item(a)->x, 80);
    document.undo_stack().undo();
    EXPECT_EQ(*document.item(a), start) << "the merged drag undoes in one step";
    // With everything undone there is nothing left to name for undo, while redo offers the first
    // step.
    EXPECT_EQ(document.undo_stack().undoText(), QString());
    EXPECT_EQ(document.undo_stack().redoText(), "Move");
}

TEST(LabelDocument, UndoClosesTheMergeAndADragBackToItsStartLeavesNoStep) {
    LabelDocument document(three_items());
    const ItemId a = document.ids()[0];
    Item item = *document.item(a);
    const int x0 = item.x;
    item.x = x0 + 5;
    document.change_items({{a, item}}, "Move", "drag");
    item.x = x0;
    document.change_items({{a, item}}, "Move", "drag");
    // The second change merges into the first and cancels it out, so the step that would do
    // nothing is taken off the stack.
    EXPECT_EQ(document.undo_stack().count(), 0);

    item.x = x0 + 1;
    document.change_items({{a, item}}, "Move", "nudge");
    // Undo followed by redo leaves the values and the count of one as they were. The next nudge
    // has the same key and item and would otherwise merge, so a count of two shows that the merge
    // was closed.
    document.undo_stack().undo();
    document.undo_stack().redo();
    item.x = x0 + 2;
    document.change_items({{a, item}}, "Move", "nudge");
    EXPECT_EQ(document.undo_stack().count(), 2) << "an edit after undo/redo is a step of its own";
}

TEST(LabelDocument, HistoryReachesAtLeastAHundredSteps) {
    LabelDocument document(three_items());
    const ItemId a = document.ids()[0];
    const Item start = *document.item(a);
    // Each pass gives x a new value and passes no merge key, so 150 edits have to make 150
    // separate steps.
    for (int i = 1; i <= 150; ++i) {
        Item item = *document.item(a);
        item.x = start.x + i;
        document.change_items({{a, item}}, "Move");
    }
    ASSERT_GE(document.undo_stack().count(), 150);
    while (document.undo_stack().canUndo()) document.undo_stack().undo();
    // Getting back to the starting value shows that the oldest steps were not dropped from the
    // history.
    EXPECT_EQ(*document.item(a), start);
}

TEST(LabelDocument, ChangesAnnounceWhatTheyTouched) {
    LabelDocument document(three_items());
    // Attached after construction, so it counts only the signals from the three calls below: one
    // each for the item edit, the resize and the selection.
    QSignalSpy spy(&document, &LabelDocument::changed);
    const ItemId b = document.ids()[1];
    Item item = *document.item(b);
    item.size = 12;
    document.change_items({{b, item}}, "Change Size");
    document.resize(20, 50, "Custom", false);
    document.select({b}, b);
    // ASSERT, because the lookups below index into the recorded signals and need all three to be
    // there.
    ASSERT_EQ(spy.count(), 3);
    // Takes the first argument of the i-th recorded signal, which the spy keeps as a QVariant, and
    // turns it back into a DocumentChange.
    const auto change = [&](int i) { return spy.at(i).at(0).value<DocumentChange>(); };
    EXPECT_TRUE(change(0).has(DocumentChange::Items));
    EXPECT_EQ(change(0).items, std::vector<ItemId>{b});
    EXPECT_FALSE(change(0).has(DocumentChange::Size));
    EXPECT_TRUE(change(1).has(DocumentChange::Size));
    EXPECT_TRUE(change(2).has(DocumentChange::Selection));
}

// Clean means being at the point last saved, not having nothing to undo. Saving after the removal
// moves that point, so undoing back to the starting design makes the document unsaved again.
TEST(LabelDocument, SavedStateIsTheCleanOne) {
    LabelDocument document(three_items());
    EXPECT_TRUE(document.is_clean());
    document.remove_items({document.ids()[0]}, "Delete");
    EXPECT_FALSE(document.is_clean());
    document.mark_saved("/tmp/label.json");
    EXPECT_TRUE(document.is_clean());
    EXPECT_EQ(document.file_path(), "/tmp/label.json");
    document.undo_stack().undo();
    EXPECT_FALSE(document.is_clean());
}

}  // namespace
}  // namespace tagforge::testing
