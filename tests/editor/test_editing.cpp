// Editing in the window: undo and redo of what the user does, merged drag, nudge, typing and
// spin steps, several selected items, stacking, the context menu and the shortcuts.

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "canvas.h"
#include "dialogs.h"
#include "editor_fixture.h"
#include "properties_panel.h"
#include "spin_box.h"

namespace tagforge::testing {
namespace {


// Drives the label editor through mouse and key events and direct calls, then checks the design,
// the selection, the undo stack and what the widgets show. Tests begin from start_with, which
// places the texts, empties the history and renders, so step counts start at zero and item boxes
// are current. Boxes are in label pixels and mouse points in canvas pixels, so positions are
// multiplied by the zoom on the way in and moves come out divided by it. Answers to dialogs are
// queued in script_ before the command that asks for them. Steps within a test build on each
// other, so their order matters.
void drag(LabelCanvas* canvas, QPointF from, std::vector<QPointF> moves, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    mouse(canvas, QEvent::MouseButtonPress, from, modifiers);
    for (QPointF to : moves) mouse(canvas, QEvent::MouseMove, to, modifiers);
    // With no moves the release falls back to the press point, which makes the drag a plain click
    // and keeps back() from being called on an empty vector.
    mouse(canvas, QEvent::MouseButtonRelease, moves.empty() ? from : moves.back(), modifiers);
}

class EditingTest : public EditorTest {
protected:
    // "Hello 👋" at (160, 48) plus `texts` placed along the label, rendered, no undo steps.
    LabelApp& start_with(const std::vector<std::pair<std::string, int>>& texts = {}) {
        LabelApp& app = start();
        for (const auto& [text, x] : texts) {
            app.add_text(text);
            // The position field acts on the selected item, and a newly added text is the selected
            // one. The last text placed therefore stays selected when the test begins.
            app.properties().p_x().set(x);
        }
        // Adding and placing the texts would otherwise count as undo steps, and the tests compare
        // exact counts.
        app.document().forget_history();
        // The boxes used by centre_of come from the last render, so they must be brought up to
        // date before a test aims the mouse.
        flush_render();
        return app;
    }
    // The centre of item `index`'s box on the canvas.
    static QPointF centre_of(LabelApp& app, std::size_t index) {
        const Box& box = app.canvas_view().boxes()[index];
        const int zoom = app.canvas_view().zoom();
        // Dividing by 2.0 keeps the half pixel: edges 10 and 15 at zoom 2 give 25, where integer
        // division would give 24.
        return QPointF((box.x0 + box.x1) / 2.0 * zoom, (box.y0 + box.y1) / 2.0 * zoom);
    }
    static QUndoStack& history(LabelApp& app) { return app.document().undo_stack(); }
    // Positions come in the order of the design's item list, so an expected vector checks the
    // stacking order along with the values.
    static std::vector<int> xs(const LabelApp& app) {
        std::vector<int> found;
        for (const Item& item : app.design().items) found.push_back(item.x);
        return found;
    }
    static std::vector<std::string> texts(const LabelApp& app) {
        std::vector<std::string> found;
        for (const Item& item : app.design().items) found.push_back(item.text);
        return found;
    }
    static std::size_t selected_count(LabelApp& app) { return app.document().selection().ids.size(); }

    LabelApp& shown(LabelApp& app) {
        app.show();
        // Keyboard focus needs an active window, so the tests that send keys to a focused widget
        // wait for it here. They hide the window again at their end.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app));
        return app;
    }

