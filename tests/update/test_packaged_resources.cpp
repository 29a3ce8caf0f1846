/*
 * Checks how files embedded in the program are unpacked into a directory, and where that directory
 * lies. unpack_files is tried with small in-memory files, resource_cache_dir under different
 * values of XDG_CACHE_HOME, and prepare_packaged_resources in whichever kind of build the tests
 * are compiled for.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "build_settings.h"
#include "errors.h"
#include "packaged_resources.h"
#include "temp_dir.h"

namespace tagforge {
namespace {

using namespace tagforge::testing;
namespace fs = std::filesystem;

// The span points into the text without copying it, so the text must outlive it; the string
// literals used here do.
std::span<const unsigned char> bytes_of(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

TEST(PackagedResources, UnpacksOnceAndRepairsWrongSizes) {
    TempDir temp;
    // None of these nested directories exists yet, so unpacking has to make them.
    const std::string fonts = temp.file("0.2.1/assets/fonts");
    const std::vector<EmbeddedFile> files = {{"A.ttf", bytes_of("font a")}, {"LICENSE.txt", bytes_of("licence")},
                                             {"Empty.txt", bytes_of("")}};

    unpack_files(files, fonts);
    EXPECT_EQ(read_file(fs::path(fonts) / "A.ttf"), "font a");
    EXPECT_EQ(read_file(fs::path(fonts) / "LICENSE.txt"), "licence");
    EXPECT_TRUE(fs::exists(fs::path(fonts) / "Empty.txt"));

    // Same size: kept as it is (the second run does not rewrite). Wrong size: written again.
    write_file(fs::path(fonts) / "A.ttf", "font b");
    // 3 bytes instead of 7, so this file is repaired, while "font b" has the 6 bytes of "font a"
    // and stays.
    write_file(fs::path(fonts) / "LICENSE.txt", "cut");
    unpack_files(files, fonts);
    EXPECT_EQ(read_file(fs::path(fonts) / "A.ttf"), "font b");
    EXPECT_EQ(read_file(fs::path(fonts) / "LICENSE.txt"), "licence");
    // Exactly the three files: no temporary file is left over from writing.
    EXPECT_EQ(std::distance(fs::directory_iterator(fonts), fs::directory_iterator()), 3);
}

TEST(PackagedResources, UnpackingWhereNoDirectoryCanBeMadeFails) {
    TempDir temp;
    write_file(temp.path() / "file", "");
    // "file" is a plain file, so no directory can be made below it.
    EXPECT_THROW(unpack_files({{"A.ttf", bytes_of("a")}}, temp.file("file/fonts")), IOError);
}

// Sets XDG_CACHE_HOME for one test and puts the old value back.
class CacheHomeOverride {
public:
    explicit CacheHomeOverride(const std::string& value) {
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("XDG_CACHE_HOME")) saved_ = old;
        ::setenv("XDG_CACHE_HOME", value.c_str(), 1);
    }
    ~CacheHomeOverride() {
        if (saved_) {
            ::setenv("XDG_CACHE_HOME", saved_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CACHE_HOME");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST(PackagedResources, CacheDirectoryIsPerVersion) {
    {
        CacheHomeOverride cache("/var/cache-test");
        EXPECT_EQ(resource_cache_dir(), "/var/cache-test/tagforge/0.2.1");
    }
    // A relative value is ignored, as the XDG rules require, and the path falls back to .cache.
    CacheHomeOverride relative("relative/ignored");
    EXPECT_TRUE(resource_cache_dir().ends_with("/.cache/tagforge/0.2.1")) << resource_cache_dir();
}

TEST(PackagedResources, OnlyThePackagedBuildHasABaseDirectory) {
    TempDir temp;
    // Declared after temp, so the old value is back before the directory is removed.
    CacheHomeOverride cache(temp.path().string());
    const auto base = prepare_packaged_resources();
    // An ordinary build embeds no files, so there is nothing to unpack.
    if (!FROZEN) {
        EXPECT_FALSE(base);
        EXPECT_TRUE(embedded_asset_files().empty());
        return;
    }
    ASSERT_TRUE(base);
    EXPECT_EQ(*base, temp.file("tagforge/0.2.1"));
    for (const auto name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "NotoColorEmoji.ttf", "LICENSE-DejaVu.txt"}) {
        const fs::path unpacked = fs::path(*base) / "assets/fonts" / name;
        // The unpacked files must match the fonts in the source directory byte for byte.
        EXPECT_EQ(read_file(unpacked), read_file(fs::path(TAGFORGE_TEST_FONT_DIR) / name)) << name;
    }
}

}  // namespace
}  // namespace tagforge
