/*
 * Checks that a design holding pictures and shapes survives the trip through its JSON text, and
 * that the command-line program draws it. One shared design is written, read back and compared as
 * data, as text and as a rendered image. Other tests fix the order and defaults of the options
 * that follow the common keys, and the errors for bad ones. The last test starts tagforge-cli as a
 * separate process, so that executable must already be built.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "errors.h"
#include "fonts.h"
#include "model.h"
#include "picture_fixtures.h"
#include "picture_item.h"
#include "shape_items.h"

namespace tagforge {
namespace {

// The order of the items matters, because the key test picks them by index: 0 is an image, 2 the
// line, 3 the ellipse and 4 the box. Options away from their defaults, such as threshold 100
// instead of 128, make a lost value show up.
Design pictures_and_shapes() {
    Design design;
    Item logo = Item::of_kind("image", testing::png_uri(testing::grey_ramp(20, 10)), 40, 48, 60, 90);
    logo.options["dither"] = "threshold";
    logo.options["threshold"] = 100;
    logo.options["invert"] = true;
    Item photo = Item::of_kind("image", testing::jpeg_uri(testing::photo_like(64, 48)), 120, 48, 80);
    Item line = Item::of_kind("line", "", 200, 80, 0);
    line.options["width"] = 100;
    Item ellipse = Item::of_kind("ellipse", "", 260, 40, 30);
    ellipse.options["fill"] = true;
    Item rounded = Item::of_kind("box", "", 200, 30, 40, 180);
    rounded.options["radius"] = 6;
    rounded.options["stroke"] = 3;
    // The list is built before it is assigned, so frame_item sees a design that has no items yet.
    design.items = {logo, photo, line, ellipse, rounded, frame_item(design),
                    Item("text", "Hi", 200, 40)};
    return design;
}

TEST(PictureDesignFile, PicturesAndShapesAreWrittenAndReadBackEqual) {
    locate_fonts();  // for the text item
    const Design design = pictures_and_shapes();
    const std::string text = json_text(design.to_dict());
    const Design read = design_from_text(text);
    EXPECT_EQ(read, design);
    // Comparing the text as well catches a change in key order or number format between the two
    // writings.
    EXPECT_EQ(json_text(read.to_dict()), text);
    EXPECT_EQ(design.render().image, read.render().image);
}

TEST(PictureDesignFile, ItemsHoldTheCommonKeysThenTheirOwnInOrder) {
    const ordered_json items = pictures_and_shapes().to_dict()["items"];
    // ordered_json keeps insertion order, so the comparisons below fail on a reordering as well as
    // on a missing key.
    const auto keys = [](const ordered_json& item) {
        std::vector<std::string> names;
        for (const auto& entry : item.items()) names.push_back(entry.key());
        return names;
    };
    using Keys = std::vector<std::string>;
    const Keys common{"kind", "text", "x", "y", "size", "angle"};
    const auto with = [&common](Keys own) {
        Keys all = common;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    EXPECT_EQ(keys(items[0]), with({"dither", "threshold", "invert"}));
    EXPECT_EQ(keys(items[2]), with({"width", "stroke"}));
    EXPECT_EQ(keys(items[3]), with({"width", "stroke", "fill"}));
    EXPECT_EQ(keys(items[4]), with({"width", "stroke", "fill", "radius"}));
    // Keys left out of a file take their defaults.
    const Design read = design_from_text(R"({"items": [{"kind": "image", "text": "", "x": 1, "y": 2},
                                                       {"kind": "box", "text": "", "x": 1, "y": 2}]})");
    EXPECT_EQ(read.items[0].options, (ordered_json{{"dither", "floyd-steinberg"}, {"threshold", 128}, {"invert", false}}));
    EXPECT_EQ(read.items[1].options, (ordered_json{{"width", 80}, {"stroke", 2}, {"fill", false}, {"radius", 0}}));
}

TEST(PictureDesignFile, RefusesOwnKeysOfTheWrongKindOrOutOfRangeNamingTheKey) {
    struct Case {
        const char* item;
        const char* key;
    };
    // The fragments mix wrong types (threshold "128"), values outside the range (256), an unknown
    // word and keys of another kind, such as radius on an ellipse. The radius 99999999999 does not
    // fit in 32 bits.
    for (const Case& c : std::vector<Case>{
             {R"("kind": "image", "dither": "fancy")", "\"dither\""},
             {R"("kind": "image", "dither": 1)", "\"dither\""},
             {R"("kind": "image", "threshold": 256)", "\"threshold\""},
             {R"("kind": "image", "threshold": "128")", "\"threshold\""},
             {R"("kind": "image", "threshold": 12.5)", "\"threshold\""},
             {R"("kind": "image", "invert": 1)", "\"invert\""},
             {R"("kind": "image", "bold": true)", "\"bold\""},
             {R"("kind": "box", "width": 0)", "\"width\""},
             {R"("kind": "box", "stroke": 0)", "\"stroke\""},
             {R"("kind": "ellipse", "fill": "yes")", "\"fill\""},
             {R"("kind": "ellipse", "radius": 2)", "\"radius\""},
             {R"("kind": "line", "fill": true)", "\"fill\""},
             {R"("kind": "line", "width": -1)", "\"width\""},
             {R"("kind": "box", "radius": 99999999999)", "\"radius\""},
         }) {
        // The fragment completes the only item in the list, which is why the message must name
        // Item 1.
        const std::string text = std::string(R"({"items": [{"text": "", "x": 0, "y": 0, )") + c.item + "}]}";
        try {
            design_from_text(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const InvalidValueError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Item 1"), std::string::npos) << message;
            EXPECT_NE(message.find(c.key), std::string::npos) << message;
        }
    }
}

// tagforge-cli renders pictures and shapes with no option of its own.
TEST(PictureDesignFile, CliRendersPicturesAndShapes) {
    locate_fonts();
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tagforge_pictures_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path design_path = dir / "design.json", png_path = dir / "label.png";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(design_path) << json_text(pictures_and_shapes().to_dict());
    const std::string command = (fs::path(resource_base_dir()) / "tagforge-cli").string() + " render '" +
                                design_path.string() + "' '" + png_path.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_GT(fs::file_size(png_path), 100u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tagforge
