// New, Open…, Save… and Save PNG…, answered through the scripted dialogs.

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <QComboBox>

#include "dialogs.h"
#include "editor_fixture.h"
#include "spin_box.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;

// What a read-only drop-down list shows: its choice, or the placeholder for a value it lacks.
QString shown_text(const QComboBox* combo) {
    // An index of -1 means that the value is not in the list, and currentText() would then not
    // show it.
    return combo->currentIndex() >= 0 ? combo->currentText() : combo->placeholderText();
}

class FileCommandsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        dir_ = fs::path(home_.path().toStdString()) / "designs";
        fs::create_directories(dir_);
    }

    QString path(const std::string& name) const { return QString::fromStdString((dir_ / name).string()); }
    // Opens `text` as a design file through the Open… command.
    void open_text(LabelApp& app, const std::string& text) {
        // The answer has to be queued before the command runs, because the scripted dialog takes
        // it during open_design. The same file is overwritten on each call.
        write_file(dir_ / "opened.json", text);
        script_.file_answers.push_back(path("opened.json"));
        app.open_design();
    }
    // Filters the log of shown dialogs, so tests can count error boxes without minding the save
    // questions shown before them.
    std::vector<ScriptedDialogs::Shown> errors() const {
        std::vector<ScriptedDialogs::Shown> found;
        for (const auto& shown : script_.shown) {
            if (shown.kind == ScriptedDialogs::Kind::Error) found.push_back(shown);
        }
        return found;
    }

    fs::path dir_;
    ScriptedDialogs script_;
    // Declared after script_, which it refers to, so it is built later and destroyed earlier.
    // Tests reset the script by assigning to script_, which leaves the object, and so this
    // reference, in place.
    DialogsOverride override_{script_};
};

TEST_F(FileCommandsTest, NewAsksOnlyWithUnsavedChangesAndClearsUnlessCancelled) {
    struct Case {
        const char* name;
        bool unsaved;
        SaveChoice answer;
        bool asked;
        bool cleared;
    };
    // In the third case the queued Cancel must stay unused: if the question came up after all, the
    // design would not be cleared and the case would fail.
    for (const Case& c : std::vector<Case>{{"unsaved, discard", true, SaveChoice::Discard, true, true},
                                           {"unsaved, cancel", true, SaveChoice::Cancel, true, false},
                                           {"no unsaved changes", false, SaveChoice::Cancel, false, true}}) {
        SCOPED_TRACE(c.name);
        script_ = {};
        LabelApp& app = start();
        app.add_emoji("\u2b50");
        // Undoing the one change brings the design back to its unchanged state, so no question is
        // due.
        if (!c.unsaved) app.undo();
        const Design before = app.design();
        const auto selected_before = app.document().primary_index();
        script_.save_choices.push_back(c.answer);

        app.new_design();

        // This must be an ASSERT, because shown[0] is read next.
        ASSERT_EQ(script_.shown.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(script_.shown[0].kind, ScriptedDialogs::Kind::SaveChanges);
            EXPECT_EQ(script_.shown[0].text, "Save changes to \"Untitled\" before starting a new design?");
        }
        if (c.cleared) {
            EXPECT_TRUE(app.design().items.empty());
            EXPECT_EQ(app.document().primary_index(), std::nullopt);
            // Clearing removes the items but keeps the label's width, length and preset.
            EXPECT_EQ(std::make_tuple(app.design().width_mm, app.design().length_mm, app.design().preset),
                      std::make_tuple(before.width_mm, before.length_mm, before.preset));
        } else {
            EXPECT_EQ(app.design(), before);
            EXPECT_EQ(app.document().primary_index(), selected_before);
        }
    }
}

TEST_F(FileCommandsTest, SavedDesignOpensAsAnEqualDesignWithTheLastItemSelected) {
    LabelApp& app = start();
    // A flag made of two code points, and accented text with a symbol below, check that characters
    // outside ASCII survive the trip through the file.
    app.add_emoji("\U0001F1EF\U0001F1F5");
    app.add_text("Caf\u00e9 \u2615");
    // The starting design already holds one item, so the two added here make three, and the last
    // has index 2.
    ASSERT_EQ(app.design().items.size(), 3u);
    const Design saved = app.design();

    script_.file_answers.push_back(path("label"));  // no extension: the dialog adds ".json"
    app.save_design();
    EXPECT_EQ(app.status().get(), "Saved label.json");
    ASSERT_EQ(script_.file_requests.size(), 1u);
    EXPECT_EQ(script_.file_requests[0].filter, "Label design (*.json)");
    EXPECT_EQ(script_.file_requests[0].default_suffix, "json");
    // Compares the file's whole text, so a change in how the JSON is laid out fails here even if
    // it would still open as the same design.
    EXPECT_EQ(read_file(dir_ / "label.json"), json_text(saved.to_dict()));

    script_.answers.push_back(true);
    app.new_design();
    // Makes sure the old items are gone, so the equality checked after opening can only come from
    // the file.
    ASSERT_TRUE(app.design().items.empty());

    script_.file_answers.push_back(path("label.json"));
    app.open_design();
    EXPECT_EQ(app.design(), saved);
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(2));
    EXPECT_TRUE(errors().empty());
}

