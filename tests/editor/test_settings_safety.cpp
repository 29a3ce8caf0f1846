// The settings file is never lost without a word: an unusable file is set aside before the
// defaults take over, a stored design read only in part is kept, and a failed write is
// reported.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dialogs.h"
#include "editor_fixture.h"
#include "recent_files.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The settings as a user might have them, with something this version cannot use.
class SettingsSafetyTest : public EditorTest {
protected:
    fs::path bad(const std::string& suffix = ".bad") const { return settings_file() + suffix; }
    void expect_defaults(LabelApp& app) {
        EXPECT_EQ(app.printer_panel().model().get(), "d101");
        EXPECT_EQ(app.theme_mode(), "light");
        ASSERT_EQ(app.design().items.size(), 1u);
        EXPECT_EQ(app.design().items[0].text, "Hello \xF0\x9F\x91\x8B");
    }
};

TEST_F(SettingsSafetyTest, AnUnusableFileIsSetAsideSaidOnceAndSurvivesAClose) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* reason;
        bool regular;  // a plain file whose content must survive
    };
    const auto text = [](std::string content) {
        return [content](const std::string& path) { std::ofstream(path, std::ios::binary) << content; };
    };
    const std::vector<Case> cases = {
        {"not JSON", text(R"({"model": "b21",)"), "not valid JSON", true},
        {"empty", text(""), "not valid JSON", true},
        {"not an object", text("[1, 2, 3]"), "not a JSON object", true},
        // 300 KB of brackets used to overflow the stack at every start.
        {"150000 brackets", text(std::string(150000, '[')), "nested too deeply", true},
        {"deep inside the design", text(R"({"model": "b21", "design": {"items": )" + nested(80) + "}}"),
         "nested too deeply", true},
        {"directory", [](const std::string& path) { fs::create_directory(path); }, "not a regular file", false},
        // Opening a named pipe must not wait for a writer.
        {"named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(fs::path(settings_file()).parent_path());
        fs::create_directories(fs::path(settings_file()).parent_path());
        c.make(settings_file());
        const std::string before = c.regular ? read_settings() : std::string();

        LabelApp& app = start();
        expect_defaults(app);
        EXPECT_EQ(app.status().get().toStdString(), std::string("Settings file could not be read (") + c.reason +
                                                        "); defaults are used and the file is kept as settings.json.bad");
        ASSERT_TRUE(fs::exists(fs::symlink_status(bad())));
        if (c.regular) {
            EXPECT_EQ(read_file(bad()), before);
        }

        app.add_text("new");
        // Closing asks about the unsaved edit: it is saved to a design file.
        ScriptedDialogs script;
        script.save_choices = {SaveChoice::Save};
        script.file_answers = {home_.filePath("kept.json")};
        DialogsOverride answered(script);
        app.close();
        EXPECT_EQ(ordered_json::parse(read_settings())["design"]["items"].size(), 2u);
        if (c.regular) {
            EXPECT_EQ(read_file(bad()), before) << "the close must not touch the kept file";
        }
    }
}

TEST_F(SettingsSafetyTest, AnEarlierSetAsideFileIsNeverOverwritten) {
    write_settings("{first");
    start();
    app_.reset();
    write_settings("{second");
    LabelApp& app = start();
    EXPECT_TRUE(app.status().get().endsWith("kept as settings.json.bad-2")) << app.status().get().toStdString();
    EXPECT_EQ(read_file(bad()), "{first");
    EXPECT_EQ(read_file(bad(".bad-2")), "{second");
}

