/*
 * Checks how line, box and ellipse items are drawn, first as single sprites and then as items
 * placed on a whole label. Small sprites are turned into rows of characters and compared with
 * hand-drawn pictures, and the expected picture for a quarter turn is computed from the unturned
 * one. The later tests render a Design and read the boxes, pixels and problems of its result,
 * including what is drawn when an option is out of range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors.h"
#include "model.h"
#include "render_context.h"
#include "shape_items.h"

namespace tagforge {
namespace {

// The height travels in the item's size argument, while width and stroke are options. Fill is set
// only for kinds other than a line and radius only for a box, so a radius given for an ellipse has
// no effect.
Item shape(const std::string& kind, int width, int height, int stroke, bool fill = false, int radius = 0,
           int angle = 0) {
    Item item = Item::of_kind(kind, "", 10, 10, height, angle);
    item.options["width"] = width;
    item.options["stroke"] = stroke;
    if (kind != "line") item.options["fill"] = fill;
    if (kind == "box") item.options["radius"] = radius;
    return item;
}

// '#' for black, '.' for white, one string per row; any other value shows as '?'.
std::vector<std::string> art(const Image& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += image.at(x, y) == 0 ? '#' : image.at(x, y) == 255 ? '.' : '?';
        rows.push_back(row);
    }
    return rows;
}

// The art turned a quarter clockwise: the left column, read bottom to top, is the top row.
std::vector<std::string> turned(const std::vector<std::string>& rows) {
    // Width and height swap, so the result has one row per input column. For the 6 x 3 diagonal
    // line, the pixel at row 0, column 0 lands in row 0, column 2. The input needs at least one
    // row, and all its rows must be equally long.
    std::vector<std::string> out(rows[0].size(), std::string(rows.size(), '.'));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[0].size(); ++x) out[x][rows.size() - 1 - y] = rows[y][x];
    return out;
}

struct ShapeCase {
    const char* name;
    Item item;
    std::vector<std::string> expected;
};

std::vector<ShapeCase> shape_table() {
    // Width and height are the outer size, with the stroke drawn inwards: a 7 x 6 box with stroke
    // 2 keeps a hole of 3 x 2. A line may have one side of 0, and its sprite is then as thick as
    // the stroke, so width 5, height 0 and stroke 2 give 5 x 2.
    return {
        {"box outline", shape("box", 6, 4, 1),
         {"######",
          "#....#",
          "#....#",
          "######"}},
        {"box thick stroke", shape("box", 7, 6, 2),
         {"#######",
          "#######",
          "##...##",
          "##...##",
          "#######",
          "#######"}},
        {"box filled", shape("box", 3, 2, 1, true), {"###", "###"}},
        {"rounded box", shape("box", 8, 6, 1, false, 3),
         {".######.",
          "##....##",
          "#......#",
          "#......#",
          "##....##",
          ".######."}},
        {"ellipse filled", shape("ellipse", 7, 5, 1, true),
         {".#####.",
          "#######",
          "#######",
          "#######",
          ".#####."}},
        {"ellipse outline", shape("ellipse", 9, 7, 1),
         {"..#####..",
          ".#.....#.",
          "#.......#",
          "#.......#",
          "#.......#",
          ".#.....#.",
          "..#####.."}},
        {"diagonal line", shape("line", 6, 3, 1),
         {"##....",
          "..##..",
          "....##"}},
        {"level line", shape("line", 5, 0, 2), {"#####", "#####"}},
        {"upright line", shape("line", 0, 3, 1), {"#", "#", "#"}},
    };
}

TEST(Shapes, ExactPixelsUnturnedAndTurnedAQuarter) {
    RenderContext context;
    for (ShapeCase& c : shape_table()) {
        EXPECT_EQ(art(c.item.sprite(context)), c.expected) << c.name;
        // The loop variable is a non-const reference because the same item is turned in place. An
        // angle of 90 must equal one clockwise quarter turn of the picture, and 270 three.
        c.item.angle = 90;
        EXPECT_EQ(art(c.item.sprite(context)), turned(c.expected)) << c.name << " at 90";
        c.item.angle = 270;
        EXPECT_EQ(art(c.item.sprite(context)), turned(turned(turned(c.expected)))) << c.name << " at 270";
    }
}

TEST(Shapes, ALargeTurnedShapeStaysPureBlackAndWhite) {
    RenderContext context;
    for (const int angle : {0, 90, 180, 270}) {
        const Image sprite = shape("ellipse", 61, 23, 3, false, 0, angle).sprite(context);
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x) ASSERT_TRUE(sprite.at(x, y) == 0 || sprite.at(x, y) == 255);
    }
}

TEST(Shapes, FrameIsATwoPixelOutlineTwoPixelsIn) {
    Design design;  // 320 x 96
    design.items = {frame_item(design)};
    RenderContext context;
    const RenderResult result = design.render(context);
    EXPECT_TRUE(result.problems.empty());
    // The far edges are exclusive: the frame covers columns 2 to 317 and rows 2 to 93, which
    // leaves two blank pixels on each side of the 320 x 96 label.
    EXPECT_EQ(result.boxes[0], (Box{2, 2, 318, 94}));
    const auto ink = [&result](int x, int y) { return result.image.at(x, y) == 0; };
    for (int x = 0; x < 320; ++x) {
        const bool along = x >= 2 && x < 318;
        EXPECT_EQ(ink(x, 1), false);
        EXPECT_EQ(ink(x, 2), along);
        EXPECT_EQ(ink(x, 3), along);
        // Row 4 is the first one inside the outline, so only the two side strokes, columns 2 and 3
        // and columns 316 and 317, are black.
        EXPECT_EQ(ink(x, 4), (x >= 2 && x < 4) || (x >= 316 && x < 318));
        EXPECT_EQ(ink(x, 93), along);
        EXPECT_EQ(ink(x, 94), false);
    }
}

TEST(Shapes, NewShapesSitInTheMiddleOfTheLabel) {
    Design design;
    for (const ShapeChoice choice : {ShapeChoice::Line, ShapeChoice::Box, ShapeChoice::RoundedBox, ShapeChoice::Ellipse}) {
        design.items = {shape_item(choice, design)};
        const RenderResult result = design.render();
        EXPECT_TRUE(result.problems.empty());
        const Box box = result.boxes[0];
        // Integer division drops a half, so a box with an odd width may sit half a pixel to the
        // right, as 321 / 2 is still 160.
        EXPECT_EQ((box.x0 + box.x1) / 2, 160);
        EXPECT_GE(box.x0, 0);
        EXPECT_LE(box.x1, 320);
        EXPECT_GE(box.y0, 0);
        EXPECT_LE(box.y1, 96);
    }
    EXPECT_EQ(shape_item(ShapeChoice::Line, design).sprite().height(), 2);
    EXPECT_GT(shape_item(ShapeChoice::RoundedBox, design).option("radius").get<int>(), 0);
}

TEST(Shapes, OutOfRangeValuesDrawThePlaceholderAndSayWhy) {
    Item no_height = shape("box", 10, 0, 1);
    Item bad_stroke = shape("ellipse", 10, 10, 1);
    bad_stroke.options["stroke"] = 0;
    Item bad_fill = shape("box", 10, 10, 1);
    bad_fill.options["fill"] = "yes";
    struct Case {
        Item item;
        const char* reason;
        // The first case shows that the width plays no part: it is 10 wide with height 0, yet its
        // placeholder is 8 x 8.
        int side;  // of the placeholder: the height, at least 8
    };
    for (const Case& c :
         std::vector<Case>{{no_height, "size", 8}, {bad_stroke, "\"stroke\"", 10}, {bad_fill, "\"fill\"", 10}}) {
        Design design;
        design.items = {c.item};
        const RenderResult result = design.render();
        // An assert, because the next line reads the first problem and must not run on an empty
        // list.
        ASSERT_EQ(result.problems.size(), 1u);
        EXPECT_NE(result.problems[0].find(c.reason), std::string::npos) << result.problems[0];
        EXPECT_EQ(c.item.sprite(), crossed_box(c.side, c.side));
    }
}

}  // namespace
}  // namespace tagforge
