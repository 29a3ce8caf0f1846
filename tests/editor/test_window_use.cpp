// The window in use: the canvas stays under the pointer whatever the panel shows, every
// shortcut works, a small screen holds the whole window, the size line says what cannot be
// seen, and values out of range and disabled controls look the part.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSplitter>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include "dialogs.h"
#include "editor_fixture.h"
#include "kind_controls.h"
#include "label_dots.h"
#include "spin_box.h"
#include "status_lines.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

// Warnings Qt writes while the object lives, such as "Ambiguous shortcut overload".
class WarningLog {
public:
    // Empties the shared list first, so a log starts without the warnings an earlier one
    // collected.
    WarningLog() {
        lines().clear();
        // Qt takes a plain function pointer here, so the lambda cannot capture the object and
        // writes to the static list instead. While it is installed, messages of other types are
        // dropped and nothing is passed on to the previous handler.
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg) lines().push_back(text);
        });
    }
    // Puts back the handler found at construction. Two logs alive at once would share one list,
    // and they would have to end in reverse order for the right handler to come back.
    ~WarningLog() { qInstallMessageHandler(previous_); }
    // A function-local static gives the captureless handler a place to write to. The text outlives
    // the log object, until the next log clears it.
    static std::vector<QString>& lines() {
        static std::vector<QString> kept;
        return kept;
    }
    bool mentions(const QString& word) const {
        return std::any_of(lines().begin(), lines().end(), [&](const QString& line) { return line.contains(word); });
    }

private:
    QtMessageHandler previous_;
};

class WindowUseTest : public EditorTest {
protected:
    // A 12 x 40 mm label holding a text, a QR code and a box side by side: three kinds whose
    // panels show different controls.
    LabelApp& start_three_kinds() {
        // Tests address these items by their place in this list: 0 is the text, 1 the QR code, 2
        // the box. The settings must be written before start(), which brings the app up with them.
        write_settings(R"({"design": {"preset": "Custom", "width_mm": 12, "length_mm": 40, "items": [
            {"kind": "text", "text": "Ab", "x": 50, "y": 48, "size": 30, "angle": 0},
            {"kind": "qr", "text": "tag", "x": 160, "y": 48, "size": 60, "angle": 0},
            {"kind": "box", "text": "", "x": 270, "y": 48, "size": 40, "angle": 0, "fill": true}]}})");
        return start();
    }
    // Sizes the window before showing it, then waits until it is active, because focus and
    // shortcuts depend on that. Events and the render are run through last, so that positions read
    // afterwards come from a settled layout.
    LabelApp& shown(LabelApp& app, QSize size) {
        app.resize(size);
        app.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&app));
        QCoreApplication::processEvents();
        flush_render();
        return app;
    }
    // The canvas's top-left corner in screen coordinates. Comparing two readings tells whether the
    // layout moved it.
    static QPoint canvas_place(LabelApp& app) { return app.canvas()->mapToGlobal(QPoint(0, 0)); }
    // The centre of item `index`'s box, on the screen.
    static QPointF screen_centre_of(LabelApp& app, std::size_t index) {
        // Boxes are in label pixels, so the midpoint is multiplied by the zoom before it is added
        // to the canvas's corner: a box from 40 to 60 at zoom 2 has its centre 100 screen pixels
        // in. An index without a box throws from at().
        const Box& box = app.canvas_view().boxes().at(index);
        const int zoom = app.canvas_view().zoom();
        return QPointF(app.canvas()->mapToGlobal(QPoint(0, 0))) +
               QPointF((box.x0 + box.x1) / 2.0 * zoom, (box.y0 + box.y1) / 2.0 * zoom);
    }
    // The pointer at `screen`, seen by the canvas wherever it is at that moment.
    // Alt held: the pointer's own arithmetic, without snapping to the grid or guides.
    static void pointer(LabelApp& app, QEvent::Type type, QPointF screen) {
        // The mapping is done anew for each event. If the canvas has moved since the last one, the
        // same screen point gives a different local point, just as with a real pointer.
        mouse(app.canvas(), type, app.canvas()->mapFromGlobal(screen), Qt::AltModifier);
    }
    // A copy of the positions in item order, so a reading taken before a drag stays unchanged to
    // compare with the one after it.
    static std::vector<std::pair<int, int>> places(const LabelApp& app) {
        std::vector<std::pair<int, int>> found;
        for (const Item& item : app.design().items) found.emplace_back(item.x, item.y);
        return found;
    }

    // Declared before override_, which is built from it. Members are destroyed in reverse order,
    // so the override ends while the script still exists.
    ScriptedDialogs script_;
    DialogsOverride override_{script_};
};

