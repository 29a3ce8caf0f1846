// Work is never lost: the prompt before unsaved changes are replaced or closed, the design's
// file and unsaved state across a restart, where the file dialogs start, the window's place,
// and New clearing the design's data.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "batch_controller.h"
#include "dialogs.h"
#include "editor_fixture.h"
#include "recent_files.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;

using Kind = ScriptedDialogs::Kind;

// Drives a real editor window through scripted dialogs and checks that no command or restart loses
// a design. Each test queues its answers in script_, runs a command, then compares what was asked
// with the design in memory, the files in the test's home directory and the stored settings. An
// answer has to be queued before the command that uses it, because the dialog takes it while the
// command runs. A restart is played by calling start() again: the settings text left by the
// earlier window, or written by the test, is what the next window reads.
class KeepWorkTest : public EditorTest {
protected:
    // A design file holding one text item `text`, at `name` in the test's home directory.
    QString design_file(const QString& name, const std::string& text) {
        const QString path = home_.filePath(name);
        Design design;
        design.items.emplace_back("text", text, 100, 48);
        // Written as json_text of to_dict, the same form the tests expect Save to produce, so file
        // texts can be compared directly.
        write_file(path.toStdString(), json_text(design.to_dict()));
        return path;
    }
    // A window whose design is saved as label.json and then edited: unsaved changes.
    LabelApp& start_edited() {
        LabelApp& app = start();
        // Queued before the call, since Save As takes the path while it runs; this is what gives
        // the design its file.
        script_.file_answers.push_back(home_.filePath("label.json"));
        app.save_design_as();
        saved_text_ = read_file(home_.filePath("label.json").toStdString());
        app.add_text("unsaved");
        // Drops what the set-up itself recorded, so a test counts only the prompts and file
        // requests of its own commands.
        script_.shown.clear();
        script_.file_requests.clear();
        return app;
    }
    // Picks the save prompts out of everything shown, as script_.shown also records errors and
    // plain questions. The result holds copies, so it stays good after script_.shown is cleared.
    std::vector<ScriptedDialogs::Shown> prompts() const {
        std::vector<ScriptedDialogs::Shown> found;
        for (const auto& shown : script_.shown) {
            if (shown.kind == Kind::SaveChanges) found.push_back(shown);
        }
        return found;
    }
    // Emits aboutToShow first, as Qt does when a menu opens, so the entries are read in the state
    // a user would see. Returns null when no entry matches.
    QAction* recent_entry(LabelApp& app, const QString& file_name) {
        emit app.recent_menu()->aboutToShow();
        for (QAction* action : app.recent_menu()->actions()) {
            // The space before the name makes the match cover the whole file name: "other.json" is
            // not found in an entry that ends in "another.json".
            if (action->text().endsWith(QLatin1Char(' ') + file_name)) return action;
        }
        return nullptr;
    }

    std::string saved_text_;
    ScriptedDialogs script_;
    // Built from script_, so it has to stay below it: members are constructed in the order they
    // are declared and destroyed in reverse, which keeps script_ alive as long as the override.
    DialogsOverride override_{script_};
};

// ---- The prompt

