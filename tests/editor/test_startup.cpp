// Start-up, settings file, themes and closing of the main window.

#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "canvas.h"
#include "dialogs.h"
#include "editor_fixture.h"
#include "printer_panel.h"
#include "size_box.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

// Drives the main window through start-up, settings round trips, theme switches and closing. A
// test writes the settings file before start(), so that the window comes up with those values,
// checks it through its accessors, and reads the file again after close() to see what was saved.
// Renders and posted callbacks wait for later, so a test runs flush_render() or processEvents()
// before it looks at their results. The key list keeps the order of the object, which lets a test
// check the order in the saved file as well as the names.
std::vector<std::string> keys_of(const ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(EditorTest, FirstStartWithoutSettingsFileShowsDefaultsAndSavesOnClose) {
    LabelApp& app = start();

    EXPECT_EQ(app.windowTitle(), "Tagforge Designer");
    // expandedTo() takes the larger value in each direction, so 1200 x 660 holds only while the
    // layout asks for no more than that.
    EXPECT_EQ(app.size(), QSize(1200, 660).expandedTo(app.sizeHint()));
    EXPECT_LE(app.minimumSizeHint().width(), 1024);
    EXPECT_EQ(app.theme_mode(), "light");
    EXPECT_EQ(app.theme_btn()->text(), QString::fromUtf8("\u263e"));
    EXPECT_EQ(app.design().width_mm, 12);
    EXPECT_EQ(app.design().length_mm, 40);
    // A millimetre is 8 px, and the length runs along x: 40 * 8 = 320 wide, 12 * 8 = 96 high. At
    // zoom 2 the canvas is then 640 x 192.
    EXPECT_EQ(app.design().size_px(), std::make_pair(320, 96));
    EXPECT_EQ(app.canvas_view().zoom(), 2);
    EXPECT_EQ(app.canvas()->size(), QSize(640, 192));
    ASSERT_EQ(app.design().items.size(), 1u);
    const Item& item = app.design().items[0];
    EXPECT_EQ(item.kind, "text");
    EXPECT_EQ(item.text, "Hello \xF0\x9F\x91\x8B");
    // The first item sits in the middle of the label: 320 / 2 = 160 and 96 / 2 = 48.
    EXPECT_EQ(std::make_tuple(item.x, item.y, item.size), std::make_tuple(160, 48, 40));
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(0));
    EXPECT_EQ(app.status().get(), "Ready");
    EXPECT_EQ(app.status_label()->text(), "Ready");
    EXPECT_EQ(app.printer_panel().model().get(), "d101");
    EXPECT_EQ(app.printer_panel().conn().get(), "bluetooth");
    EXPECT_EQ(app.printer_panel().addr().get(), "");
    EXPECT_EQ(app.printer_panel().density().get(), 3);
    EXPECT_EQ(app.printer_panel().copies().get(), 1);
    EXPECT_EQ(app.version_btn()->text(), "v0.2.1");
    EXPECT_TRUE(app.canvas_view().render_pending()) << "the first render is scheduled";

    app.close();
    const std::string text = read_settings();
    const ordered_json saved = ordered_json::parse(text);
    // The order counts, not just the set of keys. There is no "design_file" here because this
    // design was never saved to a file of its own.
    EXPECT_EQ(keys_of(saved),
              (std::vector<std::string>{"model", "conn", "addr", "density", "theme", "skip_version", "design", "recent"}));
    EXPECT_EQ(saved["model"], "d101");
    EXPECT_EQ(saved["density"], 3);
    EXPECT_EQ(saved["theme"], "light");
    EXPECT_TRUE(saved["skip_version"].is_null());
    EXPECT_EQ(saved["design"]["items"][0]["text"], "Hello \xF0\x9F\x91\x8B");
    // The text form: two-space indent, escaped emoji as a surrogate pair, no final newline.
    EXPECT_EQ(text.rfind("{\n  \"model\": \"d101\",\n", 0), 0u);
    // The doubled backslashes search for the escape as it is written in the file. U+1F44B less
    // 0x10000 is 0xF44B; its upper bits, 0x3D, give d83d and its lower ten, 0x4B, give dc4b.
    EXPECT_NE(text.find("Hello \\ud83d\\udc4b"), std::string::npos);
    EXPECT_EQ(text.back(), '}');
}