TEST_F(FileCommandsTest, OpeningBringsTheSizeBoxIntoLine) {
    struct Case {
        const char* preset;
        int file_width, file_length;
        QString width_field, length_field;
        int width_mm, length_mm;
        bool spins_enabled;
    };
    // The field texts and the design's sizes are listed apart because they can differ. In the last
    // case the file says 0: the box shows "0", while the design is raised to 1 mm.
    const std::vector<Case> cases{
        {"12 x 30 mm", 20, 100, "12", "30", 12, 30, false},  // a fixed preset overrides the file's sizes
        {"Custom", 20, 100, "20", "100", 20, 100, true},
        {"Foo", 20, 100, "20", "100", 20, 100, true},  // an unknown name behaves like "Custom"
        {"Custom", 0, 50, "0", "50", 1, 50, true},     // the field shows 0, the design is 1 mm wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " " + std::to_string(c.file_width));
        LabelApp& app = start();
        open_text(app, R"({"width_mm": )" + std::to_string(c.file_width) + R"(, "length_mm": )" +
                           std::to_string(c.file_length) + R"(, "preset": ")" + c.preset + R"(", "items": []})");
        ASSERT_TRUE(errors().empty());
        EXPECT_EQ(app.size_box().preset().get(), c.preset);
        EXPECT_EQ(shown_text(app.size_box().preset_combo()), c.preset);
        EXPECT_EQ(app.size_box().width_mm().text(), c.width_field);
        EXPECT_EQ(app.size_box().length_mm().text(), c.length_field);
        EXPECT_EQ(std::make_pair(app.design().width_mm, app.design().length_mm), std::make_pair(c.width_mm, c.length_mm));
        EXPECT_EQ(app.design().preset, c.preset);
        // The two size fields can be edited unless the preset is a known fixed one; "Foo" is
        // unknown and leaves them enabled.
        EXPECT_EQ(app.size_box().width_spin()->isEnabled(), c.spins_enabled);
        EXPECT_EQ(app.size_box().length_spin()->isEnabled(), c.spins_enabled);
        EXPECT_EQ(app.document().primary_index(), std::nullopt);
    }
}

TEST_F(FileCommandsTest, CustomDesignTakesItsOwnSizeAndZoom) {
    LabelApp& app = start();
    open_text(app, R"({"width_mm": 20, "length_mm": 100, "preset": "Custom", "items": []})");
    // There are 8 pixels to a millimetre and the length runs across: 100 x 8 = 800 wide and 20 x 8
    // = 160 high.
    EXPECT_EQ(app.design().size_px(), std::make_pair(800, 160));
    EXPECT_EQ(app.canvas_view().zoom(), 1);
}

TEST_F(FileCommandsTest, FailedOpenShowsTheReasonAndKeepsTheDesign) {
    struct Case {
        const char* name;
        // An empty text cannot go through open_text, which would create an empty file rather than
        // leave the file missing.
        std::string text;  // empty: no file at all
    };
    for (const Case& c : std::vector<Case>{{"not JSON", "this is not json"},
                                           {"top-level array", R"([{"width_mm": 12}])"},
                                           {"refused value", R"({"width_mm": "wide"})"},
                                           {"missing file", ""}}) {
        SCOPED_TRACE(c.name);
        script_ = {};
        LabelApp& app = start();
        // Gives the design an unsaved change and a selection of its own, so a failed open that
        // replaced either would show.
        app.add_emoji("\u2b50");
        const Design before = app.design();
        const auto selected_before = app.document().primary_index();
        const QString width_before = app.size_box().width_mm().text();

        // Because of that change the Open… command asks first; Discard lets it go on to read the
        // file.
        script_.save_choices.push_back(SaveChoice::Discard);
        if (c.text.empty()) {
            script_.file_answers.push_back(path("missing.json"));
            app.open_design();
        } else {
            open_text(app, c.text);
        }

        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors()[0].title, "Cannot open");
        EXPECT_FALSE(errors()[0].text.trimmed().isEmpty());
        EXPECT_EQ(app.design(), before);
        EXPECT_EQ(app.document().primary_index(), selected_before);
        // Compares the field's text as well as the design, since the size box could have taken
        // over the file's values before the failure.
        EXPECT_EQ(app.size_box().width_mm().text(), width_before);
    }
}

TEST_F(FileCommandsTest, CancelledDialogsChangeNothing) {
    LabelApp& app = start();
    const Design before = app.design();
    // No file answer is queued for these three commands, which here stands for a dialog the user
    // cancelled.
    app.open_design();
    app.save_design();
    app.save_png();
    EXPECT_EQ(app.design(), before);
    // A cancelled save must not announce a saved file, so the status line stays as it was at the
    // start.
    EXPECT_EQ(app.status().get(), "Ready");
    EXPECT_TRUE(errors().empty());
}

