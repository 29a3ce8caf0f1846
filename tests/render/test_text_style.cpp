// Text set in a style: families, italic, underline, boxes that wrap, shrink to fit, line
// spacing and inverted text.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "font_face.h"
#include "font_families.h"
#include "fonts.h"
#include "model.h"
#include "text_block.h"
#include "text_kinds.h"

namespace tagforge {
namespace {

// A monospaced family lets the wrapping tests state box widths as a number of characters.
const std::string MONO = "DejaVu Sans Mono";

class TextStyleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locate_fonts(); }

    // Left-aligned and regular, with the remaining settings at their defaults. No box is set, so a
    // block takes the natural width of its text.
    static TextStyle mono_left() {
        TextStyle style;
        style.font = MONO;
        style.bold = false;
        style.align = "left";
        return style;
    }
    // Every glyph of the monospaced family advances as far: wrapping is counted in characters.
    static int mono_advance(int size) {
        // Measuring ten letters exposes a fractional advance: a width of 120 means 12 each, while
        // 123 would leave a remainder and make the box widths computed from it inexact.
        const int ten = set_text_block("MMMMMMMMMM", size, mono_left()).image.width();
        EXPECT_EQ(ten % 10, 0) << "advance is not a whole pixel at size " << size;
        return ten / 10;
    }
    // Measures a block of a single line, so it follows the family and spacing of the style it is
    // given.
    static int line_height(int size, const TextStyle& style) {
        return set_text_block("x", size, style).image.height();
    }
};

// Counts pixels darker than mid-grey. The right and bottom limits are not included, so adjoining
// regions can be counted without overlap; the caller keeps them inside the image.
int ink(const Image& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += image.at(x, y) < 128;
    return count;
}

// Mean column of the dark pixels of rows [y0, y1); -1 without any.
double ink_column(const Image& image, int y0, int y1) {
    double sum = 0;
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y) < 128) sum += x, ++count;
    // Columns start at 0, so -1 cannot be mistaken for a position, and an empty band does not
    // divide by zero.
    return count == 0 ? -1 : sum / count;
}

TEST_F(TextStyleTest, BoxWidthWrapsAtSpacesAndBreaksLongWords) {
    const int a = mono_advance(20);
    struct Case {
        const char* name;
        std::string text;
        int box_chars;  // the box width in character advances
        int adjust;     // pixels added to it
        int lines;
    };
    // "abc def" is seven characters and just fills a box of seven. A word of twelve in a box of
    // five breaks into 5, 5 and 2. In "abcdefgh ij" the rest "fgh" plus a space and "ij" needs
    // six, so "ij" goes to a third line.
    const std::vector<Case> cases = {
        {"two words fill the box exactly", "abc def ghi", 7, 0, 2},
        {"one pixel less sends the word down", "abc def ghi", 7, -1, 3},
        {"spaces at a line's end take no room", "abc   def", 3, 0, 2},
        {"typed line breaks stay", "abc def\nghi", 20, 0, 2},
        {"a word longer than the box breaks inside", "abcdefghijkl", 5, 0, 3},
        {"a broken word's rest wraps with the next", "abcdefgh ij", 5, 0, 3},
        {"empty text is one line", "", 5, 0, 1},
        {"an emoji is a word of its own", "ab \U0001F44B cd", 3, 0, 3},
    };
    for (const Case& c : cases) {
        TextStyle style = mono_left();
        // The adjustment is in pixels, so a box can be made one pixel too narrow for a text that
        // otherwise fits exactly.
        style.box_w = c.box_chars * a + c.adjust;
        const SetTextBlock set = set_text_block(c.text, 20, style);
        EXPECT_EQ(set.lines, c.lines) << c.name;
        // A box keeps its set width whatever the text needs, even for empty text.
        EXPECT_EQ(set.image.width(), style.box_w) << c.name;
        // The line height is measured without a box, so the expected height does not rest on the
        // wrapping being tested.
        EXPECT_EQ(set.image.height(), c.lines * line_height(20, mono_left())) << c.name;
    }
}