TEST_F(KeepWorkTest, EveryCommandThatReplacesOrClosesTheDesignAsksFirst) {
    struct Command {
        const char* name;
        QString question;
        std::function<void(LabelApp&, const QString& other)> run;
        // What the command does when it goes on: the design it leaves, by its first item's text.
        std::string item_after;
    };
    const std::vector<Command> commands = {
        {"new", QStringLiteral("Save changes to \"label.json\" before starting a new design?"),
         [](LabelApp& app, const QString&) { app.actions().new_design->trigger(); }, ""},
        {"open", QStringLiteral("Save changes to \"label.json\" before opening another design?"),
         [this](LabelApp& app, const QString& other) {
             // With Save the design already has a file and needs no dialog, so this path is left
             // for the Open dialog. With Cancel it is not used at all, and the reset at the start
             // of the next round removes it.
             script_.file_answers.push_back(other);
             app.actions().open_design->trigger();
         },
         "other"},
        {"recent", QStringLiteral("Save changes to \"label.json\" before opening another design?"),
         [this](LabelApp& app, const QString&) {
             QAction* entry = recent_entry(app, QStringLiteral("other.json"));
             // ASSERT_NE returns from this lambda only, not from the test; it keeps a missing
             // entry from being triggered through a null pointer.
             ASSERT_NE(entry, nullptr);
             entry->trigger();
         },
         "other"},
        {"close", QStringLiteral("Save changes to \"label.json\" before closing?"),
         [](LabelApp& app, const QString&) { app.close(); }, HELLO},
    };
    for (const Command& command : commands) {
        // Four commands with three answers make twelve rounds, each with a fresh script, a
        // rewritten other.json and a new window.
        for (const SaveChoice answer : {SaveChoice::Save, SaveChoice::Discard, SaveChoice::Cancel}) {
            SCOPED_TRACE(std::string(command.name) + " " + std::to_string(static_cast<int>(answer)));
            // Answers left over from the last round, such as the Open path after a cancelled
            // prompt, would otherwise be taken by this round's dialogs.
            script_ = {};
            const QString other = design_file(QStringLiteral("other.json"), "other");
            LabelApp& app = start();
            app.open_design_file(other);  // listed among the recent designs
            script_.file_answers.push_back(home_.filePath("label.json"));
            app.save_design_as();
            app.show();
            // Read before the edit, so this is the text that the file must still hold after
            // Discard or Cancel.
            const std::string saved = read_file(home_.filePath("label.json").toStdString());
            app.add_text("unsaved");
            // A copy, because the command may replace the design that app.design() refers to.
            const Design edited = app.design();
            script_.shown.clear();
            script_.save_choices.push_back(answer);

            command.run(app, other);

            // An assertion rather than an expectation, since the next line reads the first prompt
            // and must not run on an empty list.
            ASSERT_EQ(prompts().size(), 1u);
            EXPECT_EQ(prompts()[0].text, command.question);
            const std::string file_now = read_file(home_.filePath("label.json").toStdString());
            if (answer == SaveChoice::Save) {
                EXPECT_EQ(file_now, json_text(edited.to_dict())) << "saved to its file, no file dialog";
            } else {
                EXPECT_EQ(file_now, saved);
            }
            if (answer == SaveChoice::Cancel) {
                EXPECT_EQ(app.design(), edited) << "Cancel changes nothing";
                EXPECT_FALSE(app.document().is_clean());
                EXPECT_TRUE(app.isVisible());
                // After Cancel nothing has happened, so the checks of what the command leaves
                // behind do not apply.
                continue;
            }
            if (std::string(command.name) == "close") {
                EXPECT_FALSE(app.isVisible());
                // The next start finds the design as saved, clean: discarded changes stay away.
                const ordered_json settings = ordered_json::parse(read_settings());
                // A clean design has no such key at all; it is not stored as false.
                EXPECT_FALSE(settings.contains("design_unsaved"));
                const std::size_t items = settings["design"]["items"].size();
                // The design opened from other.json has one item and "unsaved" makes two. Save
                // must therefore store 2 items, while Discard must store 2 - 1 = 1.
                EXPECT_EQ(items, answer == SaveChoice::Save ? edited.items.size() : edited.items.size() - 1);
            } else {
                // Stops the test if an item is expected but the design is empty, because the next
                // line would then read items[0] of an empty list.
                ASSERT_FALSE(app.design().items.empty() && !command.item_after.empty());
                // For "new" no item is expected, so this compares two empty strings without
                // touching items[0]; the check that the design is empty follows.
                EXPECT_EQ(command.item_after.empty() ? std::string() : app.design().items[0].text, command.item_after);
                if (command.item_after.empty()) {
                    EXPECT_TRUE(app.design().items.empty());
                }
            }
        }
    }
}

TEST_F(KeepWorkTest, AnUntitledDesignIsSavedThroughSaveAsAndACancelledSaveStops) {
    LabelApp& app = start();
    app.add_text("new work");
    const Design edited = app.design();

    // Save As… cancelled: nothing is replaced.
    script_.save_choices = {SaveChoice::Save};
    // Save is answered but no file path is queued, which the scripted dialogs treat as a cancelled
    // file dialog. The untitled design cannot be saved, so New must stop.
    app.new_design();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].text, "Save changes to \"Untitled\" before starting a new design?");
    ASSERT_EQ(script_.file_requests.size(), 1u);
    EXPECT_EQ(script_.file_requests[0].title, "Save label design");
    EXPECT_EQ(app.design(), edited);

    script_.save_choices = {SaveChoice::Save};
    script_.file_answers = {home_.filePath("kept.json")};
    // The same steps with a path queued: the design is written to kept.json first, and only then
    // replaced by an empty one.
    app.new_design();
    EXPECT_EQ(read_file(home_.filePath("kept.json").toStdString()), json_text(edited.to_dict()));
    EXPECT_TRUE(app.design().items.empty());
    EXPECT_EQ(app.windowTitle(), "Tagforge Designer");

    // A clean design is replaced without a word.
    script_.shown.clear();
    // Makes the new design dirty again, so opening kept.json asks once and gets Discard. The
    // design that was opened is clean, so the New after it must leave the count of prompts at 1.
    app.add_text("x");
    script_.file_answers = {home_.filePath("kept.json")};
    script_.save_choices = {SaveChoice::Discard};
    app.open_design();
    ASSERT_EQ(prompts().size(), 1u);
    app.new_design();
    EXPECT_EQ(prompts().size(), 1u) << "the opened design had no changes";
}

