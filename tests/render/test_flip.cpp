// Pictures and shapes mirrored by their "flip_h" and "flip_v" flags: drawn mirrored on the
// one path to dots, kept in the design file only when set, and flipped as they show on the
// label whatever their angle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors.h"
#include "flip_keys.h"
#include "label_dots.h"
#include "model.h"
#include "picture_fixtures.h"

namespace tagforge {
namespace {

// 20 × 10, white with its top-left 6 × 4 pixels black: no mirror of it is itself.
Image dark_corner() {
    Image image = Image::grey(20, 10, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) image.at(x, y) = 0;
    return image;
}

// A design of one item centred on a 10 × 8 mm label (80 × 64 px); the items' sprites have
// even sides, so the item's mirror is the label's.
Design alone(Item item) {
    Design design;
    design.width_mm = 8;
    design.length_mm = 10;
    design.preset = "Custom";
    item.x = 40;
    item.y = 32;
    design.items = {std::move(item)};
    return design;
}

Item line_corner_to_corner() {
    Item line = Item::of_kind("line", "", 0, 0, 20);
    line.options["width"] = 40;
    line.options["stroke"] = 3;
    return line;
}

// Drawn at its own size, so that it stays pure black and white: error diffusion over grey
// edges runs one way along the rows and would not mirror exactly.
Item picture(const std::string& dither) {
    Item item = Item::of_kind("image", testing::png_uri(dark_corner()), 0, 0, 10);
    item.options["dither"] = dither;
    return item;
}

Item rounded_box() {
    Item box = Item::of_kind("box", "", 0, 0, 30);
    box.options["width"] = 50;
    box.options["radius"] = 8;
    return box;
}

TEST(Flip, PicturesAndShapesAreDrawnMirroredOnTheWayToDots) {
    struct Case {
        const char* what;
        Item item;
        bool half_turn_symmetric;  // then flipping both ways is no test
    };
    const std::vector<Case> cases{
        {"line from corner to corner", line_corner_to_corner(), true},
        {"picture, threshold", picture("threshold"), false},
        {"picture, ordered", picture("ordered"), false},
        {"picture, error diffusion", picture("floyd-steinberg"), false},
    };
    for (const Case& c : cases) {
        const Image upright = label_dots(alone(c.item), DotsFor::output, LabelTime{}).dots;
        for (const auto& [h, v] : std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}) {
            if (h && v && c.half_turn_symmetric) continue;
            SCOPED_TRACE(std::string(c.what) + (h ? " flip_h" : "") + (v ? " flip_v" : ""));
            Item item = c.item;
            if (h) item.set_option("flip_h", true);
            if (v) item.set_option("flip_v", true);
            const LabelDots mirrored = label_dots(alone(item), DotsFor::output, LabelTime{});
            ASSERT_NE(flipped(upright, h, v), upright) << "the fixture is not symmetric that way";
            EXPECT_EQ(mirrored.dots, flipped(upright, h, v));
            EXPECT_TRUE(mirrored.placeholders.empty());
        }
    }
    // Flags on a symmetric shape change nothing, and its box stays.
    Item box = rounded_box();
    const LabelDots plain = label_dots(alone(box), DotsFor::output, LabelTime{});
    box.set_option("flip_h", true);
    box.set_option("flip_v", true);
    const LabelDots both = label_dots(alone(box), DotsFor::output, LabelTime{});
    EXPECT_EQ(both.dots, plain.dots);
    EXPECT_EQ(both.boxes, plain.boxes);
}

TEST(Flip, FlagsAreWrittenOnlyWhenTrueAfterTheKindsOwnKeys) {
    Design design = alone(line_corner_to_corner());
    design.items.push_back(picture("threshold"));
    design.items.push_back(Item::of_kind("ellipse", "", 10, 10, 20));
    const std::string unflipped = json_text(design.to_dict());
    EXPECT_EQ(unflipped.find("flip"), std::string::npos);
    // A file without the flags reads and writes back byte for byte.
    EXPECT_EQ(json_text(design_from_text(unflipped).to_dict()), unflipped);

    design.items[0].set_option("flip_v", true);
    design.items[1].set_option("flip_h", true);
    design.items[2].set_option("flip_h", true);
    design.items[2].set_option("flip_v", true);
    const ordered_json items = design.to_dict()["items"];
    const auto keys = [](const ordered_json& item) {
        std::vector<std::string> names;
        for (const auto& entry : item.items()) names.push_back(entry.key());
        return names;
    };
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keys(items[0]), (Keys{"kind", "text", "x", "y", "size", "angle", "width", "stroke", "flip_v"}));
    EXPECT_EQ(keys(items[1]), (Keys{"kind", "text", "x", "y", "size", "angle", "dither", "threshold", "invert", "flip_h"}));
    EXPECT_EQ(keys(items[2]), (Keys{"kind", "text", "x", "y", "size", "angle", "width", "stroke", "fill", "flip_h", "flip_v"}));
    EXPECT_EQ(items[0]["flip_v"], true);