    ScriptedDialogs script_;
    // Holds on to script_, so it has to be declared after it: members are destroyed in reverse
    // order, and the override goes before the script it uses.
    DialogsOverride override_{script_};
};

TEST_F(EditingTest, UndoAndRedoStartDisabledAndNameTheStep) {
    LabelApp& app = start_with();
    const EditorActions& actions = app.actions();
    EXPECT_FALSE(actions.undo->isEnabled());
    EXPECT_FALSE(actions.redo->isEnabled());

    app.nudge(3, 0);
    EXPECT_TRUE(actions.undo->isEnabled());
    EXPECT_EQ(actions.undo->toolTip(), "Undo Move (Ctrl+Z)");
    app.delete_selected();
    EXPECT_EQ(actions.undo->toolTip(), "Undo Delete (Ctrl+Z)");

    // The history holds the move and then the delete. This undo brings the item back at x 163, and
    // the next one moves it from there to 160.
    app.undo();
    EXPECT_EQ(app.design().items.size(), 1u);
    EXPECT_EQ(actions.redo->toolTip(), "Redo Delete (Ctrl+Shift+Z)");
    app.undo();
    EXPECT_EQ(app.design().items[0].x, 160);
    EXPECT_FALSE(actions.undo->isEnabled());
    app.redo();
    // Two redos replay both steps in their first order, move and then delete, which leaves no item
    // and nothing more to redo.
    app.redo();
    EXPECT_TRUE(app.design().items.empty());
    EXPECT_FALSE(actions.redo->isEnabled());
}

TEST_F(EditingTest, ADragIsOneStepAndItsUndoShowsInThePanel) {
    LabelApp& app = start_with();
    const QPointF at = centre_of(app, 0);
    // Alt: no snapping back to the label's centre line.
    drag(app.canvas(), at, {at + QPointF(4, 0), at + QPointF(10, 2), at + QPointF(20, 6)}, Qt::AltModifier);
    // The last move lies 20, 6 canvas pixels from the press. At zoom 2 that is 10, 3 label pixels,
    // so 160, 48 becomes 170, 51. The two earlier moves leave no steps of their own.
    EXPECT_EQ(app.design().items[0].x, 170);
    EXPECT_EQ(app.design().items[0].y, 51);
    EXPECT_EQ(history(app).count(), 1);

    // The press point is shifted by the first drag's distance so that it hits the item where it
    // now is. Both drags move the same item, so only the new press can separate the steps.
    drag(app.canvas(), at + QPointF(20, 6), {at + QPointF(30, 6)});
    EXPECT_EQ(history(app).count(), 2) << "a second drag is a second step";

    app.undo();
    app.undo();
    EXPECT_EQ(std::make_pair(app.design().items[0].x, app.design().items[0].y), std::make_pair(160, 48));
    // The panel must follow an undo as well as the design, since its fields would otherwise show
    // the dragged position.
    EXPECT_EQ(app.properties().p_x().get(), 160);
    EXPECT_EQ(app.properties().p_y().get(), 48);
}

TEST_F(EditingTest, TypingNudgesAndSpinStepsEachMergeIntoOneStep) {
    LabelApp& app = start_with();
    shown(app);
    QPlainTextEdit* text = app.properties().prop_text();
    text->setFocus();
    // Typing goes in at the cursor, so it is put at the end first. Otherwise the letters would not
    // land behind the existing text as the next check expects.
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, "abc");
    EXPECT_EQ(app.design().items[0].text, HELLO + "abc");

    // Three single steps take x from 160 to 163. They change another property than the typing did,
    // so they merge with each other but not with it.
    app.properties().x_spin()->stepBy(1);
    app.properties().x_spin()->stepBy(1);
    app.properties().x_spin()->stepBy(1);
    EXPECT_EQ(app.design().items[0].x, 163);

    // A press and release without a move between them changes no position, so this click must not
    // add a step to the count below.
    mouse(app.canvas(), QEvent::MouseButtonPress, centre_of(app, 0));
    mouse(app.canvas(), QEvent::MouseButtonRelease, centre_of(app, 0));
    for (int i = 0; i < 4; ++i) QTest::keyClick(app.canvas(), Qt::Key_Down);
    EXPECT_EQ(app.design().items[0].y, 52);
    // Three letters, three spin steps and four key presses are ten inputs, yet they leave three
    // steps: text, x and y.
    EXPECT_EQ(history(app).count(), 3);

