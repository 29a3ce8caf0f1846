// The menu bar (one action per command, wherever it shows), Preferences…, About, and Cut,
// Copy and Paste of items within a window and between two windows.

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>

#include "dialogs.h"
#include "editor_fixture.h"
#include "item_clipboard.h"
#include "preferences_dialog.h"

namespace tagforge::testing {
namespace {

class MenusTest : public EditorTest {
protected:
    // Finds a top menu by its text without the ampersand, so "&File" is found as "File". text()
    // returns a copy, so the action itself is not changed. Gives nullptr if no menu has that
    // title.
    static QMenu* menu_named(LabelApp& app, const QString& title) {
        for (QAction* action : app.menuBar()->actions()) {
            if (action->menu() != nullptr && action->text().remove(QLatin1Char('&')) == title) return action->menu();
        }
        return nullptr;
    }
    // The entries of a menu, separators as nullptr.
    static std::vector<QAction*> entries(QMenu* menu) {
        std::vector<QAction*> found;
        for (QAction* action : menu->actions()) found.push_back(action->isSeparator() ? nullptr : action);
        return found;
    }
    // Looks at the menu's direct entries and not into its submenus. The menu must not be null.
    static bool holds(QMenu* menu, QAction* action) { return menu->actions().contains(action); }

    // Must stay declared before override_, which is built from it: members are built in this order
    // and destroyed in reverse, so the script outlives the override.
    ScriptedDialogs script_;
    DialogsOverride override_{script_};
};

TEST_F(MenusTest, TheMenuBarHoldsTheWindowsOwnActions) {
    LabelApp& app = start();
    const EditorActions& a = app.actions();
    QStringList titles;
    for (QAction* action : app.menuBar()->actions()) titles << action->text().remove(QLatin1Char('&'));
    EXPECT_EQ(titles, (QStringList{"File", "Edit", "View", "Insert", "Arrange", "Printer", "Help"}));

    QMenu* file = menu_named(app, "File");
    ASSERT_NE(file, nullptr);
    QStringList file_texts;
    for (QAction* action : file->actions()) {
        if (!action->isSeparator()) file_texts << action->text();
    }
    EXPECT_EQ(file_texts, (QStringList{"New", "Open\u2026", "Open &Recent", "Save", "Save As\u2026", "Save as Template\u2026",
                                       "Data\u2026", "Export PNG\u2026", "Print\u2026", "Quit"}));
    // Index 2 counts separators too, so this also holds the recent files to the third place, with
    // no separator before them.
    EXPECT_EQ(file->actions()[2]->menu(), app.recent_menu());
    for (QAction* action : {a.new_design, a.open_design, a.save_design, a.save_design_as, a.save_png, a.print, a.quit})
        EXPECT_TRUE(holds(file, action)) << action->text().toStdString();
    QMenu* edit = menu_named(app, "Edit");
    for (QAction* action : {a.undo, a.redo, a.cut, a.copy, a.paste, a.duplicate, a.remove, a.select_all, a.preferences})
        EXPECT_TRUE(holds(edit, action)) << action->text().toStdString();
    for (QAction* action : {a.zoom_in, a.zoom_out, a.zoom_fit, a.dark_theme}) EXPECT_TRUE(holds(menu_named(app, "View"), action));
    for (const auto& [entry, action] : a.adds) {
        // Paste can appear among the adds, but its menu is Edit, where it was checked above.
        if (action != a.paste) {
            EXPECT_TRUE(holds(menu_named(app, "Insert"), action)) << action->text().toStdString();
        }
    }
    for (QAction* action : arrange_actions(a)) {
        if (action != nullptr) {
            EXPECT_TRUE(holds(menu_named(app, "Arrange"), action)) << action->text().toStdString();
        }
    }
    for (QAction* action : {a.find_printer, a.read_status}) EXPECT_TRUE(holds(menu_named(app, "Printer"), action));
    for (QAction* action : {a.about, a.readme}) EXPECT_TRUE(holds(menu_named(app, "Help"), action));

    // One action per command: no two menu entries do the same.
    std::set<QString> texts;
    // findChildren also reaches submenus, so their entries are compared with those of the top
    // menus.
    for (QMenu* menu : app.menuBar()->findChildren<QMenu*>()) {
        if (menu == app.recent_menu()) continue;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action->menu() != nullptr) continue;
            // insert() reports false for a text that is already in the set. Two commands with the
            // same text therefore fail even when they stand in different menus.
            EXPECT_TRUE(texts.insert(action->text()).second) << "twice: " << action->text().toStdString();
        }
    }