// The old "text" value replaces only the wording of the default item; position and size stay at
// their defaults. Closing moves the text into the design's items, so the next start no longer
// needs the old key.
TEST_F(EditorTest, LegacyTextKeyBecomesTheOnlyItemAndIsNotWrittenBack) {
    write_settings(R"({"text": "Hi there"})");
    LabelApp& app = start();
    ASSERT_EQ(app.design().items.size(), 1u);
    EXPECT_EQ(app.design().items[0].text, "Hi there");
    EXPECT_EQ(std::make_tuple(app.design().items[0].x, app.design().items[0].y, app.design().items[0].size),
              std::make_tuple(160, 48, 40));

    app.close();
    const ordered_json saved = ordered_json::parse(read_settings());
    EXPECT_FALSE(saved.contains("text"));
    ASSERT_EQ(saved["design"]["items"].size(), 1u);
    EXPECT_EQ(saved["design"]["items"][0]["text"], "Hi there");
}

TEST_F(EditorTest, LegacyTextIsIgnoredWhenTheStoredDesignHasItems) {
    write_settings(R"({"text": "old", "design": {"width_mm": 12, "length_mm": 40, "preset": "12 x 40 mm",
        "items": [{"kind": "text", "text": "kept", "x": 10, "y": 20, "size": 30, "angle": 0, "bold": false,
                   "align": "left"}]}})");
    LabelApp& app = start();
    ASSERT_EQ(app.design().items.size(), 1u);
    EXPECT_EQ(app.design().items[0].text, "kept");
    // The stored item is selected at start, so the property fields show its values: 30 here, where
    // the default item would give 40.
    EXPECT_EQ(app.properties().p_size().get(), 30);
    EXPECT_FALSE(app.properties().p_bold().get());
    EXPECT_EQ(app.properties().p_align().get(), "left");
}

TEST_F(EditorTest, StoredPresetDecidesTheLabelSize) {
    struct Case {
        const char* preset;
        int width, length;
        bool spins_enabled;
    };
    // The stored size, 15 x 50, differs from the named preset on purpose, to show which one wins.
    // "12 x 30 mm" overrides it and locks the spin boxes, while "Custom" keeps 15 x 50 and leaves
    // them free. A name that is no known preset acts like "Custom".
    for (const Case& c : std::vector<Case>{{"12 x 30 mm", 12, 30, false}, {"Custom", 15, 50, true}, {"Odd size", 15, 50, true}}) {
        SCOPED_TRACE(c.preset);
        // The raw string stops just after the opening quote of the preset's value; the last piece
        // closes that quote and both objects.
        write_settings(std::string(R"({"design": {"width_mm": 15, "length_mm": 50, "items": [], "preset": ")") +
                       c.preset + "\"}}");
        LabelApp& app = start();
        EXPECT_EQ(app.design().width_mm, c.width);
        EXPECT_EQ(app.design().length_mm, c.length);
        EXPECT_EQ(app.size_box().width_mm().text(), QString::number(c.width));
        EXPECT_EQ(app.size_box().length_mm().text(), QString::number(c.length));
        EXPECT_EQ(app.size_box().width_spin()->isEnabled(), c.spins_enabled);
        EXPECT_EQ(app.size_box().length_spin()->isEnabled(), c.spins_enabled);
        // An unknown name is kept as it was and not rewritten to "Custom".
        EXPECT_EQ(app.design().preset, c.preset);
    }
}

TEST_F(EditorTest, DarkThemeColoursTheCanvasAndTheFrame) {
    write_settings(R"({"theme": "dark"})");
    LabelApp& app = start();
    // start() only schedules the first render, so it has to run before the canvas colours are
    // read. The toggle further down needs no such call.
    flush_render();
    // The button shows the theme a click leads to: a sun while dark, a moon while light.
    EXPECT_EQ(app.theme_btn()->text(), QString::fromUtf8("\u2600"));
    EXPECT_EQ(app.holder()->background(), dark_theme().dark);
    EXPECT_EQ(app.canvas()->background(), dark_theme().dark);
    EXPECT_EQ(app.canvas()->frame_color(), dark_theme().info);
    EXPECT_EQ(app.properties().prop_text()->palette().color(QPalette::Base), dark_theme().input_background);

    app.toggle_theme();
    EXPECT_EQ(app.theme_mode(), "light");
    EXPECT_EQ(app.theme_btn()->text(), QString::fromUtf8("\u263e"));
    EXPECT_EQ(app.holder()->background(), light_theme().light);
    EXPECT_EQ(app.canvas()->frame_color(), light_theme().info) << "toggling re-renders at once";
    EXPECT_EQ(app.properties().prop_text()->palette().color(QPalette::Text), light_theme().input_foreground);
}

