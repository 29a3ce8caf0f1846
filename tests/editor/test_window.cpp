// The main window as a whole: its size on a small screen, the title with the design file and
// its unsaved state, the recent designs, and what the number fields say about their text.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>

#include "dialogs.h"
#include "editor_fixture.h"
#include "recent_files.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;

// Tests drive a whole window made by start(). Dialogs are answered by script: a test puts answers
// into script_.file_answers or script_.save_choices before the command that asks, and reads the
// messages from script_.shown afterwards. What has to survive a restart is tested through
// restart().
class WindowTest : public EditorTest {
protected:
    // A design file with one text item, at `name` in the test's home directory.
    QString design_file(const QString& name) {
        const QString path = home_.filePath(name);
        Design design;
        // The item's text is the file's own name, so a test can tell from the opened design which
        // file it came from.
        design.items.emplace_back("text", name.toStdString(), 100, 48);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(path.toStdString()) << json_text(design.to_dict());
        return path;
    }
    static QString canonical(const QString& path) {
        return QString::fromStdString(canonical_design_path(path.toStdString()));
    }
    static std::vector<QString> recent_paths(const LabelApp& app) {
        std::vector<QString> paths;
        for (const std::string& path : app.recent_files().paths()) paths.push_back(QString::fromStdString(path));
        return paths;
    }
    // The recent menu as the user sees it: (text, enabled) of every entry but separators.
    static std::vector<std::pair<QString, bool>> recent_menu(LabelApp& app) {
        // A menu that is read without being opened does not send this signal, and entries
        // refreshed on it, such as that of a file deleted since, would be out of date.
        emit app.recent_menu()->aboutToShow();
        std::vector<std::pair<QString, bool>> entries;
        for (QAction* action : app.recent_menu()->actions()) {
            if (!action->isSeparator()) entries.emplace_back(action->text(), action->isEnabled());
        }
        return entries;
    }
    // The text must match in full, with its number: a.json is "&2 a.json" while second in the list
    // and "&1 a.json" once it is first. Gives null when no entry matches.
    static QAction* menu_entry(LabelApp& app, const QString& text) {
        emit app.recent_menu()->aboutToShow();
        for (QAction* action : app.recent_menu()->actions()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }
    // Closes the window (which writes the settings file) and opens a new one that reads it.
    LabelApp& restart() {
        // Closing comes first, or the new window would read the settings from before the test's
        // changes. The caller must go on with the returned window and drop references to the old
        // one.
        app_->close();
        return start();
    }

    ScriptedDialogs script_;
    DialogsOverride override_{script_};
};

// ---- Size

TEST_F(WindowTest, FitsALaptopScreenAndItsCommandsStayInTheToolbar) {
    LabelApp& app = start();
    app.show();
    QCoreApplication::processEvents();

    // The set minimum can be smaller than what the layout asks for, so both are held to the
    // screen: either one above 1280 by 680 would keep the window from fitting.
    EXPECT_LE(app.minimumSize().width(), 1280);
    EXPECT_LE(app.minimumSize().height(), 680);
    EXPECT_LE(app.minimumSizeHint().width(), 1280);
    EXPECT_LE(app.minimumSizeHint().height(), 680);
    app.resize(1280, 680);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.size(), QSize(1280, 680));
    // The left column keeps at least its minimum height, scrolling rather than being cut off.
    ASSERT_NE(app.left_scroll(), nullptr);
    EXPECT_GE(app.left_scroll()->widget()->height(), app.left_scroll()->widget()->minimumSizeHint().height());
    save_shot(app, "window_1280x680.png");
    app.toggle_theme();
    save_shot(app, "window_1280x680_dark.png");

    // Every item command is on the toolbar, as a button or in a button's menu.
    std::set<QString> offered;
    // For an action placed directly, its own text is enough. For a push button placed as a widget
    // the action is a wrapper, so the button's text is taken, and then the entries of its menu if
    // it has one.
    for (QAction* action : app.toolbar()->actions()) {
        offered.insert(action->text());
        auto* button = qobject_cast<QPushButton*>(app.toolbar()->widgetForAction(action));
        if (button == nullptr) continue;
        offered.insert(button->text());
        if (button->menu() != nullptr) {
            for (QAction* entry : button->menu()->actions()) offered.insert(entry->text());
        }
    }
    const EditorActions& a = app.actions();
    for (QAction* command : {a.add_text, a.add_qr, a.add_barcode, a.add_picture, a.add_line, a.add_box,
                             a.add_rounded_box, a.add_ellipse, a.add_frame, a.duplicate, a.remove, a.rotate_left,
                             a.rotate_right, a.center_h, a.center_v, a.fit, a.bring_to_front, a.bring_forward,
                             a.send_backward, a.send_to_back, a.undo, a.redo, a.align_left, a.align_h_centres,
                             a.align_right, a.align_top, a.align_v_centres, a.align_bottom, a.distribute_h,
                             a.distribute_v}) {
        EXPECT_TRUE(offered.count(command->text()) == 1) << command->text().toStdString() << " is not on the toolbar";
    }
}