TEST_F(TextStyleTest, ProportionalTextWrapsOnlyWhenItMust) {
    // The box as wide as the whole line holds it; two thirds of it take two lines; a wider
    // box never takes more lines. (Exact boundaries are counted with the monospaced family.)
    const std::string text = "The quick brown fox jumps over the lazy dog";
    TextStyle style;
    style.bold = false;
    // No box width has been set yet, so this is the natural width of the text on one line.
    const int whole = set_text_block(text, 18, style).image.width();
    style.box_w = whole;
    EXPECT_EQ(set_text_block(text, 18, style).lines, 1);
    style.box_w = whole * 2 / 3;
    EXPECT_EQ(set_text_block(text, 18, style).lines, 2);
    // Starts above any line count this text can reach, so the first width passes and each later
    // one is held to the width before it.
    int last_lines = 1000;
    for (int box_w = 40; box_w <= whole; box_w += 7) {
        style.box_w = box_w;
        const SetTextBlock set = set_text_block(text, 18, style);
        EXPECT_LE(set.lines, last_lines) << box_w;
        EXPECT_EQ(set.image.width(), box_w);
        last_lines = set.lines;
    }
}

TEST_F(TextStyleTest, ShrinkToFitTakesTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        std::string text;
        int box_w;
        int box_h;
    };
    // A side of 0 is left free, so the first two cases limit the text in one direction only.
    const std::vector<Case> cases = {
        {"height only", "Fresh basil\nfrom the garden", 0, 50},
        {"width only: no word broken", "Refrigerate after opening", 120, 0},
        {"width and height", "Fresh basil from the garden \U0001F33F", 140, 60},
        {"already fits", "Hi", 200, 200},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.box_w = c.box_w;
        style.box_h = c.box_h;
        style.fit = true;
        // With fit on, the given size of 60 is the upper limit: small text in a large box stays at
        // 60 and is not enlarged.
        const SetTextBlock fitted = set_text_block(c.text, 60, style);
        EXPECT_FALSE(fitted.overflows) << c.name;
        // Passing needs proof that the next size up fails. If 25 was chosen, a fit that starts
        // from 26 must end at 25 again; had 26 fitted, it would have stayed there.
        if (fitted.size < 60) {
            // The size above does not fit: fitting from it comes down again.
            EXPECT_EQ(set_text_block(c.text, fitted.size + 1, style).size, fitted.size) << c.name;
        } else {
            // Keeping the full 60 is right just for the roomy box; in another case it would mean
            // that no shrinking took place.
            EXPECT_STREQ(c.name, "already fits");
        }
        // And the size chosen fits by itself.
        style.fit = false;
        // Setting the text at the chosen size with fitting switched off must give the same width
        // and no overflow, so the result does not depend on the search that found it.
        const SetTextBlock plain = set_text_block(c.text, fitted.size, style);
        EXPECT_EQ(plain.image.width(), fitted.image.width()) << c.name;
        EXPECT_FALSE(plain.overflows) << c.name;
    }
}

// When even the smallest allowed size is too large, fitting stops at min_size and the text is
// still drawn. The overflow is reported as a warning and kept apart from the problems.
TEST_F(TextStyleTest, NothingFitsGivesTheMinimumAndAWarning) {
    Design design;
    Item item("text", "Far too much text for this box", 160, 48, 40);
    item.set_option("box_w", 60);
    item.set_option("box_h", 10);
    item.set_option("fit", true);
    item.set_option("min_size", 7);
    design.items.push_back(item);
    EXPECT_EQ(set_text_block(item.text, 40, text_style_of(item)).size, 7);
    const RenderResult result = design.render();
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], "Item 1: the text overflows its box even at the minimum size of 7 px");
    EXPECT_TRUE(result.problems.empty());  // a warning does not stop printing
    // The item keeps the 60 by 10 box it was given, although its text needs more room.
    EXPECT_EQ(result.boxes[0].x1 - result.boxes[0].x0, 60);
    EXPECT_EQ(result.boxes[0].y1 - result.boxes[0].y0, 10);
}