TEST_F(KeepWorkTest, QtPromptOffersSaveDiscardAndCancel) {
    // The real message box, answered by its buttons; pictures of it in both themes.
    QtDialogs qt;
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    struct Case {
        QMessageBox::StandardButton button;
        SaveChoice expected;
        const char* mode;
    };
    // Save and Discard each give a picture, one in each theme. Cancel only checks the returned
    // choice, so it can share the light theme.
    for (const Case& c : {Case{QMessageBox::Save, SaveChoice::Save, "light"}, Case{QMessageBox::Discard, SaveChoice::Discard, "dark"},
                          Case{QMessageBox::Cancel, SaveChoice::Cancel, "light"}}) {
        apply_theme(theme_for_mode(c.mode));
        bool answered = false;
        // ask_save_changes does not return until the box is answered, so the click is scheduled
        // beforehand. The zero timer fires inside the box's own event loop, when the box is the
        // active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), "Save changes to \"label.json\" before closing?");
            if (c.button != QMessageBox::Cancel) save_shot(*box, (std::string("save_prompt_") + c.mode + ".png").c_str());
            box->button(c.button)->click();
            answered = true;
        });
        EXPECT_EQ(qt.ask_save_changes(&parent, QStringLiteral("Unsaved changes"),
                                      QStringLiteral("Save changes to \"label.json\" before closing?")),
                  c.expected);
        // Set as the last step of the timer's lambda, so it shows that the box was found and its
        // button clicked; an assertion failing in there would only leave the lambda.
        EXPECT_TRUE(answered);
    }
    apply_theme(theme_for_mode("light"));
}

// ---- Restart

TEST_F(KeepWorkTest, ARestartKeepsTheDesignsFileAndItsUnsavedMark) {
    // A pointer, because each start() gives another window to work on. The old window must not be
    // used once app_ is reset; `edited` is a copy and outlives it.
    LabelApp* app = &start_edited();
    const Design edited = app->design();
    // Settings written while changes are unsaved (a print starting, an update restarting the
    // program), then the program ends without closing the window.
    ASSERT_FALSE(app->_save_settings());
    const ordered_json stored = ordered_json::parse(read_settings());
    EXPECT_EQ(stored["design_file"], home_.filePath("label.json").toStdString());
    EXPECT_EQ(stored["design_unsaved"], true);
    app_.reset();

    app = &start();
    EXPECT_EQ(app->design(), edited);
    // The bullet before the file name marks unsaved changes; after the save below, the same title
    // is expected without it.
    EXPECT_EQ(app->windowTitle(), QStringLiteral("\u2022 label.json \u2014 Tagforge Designer"));
    EXPECT_FALSE(app->document().is_clean());

    // The old file from the recent list asks before it replaces the restored work.
    script_.save_choices = {SaveChoice::Cancel};
    recent_entry(*app, QStringLiteral("label.json"))->trigger();
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(app->design(), edited);

    // Ctrl+S writes to the file without asking for a name.
    app->actions().save_design->trigger();
    // start_edited() cleared the requests, so an empty list means that Save went straight to the
    // file that was restored with the design.
    EXPECT_TRUE(script_.file_requests.empty());
    EXPECT_EQ(read_file(home_.filePath("label.json").toStdString()), json_text(edited.to_dict()));
    EXPECT_EQ(app->windowTitle(), QStringLiteral("label.json \u2014 Tagforge Designer"));

    // Saved and closed: the next start shows it clean, and the mark is not written.
    app->close();
    EXPECT_FALSE(ordered_json::parse(read_settings()).contains("design_unsaved"));
    app = &start();
    EXPECT_EQ(app->windowTitle(), QStringLiteral("label.json \u2014 Tagforge Designer"));
    EXPECT_TRUE(app->document().is_clean());
}

