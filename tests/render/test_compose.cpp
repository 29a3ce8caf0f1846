/*
 * Checks how a design becomes a greyscale label: each item is turned into a sprite, centred on its
 * position, and blended onto a white image in list order. The tests start with the blend of single
 * pixels, go on to sprites and boxes, and end with whole designs and extreme input. Where the
 * exact result matters, expected pixels are recomputed from the sprite with the blend formula s *
 * (d + 255 - s) / 255, where s is the sprite's grey and d the label's. Other tests only ask for
 * white outside the returned boxes and ink inside them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "compose.h"
#include "emoji.h"
#include "errors.h"
#include "fonts.h"
#include "model.h"
#include "text_block.h"

namespace tagforge {
namespace {

const std::string WAVE = "\U0001F44B";

// Fonts are located once, before the first test of the suite, because these tests draw text or
// render designs. The PasteSprite tests work on flat grey images and need no fixture.
class ComposeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locate_fonts(); }
};

// Boxes are half-open: x1 and y1 are the first column and row outside. With an empty list no pixel
// counts as inside, so the whole image must be white.
bool white_outside(const Image& image, const std::vector<Box>& boxes) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            bool inside = false;
            for (const Box& b : boxes) inside = inside || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
            if (!inside && image.at(x, y) != 255) return false;
        }
    }
    return true;
}

// The box is clipped to the image first, since an item's box may reach past the label. A box that
// misses the image entirely gives 255.
int darkest_in(const Image& image, const Box& box) {
    int value = 255;
    for (int y = std::max(0, box.y0); y < std::min(image.height(), box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(image.width(), box.x1); ++x)
            value = std::min<int>(value, image.at(x, y));
    return value;
}

TEST(PasteSprite, BlendsThroughTheInvertedSprite) {
    struct Case {
        int sprite, before, after;
    };
    // A white sprite pixel leaves the label as it was and a black one always gives 0. Greys
    // between do both: 128 on white gives 128 * 382 / 255 = 191.75, so 192, while 128 on black
    // gives 128 * 127 / 255 = 63.75, so 64.
    const std::vector<Case> cases = {{255, 0, 0},   {255, 77, 77},  {255, 255, 255}, {0, 255, 0},  {0, 130, 0},
                                     {128, 255, 192}, {128, 0, 64}, {200, 0, 43},    {64, 255, 112}};
    for (const Case& c : cases) {
        Image label = Image::grey(1, 1, static_cast<std::uint8_t>(c.before));
        _paste_sprite(label, Image::grey(1, 1, static_cast<std::uint8_t>(c.sprite)), 0, 0);
        EXPECT_EQ(label.at(0, 0), c.after) << "s=" << c.sprite << " d=" << c.before;
    }
}

TEST(PasteSprite, DropsWhatLiesOutsideTheLabel) {
    Image label = Image::grey(4, 3, 255);
    // Pasted at x = -2, the sprite has just its last column on the label, at x = 0. Its three rows
    // start at y = 1, so the third falls below the label and rows 1 and 2 turn black.
    _paste_sprite(label, Image::grey(3, 3, 0), -2, 1);
    const std::vector<std::string> expected = {"####", ".###", ".###"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(label.at(x, y), expected[y][x] == '.' ? 0 : 255) << x << "," << y;
    _paste_sprite(label, Image::grey(3, 3, 0), INT_MAX, INT_MIN);  // far away: nothing
    // A sprite 3 wide at x = -3 ends at column -1, the nearest position on the left that must
    // still draw nothing.
    _paste_sprite(label, Image::grey(3, 3, 0), -3, 0);
    EXPECT_EQ(label.at(0, 0), 255);
}

TEST_F(ComposeTest, EmptyDesignIsAWhiteLabelOfItsSize) {
    struct Case {
        int width_mm, length_mm, width_px, height_px;
    };
    // Length runs along the image's width and the label's width along its height, at 8 pixels per
    // mm: 12 x 40 mm gives 320 x 96 pixels.
    for (const Case& c : std::vector<Case>{{12, 40, 320, 96}, {15, 30, 240, 120}, {1, 1, 8, 8}}) {
        Design design;
        design.width_mm = c.width_mm;
        design.length_mm = c.length_mm;
        const RenderResult result = design.render();
        EXPECT_EQ(result.image.width(), c.width_px);
        EXPECT_EQ(result.image.height(), c.height_px);
        EXPECT_TRUE(result.boxes.empty());
        EXPECT_TRUE(white_outside(result.image, {}));
    }
}

TEST_F(ComposeTest, EmojiSpriteHeightIsSizeTimesScaleAtLeastEight) {
    // The minimum of 8 applies after scaling, not to the size itself: size 8 gives 9, while 5, 0
    // and -40 give 8.
    const std::vector<std::pair<int, int>> cases = {{40, 46}, {5, 8}, {7, 8}, {8, 9}, {-40, 8}, {0, 8}};
    for (const auto& [size, height] : cases) {
        EXPECT_EQ(Item("emoji", WAVE, 0, 0, size).sprite().height(), height) << size;
    }
    // An unturned emoji sprite is the cached tile's picture.
    EXPECT_EQ(Item("emoji", WAVE, 0, 0, 40).sprite(), *render_emoji(WAVE, 46));
}

TEST_F(ComposeTest, TextSpriteIsTheBlockAtSizeAtLeastEight) {
    for (int size : {5, -3, 8}) {
        EXPECT_EQ(Item("text", "Ab", 0, 0, size, 0, false, "left").sprite(), render_text_block("Ab", 8, false, "left"));
    }
    // Every kind but "emoji" is drawn as text.
    EXPECT_EQ(Item("shape", "Ab", 0, 0, 20).sprite(), render_text_block("Ab", 20, true, "center"));
}

TEST_F(ComposeTest, SpriteTurnsClockwiseByTheAngleModulo360) {
    const Item upright("text", "Tag\n" + WAVE, 0, 0, 30);
    const Image base = upright.sprite();
    // Each call turns a fresh copy of the upright item, so angles do not add up from one call to
    // the next.
    const auto turned = [&](int angle) {
        Item item = upright;
        item.angle = angle;
        return item.sprite();
    };
    EXPECT_EQ(turned(360), base);
    EXPECT_EQ(turned(-720), base);

    const Image quarter = turned(90);
    ASSERT_EQ(quarter.width(), base.height());
    ASSERT_EQ(quarter.height(), base.width());
    // Clockwise: the top row of the block becomes its right-hand column.
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            ASSERT_EQ(quarter.at(base.height() - 1 - y, x), base.at(x, y)) << x << "," << y;

    EXPECT_EQ(turned(-90), turned(270));
    EXPECT_EQ(turned(450), quarter);
    // INT_MIN % 360 is -128 in C++, and adding 360 brings it to 232. Negating INT_MIN would
    // overflow, so the angle has to be reduced by remainder.
    EXPECT_EQ(turned(INT_MIN), turned(((INT_MIN % 360) + 360) % 360));

    // Any other angle enlarges the canvas to hold the turned corners.
    const Image oblique = turned(30);
    const double a = 30 * std::numbers::pi / 180;
    const double w = base.width(), h = base.height();
    // The bounding box of a w by h rectangle turned by a is w cos a + h sin a wide and w sin a + h
    // cos a high; the 2 pixels allow for rounding.
    EXPECT_NEAR(oblique.width(), w * std::cos(a) + h * std::sin(a), 2.0);
    EXPECT_NEAR(oblique.height(), w * std::sin(a) + h * std::cos(a), 2.0);
    EXPECT_EQ(oblique.at(0, 0), 255);
}

TEST_F(ComposeTest, BoxIsCentredOnTheItemRoundingDown) {
    // Sprite widths 49 (odd) and 68 (even), heights 46 and 64.
    struct Case {
        int size, x, y;
        Box box;
    };
    // The left edge is x minus half the width, rounded down: 49 / 2 is 24, so x = 100 gives 76 to
    // 125. Boxes are not clipped, so items near the origin have negative edges.
    const std::vector<Case> cases = {
        {40, 100, 48, {76, 25, 125, 71}},
        {56, 100, 48, {66, 16, 134, 80}},
        {40, 0, 0, {-24, -23, 25, 23}},
        {56, -7, 3, {-41, -29, 27, 35}},
    };
    for (const Case& c : cases) {
        Design design;
        design.items.push_back(Item("emoji", WAVE, c.x, c.y, c.size));
        const RenderResult result = design.render();
        ASSERT_EQ(result.boxes.size(), 1u);
        EXPECT_EQ(result.boxes[0], c.box) << c.size << " at " << c.x << "," << c.y;
        EXPECT_TRUE(white_outside(result.image, result.boxes));
    }
}

TEST_F(ComposeTest, ItemAtTheOriginShowsItsLowerRightQuarter) {
    Design design;
    design.items.push_back(Item("emoji", "\U0001F5A4", 0, 0, 56));  // black heart, 68 × 64
    const RenderResult result = design.render();
    const Box& box = result.boxes[0];
    EXPECT_EQ(box, (Box{-34, -32, 34, 32}));
    const Image sprite = design.items[0].sprite();
    for (int y = 0; y < box.y1; ++y)
        for (int x = 0; x < box.x1; ++x) {
            // Label pixel (0, 0) shows sprite pixel (34, 32), as the box starts at (-34, -32). On
            // white, d = 255 turns the blend into s * (510 - s) / 255.
            const int s = sprite.at(x - box.x0, y - box.y0);
            ASSERT_EQ(result.image.at(x, y), std::lround(s * (510.0 - s) / 255)) << x << "," << y;
        }
}

TEST_F(ComposeTest, LaterItemsLieOnTop) {
    // Two black hearts: the later one's pale edge lightens the earlier one's near-black.
    Design design;
    design.items = {Item("emoji", "\U0001F5A4", 150, 48, 56), Item("emoji", "\U0001F5A4", 170, 48, 56)};
    const RenderResult both = design.render();
    // Rendering without the second item gives the label as it stood before that item was pasted,
    // which supplies d for the blend below.
    Design first_only = design;
    first_only.items.pop_back();
    const RenderResult first = first_only.render();
    const Image second_sprite = design.items[1].sprite();
    const Box& b = both.boxes[1];
    int lightened = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const int s = second_sprite.at(x - b.x0, y - b.y0);
            const int d = first.image.at(x, y);
            ASSERT_EQ(both.image.at(x, y), std::lround(s * (d + 255.0 - s) / 255));
            // Counts pixels that were nearly black and became more than 8 levels lighter. The
            // final check on the count makes sure the two hearts overlap where this effect shows,
            // so the pixel comparison is not met by white background alone.
            if (d <= 8 && both.image.at(x, y) > d + 8) ++lightened;
        }
    EXPECT_GT(lightened, 0);
}

TEST_F(ComposeTest, WholeDesignHasInkWhereItsItemsAre) {
    Design design;  // 12 x 40 mm
    design.items = {
        Item("text", "Hello " + WAVE, 110, 30, 30),
        Item("emoji", "\U0001F600", 280, 60, 30, 45),
        Item("text", "A \u2192 B\nline 2", 60, 70, 16, 0, false, "left"),
    };
    const RenderResult result = design.render();
    ASSERT_EQ(result.image.width(), 320);
    ASSERT_EQ(result.image.height(), 96);
    ASSERT_EQ(result.boxes.size(), 3u);
    for (const Box& box : result.boxes) EXPECT_LT(darkest_in(result.image, box), 64);
    EXPECT_TRUE(white_outside(result.image, result.boxes));
    // The conversion to black and white must keep at least one black dot in each item's box and
    // add none outside the boxes.
    const Image dots = to_1bit(result.image);
    for (const Box& box : result.boxes) EXPECT_EQ(darkest_in(dots, box), 0);
    EXPECT_TRUE(white_outside(dots, result.boxes));
}

TEST_F(ComposeTest, OversizedLabelsFailWithAClearErrorAndOversizedItemsDrawAtTheLargestSize) {
    Design huge;
    huge.length_mm = 100000;
    try {
        // A missing exception must fail the test, hence the FAIL after the call; an exception of
        // another type is not caught here and fails it too.
        huge.render();
        FAIL() << "rendered a label of 12 x 100000 mm";
    } catch (const InvalidValueError& e) {
        EXPECT_STREQ(e.what(), "Label of 12 x 100000 mm is too large to render");
    }
    Design no_area;
    no_area.width_mm = 0;
    EXPECT_THROW(no_area.render(), InvalidValueError);

    // A size from a hand-edited file can be anything: above the largest it is drawn at the
    // largest, as the size field says.
    for (const Item& item : {Item("text", "x", 10, 10, 100000), Item("emoji", WAVE, 10, 10, INT_MAX)}) {
        Design design;
        design.items.push_back(item);
        Design largest = design;
        // Only the size differs between the two designs, so equal images show that the larger
        // value was brought down to MAX_TEXT_SIZE before drawing.
        largest.items[0].size = MAX_TEXT_SIZE;
        EXPECT_EQ(design.render().image, largest.render().image) << item.kind;
    }
}

TEST_F(ComposeTest, ItemsFarOutsideTheLabelDoNotFail) {
    Design design;
    // Half a sprite added to INT_MAX, or taken from INT_MIN, does not fit in an int. The box edges
    // stop at the limits instead, and each item still gets its box, in item order, though nothing
    // is drawn.
    design.items = {Item("emoji", WAVE, INT_MAX, INT_MIN, 40, INT_MIN), Item("text", "far", INT_MIN, INT_MAX, 20)};
    const RenderResult result = design.render();
    EXPECT_TRUE(white_outside(result.image, {}));
    EXPECT_EQ(result.boxes[0].x1, INT_MAX);
    EXPECT_EQ(result.boxes[1].x0, INT_MIN);
}

}  // namespace
}  // namespace tagforge