// ---- Title

TEST_F(WindowTest, TitleNamesTheFileAndMarksUnsavedChanges) {
    // Path, whether the design is saved, and the title. The folder is left out of the title, the
    // bullet marks unsaved changes, and without a path the program's name stands alone.
    const std::vector<std::tuple<QString, bool, QString>> forms = {
        {QString(), true, QStringLiteral("Tagforge Designer")},
        {QString(), false, QStringLiteral("\u2022 Tagforge Designer")},
        {QStringLiteral("/home/u/labels/label.json"), true, QStringLiteral("label.json \u2014 Tagforge Designer")},
        {QStringLiteral("/home/u/labels/label.json"), false, QStringLiteral("\u2022 label.json \u2014 Tagforge Designer")},
    };
    for (const auto& [path, clean, title] : forms) EXPECT_EQ(window_title_for(path, clean), title) << path.toStdString();

    LabelApp& app = start();
    const QString saved = QStringLiteral("label.json \u2014 Tagforge Designer");
    const QString other = design_file(QStringLiteral("other.json"));
    // The steps share one window and each begins in the state the one before left, so their order
    // is part of the test.
    const auto step = [&](const char* what, const std::function<void()>& act, const QString& expected) {
        act();
        EXPECT_EQ(app.windowTitle(), expected) << what;
    };
    step("start", [] {}, QStringLiteral("Tagforge Designer"));
    step("edit", [&] { app.nudge(4, 0); }, QStringLiteral("\u2022 Tagforge Designer"));
    step("save as", [&] {
        script_.file_answers.push_back(home_.filePath("label.json"));
        app.save_design_as();
    }, saved);
    step("edit", [&] { app.nudge(4, 0); }, QStringLiteral("\u2022 ") + saved);
    // The mark follows the position in the undo history and not the mere fact of an edit: undoing
    // the nudge reaches the saved state and clears it, redoing it brings it back.
    step("undo to the saved state", [&] { app.undo(); }, saved);
    step("redo", [&] { app.redo(); }, QStringLiteral("\u2022 ") + saved);
    step("save", [&] { app.save_design(); }, saved);
    step("save as another file, unchanged", [&] {
        script_.file_answers.push_back(home_.filePath("copy.json"));
        app.save_design_as();
    }, QStringLiteral("copy.json — Tagforge Designer"));
    step("save as label.json again", [&] {
        script_.file_answers.push_back(home_.filePath("label.json"));
        app.save_design_as();
    }, saved);
    step("open", [&] {
        script_.file_answers.push_back(other);
        app.open_design();
    }, QStringLiteral("other.json \u2014 Tagforge Designer"));
    // Opening a file is itself undone as a step: the earlier design comes back with its file name,
    // label.json, but counts as unsaved.
    step("undo the open", [&] { app.undo(); }, QStringLiteral("\u2022 ") + saved);
    step("new", [&] {
        // The design is unsaved after the undone open, so New asks what to do with it, and the
        // answer has to be queued before.
        script_.save_choices.push_back(SaveChoice::Discard);
        app.new_design();
    }, QStringLiteral("Tagforge Designer"));
    step("edit the new design", [&] { app.add_text("x"); }, QStringLiteral("\u2022 Tagforge Designer"));
}

// ---- Recent designs

TEST_F(WindowTest, RecentListPutsTheNewestFirstOnceAndKeepsTen) {
    fs::create_directories(home_.filePath("sub").toStdString());
    RecentFiles recent;
    const std::string dir = home_.path().toStdString();
    recent.add(dir + "/a.json");
    recent.add(dir + "/b.json");
    recent.add(dir + "/sub/../a.json");  // the same file by another path
    recent.add("");
    // a.json was added first, then b.json, then a.json again under another spelling. The repeat
    // moves it to the front and the empty path adds nothing, which leaves two.
    EXPECT_EQ(recent.paths(), (std::vector<std::string>{canonical_design_path(dir + "/a.json"), canonical_design_path(dir + "/b.json")}));

    // Twelve more on top of a.json and b.json make fourteen. The ten newest stay, 11.json down to
    // 2.json, and a.json, b.json, 0.json and 1.json drop off the end.
    for (int i = 0; i < 12; ++i) recent.add(dir + "/" + std::to_string(i) + ".json");
    ASSERT_EQ(recent.paths().size(), RecentFiles::LIMIT);
    EXPECT_EQ(recent.paths().front(), canonical_design_path(dir + "/11.json"));
    EXPECT_EQ(recent.paths().back(), canonical_design_path(dir + "/2.json"));
    EXPECT_EQ(RecentFiles::from_json(recent.to_json()), recent);
}