    // The undos run backwards through the three kinds: y from 52 to 48, x from 163 to 160, then
    // the text. Each one takes back its whole merged run.
    app.undo();
    EXPECT_EQ(app.design().items[0].y, 48);
    app.undo();
    EXPECT_EQ(app.design().items[0].x, 160);
    EXPECT_EQ(app.properties().x_spin()->text_value(), "160");
    app.undo();
    EXPECT_EQ(app.design().items[0].text, HELLO);
    EXPECT_EQ(text->toPlainText().toStdString(), HELLO) << "the text field follows the undo";
    // Only the first step is redone here, so all three letters return at once while x and y stay
    // at their old values.
    app.redo();
    EXPECT_EQ(text->toPlainText().toStdString(), HELLO + "abc");
    app.hide();
}

TEST_F(EditingTest, DeleteRemovesTheSelectedOfTwoEqualItems) {
    LabelApp& app = start_with();
    app.duplicate_selected();
    // A copy is placed 10 pixels right of and below its original, so this nudge cancels the offset
    // exactly.
    app.nudge(-10, -10);  // now equal to the first
    ASSERT_EQ(app.design().items[0], app.design().items[1]);
    // Equal items cannot be told apart by value, so the check goes by id. The second one is
    // selected because a search by value would find the first and delete the wrong item.
    const std::vector<ItemId> ids = app.document().ids();
    app.document().select_one(app.document().ids()[1]);
    app.delete_selected();
    EXPECT_EQ(app.document().ids(), std::vector<ItemId>{ids[0]});
}

TEST_F(EditingTest, OpenAndNewAreUndoable) {
    LabelApp& app = start_with({{"second", 60}});
    // These are copies rather than references, so they still hold the old state after the file has
    // replaced the design.
    const Design before = app.design();
    const Selection selection = app.document().selection();
    const std::filesystem::path file = std::filesystem::path(home_.path().toStdString()) / "other.json";
    // The 20 mm width differs from the 12 mm of the starting label, so the size box and the zoom
    // both have to change on opening and change back on undo.
    std::ofstream(file) << R"({"width_mm": 20, "length_mm": 100, "preset": "Custom", "items": [{"kind": "emoji", "text": "x", "x": 5, "y": 6, "size": 40, "angle": 0, "bold": true, "align": "center"}]})";

    // The answer must be queued before open_design, which asks for the file while it runs.
    script_.file_answers.push_back(QString::fromStdString(file.string()));
    app.open_design();
    ASSERT_EQ(app.design().items.size(), 1u);
    EXPECT_EQ(app.canvas_view().zoom(), 1);
    // Opening replaced everything at once, so a single undo has to restore the items, the
    // selection, the size box and the zoom together.
    app.undo();
    EXPECT_EQ(app.design(), before);
    EXPECT_EQ(app.document().selection(), selection);
    EXPECT_EQ(app.size_box().width_mm().text(), "12") << "the size box follows";
    EXPECT_EQ(app.canvas_view().zoom(), 2);
    app.redo();
    EXPECT_EQ(app.design().width_mm, 20);
    app.undo();

    // Undone, the opened file's state is unsaved work again: New asks first.
    script_.save_choices.push_back(SaveChoice::Discard);
    app.new_design();
    EXPECT_TRUE(app.design().items.empty());
    // New is a step on the same history, so the items it removed come back and the design equals
    // the one from before the file was opened.
    app.undo();
    EXPECT_EQ(app.design(), before);
}

TEST_F(EditingTest, ShiftClickBuildsASelectionThatMovesAndDeletesTogether) {
    LabelApp& app = start_with({{"left", 40}, {"right", 280}});
    // After start_with the last added text is selected. Starting from the first item instead lets
    // the two clicks below add the others one by one.
    app.document().select_one(app.document().ids()[0]);
    flush_render();
    mouse(app.canvas(), QEvent::MouseButtonPress, centre_of(app, 1), Qt::ShiftModifier);
    mouse(app.canvas(), QEvent::MouseButtonRelease, centre_of(app, 1), Qt::ShiftModifier);
    mouse(app.canvas(), QEvent::MouseButtonPress, centre_of(app, 2), Qt::ControlModifier);
    mouse(app.canvas(), QEvent::MouseButtonRelease, centre_of(app, 2), Qt::ControlModifier);
    EXPECT_EQ(selected_count(app), 3u);
    // Shift and Ctrl clicks both add to the selection, and primary_index gives a position in the
    // item list, here that of "right".
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(2)) << "the last clicked is primary";
    flush_render();
    EXPECT_EQ(app.canvas()->frames().size(), 3u);
    ASSERT_TRUE(app.canvas()->frame().has_value());