TEST_F(TextStyleTest, ItalicSlantsTheStrokes) {
    // The top of an upright stem stands right above its foot; an italic one leans right.
    for (const std::string& family : {std::string(DEFAULT_FONT_FAMILY), MONO, std::string("DejaVu Serif")}) {
        // Regular and bold are checked separately, since a family may have an italic face for one
        // weight and not for the other.
        for (const bool bold : {false, true}) {
            TextStyle style;
            style.font = family;
            style.bold = bold;
            const Image upright = set_text_block("I", 80, style).image;
            style.italic = true;
            const SetTextBlock italic = set_text_block("I", 80, style);
            // Asking for italic must not make an installed family count as missing.
            EXPECT_FALSE(italic.font_missing) << family;
            // Mean column near the top of the ink less that near its foot.
            const auto lean = [](const Image& image) {
                // Blank rows above and below the ink are skipped first, so that the bands are
                // measured on the letter and not on the line around it.
                int top = 0;
                while (top < image.height() && ink(image, 0, top, image.width(), top + 1) == 0) ++top;
                int bottom = image.height();
                while (bottom > top && ink(image, 0, bottom - 1, image.width(), bottom) == 0) --bottom;
                // The bands run from a fifth to three tenths of the ink's height, counted from
                // either end. For 60 rows that is rows 12 to 17 from the top and the same from the
                // bottom, which keeps clear of the cross strokes that end a serif "I".
                const int reach = bottom - top;
                return ink_column(image, top + reach / 5, top + reach * 3 / 10) -
                       ink_column(image, bottom - reach * 3 / 10, bottom - reach / 5);
            };
            EXPECT_NEAR(lean(upright), 0.0, 1.0) << family << " bold " << bold;
            // The centres of the two bands lie half the ink's height apart, so a lean of more than
            // 4 pixels at size 80 is well beyond the tolerance for the upright letter.
            EXPECT_GT(lean(italic.image), 4.0) << family << " bold " << bold;
        }
    }
}

TEST_F(TextStyleTest, ObliqueFaceSlantsAnUprightOne) {
    // A family without an italic face is slanted by FreeType: the same file, the same glyph,
    // its top shifted right of its foot.
    const auto coverage = [](bool oblique) {
        // The regular text font is opened both times with the same size, so the oblique flag is
        // the one difference between the two glyphs.
        const auto face = FontFace::open_scalable(TEXT_FONTS.at("regular"), 80, 0, oblique);
        std::vector<ShapedGlyph> glyphs;
        // Shaping turns the letter into a glyph id of this face, and rasterising takes that id,
        // not a character.
        face->shape("I", glyphs);
        return face->rasterise(glyphs.at(0).id);
    };
    // Coverage is the reverse of the image values above: here a high number means ink, so the test
    // is for 128 or more.
    const auto lean = [](const GlyphCoverage& glyph) {
        const auto column = [&glyph](int row) {
            double sum = 0;
            int count = 0;
            for (int x = 0; x < glyph.width; ++x)
                if (glyph.pixels[static_cast<std::size_t>(row) * glyph.width + x] >= 128) sum += x, ++count;
            // A row without ink gives 0 instead of dividing by zero.
            return sum / std::max(count, 1);
        };
        // The two rows are a fifth and four fifths down the glyph, so they lie three fifths of its
        // height apart.
        return column(glyph.rows / 5) - column(glyph.rows * 4 / 5);
    };
    const GlyphCoverage upright = coverage(false);
    const GlyphCoverage oblique = coverage(true);
    EXPECT_NEAR(lean(upright), 0.0, 0.5);
    // FreeType's shear is about 0.21: over three fifths of the stem's height.
    EXPECT_NEAR(lean(oblique), 0.21 * upright.rows * 3 / 5, 2.0);
    // The slant moves rows sideways and must not change the height.
    EXPECT_EQ(oblique.rows, upright.rows);
}