    // The buttons stand for the same actions and follow their state.
    app.printer_panel().set_searching(true);
    EXPECT_FALSE(a.find_printer->isEnabled());
    app.printer_panel().set_searching(false);
    EXPECT_TRUE(a.find_printer->isEnabled());
    app.printer_panel().set_reading_status(true);
    EXPECT_FALSE(a.read_status->isEnabled());
    app.printer_panel().set_reading_status(false);
    EXPECT_TRUE(a.read_status->isEnabled());
    // The button takes the theme from light to dark and the menu action takes it back, which shows
    // that both work on one state and that the check mark follows it.
    app.theme_btn()->click();
    EXPECT_EQ(app.theme_mode(), "dark");
    EXPECT_TRUE(a.dark_theme->isChecked());
    a.dark_theme->trigger();
    EXPECT_EQ(app.theme_mode(), "light");
    EXPECT_EQ(app.theme_btn()->text(), QString::fromUtf8("\u263e"));

    // The pictures are drawn only when the variable names a folder. Without it the block is
    // skipped and the test checks the same things.
    if (std::getenv("TAGFORGE_SHOTS_DIR") != nullptr) {
        // The window with its Edit menu open, drawn where the menu pops up.
        app.resize(1280, 720);
        app.show();
        for (const char* mode : {"light", "dark"}) {
            app.set_theme(mode);
            QCoreApplication::processEvents();
            QAction* edit_entry = edit->menuAction();
            const QRect at = app.menuBar()->actionGeometry(edit_entry);
            edit->popup(app.menuBar()->mapToGlobal(at.bottomLeft()));
            QCoreApplication::processEvents();
            // An open menu is a window of its own and is missing from the grab of the main window,
            // so it is painted in at its place on the screen, mapped to the window's coordinates.
            QImage shot = app.grab().toImage();
            QPainter painter(&shot);
            painter.drawPixmap(app.mapFromGlobal(edit->pos()), edit->grab());
            // The painter has to let go of the image before the image is saved.
            painter.end();
            shot.save(QString::fromUtf8(std::getenv("TAGFORGE_SHOTS_DIR")) + QStringLiteral("/menu_bar_%1.png").arg(mode));
            edit->hide();
        }
        app.set_theme("light");
    }
}

TEST_F(MenusTest, PreferencesAboutAndTheReadme) {
    LabelApp& app = start();
    app.actions().preferences->trigger();
    PreferencesDialog* preferences = app.preferences_dialog();
    ASSERT_NE(preferences, nullptr);
    EXPECT_TRUE(preferences->isVisible());
    EXPECT_EQ(preferences->theme_combo()->currentText(), "Light");
    preferences->theme_combo()->setCurrentIndex(1);
    emit preferences->theme_combo()->activated(1);  // as a person picks it
    EXPECT_EQ(app.theme_mode(), "dark");
    EXPECT_TRUE(app.actions().dark_theme->isChecked());
    // Changes the theme from outside while the dialog is still open, to check the other direction.
    app.toggle_theme();
    EXPECT_EQ(preferences->theme_combo()->currentText(), "Light") << "the dialog follows the theme";
    app.close();
    EXPECT_EQ(ordered_json::parse(read_settings())["theme"], "light");

    LabelApp& again = start();
    again.actions().about->trigger();
    // The scripted dialogs record a message instead of opening it. A count of one also means that
    // nothing was reported earlier in this test, in either window.
    ASSERT_EQ(script_.shown.size(), 1u);
    EXPECT_EQ(script_.shown[0].title, "About Tagforge Designer");
    EXPECT_TRUE(script_.shown[0].text.contains("Tagforge Designer 0.2.1"));
    EXPECT_TRUE(script_.shown[0].text.contains("Licence: "));

    again.actions().readme->trigger();
    auto* readme = again.findChild<QTextBrowser*>();
    ASSERT_NE(readme, nullptr);
    EXPECT_TRUE(readme->toPlainText().contains("Tagforge is a desktop label designer"));
}

