// Automatic length: the label as long as its content plus a margin at each end, never shorter
// than its minimum; the design file's "auto_length" key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_uri.h"
#include "errors.h"
#include "fonts.h"
#include "label_dots.h"
#include "model.h"
#include "picture_codec.h"

namespace tagforge {
namespace {

class AutoLengthTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locate_fonts(); }
};

// The first and last column of `dots` holding a black dot; -1 when none does.
std::pair<int, int> inked_columns(const Image& dots) {
    int first = -1, last = -1;
    for (int x = 0; x < dots.width(); ++x) {
        for (int y = 0; y < dots.height(); ++y) {
            if (dots.at(x, y) != 0) continue;
            if (first < 0) first = x;
            last = x;
            break;
        }
    }
    return {first, last};
}

Item shape(const std::string& kind, int x, int y, int width, int height, int stroke = 2) {
    Item item = Item::of_kind(kind, "", x, y, height);
    item.options["width"] = width;
    item.options["stroke"] = stroke;
    return item;
}

// A black square picture, `side` dots, as a data URI.
std::string black_square_uri(int side) {
    return make_data_uri("image/png", encode_png(Image(side, side, Image::Format::RGB, {0, 0, 0, 255})));
}

Design auto_design(std::vector<Item> items, AutoLength automatic = {}) {
    Design design;
    design.preset = AUTO_PRESET;
    design.items = std::move(items);
    design.auto_length = automatic;
    return design;
}

struct LengthCase {
    const char* name;
    Design design;
    int length;         // dots
    bool at_minimum;    // the content is centred on the shortest label
};

TEST_F(AutoLengthTest, LengthsFollowTheContentWithTheMarginsAtBothEnds) {
    Item turned("text", "Cable 7", 60, 48, 30);
    turned.angle = 90;
    Item picture = Item::of_kind("image", black_square_uri(40), -500, 48, 40);
    const std::vector<LengthCase> cases{
        // A box's ink is exactly its width: 100 dots plus 2 mm (16 dots) at each end.
        {"box", auto_design({shape("box", 50, 48, 100, 60)}), 132, false},
        // Text placed far towards the end of the stored length, with a 5 mm margin.
        {"text near the end", auto_design({Item("text", "Ada", 310, 48, 40)}, {5, 10}), 163, false},
        // A turned text counts by its turned ink; at 1 mm margin it is far below the 10 mm minimum.
        {"rotated text", auto_design({turned}, {1, 4}), 39, false},
        // A picture at a negative x: 40 dots of ink, 0 margin, 4 mm minimum.
        {"picture", auto_design({picture}, {0, 4}), 40, false},
        {"empty", auto_design({}), 80, true},
        {"short text on a long minimum", auto_design({Item("text", "i", 0, 48, 20)}, {2, 30}), 240, true},
        // Two shapes 1000 mm apart: the label stops at the longest automatic label.
        {"above the largest label",
         auto_design({shape("box", 0, 48, 20, 20), shape("box", MAX_AUTO_LENGTH_MM * PX_PER_MM, 48, 20, 20)}),
         MAX_AUTO_LENGTH_MM * PX_PER_MM, false},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LabelDots label = label_dots(c.design, DotsFor::preview, LabelTime{});
        EXPECT_EQ(label.dots.width(), c.length);
        EXPECT_EQ(label.dots.height(), 96);
        const auto [first, last] = inked_columns(label.dots);
        if (c.design.items.empty()) {
            EXPECT_EQ(first, -1);
            continue;
        }
        const int margin = static_cast<int>(c.design.auto_length->margin_mm * PX_PER_MM);
        if (c.at_minimum) {
            // Centred: the blank before and after differ by at most one dot (+1 for dithering).
            EXPECT_NEAR(first, c.length - 1 - last, 2);
        } else {
            EXPECT_NEAR(first, margin, 1);
            if (!label.length_capped) {
                EXPECT_NEAR(c.length - 1 - last, margin, 1);
            }
        }
    }
}

