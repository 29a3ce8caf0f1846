/*
 * Checks that a font file is found by name in the asset directory first and then in a list of
 * system directories, and that the three found paths are published together in the globals
 * TEXT_FONTS and EMOJI_FONT. Most tests run on a fixture that builds a scratch tree, points the
 * resource base into it and afterwards puts back the base and both globals, because these are
 * shared by the whole process. The tests drop dummy files into that tree and compare the returned
 * path or the error text. The last test works without the fixture, on the real resource base and
 * the fonts that ship with the build.
 */
#include "errors.h"
#include "fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tagforge {
namespace {

namespace fs = std::filesystem;

const std::string BOLD = "DejaVuSans-Bold.ttf";
const std::string REGULAR = "DejaVuSans.ttf";
const std::string EMOJI = "NotoColorEmoji.ttf";

// A scratch tree: `app` is the resource base directory (its assets/fonts is created only when
// a font is put there), `sys1`..`sys3` stand in for system font directories.
class FontLookup : public testing::Test {
protected:
    void SetUp() override {
        // The old base has to be read before it is replaced below; TearDown has no other way to
        // get it back.
        original_base_ = resource_base_dir();
        root_ = fs::path(testing::TempDir()) /
                ("tagforge_fonts_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed may have left its tree behind, and a stale font in it would change
        // which directory wins.
        fs::remove_all(root_);
        fs::create_directories(root_ / "app");
        for (const char* dir : {"sys1", "sys2", "sys3"}) fs::create_directories(root_ / dir);
        set_resource_base_dir((root_ / "app").string());
        saved_text_fonts_ = TEXT_FONTS;
        saved_emoji_font_ = EMOJI_FONT;
    }
    void TearDown() override {
        set_resource_base_dir(original_base_);
        TEXT_FONTS = saved_text_fonts_;
        EMOJI_FONT = saved_emoji_font_;
        fs::remove_all(root_);
    }

    std::string dir(const std::string& relative) const { return (root_ / relative).string(); }
    std::string assets() const { return dir("app/assets/fonts"); }
    std::vector<std::string> system_dirs() const { return {dir("sys1"), dir("sys2"), dir("sys3")}; }

    // Creates the directory too, so a test can name one that SetUp left out, such as assets(). The
    // content is no real font, which is enough because the lookup opens nothing as a font. The
    // temporary stream closes at the end of its statement, so the file is complete when the path
    // is returned.
    std::string put(const std::string& directory, const std::string& name) const {
        fs::create_directories(directory);
        const std::string path = directory + "/" + name;
        std::ofstream(path) << "font";
        return path;
    }

    static std::string not_found(const std::string& name) {
        return "Font " + name + " not found (looked in assets/fonts and system dirs)";
    }

    // The message of the FileNotFoundError `action` throws, or "" when it does not throw.
    template <typename Action>
    static std::string missing_message(Action action) {
        // Only FileNotFoundError is turned into text; an exception of another type leaves the
        // helper and fails the test.
        try {
            action();
        } catch (const FileNotFoundError& error) {
            return error.what();
        }
        return {};
    }

    std::string original_base_;
    fs::path root_;
    std::map<std::string, std::string> saved_text_fonts_;
    std::string saved_emoji_font_;
};

// Pins the order as well as the entries, since an earlier directory wins when several hold the
// font.
TEST_F(FontLookup, SystemDirectoriesAreTheFixedList) {
    EXPECT_EQ(SYSTEM_FONT_DIRS, (std::vector<std::string>{"/usr/share/fonts/TTF", "/usr/share/fonts/truetype/dejavu",
                                                    "/usr/share/fonts/noto", "/usr/share/fonts/truetype/noto",
                                                    "C:/Windows/Fonts", "/Library/Fonts"}));
}

TEST_F(FontLookup, AssetDirectoryIsBelowTheResourceBase) {
    EXPECT_EQ(_asset_dir(), dir("app") + "/assets/fonts");
}

TEST_F(FontLookup, AssetsComeBeforeSystemDirectories) {
    put(dir("sys1"), REGULAR);
    const std::string shipped = put(assets(), REGULAR);
    EXPECT_EQ(_find_font(REGULAR, system_dirs()), shipped);
}

TEST_F(FontLookup, SystemDirectoriesAreSearchedInOrder) {
    // The later directory gets its file first, so the result cannot come from the order of
    // creation; sys1 stays empty and has to be passed over.
    put(dir("sys3"), REGULAR);
    const std::string expected = put(dir("sys2"), REGULAR);
    EXPECT_EQ(_find_font(REGULAR, system_dirs()), expected);
}

TEST_F(FontLookup, OnlyRegularFilesCountAndLinksAreFollowed) {
    fs::create_directories(dir("sys1") + "/" + REGULAR);  // a directory with the font's name
    fs::create_symlink(dir("nowhere.ttf"), dir("sys2") + "/" + REGULAR);  // a dangling link
    // The target lies outside the three searched directories, so only the link in sys3 can lead to
    // it. The path returned is that of the link, not of the target.
    const std::string target = put(dir("elsewhere"), "real.ttf");
    fs::create_symlink(target, dir("sys3") + "/" + REGULAR);
    EXPECT_EQ(_find_font(REGULAR, system_dirs()), dir("sys3") + "/" + REGULAR);
}

TEST_F(FontLookup, SubdirectoriesAreNotSearched) {
    put(dir("sys1") + "/dejavu", REGULAR);
    put(assets() + "/more", REGULAR);
    EXPECT_EQ(missing_message([&] { _find_font(REGULAR, system_dirs()); }), not_found(REGULAR));
}

TEST_F(FontLookup, LocateFontsFillsTheThreeRoles) {
    // Each font lies in a different place, so one call has to search the full list anew for each
    // role.
    const std::string bold = put(assets(), BOLD);
    const std::string regular = put(dir("sys2"), REGULAR);
    const std::string emoji = put(dir("sys3"), EMOJI);
    locate_fonts(system_dirs());
    EXPECT_EQ(TEXT_FONTS, (std::map<std::string, std::string>{{"bold", bold}, {"regular", regular}}));
    EXPECT_EQ(EMOJI_FONT, emoji);
}

TEST_F(FontLookup, LocateFontsStopsAtTheFirstMissingFont) {
    const std::map<std::string, std::string> before{{"bold", "b"}, {"regular", "r"}};
    // Marker values that no lookup could produce; finding them unchanged at the end proves that
    // nothing was assigned.
    TEXT_FONTS = before;
    EMOJI_FONT = "e";

    // Bold is looked for first, so it is the one named even though all three are missing.
    EXPECT_EQ(missing_message([&] { locate_fonts(system_dirs()); }), not_found(BOLD));
    // Each step supplies the font that the last message named, so the next failure moves on by
    // one: bold, then regular, then emoji.
    put(dir("sys1"), BOLD);
    EXPECT_EQ(missing_message([&] { locate_fonts(system_dirs()); }), not_found(REGULAR));
    put(dir("sys1"), REGULAR);
    EXPECT_EQ(missing_message([&] { locate_fonts(system_dirs()); }), not_found(EMOJI));

    // A failed lookup publishes nothing.
    EXPECT_EQ(TEXT_FONTS, before);
    // In the third attempt both text fonts had been found and only the emoji font was missing, so
    // the paths must be gathered first and assigned after the last lookup.
    EXPECT_EQ(EMOJI_FONT, "e");
}

// The development build copies the fonts beside the executables; the default resource base
// must find them there.
TEST(ShippedFonts, AreFoundBesideTheExecutable) {
    const std::string saved_emoji = EMOJI_FONT;
    const auto saved_text = TEXT_FONTS;
    // With no system directories a DejaVu or Noto font installed on the machine cannot hide a
    // missing copy beside the executable.
    locate_fonts({});
    EXPECT_EQ(TEXT_FONTS.at("bold"), _asset_dir() + "/" + BOLD);
    EXPECT_EQ(TEXT_FONTS.at("regular"), _asset_dir() + "/" + REGULAR);
    EXPECT_EQ(EMOJI_FONT, _asset_dir() + "/" + EMOJI);
    TEXT_FONTS = saved_text;
    EMOJI_FONT = saved_emoji;
}

}  // namespace
}  // namespace tagforge