TEST_F(KeepWorkTest, AStoredDesignNotReadWholeDoesNotClaimItsFile) {
    const QString file = design_file(QStringLiteral("label.json"), "on disk");
    struct Case {
        const char* name;
        std::string settings;
    };
    // The first case pairs a readable text with a box of width -5. If the window took label.json
    // as its file, Save would write a design without that box over the file. The path is spliced
    // in between two raw strings, so it becomes part of the JSON.
    const std::vector<Case> cases = {
        {"an item this version cannot read",
         R"({"design": {"items": [{"kind": "text", "text": "ok", "x": 1, "y": 2},
                                {"kind": "box", "text": "", "x": 1, "y": 2, "size": 10, "angle": 0, "width": -5}]},
             "design_file": ")" + file.toStdString() + R"(", "design_unsaved": true})"},
        {"no design", R"({"design_file": ")" + file.toStdString() + R"("})"},
        {"file of another kind", R"({"design": {}, "design_file": 7, "design_unsaved": "yes"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_settings(c.settings);
        LabelApp& app = start();
        EXPECT_TRUE(app.document().file_path().isEmpty());
        // No path is queued, so the Save As dialog is cancelled and nothing is written; only the
        // request counts.
        app.actions().save_design->trigger();
        ASSERT_FALSE(script_.file_requests.empty()) << "Save asks for a name";
        // Emptied so that the next case has to produce its own request.
        script_.file_requests.clear();
        // "on disk" is the text of the one item design_file() wrote, so finding it shows that the
        // file was not overwritten.
        EXPECT_EQ(read_file(file.toStdString()).find("on disk") != std::string::npos, true);
    }
}

// ---- Where the file dialogs start

TEST_F(KeepWorkTest, FileDialogsStartWhereTheDesignIs) {
    fs::create_directories(home_.filePath("labels/old").toStdString());
    const QString old = design_file(QStringLiteral("labels/old/shelf.json"), "shelf");
    LabelApp& app = start();

    // Untitled: nowhere known yet, the name filled in.
    app.save_design_as();
    // No paths are queued, so each dialog is cancelled and only leaves a request. They are
    // recorded in call order: 0 is Save As, 1 is Save PNG and 2 is Open.
    app.save_png();
    app.open_design();
    ASSERT_EQ(script_.file_requests.size(), 3u);
    EXPECT_EQ(script_.file_requests[0].initial_name, "Untitled.json");
    EXPECT_EQ(script_.file_requests[0].folder, "");
    EXPECT_EQ(script_.file_requests[1].initial_name, "Untitled.png");
    EXPECT_EQ(script_.file_requests[2].folder, "");

    // Opened from labels/old: every dialog starts there, with the design's name.
    app.open_design_file(old);
    script_.file_requests.clear();
    app.save_design_as();
    app.save_png();
    app.open_design();
    ASSERT_EQ(script_.file_requests.size(), 3u);
    const QString folder = QFileInfo(old).absolutePath();
    EXPECT_EQ(script_.file_requests[0].folder, folder);
    EXPECT_EQ(script_.file_requests[0].initial_name, "shelf.json");
    EXPECT_EQ(script_.file_requests[1].folder, folder);
    EXPECT_EQ(script_.file_requests[1].initial_name, "shelf.png");
    EXPECT_EQ(script_.file_requests[2].folder, folder);

    // New: the design has no file, Open… and Save As… start in the last folder used.
    app.new_design();
    script_.file_requests.clear();
    app.save_design_as();
    app.open_design();
    EXPECT_EQ(script_.file_requests[0].folder, folder);
    EXPECT_EQ(script_.file_requests[0].initial_name, "Untitled.json");
    EXPECT_EQ(script_.file_requests[1].folder, folder);

    // With rows attached, Save PNG… starts there too.
    app.open_design_file(old);
    // With rows attached, save_png() takes an answer from script_.choices before its file dialog,
    // so one is queued below. Without it the single file request would not be reached.
    app.batch().attach_serial(SerialNumbers{1, 1, 3});
    script_.file_requests.clear();
    script_.choices = {1};
    app.save_png();
    ASSERT_EQ(script_.file_requests.size(), 1u);
    EXPECT_EQ(script_.file_requests[0].folder, folder);
    EXPECT_EQ(script_.file_requests[0].initial_name, "shelf.png");
}

// ---- The window's place

