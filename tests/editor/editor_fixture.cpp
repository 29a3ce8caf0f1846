/*
 * Runs the editor tests on one shared QApplication without a display, and gives each test a home
 * directory of its own. A global environment creates the application and its translation once,
 * before the first test; the fixture then redirects the environment variables around every test
 * and destroys the app under test at the end. Settings have to be written before start() for the
 * new app to find them. The remaining helpers force a pending render, save pictures on request and
 * deliver mouse events directly.
 */
#include "editor_fixture.h"

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QMouseEvent>

#include "fonts.h"
#include "ui_language.h"

namespace tagforge::testing {
namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Qt picks its platform plugin while QApplication is constructed, so this has to come
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must live as long as it does;
        // hence the statics.
        static int argc = 1;
        static char name[] = "editor_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        // As the program starts with no language chosen: the system's, over English plural forms.
        language_ = std::make_unique<UiTranslation>("");
        locate_fonts();
    }
    void TearDown() override {
        // Reverse order of creation: the translation goes while the application still exists.
        language_.reset();
        app_.reset();
    }

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<UiTranslation> language_;
};

// The initialiser registers the environment before the tests run, and GoogleTest then owns and
// deletes it.
[[maybe_unused]] ::testing::Environment* const qt_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

void EditorTest::SetUp() {
    ASSERT_TRUE(home_.isValid());
    saved_home_ = qgetenv("HOME");
    qputenv("HOME", home_.path().toLocal8Bit());
    // Caches go below the test's home too, never to the caller's cache directory.
    saved_cache_home_ = qgetenv("XDG_CACHE_HOME");
    // With the variable unset, the XDG default of .cache below HOME applies.
    qunsetenv("XDG_CACHE_HOME");
}

void EditorTest::TearDown() {
    // The app goes first, so that whatever it does while closing still sees the test's home.
    app_.reset();
    qputenv("HOME", saved_home_);
    // A null value means the variable was not set before, and SetUp already left it unset.
    if (!saved_cache_home_.isNull()) qputenv("XDG_CACHE_HOME", saved_cache_home_);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void EditorTest::write_settings(const std::string& text) {
    const std::filesystem::path path = settings_file();
    std::filesystem::create_directories(path.parent_path());
    write_file(path, text);
}

std::string EditorTest::read_settings() const { return read_file(settings_file()); }

LabelApp& EditorTest::start() {
    app_ = std::make_unique<LabelApp>();
    return *app_;
}

LabelApp& EditorTest::start_empty(int width_mm, int length_mm) {
    write_settings(R"({"design": {"preset": "Custom", "width_mm": )" + std::to_string(width_mm) +
                   R"(, "length_mm": )" + std::to_string(length_mm) + "}}");
    LabelApp& app = start();
    // The settings name no items, so what is selected after the start is removed to leave the
    // label empty.
    app.delete_selected();
    return app;
}

void EditorTest::flush_render() {
    // Draws at once instead of waiting for the event loop, and does nothing when no render is due.
    if (app_->canvas_view().render_pending()) app_->render_canvas();
}

void save_shot(QWidget& widget, const char* name) {
    const char* dir = std::getenv("TAGFORGE_SHOTS_DIR");
    if (dir == nullptr || *dir == '\0') return;
    if (!widget.window()->isVisible()) widget.window()->show();
    // Layouts settle on the event loop: a label whose text just changed gets its width there.
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name));
}

void mouse(LabelCanvas* canvas, QEvent::Type type, QPointF position, Qt::KeyboardModifiers modifiers) {
    // Qt reports the buttons still down after the event, so a release names the left button but
    // holds none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, canvas->mapToGlobal(position), Qt::LeftButton, held, modifiers);
    // sendEvent returns after the canvas has handled the event, so an event on the stack is enough
    // and callers can check results right away.
    QCoreApplication::sendEvent(canvas, &event);
}

}  // namespace tagforge::testing