TEST_F(WindowTest, OpenedAndSavedFilesAreRememberedAcrossRestartsAndReopen) {
    const QString a = design_file(QStringLiteral("a.json"));
    const QString b = design_file(QStringLiteral("b.json"));
    LabelApp* app = &start();
    EXPECT_EQ(recent_menu(*app), (std::vector<std::pair<QString, bool>>{{"No recent designs", false}, {"Clear Recent", false}}));

    script_.file_answers = {a, b, a};
    app->open_design();
    app->open_design();
    app->open_design();  // a again: moves to the top, not listed twice
    script_.file_answers = {home_.filePath("saved.json")};
    app->save_design_as();
    const std::vector<QString> expected = {canonical(home_.filePath("saved.json")), canonical(a), canonical(b)};
    EXPECT_EQ(recent_paths(*app), expected);

    app = &restart();
    EXPECT_EQ(recent_paths(*app), expected);
    // Ordered, so that the keys come out as the file has them; the plain json type would sort them
    // by name and hide a changed order.
    const ordered_json saved = ordered_json::parse(read_settings());
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"model", "conn", "addr", "density", "theme", "skip_version", "design",
                                              "recent", "design_file"}))
        << "written after the keys before it; the design's file only while it has one";

    // A file gone since is listed but cannot be chosen; choosing one opens it as Open… does.
    fs::remove(b.toStdString());
    // Whether the file exists decides if an entry can be chosen, not if it is listed: b.json keeps
    // its place and number but is disabled.
    EXPECT_EQ(recent_menu(*app), (std::vector<std::pair<QString, bool>>{
                                     {"&1 saved.json", true}, {"&2 a.json", true}, {"&3 b.json", false}, {"Clear Recent", true}}));
    QAction* entry = menu_entry(*app, QStringLiteral("&2 a.json"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_EQ(app->design().items.size(), 1u);
    EXPECT_EQ(app->design().items[0].text, "a.json");
    // saved.json was written from the opened a.json and holds the same item text, so it is the
    // title that tells the two files apart.
    EXPECT_EQ(app->windowTitle(), QStringLiteral("a.json \u2014 Tagforge Designer"));
    EXPECT_EQ(recent_paths(*app).front(), canonical(a));

    // A file that has turned unreadable gives the same error Open… gives.
    std::ofstream(a.toStdString()) << "{not json";
    // Cleared so that the count below is of this failure alone. The entry is now number 1, since
    // opening a.json moved it to the top.
    script_.shown.clear();
    menu_entry(*app, QStringLiteral("&1 a.json"))->trigger();
    ASSERT_EQ(script_.shown.size(), 1u);
    EXPECT_EQ(script_.shown[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(script_.shown[0].title, "Cannot open");
    EXPECT_EQ(app->design().items[0].text, "a.json") << "the design stays";

    if (std::getenv("TAGFORGE_SHOTS_DIR") != nullptr) {
        app->show();
        app->recent_menu()->popup(app->mapToGlobal(QPoint(900, 500)));
        QCoreApplication::processEvents();
        save_shot(*app->recent_menu(), "recent_menu.png");
        app->recent_menu()->hide();
    }

    menu_entry(*app, QStringLiteral("Clear Recent"))->trigger();
    EXPECT_TRUE(app->recent_files().empty());
    // The empty list must have been written too: a list cleared only in memory would come back
    // here.
    app = &restart();
    EXPECT_TRUE(app->recent_files().empty());
}

// ---- Number fields

TEST_F(WindowTest, NumberFieldsSayWhatIsUsedInsteadOfTheirText) {
    LabelApp& app = start();
    SizeBox& size = app.size_box();
    PrinterPanel& printer = app.printer_panel();
    PropertiesPanel& props = app.properties();
    struct Case {
        const char* what;
        IntField& field;
        SpinBox* spin;
        QString text;
        QString problem;  // empty: none
    };
    // The cases run in this order on one window and leave their text behind. Not all bad text is
    // replaced by a number: copies 0 counts as 1, but copies abc is refused by Print; density 5
    // falls to 3, but density 0 is refused by the printer.
    const std::vector<Case> cases = {
        {"width 0", size.width_mm(), size.width_spin(), "0", "0 is below 1 \u2014 1 mm is used"},
        {"width text", size.width_mm(), size.width_spin(), "abc", "Not a number \u2014 1 mm is used"},
        {"width 20", size.width_mm(), size.width_spin(), "20", ""},
        {"length text", size.length_mm(), size.length_spin(), "x", "Not a number \u2014 40 mm is used"},
        {"copies 0", printer.copies(), printer.copies_spin(), "0", "0 is below 1 \u2014 1 is used"},
        {"copies text", printer.copies(), printer.copies_spin(), "abc", "Not a whole number \u2014 Print refuses it"},
        {"copies 3", printer.copies(), printer.copies_spin(), "3", ""},
        {"density above the model's", printer.density(), printer.density_spin(), "5", "5 is above 3 \u2014 3 is used"},
        {"density 0", printer.density(), printer.density_spin(), "0", "0 is below 1 \u2014 the printer refuses it"},
        {"density 2", printer.density(), printer.density_spin(), "2", ""},
        {"x text", props.p_x(), props.x_spin(), "", "Not a number \u2014 160 is used"},
        {"x 3000, used as typed", props.p_x(), props.x_spin(), "3000", ""},
        {"text size below 8", props.p_size(), props.size_spin(), "3", "3 is below 8 \u2014 8 is used"},
        {"angle text", props.p_angle(), props.angle_spin(), "-", "Not a number \u2014 0 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enters at the spin box, as typing does. The text must then reach the field unchanged,
        // and the verdict on it must come back to the spin box as message, tool tip and property.
        emit c.spin->text_written(c.text);  // as typed
        EXPECT_EQ(c.field.text(), c.text) << "the typed text stays";
        EXPECT_EQ(c.spin->problem(), c.problem);
        EXPECT_EQ(c.spin->toolTip(), c.problem);
        EXPECT_EQ(c.spin->property("problem").toBool(), !c.problem.isEmpty());
    }
    EXPECT_EQ(app.design().width_mm, 20);

    // The highest density follows the model.
    printer.density().set_text(QStringLiteral("5"));
    EXPECT_FALSE(printer.density_spin()->problem().isEmpty());
    // The text 5 is not touched. It was above the first model's limit of 3, and the new model's
    // higher limit alone clears the message.
    printer.model().set(QStringLiteral("b21"));
    EXPECT_EQ(printer.density_spin()->problem(), "");

    // A size the document takes back clears the mark.
    app.document().end_merge();
    // With the run of merged edits ended just before, this 0 is an undo step of its own, so undo()
    // goes back to 20 and not further.
    emit size.width_spin()->text_written(QStringLiteral("0"));
    EXPECT_FALSE(size.width_spin()->problem().isEmpty());
    app.undo();
    EXPECT_EQ(size.width_mm().text(), "20");
    EXPECT_EQ(size.width_spin()->problem(), "");
}

TEST_F(WindowTest, TheErrorFrameShowsInBothThemes) {
    LabelApp& app = start();
    SpinBox* spin = app.printer_panel().copies_spin();
    app.show();
    for (const std::string mode : {"light", "dark"}) {
        SCOPED_TRACE(mode);
        // Toggled only when needed, so the loop works whichever theme the window starts in.
        if (app.theme_mode() != mode) app.toggle_theme();
        // Back to a valid number first: the second round starts with the 0 the first one left.
        app.printer_panel().copies().set_text(QStringLiteral("1"));
        QCoreApplication::processEvents();
        const QImage plain = spin->grab().toImage();
        app.printer_panel().copies().set_text(QStringLiteral("0"));
        QCoreApplication::processEvents();
        const QImage marked = spin->grab().toImage();
        const QColor danger = theme_for_mode(mode).danger;
        const QPoint edge(0, marked.height() / 2);
        EXPECT_EQ(QColor(marked.pixel(edge)).name(), danger.name());
        // The valid field must not have this colour, or the match above would say nothing about
        // the error.
        EXPECT_NE(QColor(plain.pixel(edge)).name(), danger.name());
        if (mode == "dark") save_shot(*app.printer_panel().copies_spin()->parentWidget(), "copies_error_dark.png");
        if (mode == "light") save_shot(*app.printer_panel().copies_spin()->parentWidget(), "copies_error_light.png");
    }
}

TEST_F(WindowTest, PrintErrorsNameTheField) {
    const std::vector<std::tuple<const char*, QString, QString, QString>> cases = {
        {"copies", QStringLiteral("3"), QStringLiteral("abc"), QStringLiteral("Copies: 'abc' is not a whole number")},
        {"density", QStringLiteral("2x"), QStringLiteral("1"), QStringLiteral("Density: '2x' is not a whole number")},
    };
    LabelApp& app = start();
    // In each case one field is wrong and the other is valid, so the message has to name the right
    // one. The text 2x shows that a leading digit is not enough.
    for (const auto& [what, density, copies, message] : cases) {
        SCOPED_TRACE(what);
        script_.shown.clear();
        app.printer_panel().density().set_text(density);
        app.printer_panel().copies().set_text(copies);
        app.print_btn()->click();
        ASSERT_EQ(script_.shown.size(), 1u);
        EXPECT_EQ(script_.shown[0].title, "Cannot print");
        EXPECT_EQ(script_.shown[0].text, message);
    }
}

}  // namespace
}  // namespace tagforge::testing