// ---- The canvas keeps its place

TEST_F(WindowUseTest, ADragMovesItemsByWhatThePointerMovedWhicheverKindIsPressed) {
    LabelApp& app = shown(start_three_kinds(), QSize(1280, 800));
    // At zoom 2 a screen movement counts half on the label, so a drag that forgot to divide by the
    // zoom would show up.
    app.canvas_view().set_zoom(2);
    QCoreApplication::processEvents();
    struct Case {
        const char* what;
        std::vector<std::size_t> selected_before;  // the last is the primary one
        std::size_t pressed;
        QPointF pointer_move;                 // screen pixels
        std::vector<std::size_t> moved;       // the items that follow
    };
    // Pressing an item outside the selection moves that item alone, while pressing one inside it
    // moves the whole selection, whichever item is primary. The movements are even numbers, so
    // halving them leaves no remainder.
    const std::vector<Case> cases = {
        {"text selected, the box dragged", {0}, 2, {20, 10}, {2}},
        {"box selected, the QR code dragged", {2}, 1, {-14, 6}, {1}},
        {"QR code selected, the text dragged", {1}, 0, {8, -4}, {0}},
        {"all selected, the QR code dragged", {0, 2, 1}, 1, {10, 0}, {0, 1, 2}},
        {"all selected (the text primary), the box dragged", {1, 2, 0}, 2, {10, 6}, {0, 1, 2}},
    };
    // The cases share one window and the items stay where the last drag left them, so positions
    // are read again before each drag and compared by difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ItemId> ids;
        for (std::size_t index : c.selected_before) ids.push_back(app.document().ids()[index]);
        // The last index listed becomes the primary item, which sets the kind the panel shows
        // before the press.
        app.document().select(ids, ids.back());
        QCoreApplication::processEvents();
        flush_render();
        const QPoint canvas_before = canvas_place(app);
        const auto before = places(app);

        // Worked out before the press and kept as a screen point, so the following events refer to
        // the pointer's own path and not to where the canvas may have gone.
        const QPointF at = screen_centre_of(app, c.pressed);
        pointer(app, QEvent::MouseButtonPress, at);
        QCoreApplication::processEvents();  // the panel shows the pressed item's kind
        EXPECT_EQ(canvas_place(app), canvas_before) << "the canvas moved under the pointer";
        pointer(app, QEvent::MouseMove, at + c.pointer_move);
        pointer(app, QEvent::MouseButtonRelease, at + c.pointer_move);

        const auto after = places(app);
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Items outside c.moved are checked as well, with an expected movement of zero. For
            // those that follow, (-14, 6) on the screen becomes (-7, 3) on the label at zoom 2.
            const bool follows = std::find(c.moved.begin(), c.moved.end(), i) != c.moved.end();
            const int dx = follows ? static_cast<int>(c.pointer_move.x()) / 2 : 0;
            const int dy = follows ? static_cast<int>(c.pointer_move.y()) / 2 : 0;
            EXPECT_EQ(after[i], std::make_pair(before[i].first + dx, before[i].second + dy)) << "item " << i;
        }
    }
}

TEST_F(WindowUseTest, ADragFollowsThePointerEvenWhenTheCanvasMovesUnderIt) {
    LabelApp& app = shown(start_three_kinds(), QSize(1280, 800));
    app.canvas_view().set_zoom(2);
    QCoreApplication::processEvents();
    const auto before = places(app);
    const QPointF at = screen_centre_of(app, 1);
    pointer(app, QEvent::MouseButtonPress, at);
    // Something else moves the canvas while the button is held: the update bar shows.
    const QPoint canvas_before = canvas_place(app);
    app.update_bar()->show();
    QCoreApplication::processEvents();
    // Without a real shift of the canvas the rest would pass without testing anything, so the test
    // stops here if the bar left it in place.
    ASSERT_NE(canvas_place(app), canvas_before) << "the bar was to move the canvas";
    // Two moves with different offsets show that the result depends on the last position, not on a
    // sum of steps. The final (20, 10) from the press is (10, 5) on the label at zoom 2, with
    // nothing added for the canvas's own shift.
    pointer(app, QEvent::MouseMove, at + QPointF(12, 8));
    pointer(app, QEvent::MouseMove, at + QPointF(20, 10));
    pointer(app, QEvent::MouseButtonRelease, at + QPointF(20, 10));
    EXPECT_EQ(places(app)[1], std::make_pair(before[1].first + 10, before[1].second + 5));
}