TEST_F(AutoLengthTest, ItemsKeepTheirCoordinatesAndTheBoxesCarryTheShift) {
    const Design design = auto_design({shape("box", 500, 48, 100, 60)});
    const LabelDots label = label_dots(design, DotsFor::preview, LabelTime{});
    EXPECT_EQ(design.items[0].x, 500);
    EXPECT_EQ(label.layout_shift, 16 - 450);
    EXPECT_EQ(label.boxes, (std::vector<Box>{{16, 18, 116, 78}}));
}

TEST_F(AutoLengthTest, ContentBeyondTheLargestLabelIsRefusedForOutput) {
    const Design design =
        auto_design({shape("box", 0, 48, 20, 20), shape("box", MAX_AUTO_LENGTH_MM * PX_PER_MM, 48, 20, 20)});
    EXPECT_TRUE(label_dots(design, DotsFor::preview, LabelTime{}).length_capped);
    EXPECT_THROW(label_dots(design, DotsFor::output, LabelTime{}), InvalidValueError);
}

TEST_F(AutoLengthTest, InkOutsideTheTapeDoesNotCount) {
    // The second box lies wholly below the tape.
    const Design design = auto_design({shape("box", 50, 48, 100, 60), shape("box", 900, 500, 100, 60)});
    EXPECT_EQ(label_dots(design, DotsFor::preview, LabelTime{}).dots.width(), 132);
}

TEST_F(AutoLengthTest, MeasuredLengthIsSavedInWholeMillimetres) {
    const Design design = auto_design({shape("box", 50, 48, 100, 60)});
    const LabelDots label = label_dots(design, DotsFor::preview, LabelTime{});
    EXPECT_EQ(with_measured_length(design, label.dots).length_mm, 17);  // 132 dots = 16.5 mm
    Design fixed = design;
    fixed.auto_length.reset();
    EXPECT_EQ(with_measured_length(fixed, label.dots).length_mm, 40);
}

// ---- The design file

TEST(AutoLengthFile, WrittenLastAndOnlyWhenOn) {
    Design design;
    design.items = {Item("text", "A", 10, 10)};
    EXPECT_FALSE(design.to_dict().contains("auto_length"));
    design.auto_length = AutoLength{2, 10};
    const std::string text = json_text(design.to_dict());
    EXPECT_NE(text.find("\"items\""), std::string::npos);
    EXPECT_GT(text.find("\"auto_length\": {\n    \"margin_mm\": 2,\n    \"min_mm\": 10\n  }"), text.find("\"items\""))
        << text;
    EXPECT_EQ(design_from_text(text), design);
    design.auto_length = AutoLength{1.5, 12.25};
    EXPECT_EQ(design_from_text(json_text(design.to_dict())), design);
}

TEST(AutoLengthFile, AFileWithoutTheKeyReadsAndWritesAsBefore) {
    const std::string file =
        "{\n  \"width_mm\": 15,\n  \"length_mm\": 30,\n  \"preset\": \"15 x 30 mm\",\n  \"items\": [\n    {\n"
        "      \"kind\": \"text\",\n      \"text\": \"Hi \\ud83d\\udc4b\",\n      \"x\": 120,\n      \"y\": 60,\n"
        "      \"size\": 40,\n      \"angle\": 0,\n      \"bold\": true,\n      \"align\": \"center\"\n    }\n  ]\n}";
    const Design design = design_from_text(file);
    EXPECT_FALSE(design.auto_length);
    EXPECT_EQ(json_text(design.to_dict()), file);
}

TEST(AutoLengthFile, BadValuesAreRefusedNamingTheKey) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"auto_length": 3})", "\"auto_length\" must be an object"},
        {R"({"auto_length": {"margin_mm": 21}})", "\"margin_mm\" must be a number from 0 to 20"},
        {R"({"auto_length": {"margin_mm": -1}})", "\"margin_mm\""},
        {R"({"auto_length": {"min_mm": 3}})", "\"min_mm\" must be a number from 4 to 1000"},
        {R"({"auto_length": {"min_mm": "10"}})", "\"min_mm\""},
        {R"({"auto_length": {"margin": 2}})", "unknown key \"margin\""},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            design_from_text(text);
            ADD_FAILURE() << "accepted";
        } catch (const InvalidValueError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    // Missing values take the defaults.
    EXPECT_EQ(design_from_text(R"({"auto_length": {}})").auto_length, AutoLength{});
}

}  // namespace
}  // namespace tagforge