TEST_F(EditorTest, EveryThemeSwitchGivesTheItemTextBoxTheInputColours) {
    for (const char* first : {"light", "dark"}) {
        SCOPED_TRACE(first);
        write_settings(std::string(R"({"theme": ")") + first + "\"}");
        LabelApp& app = start();
        app.show();
        QCoreApplication::processEvents();
        QPlainTextEdit* box = app.properties().prop_text();
        // The check comes before the toggle, so the first pass sees the colours given at start.
        // Starting light, the passes see light, dark, light; starting dark, they see dark, light,
        // dark. Both directions of the switch are covered from both starts.
        for (int switches = 0; switches < 3; ++switches) {
            SCOPED_TRACE(app.theme_mode());
            const ThemeColors& colors = theme_for_mode(app.theme_mode());
            // The viewport paints the background, the box itself the text.
            for (const QWidget* part : {static_cast<QWidget*>(box), box->viewport()}) {
                EXPECT_EQ(part->palette().color(QPalette::Base), colors.input_background);
                EXPECT_EQ(part->palette().color(QPalette::Text), colors.input_foreground);
                EXPECT_EQ(part->palette().color(QPalette::Highlight), colors.primary);
            }
            // The palette alone does not prove what is painted, so the viewport is drawn into an
            // image. The short text begins at the top left, which leaves the pixel near the bottom
            // right corner showing plain background.
            const QImage drawn = box->viewport()->grab().toImage();
            EXPECT_EQ(drawn.pixelColor(drawn.width() - 3, drawn.height() - 3), colors.input_background);
            app.toggle_theme();
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(EditorTest, ThePanesAreMeasuredInTheInterfaceFont) {
    // As at the program's start, the application's font is still the platform's when the
    // window is made.
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    LabelApp& app = start();
    // Neither the family nor the 9 points set above may reach the panes once start() has run.
    EXPECT_EQ(app.size_box().font().family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(app.printer_panel().font().pointSize(), 10);
    app.show();
    QCoreApplication::processEvents();
    // The side column was sized for its panes as they are shown.
    QScrollArea* side = app.left_scroll();
    // The scroll bar takes its width from the same column, so it is added to what the panes ask
    // for. A column measured in another font could come out too narrow and cut them off.
    EXPECT_GE(side->width(), side->widget()->sizeHint().width() + side->verticalScrollBar()->sizeHint().width());
}

TEST_F(EditorTest, UnknownThemeValueShowsLightAndIsKeptUntilToggled) {
    write_settings(R"({"theme": "solarized"})");
    LabelApp& app = start();
    EXPECT_EQ(app.theme_btn()->text(), QString::fromUtf8("\u263e"));
    EXPECT_EQ(app.holder()->background(), light_theme().light);

    app.close();  // saves the settings
    // The value is only shown as light; the stored word itself goes back to the file unchanged.
    EXPECT_EQ(ordered_json::parse(read_settings())["theme"], "solarized");

    // The window object outlives close() and can still be used. A toggle turns "light" into "dark"
    // and this unknown value into "light", so the first one changes the mode's name but not the
    // look, and the second one brings the dark theme.
    app.toggle_theme();
    EXPECT_EQ(app.theme_mode(), "light");
    EXPECT_EQ(app.theme_btn()->text(), QString::fromUtf8("\u263e"));
    app.toggle_theme();
    EXPECT_EQ(app.theme_mode(), "dark");
    EXPECT_EQ(app.theme_btn()->text(), QString::fromUtf8("\u2600"));
}

TEST_F(EditorTest, FaultyDensityAtCloseKeepsThePreviousFile) {
    // The text has only two keys and is laid out on one line, so a save would change it. Finding
    // it equal afterwards shows that nothing was written.
    const std::string before = R"({"density": 4, "model": "b21"})";
    write_settings(before);
    LabelApp& app = start();
    EXPECT_EQ(app.printer_panel().density().get(), 4);
    // "4x" is not a number, which stops the save but must not keep the window open.
    app.printer_panel().density().set_text("4x");
    app.close();
    EXPECT_FALSE(app.isVisible());
    EXPECT_EQ(read_settings(), before);
}

TEST_F(EditorTest, UnreadableSettingsGiveDefaults) {
    // An empty file and broken JSON fail to parse; the last three are valid JSON but not an
    // object. All five must end in the same defaults.
    for (const char* text : {"", "{not json", "[1, 2, 3]", "\"text\"", "null"}) {
        SCOPED_TRACE(text);
        write_settings(text);
        LabelApp& app = start();
        EXPECT_EQ(app.printer_panel().model().get(), "d101");
        EXPECT_EQ(app.printer_panel().density().get(), 3);
        EXPECT_EQ(app.theme_mode(), "light");
        ASSERT_EQ(app.design().items.size(), 1u);
        EXPECT_EQ(app.design().items[0].text, "Hello \xF0\x9F\x91\x8B");
    }
}

TEST_F(EditorTest, ValuesOfUnexpectedKindsLeaveTheProgramUsable) {
    // Each known key holds a value of the wrong kind and falls back to its default, except "text":
    // the number 42 is turned into the string "42". It is used because a "design" that is a string
    // supplies no items.
    write_settings(R"({"model": 5, "conn": null, "addr": ["x"], "density": "high", "theme": 3,
                       "skip_version": 7, "design": "nope", "text": 42, "extra": true})");
    LabelApp& app = start();
    EXPECT_EQ(app.printer_panel().model().get(), "d101");
    EXPECT_EQ(app.printer_panel().conn().get(), "bluetooth");
    EXPECT_EQ(app.printer_panel().addr().get(), "");
    EXPECT_EQ(app.printer_panel().density().get(), 3);
    EXPECT_EQ(app.theme_mode(), "light");
    ASSERT_EQ(app.design().items.size(), 1u);
    EXPECT_EQ(app.design().items[0].text, "42");

    app.add_text("more");
    flush_render();
    EXPECT_EQ(app.status().get(), "Ready");
    // One box for the item "42" and one for the text just added.
    EXPECT_EQ(app.canvas_view().boxes().size(), 2u);

    // Closing asks about the unsaved edit: it is saved to a design file.
    ScriptedDialogs script;
    script.save_choices = {SaveChoice::Save};
    script.file_answers = {home_.filePath("kept.json")};
    // The override is made after the script it uses and so is destroyed before it.
    DialogsOverride answered(script);
    app.close();
    const ordered_json saved = ordered_json::parse(read_settings());
    // "design_file" comes last, and only because the design was saved to kept.json while closing.
    EXPECT_EQ(keys_of(saved), (std::vector<std::string>{"model", "conn", "addr", "density", "theme", "skip_version",
                                                        "design", "recent", "design_file"}));
    // The 7 is not a version string, so it is dropped and not written back.
    EXPECT_TRUE(saved["skip_version"].is_null());
    EXPECT_EQ(saved["design"]["items"].size(), 2u);
}

TEST_F(EditorTest, SkipVersionIsWrittenBackAndOtherKeysAreDropped) {
    write_settings(R"({"skip_version": "0.3.0", "window": [1, 2], "addr": "AA:BB:CC:DD:EE:FF"})");
    LabelApp& app = start();
    // The file is written anew from the keys the program knows, not merged with the old one, so
    // "window" disappears.
    app.close();
    const ordered_json saved = ordered_json::parse(read_settings());
    EXPECT_EQ(saved["skip_version"], "0.3.0");
    EXPECT_EQ(saved["addr"], "AA:BB:CC:DD:EE:FF");
    EXPECT_FALSE(saved.contains("window"));
}

TEST_F(EditorTest, ClosingWhenTheSettingsDirectoryCannotBeMadeIsSilent) {
    // ".config" is a plain file, so the settings directory cannot be created below it.
    std::ofstream(home_.filePath(".config").toStdString()) << "in the way";
    // The temporary stream above is closed at the end of its statement, so the file is in place
    // before the window starts.
    LabelApp& app = start();
    app.close();
    EXPECT_FALSE(app.isVisible());
    // A path below a plain file counts as not found, so exists() returns false and does not throw.
    EXPECT_FALSE(std::filesystem::exists(settings_file()));
}

TEST_F(EditorTest, PostedCallbacksRunOnTheUiThreadInOrderWhileTheWindowLives) {
    LabelApp& app = start();
    std::vector<int> order;
    std::thread worker([&app, &order] {
        for (int i = 0; i < 5; ++i) app.post([&order, i] { order.push_back(i); });
    });
    // Joining first means all five callbacks are queued before the check. They run later on this
    // thread, so the vector needs no lock.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the event loop does";
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));

    app.post([&order] { order.push_back(99); });
    // This destroys the window, so the reference `app` must not be used from here on. The callback
    // that would add 99 is still queued at this point.
    app_.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(order.size(), 5u) << "a callback for a destroyed window is dropped";
}

}  // namespace
}  // namespace tagforge::testing