TEST_F(WindowUseTest, ThePanelKeepsItsHeightForEveryKindAndForNone) {
    LabelApp& app = shown(start_three_kinds(), QSize(1280, 800));
    // A set keeps equal heights once, so a single entry at the end means the three kinds and the
    // empty selection gave the same height.
    std::set<int> heights;
    for (std::size_t index : {0, 1, 2}) {
        app.document().select_one(app.document().ids()[index]);
        QCoreApplication::processEvents();
        heights.insert(app.properties().height());
    }
    app.document().select_one(std::nullopt);
    QCoreApplication::processEvents();
    heights.insert(app.properties().height());
    EXPECT_EQ(heights.size(), 1u) << ::testing::PrintToString(heights);
}


// ---- Shortcuts

// The key combinations one press of `combo` offers the shortcut map on a US keyboard, as the
// platforms' key maps (xkb, Windows) report them: Shift with a symbol key also offers the
// shifted symbol without Shift, so Ctrl+Shift+] arrives as both Ctrl+Shift+] and Ctrl+}.
std::vector<QKeyCombination> offered_by_press(QKeyCombination combo) {
    // Maps an unshifted key to the symbol Shift gives on it. The function searches it both ways:
    // by key for a base key, by value for a symbol.
    static const std::map<Qt::Key, Qt::Key> shifted = {
        {Qt::Key_BracketRight, Qt::Key_BraceRight}, {Qt::Key_BracketLeft, Qt::Key_BraceLeft},
        {Qt::Key_Equal, Qt::Key_Plus},              {Qt::Key_Minus, Qt::Key_Underscore},
        {Qt::Key_0, Qt::Key_ParenRight},            {Qt::Key_9, Qt::Key_ParenLeft},
        {Qt::Key_1, Qt::Key_Exclam},                {Qt::Key_2, Qt::Key_At},
        {Qt::Key_Comma, Qt::Key_Less},              {Qt::Key_Period, Qt::Key_Greater},
        {Qt::Key_Slash, Qt::Key_Question},          {Qt::Key_Semicolon, Qt::Key_Colon},
        {Qt::Key_Apostrophe, Qt::Key_QuoteDbl},     {Qt::Key_Backslash, Qt::Key_Bar},
        {Qt::Key_QuoteLeft, Qt::Key_AsciiTilde},
    };
    const Qt::KeyboardModifiers mods = combo.keyboardModifiers();
    const Qt::Key key = combo.key();
    // A base key held with Shift offers two combinations. Without Shift it matches neither branch
    // and offers itself alone, so Ctrl+= stays Ctrl+=.
    if (const auto base = shifted.find(key); base != shifted.end() && (mods & Qt::ShiftModifier)) {
        return {combo, QKeyCombination(mods & ~Qt::ShiftModifier, base->second)};
    }
    // A shortcut written with the symbol itself still needs Shift on the keyboard. Ctrl++ is found
    // through its value Key_Plus and yields Ctrl+Shift+= and Ctrl++.
    for (const auto& [base, symbol] : shifted) {
        if (symbol == key) return {QKeyCombination(mods | Qt::ShiftModifier, base), QKeyCombination(mods & ~Qt::ShiftModifier, key)};
    }
    // Keys outside the table, such as letters, keep their Shift and offer one combination:
    // Ctrl+Shift+Z is just that.
    return {combo};
}

// The window's actions that carry shortcuts for the whole window.
std::vector<QAction*> shortcut_actions(LabelApp& app) {
    std::vector<QAction*> found;
    // The search goes through all descendants, so actions owned by panels and menus inside the
    // window are found along with the window's own.
    for (QAction* action : app.findChildren<QAction*>()) {
        if (action->shortcuts().isEmpty()) continue;
        // Such a shortcut answers only while its own widget has the focus, so it may share keys
        // with others and is left out of the comparison.
        if (action->shortcutContext() == Qt::WidgetShortcut) continue;
        found.push_back(action);
    }
    return found;
}