TEST_F(KeepWorkTest, TheWindowsPlaceIsKeptAndBadValuesAreIgnored) {
    LabelApp* app = &start();
    app->show();
    app->resize(1300, 720);
    app->move(40, 30);
    // Lets the resize and move reach the window before close() stores its place.
    QCoreApplication::processEvents();
    app->close();
    const ordered_json stored = ordered_json::parse(read_settings())["window"];
    EXPECT_EQ(stored["width"], 1300);
    EXPECT_EQ(stored["height"], 720);
    EXPECT_EQ(stored["maximized"], false);

    app = &start();
    EXPECT_EQ(app->size(), QSize(1300, 720));
    // Compared with the stored place, not with (40, 30), because a window system need not put a
    // window exactly where move() asked.
    EXPECT_EQ(app->pos(), QPoint(stored["x"].get<int>(), stored["y"].get<int>()));
    app_.reset();

    struct Case {
        const char* name;
        std::string window;
        QSize size;  // empty: the window's own size
        bool moved;
        bool kept;  // written back as read
    };
    // A place and a size are judged apart: the entry off every screen still gives its 1250 by 700,
    // and the one below the minimum still gives its place (5, 5). A value of the wrong kind
    // rejects the whole entry, so "wide" also loses the usable x and y.
    const std::vector<Case> cases = {
        {"off every screen", R"({"x": 30000, "y": -30000, "width": 1250, "height": 700, "maximized": false})", QSize(1250, 700), false, true},
        {"below the minimum", R"({"x": 5, "y": 5, "width": 10, "height": 10})", QSize(), true, true},
        {"sizes of another kind", R"({"x": 5, "y": 5, "width": "wide", "height": 700})", QSize(), false, false},
        {"absurd size", R"({"width": 1e12, "height": -3})", QSize(), false, false},
        {"not an object", R"([1, 2])", QSize(), false, false},
        {"maximised", R"({"x": 5, "y": 5, "width": 1250, "height": 700, "maximized": true})", QSize(1250, 700), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_settings(R"({"window": )" + c.window + "}");
        LabelApp& placed = start();
        // A default QSize counts as empty, so cases without a size of their own skip this check.
        if (!c.size.isEmpty()) {
            EXPECT_EQ(placed.size(), c.size);
        }
        if (std::string(c.name) == "below the minimum") {
            // The stored 10 by 10 is raised to the smallest size the window accepts, though the
            // settings keep 10 by 10.
            EXPECT_EQ(placed.size(), placed.minimumSizeHint());
        }
        EXPECT_EQ(placed.pos() == QPoint(5, 5), c.moved);
        EXPECT_EQ(placed.windowState().testFlag(Qt::WindowMaximized), std::string(c.name) == "maximised");
        placed.close();  // never shown: the stored value goes back as read, a bad one not at all
        const ordered_json saved = ordered_json::parse(read_settings());
        EXPECT_EQ(saved.contains("window"), c.kept);
        if (c.kept) {
            EXPECT_EQ(saved["window"], ordered_json::parse(c.window));
        }
    }
}

// ---- Data

TEST_F(KeepWorkTest, NewClearsTheDataAndARunningNumberAsksBeforeReplacingACsv) {
    LabelApp& app = start();
    const std::string csv = home_.filePath("names.csv").toStdString();
    write_file(csv, "Name\nAda\nBob\n");
    app.batch().attach_csv(QString::fromStdString(csv));
    ASSERT_TRUE(app.design().data.has_value());

    // Declined: the CSV file stays.
    script_.answers = {false};
    app.batch().attach_serial(SerialNumbers{1, 1, 5});
    // One entry since the window started, so attaching the CSV file itself showed nothing.
    ASSERT_EQ(script_.shown.size(), 1u);
    EXPECT_EQ(script_.shown[0].kind, Kind::Question);
    EXPECT_EQ(script_.shown[0].text, "Replace the CSV data \"names.csv\" with a running number?");
    EXPECT_TRUE(std::holds_alternative<CsvDataSetting>(*app.design().data));

    script_.answers = {true};
    app.batch().attach_serial(SerialNumbers{1, 1, 5});
    // An assertion, as the next step is about replacing a running number and means nothing if the
    // CSV data is still there.
    ASSERT_TRUE(std::holds_alternative<SerialNumbers>(*app.design().data));
    // A running number replaced by another asks nothing.
    script_.shown.clear();
    app.batch().attach_serial(SerialNumbers{2, 1, 5});
    EXPECT_TRUE(script_.shown.empty());

    // The data is part of the design: it is unsaved work, and New clears it.
    EXPECT_FALSE(app.document().is_clean());
    script_.save_choices = {SaveChoice::Discard};
    app.new_design();
    EXPECT_FALSE(app.design().data.has_value());
    EXPECT_EQ(app.batch().data_source(), nullptr);
    EXPECT_EQ(app.row_text(), "");
    // New is itself a step on the undo stack, so even a design whose changes were discarded can be
    // brought back.
    app.undo();
    EXPECT_TRUE(app.design().data.has_value()) << "undo brings the design back with its data";
}

}  // namespace
}  // namespace tagforge::testing