// ---- Clipboard

class ClipboardTest : public MenusTest {
protected:
    // A second window in the same process, as a second run of the program would be.
    LabelApp& second() {
        // A second call would replace the window and leave references to the earlier one dangling.
        other_ = std::make_unique<LabelApp>();
        return *other_;
    }
    void TearDown() override {
        // The extra window goes before the base class clears up, so that it does not outlive what
        // the fixture provides.
        other_.reset();
        MenusTest::TearDown();
    }
    std::unique_ptr<LabelApp> other_;
};

TEST_F(ClipboardTest, CopiedItemsPasteIntoAnotherWindowOffsetAndSelectedAsOneStep) {
    LabelApp& source = start_empty(12, 40);
    source.add_text("first");
    source.add_code("qr");
    source.add_text("not copied");
    // Copies taken before anything is pasted, to serve as the expected values below. The third
    // item stays unselected, to show that Copy takes the selection and not the whole design.
    const Item first = source.design().items[0];
    const Item code = source.design().items[1];
    source.document().select({source.document().ids()[0], source.document().ids()[1]}, source.document().ids()[1]);
    source.actions().copy->trigger();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(ITEMS_MIME_TYPE));
    const ordered_json form = ordered_json::parse(data->data(ITEMS_MIME_TYPE).toStdString());
    // The whole object is compared, so a further key beside "items" would fail as well.
    EXPECT_EQ(form, (ordered_json{{"items", {first.to_dict(), code.to_dict()}}})) << "the design file's item form";
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_GT(picture.width(), 10);
    // The label is 40 mm long at 8 pixels per mm, so 320 pixels is its full length and the picture
    // of the items must not exceed it.
    EXPECT_LE(picture.width(), 320);
    // For programs that take plain text: the texts of the items in their order, one to a line.
    EXPECT_EQ(data->text(), QStringLiteral("first\n") + QString::fromStdString(code.text));

    LabelApp& target = second();
    // Clears the undo steps, so that the count of 1 below can come from the paste alone.
    target.document().forget_history();
    const std::size_t before = target.design().items.size();
    target.actions().paste->trigger();
    ASSERT_EQ(target.design().items.size(), before + 2);
    Item moved_first = first, moved_code = code;
    // Pasted items are moved by 10 in x and y and are otherwise equal to the originals, as the
    // comparison covers the whole item.
    moved_first.x += 10, moved_first.y += 10, moved_code.x += 10, moved_code.y += 10;
    EXPECT_EQ(target.design().items[before], moved_first);
    EXPECT_EQ(target.design().items[before + 1], moved_code);
    EXPECT_EQ(target.document().selected_in_order(),
              (std::vector<ItemId>{target.document().ids()[before], target.document().ids()[before + 1]}));
    EXPECT_EQ(target.document().undo_stack().count(), 1);
    EXPECT_EQ(target.document().undo_stack().undoText(), "Paste");

    // Pasted again: further on.
    target.paste();
    // The second paste moves the items by 20 from the originals, twice the step of 10, so they do
    // not cover the first pair. Each paste is its own undo step, hence the two undos.
    EXPECT_EQ(target.design().items.back().x, code.x + 20);
    target.undo();
    target.undo();
    EXPECT_EQ(target.design().items.size(), before);
}