TEST_F(TextStyleTest, UnderlineIsASolidRuleUnderEachLine) {
    // Rows of solid ink across most of the line: only the underline makes them.
    const auto ruled_rows = [](const Image& image, int y0, int y1) {
        // A row counts as ruled when at least nine tenths of its width is dark, which the separate
        // strokes of letters do not reach.
        int rows = 0;
        for (int y = y0; y < y1; ++y) rows += ink(image, 0, y, image.width(), y + 1) >= image.width() * 9 / 10;
        return rows;
    };
    for (const bool bold : {false, true}) {
        TextStyle style;
        style.bold = bold;
        style.align = "left";
        // None of the letters in "ace" reaches below the baseline, and both lines are alike, so
        // each rule spans the full width of the block.
        const Image plain = set_text_block("ace\nace", 40, style).image;
        style.underline = true;
        const Image underlined = set_text_block("ace\nace", 40, style).image;
        ASSERT_EQ(plain.width(), underlined.width());
        // The block has two lines of equal height, so half of it is one line's band and each rule
        // can be looked for in its own band.
        const int band = plain.height() / 2;
        // Shows that the measure finds no rule in plain text; otherwise the counts below would
        // prove nothing.
        EXPECT_EQ(ruled_rows(plain, 0, plain.height()), 0);
        EXPECT_GE(ruled_rows(underlined, 0, band), 1) << bold;
        EXPECT_LE(ruled_rows(underlined, 0, band), 4) << bold;
        EXPECT_GE(ruled_rows(underlined, band, 2 * band), 1) << bold;
    }
}

TEST_F(TextStyleTest, InvertedIsWhiteOnABlackPaddedBox) {
    // Covers a block at its natural width and one with a fixed box width.
    for (const int box_w : {0, 120}) {
        TextStyle style;
        style.box_w = box_w;
        const Image plain = set_text_block("DANGER \u26A0", 30, style).image;
        style.invert = true;
        const Image inverted = set_text_block("DANGER \u26A0", 30, style).image;
        const int pad = invert_padding(30);
        EXPECT_GE(pad, 2);
        // The padding is added outside the box: a box of 120 becomes 120 plus twice the padding,
        // and the text inside keeps its place and wrapping.
        ASSERT_EQ(inverted.width(), plain.width() + 2 * pad);
        ASSERT_EQ(inverted.height(), plain.height() + 2 * pad);
        int mismatches = 0;
        for (int y = 0; y < inverted.height(); ++y) {
            for (int x = 0; x < inverted.width(); ++x) {
                const bool inside = x >= pad && y >= pad && x < pad + plain.width() && y < pad + plain.height();
                // Inside the padding each pixel is the exact opposite of the plain block, grey
                // edges and emoji included; the padding itself is black.
                const int expected = inside ? 255 - plain.at(x - pad, y - pad) : 0;
                // Wrong pixels are counted and reported once, so a failure does not print a line
                // for every pixel.
                mismatches += inverted.at(x, y) != expected;
            }
        }
        EXPECT_EQ(mismatches, 0) << box_w;
    }
}

TEST_F(TextStyleTest, InstalledFamiliesAreUsedAndMissingOnesFallBack) {
    TextStyle fallback;
    // Narrow letters such as "i" take far less room in a proportional font than in a monospaced
    // one, so the families differ clearly in this text.
    const Image default_block = set_text_block("iiii", 30, fallback).image;
    struct Case {
        std::string family;
        bool missing;
        bool same_as_default;
    };
    const std::vector<Case> cases = {
        {MONO, false, false},
        {"dejavu sans mono", false, false},  // names match without regard to case
        {"DejaVu Serif", false, false},
        {"DEJAVU SANS", false, true},
        {"No Such Family 12345", true, true},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.font = c.family;
        const SetTextBlock set = set_text_block("iiii", 30, style);
        EXPECT_EQ(set.font_missing, c.missing) << c.family;
        // A missing family must draw exactly the default block. "DEJAVU SANS" gives that block
        // too, but as an installed family and so without the missing flag.
        EXPECT_EQ(set.image == default_block, c.same_as_default) << c.family;
    }
    const std::vector<std::string> families = installed_font_families();
    for (const char* family : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"})
        EXPECT_NE(std::find(families.begin(), families.end(), family), families.end()) << family;
    // The colour emoji font is used for emoji tiles and must not be offered as a family for text.
    EXPECT_EQ(std::find(families.begin(), families.end(), "Noto Color Emoji"), families.end());

    // A design names the family it wants and keeps it; the render says what it drew instead.
    Design design;
    Item item("text", "Hello", 160, 48);
    item.set_option("font", "No Such Family 12345");
    // The item with the missing font comes second, which shows that the warning counts items from
    // 1 and leaves the good one out.
    design.items = {Item("text", "ok", 40, 40), item};
    const RenderResult result = design.render();
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0], "Item 2: font \"No Such Family 12345\" is not installed; drawn in DejaVu Sans");
    // The fallback affects the drawing alone: after a save and a load the design still asks for
    // the font it named.
    EXPECT_EQ(Design::from_dict(design.to_dict()).items[1].option("font"), "No Such Family 12345");
}