TEST_F(SettingsSafetyTest, AFileThatCannotBeSetAsideIsLeftInPlaceAndNotOverwritten) {
    write_settings("{broken");
    // Every name it could be kept under is taken.
    std::ofstream(bad()) << "older";
    for (int n = 2; n <= 100; ++n) std::ofstream(bad(".bad-" + std::to_string(n))) << "older";

    LabelApp& app = start();
    expect_defaults(app);
    EXPECT_TRUE(app.status().get().startsWith("Settings file could not be read (not valid JSON) nor set aside ("))
        << app.status().get().toStdString();
    EXPECT_TRUE(app.status().get().endsWith("defaults are used and it is not overwritten"));

    ::testing::internal::CaptureStderr();
    app.close();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_settings(), "{broken");
    EXPECT_NE(said.find("settings not saved: the unreadable settings file is left as it is"), std::string::npos) << said;
}

constexpr const char* STORED_WITH_UNKNOWN_KEY = R"({"model": "b21", "design": {"width_mm": 12, "length_mm": 40,
    "preset": "12 x 40 mm", "items": [
      {"kind": "text", "text": "one", "x": 10, "y": 20, "size": 30, "angle": 0, "bold": true, "align": "center"},
      {"kind": "text", "text": "glowing", "x": 50, "y": 20, "size": 30, "angle": 0, "bold": true, "align": "center",
       "glow": 3},
      {"kind": "text", "text": "three", "x": 90, "y": 20, "size": 30, "angle": 0, "bold": true, "align": "center"}]}})";

TEST_F(SettingsSafetyTest, AStoredDesignReadInPartKeepsItsItemsAndTheOriginalUntilEdited) {
    write_settings(STORED_WITH_UNKNOWN_KEY);
    const ordered_json stored_design = ordered_json::parse(STORED_WITH_UNKNOWN_KEY)["design"];

    LabelApp& app = start();
    EXPECT_EQ(app.printer_panel().model().get(), "b21") << "the rest of the settings are used";
    ASSERT_EQ(app.design().items.size(), 2u);
    EXPECT_EQ(app.design().items[0].text, "one");
    EXPECT_EQ(app.design().items[1].text, "three");
    EXPECT_EQ(app.status().get().toStdString(),
              "Stored design read in part (Item 2: unknown key \"glow\"; 1 item left out); "
              "the settings file is kept as settings.json.bad");
    EXPECT_EQ(read_file(bad()), STORED_WITH_UNKNOWN_KEY);

    // Closing without an edit writes the stored design back as it was found.
    app.close();
    EXPECT_EQ(ordered_json::parse(read_settings())["design"], stored_design);
    app_.reset();

    // So the next start finds it again. The rewritten file differs from the first copy and is
    // copied once more, but an identical copy is not made twice.
    LabelApp& again = start();
    EXPECT_EQ(again.design().items.size(), 2u);
    EXPECT_TRUE(again.status().get().endsWith("kept as settings.json.bad-2")) << again.status().get().toStdString();
    again.close();
    app_.reset();
    LabelApp& third = start();
    EXPECT_TRUE(third.status().get().endsWith("kept as settings.json.bad-2")) << third.status().get().toStdString();
    EXPECT_FALSE(fs::exists(bad(".bad-3")));

    // An edit makes the current design the one stored; the original stays in the copy.
    third.add_text("added");
    // Closing asks about the unsaved edit: it is saved to a design file.
    ScriptedDialogs script;
    script.save_choices = {SaveChoice::Save};
    script.file_answers = {home_.filePath("kept.json")};
    DialogsOverride answered(script);
    third.close();
    const ordered_json saved = ordered_json::parse(read_settings())["design"];
    ASSERT_EQ(saved["items"].size(), 3u);
    EXPECT_EQ(saved["items"][2]["text"], "added");
    EXPECT_EQ(read_file(bad()), STORED_WITH_UNKNOWN_KEY);
}