TEST_F(ClipboardTest, CutIsOneStepAndPastingPutsTheItemsBack) {
    LabelApp& app = start_empty(12, 40);
    app.add_text("a");
    app.add_text("b");
    app.document().forget_history();
    app.select_all();
    // Both items go in one step, so the single undo below brings back the two together.
    app.actions().cut->trigger();
    EXPECT_TRUE(app.design().items.empty());
    EXPECT_EQ(app.document().undo_stack().count(), 1);
    EXPECT_EQ(app.document().undo_stack().undoText(), "Cut");
    app.undo();
    EXPECT_EQ(app.design().items.size(), 2u);
    app.redo();
    // Undo and redo act on the design and leave the clipboard alone, so it still holds both cut
    // items, with "b" second.
    app.paste();
    ASSERT_EQ(app.design().items.size(), 2u);
    EXPECT_EQ(app.design().items[1].text, "b");

    // Nothing selected: Copy and Cut leave the clipboard and the design alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    app.clear_selection();
    app.copy_selected();
    app.cut_selected();
    // Still "kept": an empty selection must not replace the clipboard with an empty list of items.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(app.design().items.size(), 2u);
}

TEST_F(ClipboardTest, TextsAndBrokenItemsFromTheClipboard) {
    LabelApp& app = start_empty(12, 40);
    QGuiApplication::clipboard()->setText(QStringLiteral("Shelf 4"));
    // setText() put nothing but plain text on the clipboard, so Paste makes a new text item from
    // it, under an undo name of its own.
    app.paste();
    ASSERT_EQ(app.design().items.size(), 1u);
    EXPECT_EQ(app.design().items[0].kind, "text");
    EXPECT_EQ(app.design().items[0].text, "Shelf 4");
    EXPECT_EQ(app.document().undo_stack().undoText(), "Paste Text");

    // Allocated with new and not deleted here, because setMimeData() hands it to the clipboard.
    auto* broken = new QMimeData;
    broken->setData(ITEMS_MIME_TYPE, "{\"items\": [{\"kind\": \"box\", \"width\": -5}]}");
    QGuiApplication::clipboard()->setMimeData(broken);
    app.paste();
    // Stops the test if no message was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(script_.shown.empty());
    EXPECT_EQ(script_.shown.back().title, "Cannot paste");
    // An item with a width of -5 is refused with a message, and the design keeps the one item it
    // had.
    EXPECT_EQ(app.design().items.size(), 1u);

    QGuiApplication::clipboard()->setText(QStringLiteral("   "));
    app.paste();
    EXPECT_EQ(app.design().items.size(), 1u);
    // Text of nothing but spaces makes no item. This is told in the status line and not in a
    // dialog.
    EXPECT_TRUE(app.status().get().startsWith("Nothing to paste"));
}

TEST_F(ClipboardTest, CtrlCInTheTextBoxCopiesItsText) {
    LabelApp& app = start_empty(12, 40);
    app.add_text("words here");
    app.show();
    QCoreApplication::processEvents();
    // Emptied first, so that whatever is found afterwards must come from the key press.
    QGuiApplication::clipboard()->clear();
    QPlainTextEdit* text = app.properties().prop_text();
    text->setFocus();
    text->selectAll();
    QTest::keySequence(text, QKeySequence(QKeySequence::Copy));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // With the focus in the text box, the keys copy the selected words and not the item that the
    // box edits.
    EXPECT_FALSE(data->hasFormat(ITEMS_MIME_TYPE));
    EXPECT_EQ(data->text(), "words here");

    // The same keys with the focus on the canvas now copy the selected item, and pasting there
    // brings the design from one item to two.
    app.canvas()->setFocus();
    QTest::keySequence(app.canvas(), QKeySequence(QKeySequence::Copy));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(ITEMS_MIME_TYPE));
    QTest::keySequence(app.canvas(), QKeySequence(QKeySequence::Paste));
    EXPECT_EQ(app.design().items.size(), 2u);
    app.hide();
}

}  // namespace
}  // namespace tagforge::testing