TEST_F(WindowUseTest, NoKeyPressReachesTwoShortcuts) {
    LabelApp& app = start();
    // One entry per key combination, so an action with two shortcuts is listed twice and both are
    // checked.
    std::vector<std::pair<QKeyCombination, QAction*>> registered;
    for (QAction* action : shortcut_actions(app)) {
        for (const QKeySequence& keys : action->shortcuts()) {
            // Only the first combination of a sequence is stored below, so a shortcut of several
            // presses in a row would be compared incompletely.
            EXPECT_EQ(keys.count(), 1) << keys.toString().toStdString();
            registered.emplace_back(keys[0], action);
        }
    }
    ASSERT_FALSE(registered.empty());
    for (const auto& [combo, action] : registered) {
        // The list includes the pressed shortcut itself, hence the expected count of one. If
        // Ctrl+Shift+] and Ctrl+} were both registered, a press of the first would offer both and
        // the list would hold two. That fails even when one action owns both.
        std::vector<QString> reached;
        for (QKeyCombination offered : offered_by_press(combo)) {
            for (const auto& [other, owner] : registered) {
                if (other == offered) reached.push_back(owner->text() + " " + QKeySequence(other).toString());
            }
        }
        EXPECT_EQ(reached.size(), 1u) << "a press of " << QKeySequence(combo).toString().toStdString() << " reaches "
                                      << QStringList(reached.begin(), reached.end()).join(", ").toStdString();
    }
}

TEST_F(WindowUseTest, EveryShortcutTriggersItsAction) {
    LabelApp& app = shown(start(), QSize(1280, 800));
    // Installed once the window is up, so it collects what is written during the key presses
    // below, and it restores the old handler when the test ends.
    const WarningLog warnings;
    // A state in which every command can run: items, one selected, a step to undo and one
    // to redo, a zoom with room both ways, and a Print that stops at its check.
    const auto ready = [&] {
        // A command run earlier in the loop may have taken the activation away, and a window that
        // is not active does not receive its shortcuts.
        if (QApplication::activeWindow() != &app) {
            app.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&app));
        }
        while (app.design().items.size() < 3) app.add_text("x");
        app.document().select_one(app.document().ids()[1]);
        // Closing the merge before and after each nudge keeps the two as separate undo steps. The
        // single undo then leaves one step behind and one ahead; merged, they would leave nothing
        // to redo from this pair.
        app.document().end_merge();
        app.nudge(1, 0);
        app.document().end_merge();
        app.nudge(1, 0);
        app.document().end_merge();
        app.undo();
        app.canvas_view().set_zoom(2);
        // This text is not a number of copies, which is what stops Print at its check when its
        // shortcut is pressed.
        app.printer_panel().copies().set_text(QStringLiteral("none"));
        app.canvas()->setFocus();
    };
    const std::vector<QAction*> actions = shortcut_actions(app);
    // Guards against a search that finds few or no actions, which would let the loop pass with
    // little tested.
    ASSERT_GE(actions.size(), 20u);
    for (QAction* action : actions) {
        for (const QKeySequence& keys : action->shortcuts()) {
            SCOPED_TRACE(action->text().toStdString() + " " + keys.toString().toStdString());
            // The state is rebuilt before each press because the command just run may have changed
            // the selection, the history, the zoom or the focus.
            ready();
            // Qt does not trigger a disabled action from its keys, so this separates a command
            // that is not ready from a shortcut that does not arrive.
            ASSERT_TRUE(action->isEnabled());
            QSignalSpy triggered(action, &QAction::triggered);
            QTest::keySequence(app.canvas(), keys);
            // When two shortcuts match the same press, Qt triggers neither action and writes the
            // warning looked for at the end, so a clash shows here as a count of 0.
            EXPECT_EQ(triggered.count(), 1);
        }
    }
    EXPECT_FALSE(warnings.mentions(QStringLiteral("Ambiguous")));
}

