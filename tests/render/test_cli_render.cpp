/*
 * Runs the command-line renderer through the shared fixture and checks the exit status, the two
 * output streams and the PNG it leaves behind. Status 0 goes with a written image, 1 with a design
 * that was read but could not be drawn or saved, and 2 with bad arguments or a design that could
 * not be read. The PNG is not decoded: png_header picks the size and pixel format out of the first
 * bytes, which is enough to tell the 1-bit label from the grey one.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fonts.h"
#include "support/cli_run.h"

namespace tagforge {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::read_file;

using CliRenderTest = testing::CliRenderFixture;

// The defaults stand for "not a PNG". Zero sizes and colour type -1 occur in no valid file, so a
// failed read cannot pass the checks.
struct PngHeader {
    unsigned width = 0, height = 0;
    int bit_depth = 0, colour_type = -1;
};

PngHeader png_header(const fs::path& path) {
    const std::string data = read_file(path);
    // The fields read below end at byte 25, so 26 bytes are the least needed: 8 of signature, 8 of
    // chunk length and type, then width, height, bit depth and colour type.
    if (data.size() < 26 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
    const auto be32 = [&](std::size_t at) {
        unsigned value = 0;
        // Big-endian, so earlier bytes move up: 00 00 01 40 becomes 320. The cast stops bytes of
        // 0x80 and above from being sign-extended into the higher bits.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
        return value;
    };
    return {be32(16), be32(20), static_cast<unsigned char>(data[24]), static_cast<unsigned char>(data[25])};
}

const std::string HELLO_DESIGN =
    R"({"width_mm": 12, "length_mm": 40, "preset": "12 x 40 mm", "items": [)"
    R"({"kind": "text", "text": "Hello \ud83d\udc4b", "x": 160, "y": 48},)"
    R"({"kind": "emoji", "text": "\ud83d\ude00", "x": 20, "y": 20, "size": 20}]})";

TEST_F(CliRenderTest, WritesTheOneBitLabelAndPrintsBoxes) {
    const fs::path design = file("hello.json", HELLO_DESIGN);
    const fs::path png = dir_ / "hello.png";
    const Outcome outcome = run({design.string(), png.string(), "--boxes"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const PngHeader header = png_header(png);
    // 40 mm at 8 dots per mm; the height is 12 * 8 = 96.
    EXPECT_EQ(header.width, 320u);
    EXPECT_EQ(header.height, 96u);
    EXPECT_EQ(header.bit_depth, 1);
    EXPECT_EQ(header.colour_type, 0);
    // Boxes are left, top, right, bottom in item order. The first is centred on the text's x and
    // y: (70 + 250) / 2 = 160 and (24 + 72) / 2 = 48.
    EXPECT_EQ(outcome.out, "[[70,24,250,72],[8,9,32,32]]\n");
}

TEST_F(CliRenderTest, GreyWritesTheEightBitImageAndAppliesThePreset) {
    // A fixed preset's size wins over the stored one.
    std::string design = HELLO_DESIGN;
    // Width 0 could not give a label, so the expected 30 * 8 = 240 by 15 * 8 = 120 dots can come
    // only from the preset. The 14 and 10 are the lengths of the replaced pieces.
    design.replace(design.find("\"width_mm\": 12"), 14, "\"width_mm\": 0");
    design.replace(design.find("12 x 40 mm"), 10, "15 x 30 mm");
    const fs::path png = dir_ / "grey.png";
    const Outcome outcome = run({file("preset.json", design).string(), png.string(), "--grey"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    const PngHeader header = png_header(png);
    EXPECT_EQ(header.width, 240u);
    EXPECT_EQ(header.height, 120u);
    EXPECT_EQ(header.bit_depth, 8);
}

// The three files fail at different stages: opening, JSON syntax and the design's own rules. They
// share one status and one message prefix, and no image may be left behind.
TEST_F(CliRenderTest, UnreadableDesignExitsTwo) {
    const std::vector<std::pair<std::string, fs::path>> cases = {
        {"missing file", dir_ / "absent.json"},
        {"not JSON", file("broken.json", "{\"items\": [")},
        {"refused by the reading rules", file("refused.json", R"({"items": [{"kind": "text"}]})")},
    };
    for (const auto& [name, path] : cases) {
        const Outcome outcome = run({path.string(), (dir_ / "x.png").string()});
        EXPECT_EQ(outcome.status, 2) << name;
        EXPECT_EQ(outcome.err.rfind("Cannot open: ", 0), 0u) << name << ": " << outcome.err;
        EXPECT_FALSE(fs::exists(dir_ / "x.png")) << name;
    }
}

TEST_F(CliRenderTest, RenderOrWriteFailureExitsOne) {
    // The file reads without complaint, so this is status 1 and not 2. One million mm would be
    // 8,000,000 dots long.
    const fs::path huge = file("huge.json", R"({"width_mm": 12, "length_mm": 1000000, "preset": "Custom"})");
    Outcome outcome = run({huge.string(), (dir_ / "huge.png").string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("too large to render"), std::string::npos) << outcome.err;

    const fs::path design = file("ok.json", HELLO_DESIGN);
    // The parent directories do not exist, and the command is expected not to create them.
    outcome = run({design.string(), (dir_ / "no" / "such" / "dir.png").string()});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_FALSE(outcome.err.empty());
}

// Too few paths, too many paths and an unknown option.
TEST_F(CliRenderTest, BadArgumentsShowUsage) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"only.json"}, {"a.json", "b.png", "c"}, {"a.json", "b.png", "--bogus"}}) {
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_NE(outcome.err.find("usage"), std::string::npos);
    }
}

}  // namespace
}  // namespace tagforge