    // Shift-clicking a selected item takes it out again.
    mouse(app.canvas(), QEvent::MouseButtonPress, centre_of(app, 0), Qt::ShiftModifier);
    mouse(app.canvas(), QEvent::MouseButtonRelease, centre_of(app, 0), Qt::ShiftModifier);
    EXPECT_EQ(selected_count(app), 2u);

    // The press lands on an item that is already selected and must not reduce the selection to it.
    // Ten canvas pixels at zoom 2 are 5 label pixels: 40 becomes 45 and 280 becomes 285, while the
    // unselected 160 stays.
    drag(app.canvas(), centre_of(app, 1), {centre_of(app, 1) + QPointF(10, 0)});
    EXPECT_EQ(xs(app), (std::vector<int>{160, 45, 285}));
    app.nudge(1, 0);
    EXPECT_EQ(xs(app), (std::vector<int>{160, 46, 286}));
    app.rotate(90);
    EXPECT_EQ(app.design().items[1].angle, 90);
    EXPECT_EQ(app.design().items[2].angle, 90);
    EXPECT_EQ(app.design().items[0].angle, 0);

    app.delete_selected();
    EXPECT_EQ(texts(app), std::vector<std::string>{HELLO});
    // The delete was one step for both items, so one undo returns them in their old places in the
    // list.
    app.undo();
    EXPECT_EQ(texts(app), (std::vector<std::string>{HELLO, "left", "right"}));
    EXPECT_EQ(selected_count(app), 2u) << "undo gives the selection back";
}

TEST_F(EditingTest, RubberBandSelectsTheItemsItTouches) {
    LabelApp& app = start_with({{"a", 40}, {"b", 280}});
    // The last added text is still selected, so this moves "b". It is also the one step that the
    // history holds at the end of the test.
    app.properties().p_y().set(20);  // "b" up, out of the band's way
    flush_render();
    const Box& a = app.canvas_view().boxes()[1];
    const double z = app.canvas_view().zoom();
    // From empty space below-left of "a" to the middle of "Hello": touches "a" and "Hello".
    drag(app.canvas(), QPointF(1, (a.y1 + 2) * z), {QPointF(150 * z, (a.y0 + 1) * z)});
    // Touching is enough, since the band ends inside "Hello" without enclosing it. The ids are
    // expected in item order, although the band starts nearer to "a".
    EXPECT_EQ(app.document().selected_in_order(),
              (std::vector<ItemId>{app.document().ids()[0], app.document().ids()[1]}));
    EXPECT_FALSE(app.canvas()->band().has_value());
    EXPECT_EQ(history(app).count(), 1) << "selecting is not an undo step";
}

TEST_F(EditingTest, DuplicateAndCenterActOnTheWholeSelection) {
    LabelApp& app = start_with({{"a", 40}});
    app.select_all();
    app.duplicate_selected();
    // The copies go behind the originals in the same order, each 10 pixels further right: 160
    // gives 170 and 40 gives 50.
    EXPECT_EQ(xs(app), (std::vector<int>{160, 40, 170, 50}));
    // The selection holds the two copies and not all four items, so the centring below moves items
    // 2 and 3 alone.
    EXPECT_EQ(selected_count(app), 2u);
    EXPECT_EQ(history(app).count(), 1);

    // Centring keeps the two copies' arrangement: their bounding box moves as one.
    const int gap = app.design().items[2].x - app.design().items[3].x;
    app.center("h");
    EXPECT_EQ(app.design().items[2].x - app.design().items[3].x, gap);
    // Both start at the opposite extreme, so the first item replaces them whatever its position.
    int low = INT_MAX, high = INT_MIN;
    for (std::size_t i : {2u, 3u}) {
        const Item& item = app.design().items[i];
        const int w = item.sprite().width();
        // An item's x is its centre. The right edge is the left edge plus the full width, so an
        // odd width loses nothing: x 50 with width 5 gives 48 and 53.
        low = std::min(low, item.x - w / 2);
        high = std::max(high, item.x - w / 2 + w);
    }
    // The middle of the label is at x 160, and one pixel is allowed for the halves lost in integer
    // division.
    EXPECT_LE(std::abs((low + high) / 2 - 160), 1);
}