TEST_F(WindowUseTest, CtrlZInANumberFieldUndoesTheDesignOnceItsValueIsTaken) {
    LabelApp& app = shown(start_three_kinds(), QSize(1280, 800));
    app.document().select_one(app.document().ids()[0]);
    // Drops the steps made so far, so the undo below can take back only what is typed in this
    // test.
    app.document().forget_history();
    SpinBox* size = app.properties().size_spin();
    size->setFocus();
    // Selects the old value so that the typing replaces it; otherwise the digits would be added to
    // the 30.
    QTest::keySequence(size, QKeySequence(QStringLiteral("Ctrl+A")));
    QTest::keyClicks(size, "55");
    ASSERT_EQ(app.design().items[0].size, 55);

    // Typing 55 takes two key presses, yet one undo must lead from 55 back to 30, not to a value
    // in between. The design and the field are both checked, since the field has to follow the
    // document.
    QTest::keySequence(size, QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(app.design().items[0].size, 30);
    EXPECT_EQ(size->text_value(), "30");
    QTest::keySequence(size, QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(app.design().items[0].size, 55);
    EXPECT_EQ(size->text_value(), "55");

    // Half-typed text was never taken: Ctrl+Z stays with the field.
    QTest::keySequence(size, QKeySequence(QStringLiteral("Ctrl+A")));
    // A lone minus sign is not a number, so the design keeps its 55 while the field shows
    // something else.
    QTest::keyClicks(size, "-");
    // The index moves with each undo or redo on the stack, so an unchanged index shows that the
    // document's undo did not run.
    const int index = app.document().undo_stack().index();
    QTest::keySequence(size, QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(app.document().undo_stack().index(), index);
    EXPECT_EQ(app.design().items[0].size, 55);
}

// ---- A small screen

TEST_F(WindowUseTest, TheWholeWindowFitsA1024By768Screen) {
    LabelApp& app = start_three_kinds();
    EXPECT_LE(app.minimumSizeHint().width(), 1024);
    // The height allowed is 700, which leaves 68 pixels of a 768 pixel screen for whatever
    // surrounds the window.
    EXPECT_LE(app.minimumSizeHint().height(), 700);
    shown(app, QSize(1024, 700));
    // Qt does not let a window shrink below its layout's minimum, so a larger size here would mean
    // the request was not met and the positions below would be measured in the wrong window.
    ASSERT_EQ(app.size(), QSize(1024, 700));
    std::vector<std::pair<const char*, QWidget*>> parts = {
        {"zoom box", app.canvas_view().zoom_box()},   {"zoom in", app.canvas_view().zoom_in_btn()},
        {"theme", app.theme_btn()},                   {"print", app.print_btn()},
        {"angle", app.properties().angle_spin()},     {"y", app.properties().y_spin()},
        {"size", app.properties().size_spin()},       {"x", app.properties().x_spin()},
        {"canvas area", app.holder()},
    };
    // These two buttons are found by their captions. Together with the nine parts listed above
    // they make the 11 expected, so a missing or doubled button stops the test.
    for (QPushButton* button : app.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Open\u2026") || button->text() == QStringLiteral("Save\u2026")) {
            parts.emplace_back(button->text() == QStringLiteral("Open\u2026") ? "Open" : "Save", button);
        }
    }
    ASSERT_EQ(parts.size(), 11u);
    // Toggles only when the mode differs, so both looks are measured whichever one the app starts
    // in. The loop ends in dark, which is why the last picture carries that name.
    for (const std::string mode : {"light", "dark"}) {
        if (app.theme_mode() != mode) app.toggle_theme();
        QCoreApplication::processEvents();
        for (const auto& [what, widget] : parts) {
            SCOPED_TRACE(mode + " " + what);
            EXPECT_TRUE(widget->isVisible());
            // Moves the widget's rectangle into the window's coordinates, since a widget can count
            // as visible and still lie partly beyond the window's edge.
            const QRect place(widget->mapTo(&app, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(app.rect().contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
            // A layout short of room can squeeze a widget that stays inside the window, so its
            // size is compared with its own minimum too.
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width());
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height());
        }
        // Every toolbar command shows whole, or the toolbar's "»" menu offers what does not fit.
        auto* more = app.toolbar()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        // The name is the one Qt gives the toolbar's extension button, which it shows when the
        // actions do not fit.
        ASSERT_NE(more, nullptr);
        EXPECT_LT(app.toolbar()->minimumSizeHint().width(), 200) << "the toolbar never sets the window's width";
        for (QAction* action : app.toolbar()->actions()) {
            QWidget* shown = app.toolbar()->widgetForAction(action);
            // Separators carry no command, and an action without a widget has no place to measure.
            if (shown == nullptr || action->isSeparator()) continue;
            const QRect place(shown->mapTo(app.toolbar(), QPoint(0, 0)), shown->size());
            EXPECT_TRUE(more->isVisible() || (shown->isVisible() && app.toolbar()->rect().contains(place)))
                << action->text().toStdString();
        }
        save_shot(app, mode == "light" ? "window_1024x768.png" : "window_1024x768_dark.png");
    }

    // The side column folds away, and the canvas column takes its room.
    const int canvas_width = app.holder()->width();
    // Giving the first pane a size of 0 collapses it and offers the whole width to the second.
    app.side_splitter()->setSizes({0, app.side_splitter()->width()});
    QCoreApplication::processEvents();
    EXPECT_EQ(app.side_splitter()->sizes().at(0), 0);
    EXPECT_TRUE(app.left_scroll()->visibleRegion().isEmpty());
    // Asking for more than 200 extra pixels shows that the canvas column really received the room,
    // rather than a few pixels of splitter handle.
    EXPECT_GT(app.holder()->width(), canvas_width + 200);
    save_shot(app, "window_1024x768_side_folded_dark.png");
}

// ---- The size line

TEST_F(WindowUseTest, TheSizeLineSaysWhatTheLabelDoesNotShow) {
    // Left open on purpose: each use adds its items, joined by commas, and then closes the list
    // and both objects.
    const std::string head = R"({"design": {"preset": "Custom", "width_mm": 12, "length_mm": 40, "items": [)";
    const std::string inside = R"({"kind": "text", "text": "in", "x": 160, "y": 48, "size": 30, "angle": 0})";
    const std::string left_out = R"({"kind": "text", "text": "away", "x": -300, "y": 48, "size": 30, "angle": 0})";
    // The label is 320 x 96 pixels, so a y of 400 lies far below it, as an x of -300 lies far to
    // its left. The text at x 312 is near the right edge and runs over it, which counts as clipped
    // and not as outside.
    const std::string below = R"({"kind": "box", "text": "", "x": 100, "y": 400, "size": 20, "angle": 0})";
    const std::string at_edge = R"({"kind": "text", "text": "Edge", "x": 312, "y": 48, "size": 30, "angle": 0})";
    struct Case {
        const char* what;
        std::string items;
        QString line;
    };
    const std::vector<Case> cases = {
        {"one item", inside, QString::fromUtf8("320 x 96 px (40 x 12 mm) \u00b7 1 item")},
        {"two outside", inside + "," + left_out + "," + below,
         QString::fromUtf8("320 x 96 px (40 x 12 mm) \u00b7 3 items  \u26a0 2 items outside the label")},
        {"one outside, one cut", left_out + "," + at_edge,
         QString::fromUtf8("320 x 96 px (40 x 12 mm) \u00b7 2 items  \u26a0 1 item outside the label  \u26a0 1 item clipped at the label's edge")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case brings its own items, so the settings are rewritten and the app started again
        // before the line is read.
        write_settings(head + c.items + "]}}");
        LabelApp& app = start();
        app.render_canvas();
        EXPECT_EQ(app.size_label()->text(), c.line);
        const bool warned = c.line.contains(QChar(0x26a0));
        // A negative start means the line holds no warning, so it must agree with whether the
        // warning sign appears in the text.
        EXPECT_EQ(app.size_label()->warning_start() >= 0, warned);
    }

    // A selection of several is counted at once, without a render.
    write_settings(head + inside + "," + at_edge + "," + below + "]}}");
    LabelApp& app = start();
    app.render_canvas();
    app.select_all();
    // Checked before the text is read, to show that the new count did not wait for a render still
    // to come.
    EXPECT_FALSE(app.canvas_view().render_pending());
    // Compares the start of the line up to the first warning sign; the wording after it is covered
    // by the cases above.
    EXPECT_TRUE(app.size_label()->text().startsWith(QString::fromUtf8("320 x 96 px (40 x 12 mm) \u00b7 3 items \u00b7 3 selected  \u26a0")))
        << app.size_label()->text().toStdString();
    app.document().select_one(app.document().ids()[0]);
    EXPECT_FALSE(app.size_label()->text().contains(QStringLiteral("selected")));
}

// ---- Values out of range, long texts

TEST_F(WindowUseTest, ATextSizeAboveWhatIsDrawnIsMarkedAsDensityIs) {
    LabelApp& app = start_three_kinds();
    app.document().select_one(app.document().ids()[0]);
    // The limit itself is accepted: 2000 gives an empty problem, while 5000 names both the value
    // written and the one used instead.
    const struct {
        const char* what;
        IntField& field;
        SpinBox* spin;
        QString text;
        QString problem;
    } cases[] = {
        {"density 9", app.printer_panel().density(), app.printer_panel().density_spin(), "9", "9 is above 5 \u2014 5 is used"},
        {"text size 5000", app.properties().p_size(), app.properties().size_spin(), "5000", "5000 is above 2000 \u2014 2000 is used"},
        {"text size 2000", app.properties().p_size(), app.properties().size_spin(), "2000", ""},
    };
    // Chosen before the loop, so density 9 is judged with this model set, where the expected limit
    // is 5.
    app.printer_panel().model().set(QStringLiteral("b21"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emits the field's own signal for written text, so the value takes the path from the
        // field without focus or key presses.
        emit c.spin->text_written(c.text);
        // The problem must reach the field in three forms: its own record, the tooltip and the
        // dynamic property, which has to be false again when there is none.
        EXPECT_EQ(c.spin->problem(), c.problem);
        EXPECT_EQ(c.spin->toolTip(), c.problem);
        EXPECT_EQ(c.spin->property("problem").toBool(), !c.problem.isEmpty());
    }
    // 5000 draws as 2000 does, with no render error.
    emit app.properties().size_spin()->text_written(QStringLiteral("5000"));
    app.render_canvas();
    // Keeps the picture drawn at 5000 to compare with the one at 2000. Equal images show that the
    // limit is applied in drawing and not just in the message.
    const QImage at_5000 = app.canvas_view().photo();
    EXPECT_FALSE(app.status().get().startsWith(QLatin1String(RENDER_ERROR_PREFIX))) << app.status().get().toStdString();
    emit app.properties().size_spin()->text_written(QStringLiteral("2000"));
    app.render_canvas();
    EXPECT_EQ(app.canvas_view().photo(), at_5000);
}

TEST_F(WindowUseTest, LongLinesAreCutAfterAWholeWord) {
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFontMetrics metrics(font);
    const QString text = QStringLiteral("Printed 3 labels on the printer in the hall");
    const QString ellipsis = QStringLiteral("\u2026");
    // Widths are measured with the same metrics the function receives, so the cases hold whatever
    // font is really used. The full width needs no ellipsis, room for one more letter does not
    // start the next word, and one pixel too few drops "labels" as well.
    const struct {
        int width;
        QString shown;
    } cases[] = {
        {metrics.horizontalAdvance(text), text},
        {metrics.horizontalAdvance(QStringLiteral("Printed 3 labels") + ellipsis), QStringLiteral("Printed 3 labels") + ellipsis},
        {metrics.horizontalAdvance(QStringLiteral("Printed 3 labels o") + ellipsis), QStringLiteral("Printed 3 labels") + ellipsis},
        {metrics.horizontalAdvance(QStringLiteral("Printed 3 labels") + ellipsis) - 1, QStringLiteral("Printed 3") + ellipsis},
    };
    for (const auto& c : cases) EXPECT_EQ(elide_words(metrics, text, c.width), c.shown) << c.width;
    // A first word wider than the room is cut within it, never left to overflow.
    const QString cut = elide_words(metrics, QStringLiteral("Unbelievably"), metrics.horizontalAdvance(QStringLiteral("Unbel")));
    EXPECT_TRUE(cut.endsWith(ellipsis));
    EXPECT_LE(metrics.horizontalAdvance(cut), metrics.horizontalAdvance(QStringLiteral("Unbel")));
}

// ---- Looks

TEST_F(WindowUseTest, ThePanelShowsOnlyWhatAppliesToTheSelection) {
    LabelApp& app = start_three_kinds();
    PropertiesPanel& panel = app.properties();
    // A box: no text box at all.
    app.document().select_one(app.document().ids()[2]);
    // The window has not been shown in this test, so isVisible() would be false for everything.
    // isVisibleTo() asks whether the box would appear once the panel does.
    EXPECT_FALSE(panel.prop_text()->isVisibleTo(&panel));
    app.document().select_one(app.document().ids()[0]);
    EXPECT_TRUE(panel.prop_text()->isVisibleTo(&panel));

    // Nothing selected: nothing from the item selected before, nothing to edit.
    app.document().select_one(std::nullopt);
    for (SpinBox* spin : {panel.size_spin(), panel.angle_spin(), panel.x_spin(), panel.y_spin()}) {
        EXPECT_EQ(spin->text_value(), "");
        EXPECT_FALSE(spin->isEnabled());
        EXPECT_EQ(spin->problem(), "");
    }
    EXPECT_FALSE(panel.prop_text()->isEnabled());
    EXPECT_EQ(panel.prop_text()->toPlainText(), "");
    EXPECT_FALSE(panel.bold_check()->isEnabled());
    // Selecting an item again must fill and enable the fields, so clearing them for an empty
    // selection is not permanent.
    app.document().select_one(app.document().ids()[0]);
    EXPECT_EQ(panel.size_spin()->text_value(), "30");
    EXPECT_TRUE(panel.size_spin()->isEnabled());
}

TEST_F(WindowUseTest, RadioButtonsStandOutInTheDarkTheme) {
    LabelApp& app = shown(start(), QSize(1280, 800));
    if (app.theme_mode() != "dark") app.toggle_theme();
    QCoreApplication::processEvents();
    QRadioButton* left = app.properties().align_btns().at(0);
    // The button has to be unchecked, so that the contrast comes from the empty ring and not from
    // a filled dot.
    ASSERT_FALSE(left->isChecked());
    const QImage look = left->grab().toImage();
    const QColor window = theme_for_mode("dark").background;
    // The indicator's ring, left of the caption, against the window.
    int contrast = 0;
    // Looks at the first 18 columns at most and keeps the largest difference in lightness, on a
    // scale of 0 to 255. One clear pixel of the ring is enough, and min() keeps the scan inside a
    // narrower image.
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 0; x < std::min(look.width(), 18); ++x) {
            const QColor pixel(look.pixel(x, y));
            contrast = std::max(contrast, std::abs(pixel.lightness() - window.lightness()));
        }
    }
    EXPECT_GE(contrast, 80);
    save_shot(*app.properties().align_btns().at(0)->parentWidget(), "panel_dark.png");
}

TEST_F(WindowUseTest, AThresholdThatDoesNotApplyLooksOff) {
    write_settings(R"({"design": {"preset": "Custom", "width_mm": 12, "length_mm": 40, "items": [
        {"kind": "image", "text": "data:image/png;base64,", "x": 160, "y": 48, "size": 40, "angle": 0, "dither": "floyd-steinberg"}]}})");
    LabelApp& app = start();
    KindControls& k = *app.properties().kind_controls();
    // Reads the slider, its caption and the widget around the slider together, so a control that
    // is disabled while its surroundings still look enabled is noticed.
    const auto looks_on = [&] {
        return std::vector<bool>{k.threshold_slider()->isEnabled(), k.caption("threshold")->isEnabled(),
                                 k.threshold_slider()->parentWidget()->isEnabled()};
    };
    EXPECT_EQ(looks_on(), (std::vector<bool>{false, false, false}));
    // Finds the entry by its stored data, which does not depend on the caption or the order. The
    // change of index then updates the controls.
    k.dither_combo()->setCurrentIndex(k.dither_combo()->findData(QStringLiteral("threshold")));
    EXPECT_EQ(looks_on(), (std::vector<bool>{true, true, true}));
}