TEST_F(SettingsSafetyTest, AStoredDesignThatCannotBeReadAtAllIsStillKept) {
    const std::string text = R"({"design": {"width_mm": "wide", "items": [
        {"kind": "text", "text": "kept", "x": 1, "y": 2, "size": 30, "angle": 0, "bold": true, "align": "left"}]}})";
    write_settings(text);
    LabelApp& app = start();
    expect_defaults(app);
    EXPECT_TRUE(app.status().get().startsWith("Stored design could not be read (")) << app.status().get().toStdString();
    EXPECT_EQ(read_file(bad()), text);
    app.close();
    EXPECT_EQ(ordered_json::parse(read_settings())["design"], ordered_json::parse(text)["design"]);
}

TEST_F(SettingsSafetyTest, AFailedSaveIsReportedOnTheStatusLineAndAtCloseOnStderr) {
    // ".config" is a plain file, so the settings directory cannot be created below it.
    std::ofstream(home_.filePath(".config").toStdString()) << "in the way";
    LabelApp& app = start();

    // Closing saves the settings; each failure is said on the status line and on stderr.
    const auto close_and_report = [&app] {
        ::testing::internal::CaptureStderr();
        app.close();
        return ::testing::internal::GetCapturedStderr();
    };
    std::string said = close_and_report();
    EXPECT_TRUE(app.status().get().startsWith("Settings not saved: Cannot create ")) << app.status().get().toStdString();
    EXPECT_NE(said.find("Tagforge: settings not saved: Cannot create "), std::string::npos) << said;

    // A density that is not a whole number is a failure too.
    fs::remove(home_.filePath(".config").toStdString());
    app.printer_panel().density().set_text("4x");
    said = close_and_report();
    EXPECT_EQ(app.status().get(), "Settings not saved: the density is not a whole number");
    EXPECT_FALSE(app.isVisible());
    EXPECT_NE(said.find("Tagforge: settings not saved: the density is not a whole number"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(settings_file()));
}

TEST_F(SettingsSafetyTest, StartNotesAreJoinedOnTheStatusLine) {
    write_settings("nope");
    UpdateNoteOverride note([] { return std::optional<std::string>("Update failed: the previous version was started again."); });
    LabelApp& app = start();
    EXPECT_EQ(app.status().get().toStdString(),
              "Settings file could not be read (not valid JSON); defaults are used and the file is kept as "
              "settings.json.bad \u00b7 Update failed: the previous version was started again.");
}

TEST_F(SettingsSafetyTest, ABadRecentDesignsListIsIgnoredAndLosesNothingElse) {
    const std::vector<std::pair<const char*, ordered_json>> bad = {
        {"not an array", "a.json"},
        {"an entry not a string", ordered_json::array({"a.json", 3})},
        {"an empty entry", ordered_json::array({""})},
        {"too many", ordered_json(std::vector<std::string>(11, "a.json"))},
        {"far too many", ordered_json(std::vector<std::string>(100'000, "a.json"))},
        {"an object", ordered_json::object({{"a", "b"}})},
    };
    for (const auto& [what, value] : bad) EXPECT_FALSE(RecentFiles::from_json(value)) << what;
    EXPECT_TRUE(RecentFiles::from_json(ordered_json::array()));

    // In the settings file: the rest of the file is used and kept, the list starts empty.
    for (const auto& [what, value] : bad) {
        SCOPED_TRACE(what);
        ordered_json settings = {{"model", "b21"}, {"density", 5}, {"theme", "dark"}, {"recent", value}};
        write_settings(settings.dump());
        LabelApp& app = start();
        EXPECT_TRUE(app.recent_files().empty());
        EXPECT_EQ(app.printer_panel().model().get(), "b21");
        EXPECT_EQ(app.theme_mode(), "dark");
        EXPECT_EQ(app.status().get(), "Ready") << "nothing was set aside";
        app.close();
        const ordered_json saved = ordered_json::parse(read_settings());
        EXPECT_EQ(saved["model"], "b21");
        EXPECT_EQ(saved["density"], 5);
        EXPECT_EQ(saved["recent"], ordered_json::array());
        EXPECT_EQ(saved.items().begin().key(), "model");
    }
}

}  // namespace
}  // namespace tagforge::testing
