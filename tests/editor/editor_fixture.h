#pragma once
// Shared set-up of the editor tests: one QApplication for the test binary (offscreen), fonts
// located once, and a fixture that gives every test its own home directory.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include "canvas.h"
#include "canvas_view.h"
#include "dialogs.h"
#include "emoji_picker.h"
#include "label_app.h"
#include "printer_panel.h"
#include "properties_panel.h"
#include "size_box.h"
#include "update_bar.h"

namespace tagforge::testing {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string settings_file() const { return settings_path(); }
    void write_settings(const std::string& text);
    std::string read_settings() const;
    // A new main window reading the settings file of this test's home directory.
    LabelApp& start();
    // A new main window holding a custom label of `width_mm` × `length_mm` with no items.
    LabelApp& start_empty(int width_mm = 12, int length_mm = 40);
    // Runs a pending render now, as the render timer would.
    void flush_render();

    QTemporaryDir home_;
    std::unique_ptr<LabelApp> app_;
    QByteArray saved_home_;

private:
    // No test ever waits on a real modal dialog: questions a test does not answer itself are
    // answered "no" or cancelled. A test's own ScriptedDialogs, made after this, comes first.
    ScriptedDialogs unanswered_;
    DialogsOverride unanswered_override_{unanswered_};
    QByteArray saved_cache_home_;
};

// A whole file's bytes (empty when it cannot be read), and a file written with `text`.
std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& text);

// The text of the first item of a new window's default design.
inline const std::string HELLO = "Hello \xF0\x9F\x91\x8B";

// Sends one mouse event of the left button to the canvas at `position` (canvas pixels), as the
// pointer would: the button is held from the press until the release.
void mouse(LabelCanvas* canvas, QEvent::Type type, QPointF position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Saves a picture of `widget` (its window shown first) as `name` in the directory named by
// TAGFORGE_SHOTS_DIR, for people to look at; does nothing when the variable is unset.
void save_shot(QWidget& widget, const char* name);

}  // namespace tagforge::testing