// Reads the PNG header: width, height, bit depth and colour type.
struct PngHeader {
    std::uint32_t width = 0, height = 0;
    // No PNG has colour type -1, so a header that was never filled in cannot pass for greyscale,
    // which is 0.
    int bit_depth = 0, colour_type = -1;
};
PngHeader png_header(const fs::path& path) {
    const std::string bytes = read_file(path);
    PngHeader header;
    // The fields sit at fixed places: 8 bytes of signature, 4 of chunk length, 4 of chunk name,
    // then width at 16, height at 20, bit depth at 24 and colour type at 25. That makes 26 bytes
    // the least that can be read. Other input returns the defaults.
    if (bytes.size() < 26 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) return header;
    // PNG stores numbers with the highest byte first: 0, 0, 1, 64 gives 1 x 256 + 64 = 320. The
    // cast matters where char is signed, as a byte of 128 or more would otherwise turn negative
    // and set the upper bits.
    const auto be32 = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    header.width = be32(16);
    header.height = be32(20);
    header.bit_depth = static_cast<unsigned char>(bytes[24]);
    header.colour_type = static_cast<unsigned char>(bytes[25]);
    return header;
}

TEST_F(FileCommandsTest, ExportWritesTheLandscapeLabelAsOneBitGreyPng) {
    LabelApp& app = start();
    // Given without an extension; the status text below shows that ".png" was added.
    script_.file_answers.push_back(path("label"));
    app.save_png();

    EXPECT_EQ(app.status().get(), "Saved label.png");
    ASSERT_EQ(script_.file_requests.size(), 1u);
    EXPECT_EQ(script_.file_requests[0].filter, "PNG image (*.png)");
    const PngHeader header = png_header(dir_ / "label.png");
    // The label's length becomes the picture's width: 320 pixels are 40 mm and 96 pixels are 12
    // mm, at 8 pixels to the millimetre.
    EXPECT_EQ(header.width, 320u);
    EXPECT_EQ(header.height, 96u);
    EXPECT_EQ(header.bit_depth, 1);
    EXPECT_EQ(header.colour_type, 0);  // greyscale
}

// Lowers the largest file this process may write, as a full disk would stop a write.
class FileSizeLimit {
public:
    // The old limit is read first, as it is both the value to restore and the source of the hard
    // limit. Only the soft limit is lowered, so the destructor can raise it again without special
    // rights. Unless SIGXFSZ is ignored, its default action would end the whole test process at
    // the first write past the limit.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the signal handler; the other way round, a long write in between
    // could still end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    // A copy would restore the limit a second time, possibly in the middle of another object's
    // use.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = SIG_DFL;
};

TEST_F(FileCommandsTest, FailedSaveKeepsTheOldFileAndTheDesign) {
    using Command = void (LabelApp::*)();
    struct Case {
        const char* name;
        Command command;
        std::string target;
        bool disk_full;
    };
    // The first two cases fail while writing and have an old file to lose. The last two fail
    // because the target's directory is absent or is a plain file, so there is no old file to
    // compare.
    const std::vector<Case> cases{
        {"design, disk full", &LabelApp::save_design, "old.json", true},
        {"png, disk full", &LabelApp::save_png, "old.png", true},
        {"design, no such directory", &LabelApp::save_design, "missing/old.json", false},
        {"png, directory is a file", &LabelApp::save_png, "plain/old.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        script_ = {};
        // Starts from an empty directory, because the last check lists its contents and files of
        // an earlier case would upset it.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write_file(dir_ / "plain", "a file, not a directory");
        LabelApp& app = start();
        // Written before the limit applies.
        if (c.disk_full) write_file(dir_ / c.target, "old content");
        const Design before = app.design();
        script_.file_answers.push_back(path(c.target));
        {
            // The optional lets one block serve both kinds of case, and the scope lifts the limit
            // right after the command. The limit covers the whole process, so output of the checks
            // below would be cut short too if it went to a file.
            std::optional<FileSizeLimit> limit;
            // 16 bytes are too few for either format: the PNG signature and header chunk alone
            // take more, and so does a design's JSON. The guard cannot be copied, so emplace
            // builds it in place.
            if (c.disk_full) limit.emplace(16);
            (app.*c.command)();
        }

        ASSERT_EQ(errors().size(), 1u);
        EXPECT_EQ(errors()[0].title, "Cannot save");
        // The message has to name the file the user chose, not some other file used on the way.
        EXPECT_TRUE(errors()[0].text.contains(path(c.target))) << errors()[0].text.toStdString();
        EXPECT_EQ(app.status().get(), "Ready");
        EXPECT_EQ(app.design(), before);
        if (c.disk_full) {
            EXPECT_EQ(read_file(dir_ / c.target), "old content");
            // Nothing left behind beside it but the old file and the stand-in for a directory.
            std::vector<std::string> names;
            // A directory is listed in no set order, so the names are sorted before comparing;
            // "old.json" and "old.png" both come before "plain". A leftover temporary file would
            // appear as a third name.
            for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{c.target, "plain"}));
        }
    }
}

}  // namespace
}  // namespace tagforge::testing
