// The command line of `tagforge`: its parsing, and a design named there opening as Open… would.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QIcon>
#include <QTest>
#include <QWidget>

#include "dialogs.h"
#include "editor/editor_fixture.h"
#include "models.h"
#include "start_up.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;
using Action = StartRequest::Action;

TEST(StartArguments, ReadAsTheProgramTakesThem) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string design_file;
    };
    const std::vector<Case> cases{
        {{}, Action::Run, ""},
        {{"shelf.json"}, Action::Run, "shelf.json"},
        {{"--version"}, Action::Version, ""},
        {{"-h"}, Action::Help, ""},
        {{"shelf.json", "--help"}, Action::Help, ""},   // help wins wherever it stands
        {{"--bogus", "--version"}, Action::Version, ""},
        {{"--", "--help"}, Action::Run, "--help"},      // after "--" a name is a name
        {{"--", "-x.json"}, Action::Run, "-x.json"},
        {{"-"}, Action::Run, "-"},
        {{"--bogus"}, Action::Misuse, ""},
        {{"-x"}, Action::Misuse, ""},
        {{"a.json", "b.json"}, Action::Misuse, ""},
        {{""}, Action::Misuse, ""},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The brackets tell a lone empty argument, shown as "[]", from no arguments at all, shown
        // as an empty trace.
        for (const auto& arg : c.args) shown += "[" + arg + "]";
        SCOPED_TRACE(shown);
        const StartRequest request = parse_start_arguments(c.args);
        // Help and version outrank an unknown option beside them: "--bogus --version" yields
        // Version, while "--bogus" alone is Misuse. A single "-" passes as a name, but an empty
        // argument does not.
        EXPECT_EQ(request.action, c.action);
        // Only a Run request carries a name, so "shelf.json --help" is expected to drop the one it
        // was given.
        EXPECT_EQ(request.design_file, c.design_file);
        EXPECT_EQ(request.problem.empty(), c.action != Action::Misuse);
    }
}

class DesignOnCommandLine : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        dir_ = fs::path(home_.path().toStdString());
    }
    // The unnamed stream closes at the end of its statement, so the text is on disk before the
    // path is returned. Binary mode keeps the bytes as given.
    QString write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return QString::fromStdString((dir_ / name).string());
    }

    fs::path dir_;
    // Members are built in the order declared and destroyed in reverse, so script_ exists before
    // override_ takes it and outlives it.
    ScriptedDialogs script_;
    DialogsOverride override_{script_};
};

TEST_F(DesignOnCommandLine, OpensTheFileWithoutAskingAndLeavesOpenToTheDialog) {
    LabelApp& app = start();
    Design design;
    design.preset = "Custom";
    design.width_mm = 15;
    design.length_mm = 30;
    design.items.emplace_back("text", "Jam", 40, 30);
    design.items.emplace_back("emoji", "\u2b50", 100, 60);
    const QString path = write("shelf.json", json_text(design.to_dict()));

    open_design_at_start(app, path);

    EXPECT_EQ(app.design(), design);
    // With two items, index 1 is the emoji, the last in the list.
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(1));
    EXPECT_EQ(app.size_box().width_mm().get(), 15);
    EXPECT_EQ(app.size_box().length_mm().get(), 30);
    EXPECT_TRUE(script_.file_requests.empty()) << "no file dialog was shown";
    EXPECT_TRUE(script_.shown.empty());

    // The path answered one dialog only: Open… afterwards asks the user again.
    app.open_design();
    // The count goes from 0 to 1 here, which shows that the path given at the start was not kept
    // as a standing answer.
    EXPECT_EQ(script_.file_requests.size(), 1u);
    EXPECT_EQ(app.design(), design);
}

TEST_F(DesignOnCommandLine, AnUnreadableFileIsReportedAsOpenReportsItAndChangesNothing) {
    struct Case {
        const char* name;
        bool exists;
        std::string text;
    };
    // The rows fail at different stages: no file to read, text that does not parse, and valid JSON
    // whose "items" is a number.
    for (const Case& c : std::vector<Case>{{"missing", false, ""},
                                           {"not JSON", true, "{ nope"},
                                           {"refused value", true, R"({"items": 7})"}}) {
        SCOPED_TRACE(c.name);
        // Clears the messages of the previous round, since each round expects exactly one.
        // Assigning in place keeps the object that override_ was given.
        script_ = {};
        // Each round replaces the app, so a reference from the round before must not be used
        // again.
        LabelApp& app = start();
        // A copy, not a reference, so that it still holds the old design after the failed opening.
        const Design before = app.design();
        const auto selected_before = app.document().primary_index();
        const QString path = c.exists ? write("bad.json", c.text)
                                      : QString::fromStdString((dir_ / "missing.json").string());

        open_design_at_start(app, path);

        // Has to be an ASSERT: the lines below index the first message, which would be out of
        // range if none was shown.
        ASSERT_EQ(script_.shown.size(), 1u);
        EXPECT_EQ(script_.shown[0].kind, ScriptedDialogs::Kind::Error);
        EXPECT_EQ(script_.shown[0].title, "Cannot open");
        EXPECT_FALSE(script_.shown[0].text.isEmpty());
        EXPECT_EQ(app.design(), before);
        EXPECT_EQ(app.document().primary_index(), selected_before);
    }
}

TEST(AppIcon, EveryRenditionIsCompiledIn) {
    const QIcon icon = app_icon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // QIcon scales a larger pixmap down on request, so the pixmap check below could pass with
        // only the 256 rendition present. The list of available sizes shows that this one really
        // exists.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size));
    }
}

// The window system gets the icon after the window's first frame, every size of it.
TEST(AppIcon, GivenOnceTheWindowIsUp) {
    // The application icon is shared by the whole process, so one left by an earlier test would
    // spoil the null check below.
    QApplication::setWindowIcon(QIcon());
    QWidget window;
    window.resize(200, 100);
    window.show();
    show_app_icon_after_first_frame(window);
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "not before the first frame";
    // Runs the event loop while it waits, which lets the window paint its first frame; it gives up
    // after 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::windowIcon().isNull(), 10000);
    // Eight is the number of sizes listed in the test above; a rendition added or removed changes
    // both.
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 8);
    EXPECT_EQ(window.windowIcon().pixmap(48).size(), QSize(48, 48));
    QApplication::setWindowIcon(QIcon());
}

// The shell completion offers every printer model the library knows.
TEST(BashCompletion, OffersEveryModel) {
    std::ifstream in(TAGFORGE_COMPLETION_FILE);
    ASSERT_TRUE(in) << TAGFORGE_COMPLETION_FILE;
    std::ostringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    const auto start = script.find("models=\"");
    ASSERT_NE(start, std::string::npos);
    // The marker models=" is 8 characters long, so the names start at start + 8 and run to the
    // next quote. For models="A B" at position 0, that quote is at 11 and the length is 11 - 0 - 8
    // = 3, giving A B.
    std::istringstream listed(script.substr(start + 8, script.find('"', start + 8) - start - 8));
    std::vector<std::string> offered;
    for (std::string name; listed >> name;) offered.push_back(name);
    std::vector<std::string> known;
    for (const auto& model : tapelink::MODELS) known.push_back(model.name);
    // Comparing vectors makes order and repeats count too: the script must list the models in the
    // order of MODELS, each as often as it stands there.
    EXPECT_EQ(offered, known);
}

}  // namespace
}  // namespace tagforge::testing