TEST_F(EditingTest, StackingCommandsAndTheirShortcuts) {
    LabelApp& app = shown(start_with({{"b", 40}, {"c", 280}}));
    app.canvas()->setFocus();
    app.document().select_one(app.document().ids()[0]);
    struct Case {
        QKeySequence key;
        std::vector<std::string> order;
    };
    const std::string h = HELLO;
    // The keys act one after another on the same list, which starts as h, b, c: forward one, to
    // the front, back one, to the back. Each order depends on the row before it, so rows cannot be
    // moved or dropped alone.
    const std::vector<Case> cases{
        {QKeySequence(QStringLiteral("Ctrl+]")), {"b", h, "c"}},
        {QKeySequence(QStringLiteral("Ctrl+Shift+]")), {"b", "c", h}},
        {QKeySequence(QStringLiteral("Ctrl+[")), {"b", h, "c"}},
        {QKeySequence(QStringLiteral("Ctrl+Shift+[")), {h, "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString());
        QTest::keySequence(app.canvas(), c.key);
        EXPECT_EQ(texts(app), c.order);
        // The selection has to stay with the item and not with its place in the list. When h
        // stands last in b, c, h, the primary index must be 2.
        EXPECT_EQ(app.document().primary_index(),
                  std::optional<std::size_t>(std::find(c.order.begin(), c.order.end(), h) - c.order.begin()));
    }
    app.bring_to_front();
    app.undo();
    EXPECT_EQ(texts(app), (std::vector<std::string>{h, "b", "c"}));
    app.hide();
}

TEST_F(EditingTest, ContextMenuSelectsTheItemAndOffersItsCommands) {
    LabelApp& app = shown(start_with({{"b", 40}}));
    // Selects "b" first, so that the right click on the other item has to change the selection.
    app.document().select_one(app.document().ids()[1]);
    // A right click on item 0, through the window as a user's would arrive.
    const QPoint at = app.canvas()->mapTo(&app, centre_of(app, 0).toPoint());
    // Guards the aim: the click is sent to the window, so another widget at that point would
    // receive it instead of the canvas.
    ASSERT_EQ(app.childAt(at), app.canvas());
    QTest::mouseClick(app.windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(0)) << "a right click selects the item under it";
    // The menu may open only after the click has been handled, so the test runs the event loop
    // until a popup appears, for at most five seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) names << action->text();
    }
    EXPECT_EQ(names, (QStringList{"Duplicate", "Delete", "Bring to Front", "Bring Forward", "Send Backward",
                                  "Send to Back", QString::fromUtf8("\u27f2 90\u00b0"), QString::fromUtf8("\u27f3 90\u00b0"),
                                  "Flip Horizontally", "Flip Vertically"}));
    // This indexes the unfiltered list, separators included. Entry 1 is Delete only as long as no
    // separator stands before it.
    menu->actions()[1]->trigger();
    EXPECT_EQ(texts(app), std::vector<std::string>{"b"});
    menu->close();
    app.hide();
}

TEST_F(EditingTest, ShortcutsReachTheirCommands) {
    LabelApp& app = shown(start_with({{"b", 40}}));
    app.canvas()->setFocus();
    struct Case {
        const char* key;
        std::size_t items;
        std::size_t selected;
    };
    // Each row gives the counts after its key, starting from two items, and builds on the row
    // before. Ctrl+D makes 4 items with the 2 copies selected, and Del removes those copies and
    // leaves 2 items with 1 selected.
    const std::vector<Case> cases{
        {"Ctrl+A", 2, 2},       {"Esc", 2, 0}, {"Ctrl+A", 2, 2}, {"Ctrl+D", 4, 2}, {"Ctrl+Z", 2, 2},
        {"Ctrl+Shift+Z", 4, 2}, {"Ctrl+Z", 2, 2}, {"Ctrl+Y", 4, 2}, {"Del", 2, 1},   {"Ctrl+Z", 4, 2},
        {"Backspace", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QTest::keySequence(app.canvas(), QKeySequence(QString::fromUtf8(c.key)));
        EXPECT_EQ(app.design().items.size(), c.items);
        EXPECT_EQ(selected_count(app), c.selected);
    }
    // The edits above are unsaved: New asks first, and goes on once they are discarded.
    script_.save_choices.push_back(SaveChoice::Discard);
    // Only Ctrl+N meets unsaved edits, so one save question is enough. No file answers are queued,
    // so each of the four file dialogs is cancelled and nothing is opened or written.
    for (const char* key : {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+E"}) {
        QTest::keySequence(app.canvas(), QKeySequence(QString::fromUtf8(key)));
    }
    // One save question and four file requests make five dialogs. The assertions stop the test
    // before the indexing below could run past a shorter list.
    ASSERT_EQ(script_.shown.size(), 5u);
    ASSERT_EQ(script_.file_requests.size(), 4u);
    EXPECT_EQ(script_.shown[0].kind, ScriptedDialogs::Kind::SaveChanges);
    EXPECT_EQ(script_.file_requests[0].title, "Open label design");
    EXPECT_EQ(script_.file_requests[1].title, "Save label design") << "Ctrl+S asks while there is no file";
    EXPECT_EQ(script_.file_requests[2].title, "Save label design");
    EXPECT_EQ(script_.file_requests[3].title, "Save label as PNG");
    EXPECT_TRUE(app.actions().print->toolTip().endsWith("(Ctrl+P)"));
    EXPECT_TRUE(app.actions().duplicate->toolTip().endsWith("(Ctrl+D)"));
    app.hide();
}

TEST_F(EditingTest, ShortcutsDoNotFireInsideTheTextBoxOrASpinBox) {
    LabelApp& app = shown(start_with({{"b", 40}}));
    QPlainTextEdit* text = app.properties().prop_text();
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    // The selected item's text is "b", so this empties it. Left and Delete then have nothing to
    // act on in the field, and must not reach the item instead.
    QTest::keyClick(text, Qt::Key_Backspace);
    QTest::keyClick(text, Qt::Key_Left);
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(app.design().items.size(), 2u) << "Delete and Backspace edit the text";
    EXPECT_EQ(app.design().items[1].text, "");
    QTest::keySequence(text, QKeySequence(QStringLiteral("Ctrl+A")));
    // Ctrl+A went to the text field. Had it reached the window's command, both items would be
    // selected.
    EXPECT_EQ(selected_count(app), 1u);

    SpinBox* size = app.properties().size_spin();
    size->setFocus();
    QTest::keySequence(size, QKeySequence(QStringLiteral("Ctrl+A")));
    QTest::keyClick(size, Qt::Key_Backspace);
    EXPECT_EQ(app.design().items.size(), 2u);
    EXPECT_EQ(selected_count(app), 1u);
    EXPECT_EQ(size->text_value(), "") << "Ctrl+A selected the spin box's text, Backspace removed it";
    app.hide();
}

TEST_F(EditingTest, SaveGoesToTheLastFileAndMarksTheCleanState) {
    LabelApp& app = start_with();
    const QString path = home_.filePath("label.json");
    // Only one answer is queued, for the first save. A later request finds none and counts as
    // cancelled.
    script_.file_answers.push_back(path);
    app.save_design_as();
    EXPECT_TRUE(app.document().is_clean());
    app.nudge(5, 0);
    EXPECT_FALSE(app.document().is_clean());

    app.save_design();
    EXPECT_EQ(script_.file_requests.size(), 1u) << "no second question";
    EXPECT_TRUE(app.document().is_clean());
    std::ifstream in(path.toStdString());
    std::stringstream saved;
    saved << in.rdbuf();
    // The file must hold the nudged position, which shows that the second save wrote the current
    // design to the remembered path.
    EXPECT_EQ(saved.str(), json_text(app.design().to_dict()));
    EXPECT_EQ(app.status().get(), "Saved label.json");

    app.save_design_as();  // always asks; cancelled here
    EXPECT_EQ(script_.file_requests.size(), 2u);
}

}  // namespace
}  // namespace tagforge::testing