TEST_F(WindowUseTest, AMenuButtonLooksPlainOnceItsMenuCloses) {
    LabelApp& app = shown(start(), QSize(1280, 800));
    QPushButton* arrange = nullptr;
    for (QPushButton* button : app.toolbar()->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Arrange")) arrange = button;
    }
    ASSERT_NE(arrange, nullptr);
    QTest::mouseMove(arrange);
    QCoreApplication::processEvents();
    // The pointer has to be over the button first; otherwise the final check that it no longer is
    // would prove nothing.
    ASSERT_TRUE(arrange->underMouse());
    // The press opens the menu; the pointer leaves while it is open, and it closes.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, arrange, [arrange] {
        // The timer may fire before the menu appears, so those ticks are skipped until there is
        // something to close.
        if (!arrange->menu()->isVisible()) return;
        // Moves the pointer to the window's bottom-left corner, away from the button, before
        // closing, so the button has to lose its hover look although the pointer left while the
        // menu was open.
        QCursor::setPos(arrange->window()->mapToGlobal(QPoint(5, arrange->window()->height() - 5)));
        arrange->menu()->close();
    });
    closer.start();
    // Returns once the timer has closed the menu; without that timer running, the test would hang
    // here.
    QTest::mousePress(arrange, Qt::LeftButton);
    closer.stop();
    QCoreApplication::processEvents();
    EXPECT_FALSE(arrange->isDown());
    EXPECT_FALSE(arrange->underMouse());
}

}  // namespace
}  // namespace tagforge::testing