    const Design read = design_from_text(json_text(design.to_dict()));
    EXPECT_EQ(read, design);
    EXPECT_EQ(json_text(read.to_dict()), json_text(design.to_dict()));
    // Turned off again, the item is as it was and its file too.
    design.items[0].set_option("flip_v", false);
    EXPECT_EQ(design.items[0], alone(line_corner_to_corner()).items[0]);
    // A flag written false is the same item as one without it.
    const Design written_false = design_from_text(
        R"({"items": [{"kind": "box", "text": "", "x": 1, "y": 2, "size": 20, "angle": 0, "flip_h": false}]})");
    EXPECT_EQ(written_false.items[0], Item::of_kind("box", "", 1, 2, 20));
}

TEST(Flip, AFlagThatIsNotTrueOrFalseIsRefusedNamingIt) {
    for (const char* item : {R"("kind": "image", "flip_h": 1)", R"("kind": "box", "flip_v": "yes")",
                             R"("kind": "line", "flip_h": null)", R"("kind": "ellipse", "flip_v": [true])"}) {
        const std::string text = std::string(R"({"items": [{"text": "", "x": 0, "y": 0, )") + item + "}]}";
        try {
            design_from_text(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const InvalidValueError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Item 1"), std::string::npos) << message;
            EXPECT_NE(message.find("\"flip_"), std::string::npos) << message;
        }
    }
    // Text, emoji and codes have no such keys.
    for (const char* kind : {"qr", "barcode"}) {
        const std::string text = std::string(R"({"items": [{"kind": ")") + kind +
                                 R"(", "text": "1", "x": 0, "y": 0, "flip_h": true}]})";
        EXPECT_THROW(design_from_text(text), InvalidValueError) << kind;
    }
}

TEST(Flip, OnTheLabelAnItemTurnedAnyWayFlipsAsItShows) {
    // Whatever the angle, the item's label dots after the flip are its dots before, mirrored
    // about its centre (the item stands in the label's middle).
    for (const int angle : {0, 90, 180, 270, 30, 315}) {
        for (const bool horizontally : {true, false}) {
            SCOPED_TRACE(std::to_string(angle) + (horizontally ? " horizontally" : " vertically"));
            Item item = picture("threshold");
            item.angle = angle;
            const Design before = alone(item);
            const Design after = alone(flipped_on_label(item, horizontally));
            EXPECT_EQ(after.items[0].x, before.items[0].x);
            EXPECT_EQ(after.items[0].y, before.items[0].y);
            const LabelDots was = label_dots(before, DotsFor::output, LabelTime{});
            const LabelDots now = label_dots(after, DotsFor::output, LabelTime{});
            if (angle % 90 == 0) {
                const bool vertically = !horizontally;
                EXPECT_EQ(now.dots, flipped(was.dots, horizontally, vertically));
                EXPECT_EQ(after.items[0].angle, angle) << "a quarter turn keeps its angle";
            } else {
                // Off the quarter turns the resampling is not exactly symmetric; the boxes are.
                const Box a = was.boxes[0], b = now.boxes[0];
                EXPECT_EQ(b.x1 - b.x0, a.x1 - a.x0);
                EXPECT_EQ(b.y1 - b.y0, a.y1 - a.y0);
                EXPECT_EQ(after.items[0].angle, 360 - angle);
            }
            // Twice is the item itself.
            EXPECT_EQ(flipped_on_label(flipped_on_label(item, horizontally), horizontally), item);
        }
    }
    Item bad = line_corner_to_corner();
    bad.options["flip_h"] = "yes";
    EXPECT_THROW(flipped_on_label(bad, true), InvalidValueError);
}

}  // namespace
}  // namespace tagforge