// The start loads fontconfig on a thread of its own while other threads may already look
// fonts up: both see the same fonts, and a second start of the loading is a no-op.
TEST_F(TextStyleTest, FontLookupsDuringTheLoadingAsideAnswerAsAfterIt) {
    load_fontconfig_aside();
    // Called while the loading may still be running, so the answer has to be complete rather than
    // whatever has been found so far.
    const std::vector<std::string> during = installed_font_families();
    load_fontconfig_aside();
    await_fontconfig();
    // Waiting a second time must return as well, since several callers may each wait for the same
    // loading.
    await_fontconfig();
    EXPECT_EQ(installed_font_families(), during);
    // Two empty lists would be equal too, so one font that must be there is looked for.
    EXPECT_NE(std::find(during.begin(), during.end(), "DejaVu Sans"), during.end());
}

TEST_F(TextStyleTest, LineSpacingScalesTheBlockHeight) {
    TextStyle style;
    const int single = set_text_block("one\ntwo\nthree", 24, style).image.height();
    // Three lines of equal height make this division exact.
    const int line = single / 3;
    for (const double factor : {0.8, 1.0, 1.5, 2.0, 3.0}) {
        style.line_spacing = factor;
        const SetTextBlock set = set_text_block("one\ntwo\nthree", 24, style);
        // The height is rounded for one line and then multiplied, not the other way round. A line
        // of 28 at 0.8 is 22.4, so 22, and the block is 66; rounding the whole 67.2 would give 67.
        // By default nearbyint takes halves to the even number.
        EXPECT_EQ(set.image.height(), 3 * static_cast<int>(std::nearbyint(line * factor))) << factor;
        EXPECT_GT(ink(set.image, 0, 0, set.image.width(), set.image.height()), 0) << factor;
    }
    style.line_spacing = 2.0;
    EXPECT_EQ(set_text_block("one\ntwo\nthree", 24, style).image.height(), 2 * single);
}

TEST_F(TextStyleTest, BoxHeightCentresTheLines) {
    TextStyle style;
    style.box_h = 100;
    const SetTextBlock set = set_text_block("Mid", 20, style);
    EXPECT_EQ(set.image.height(), 100);
    EXPECT_FALSE(set.overflows);
    // This search and the one below end at the first row with ink, so they depend on the text
    // having been drawn.
    int top = 0;
    while (ink(set.image, 0, top, set.image.width(), top + 1) == 0) ++top;
    int bottom = set.image.height();
    while (ink(set.image, 0, bottom - 1, set.image.width(), bottom) == 0) --bottom;
    // The lines are centred, not the ink: "Mid" has nothing below the baseline, so the blank rows
    // above and below may differ by a few pixels.
    EXPECT_NEAR(top, set.image.height() - bottom, 8);
}

TEST_F(TextStyleTest, PlainStyleDrawsAsBefore) {
    // The default style is the text block as drawn before styles existed.
    for (const char* align : {"left", "center", "right"}) {
        TextStyle style;
        style.align = align;
        // Set to match the false passed to render_text_block; the other style settings stay at
        // their defaults.
        style.bold = false;
        // Two lines of different width make the alignment visible, and the emoji takes the
        // comparison through the tile drawing as well.
        const std::string text = "Hello \U0001F44B\nsecond line";
        EXPECT_TRUE(set_text_block(text, 30, style).image == render_text_block(text, 30, false, align));
    }
}

}  // namespace
}  // namespace tagforge
