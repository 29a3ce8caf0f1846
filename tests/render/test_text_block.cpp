/*
 * Checks how label text becomes pixels: a string is split into lines, a line is cut into text and
 * emoji runs, and the runs are drawn side by side into a grey image. The first tests take the
 * cutting, the splitting and the emoji height rule on their own. The others render whole blocks
 * and compare them with sizes and pixels worked out from the same fonts and emoji tiles, so the
 * fonts are located before that suite starts. Text of 40 px goes with tiles of 46 px, which is why
 * 46 recurs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emoji.h"
#include "errors.h"
#include "fonts.h"
#include "text_block.h"

namespace tagforge {
namespace {

const std::string WAVE = "\U0001F44B";
const std::string GRIN = "\U0001F600";
const std::string TONE = "\U0001F3FD";  // medium skin tone
// The zero-width joiner is invisible and binds the emoji on either side into one cluster. These
// constants are std::string so that + can join them with literals.
const std::string ZWJ = "\u200D";

// These two helpers keep the expected runs below short enough to read beside their input.
Token text(std::string s) { return {TokenKind::Text, std::move(s)}; }
Token emoji(std::string s) { return {TokenKind::Emoji, std::move(s)}; }

struct TokenizeCase {
    const char* name;
    std::string line;
    std::vector<Token> runs;
};

// A cluster is a base with an optional selector and then an optional skin tone, followed by any
// number of continuations, each a joiner, a base and an optional selector. Whatever does not fit
// that order starts something new: a tone after a continuation becomes its own cluster, and a
// selector after a tone becomes text.
TEST(Tokenize, CutsClustersOutOfALine) {
    // Neighbouring characters that are not emoji merge into one text run, while each emoji cluster
    // stays a run of its own. Invalid bytes are kept as text, so no input is lost.
    const std::vector<TokenizeCase> cases = {
        {"empty line", "", {}},
        {"plain text", "Hello", {text("Hello")}},
        {"default item text", "Hello " + WAVE, {text("Hello "), emoji(WAVE)}},
        {"regional indicators are two clusters", "\U0001F1E9\U0001F1EA", {emoji("\U0001F1E9"), emoji("\U0001F1EA")}},
        {"joiner without a base starts the text", GRIN + ZWJ + "a", {emoji(GRIN), text(ZWJ + "a")}},
        {"two joiners in a row", GRIN + ZWJ + ZWJ + GRIN, {emoji(GRIN), text(ZWJ + ZWJ), emoji(GRIN)}},
        {"woman, tone, joiner, laptop", "\U0001F469" + TONE + ZWJ + "\U0001F4BB",
         {emoji("\U0001F469" + TONE + ZWJ + "\U0001F4BB")}},
        {"tone after a continuation is its own cluster",
         "\U0001F9D1" + TONE + ZWJ + "\U0001F91D" + ZWJ + "\U0001F9D1" + TONE,
         {emoji("\U0001F9D1" + TONE + ZWJ + "\U0001F91D" + ZWJ + "\U0001F9D1"), emoji(TONE)}},
        {"lone skin tone", "a" + TONE, {text("a"), emoji(TONE)}},
        {"selector after a skin tone starts the text", "\U0001F44D" + TONE + "\uFE0F!",
         {emoji("\U0001F44D" + TONE), text("\uFE0F!")}},
        {"selector then skin tone", "\u261D\uFE0F" + TONE, {emoji("\u261D\uFE0F" + TONE)}},
        {"continuation keeps its selector", "\u2764\uFE0F" + ZWJ + "\U0001F525\uFE0Fx",
         {emoji("\u2764\uFE0F" + ZWJ + "\U0001F525\uFE0F"), text("x")}},
        {"text selector is absorbed", "\u263A\uFE0E.", {emoji("\u263A\uFE0E"), text(".")}},
        {"copyright without selector", "\u00A9 2024", {emoji("\u00A9"), text(" 2024")}},
        {"registered and trade mark", "R\u00AET\u2122", {text("R"), emoji("\u00AE"), text("T"), emoji("\u2122")}},
        {"keycap is text", "1\uFE0F\u20E3", {text("1\uFE0F\u20E3")}},
        {"digits, hash and star are text", "#*0123", {text("#*0123")}},
        {"tag characters are text", "\U000E0067\U000E0062\U000E007F", {text("\U000E0067\U000E0062\U000E007F")}},
        {"arrow range edges", "\u218F\u2190\u21FF\u2200", {text("\u218F"), emoji("\u2190"), emoji("\u21FF"), text("\u2200")}},
        {"other ranges", "\u2600\u27BF\u2B00\u2BFF\u2300\u23FF\u25A0\u25FF\u2900\u297F\u3030\u303D\u3297\u3299",
         {emoji("\u2600"), emoji("\u27BF"), emoji("\u2B00"), emoji("\u2BFF"), emoji("\u2300"), emoji("\u23FF"),
          emoji("\u25A0"), emoji("\u25FF"), emoji("\u2900"), emoji("\u297F"), emoji("\u3030"), emoji("\u303D"),
          emoji("\u3297"), emoji("\u3299")}},
        {"just outside the ranges", "\u27C0\u2980\u3298\U0001FB00\U0001EFFF",
         {text("\u27C0\u2980\u3298\U0001FB00\U0001EFFF")}},
        {"malformed bytes stay text", "\xff" + GRIN + "\xe2\x86", {text("\xff"), emoji(GRIN), text("\xe2\x86")}},
        {"truncated emoji is text", "\xf0\x9f\x98", {text("\xf0\x9f\x98")}},
    };
    for (const TokenizeCase& c : cases) EXPECT_EQ(_tokenize(c.line), c.runs) << c.name;
}

// A break ends a line and does not open another, so "a\n" is one line, and an empty string still
// gives one empty line. A carriage return with a line feed counts as one break: "\r\r\n" is two
// breaks and gives two empty lines.
TEST(SplitLines, BreaksAtEveryUnicodeLineBoundary) {
    using Lines = std::vector<std::string_view>;
    // The literal with control characters is written in pieces because a hex escape takes in every
    // hex digit that follows: "\x1c4" would be a single escape and not a separator before the
    // digit 4.
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"", {""}},
        {"\n", {""}},
        {"a\n", {"a"}},
        {"a\n\nb", {"a", "", "b"}},
        {"A\r\nB", {"A", "B"}},
        {"A\r\rB", {"A", "", "B"}},
        {"\r\r\n", {"", ""}},
        {"1\v2\f3\x1c" "4\x1d" "5\x1e" "6", {"1", "2", "3", "4", "5", "6"}},
        {"a\u0085b\u2028c\u2029d", {"a", "b", "c", "d"}},
        {"a\u2027b\u2005c\t", {"a\u2027b\u2005c\t"}},  // not line boundaries
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(_split_lines(text), lines) << testing::PrintToString(text);
}

TEST(EmojiHeight, IsSizeTimesScaleTiesToEven) {
    // The cases fit a scale of 1.15. Size 40 gives 46 exactly; size 10 gives 11.5 and goes up to
    // the even 12, while size 30 gives 34.5 and goes down to the even 34. Rounding halves upwards
    // would turn that last one into 35.
    const std::vector<std::pair<int, int>> cases = {{8, 9}, {10, 12}, {30, 34}, {40, 46}, {20, 23}, {1, 1}};
    for (const auto& [size, height] : cases) EXPECT_EQ(emoji_height_for(size), height) << size;
}

class TextBlockTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locate_fonts(); }

    // A line is as tall as the larger of the font and the emoji of that size, even when it holds
    // no emoji, so lines do not change height with their content.
    static int line_height(int size, bool bold = true) {
        const FontFace& font = text_font(bold, size);
        return std::max(font.ascent() + font.descent(), emoji_height_for(size));
    }
};

bool all_white(const Image& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y) != 255) return false;
    return true;
}

// The addresses are compared, not the contents: asking again must give the very same face, while
// another weight or size gives a different one.
TEST_F(TextBlockTest, TextFontsAreOpenedOncePerWeightAndSize) {
    FontFace& bold = text_font(true, 40);
    EXPECT_EQ(&text_font(true, 40), &bold);
    EXPECT_NE(&text_font(false, 40), &bold);
    EXPECT_NE(&text_font(true, 41), &bold);
    EXPECT_GT(bold.ascent(), bold.descent());
    // The descent is a positive distance below the baseline, so ascent plus descent is the font's
    // full height.
    EXPECT_GT(bold.descent(), 0);
}

TEST_F(TextBlockTest, EmptyTextIsOneBlankLine) {
    for (const char* blank : {"", "\n", "\r\n"}) {
        const Image block = render_text_block(blank, 40, true, "center");
        // A blank block is one pixel wide, not zero, so it is still an image with pixels to look
        // at.
        EXPECT_EQ(block.width(), 1);
        EXPECT_EQ(block.height(), line_height(40));
        EXPECT_TRUE(all_white(block));
    }
}

TEST_F(TextBlockTest, BlockIsAsTallAsItsLines) {
    const int lh = line_height(24, false);
    EXPECT_EQ(render_text_block("a\n", 24, false, "left").height(), lh);
    // The empty line in the middle takes the full height of a line, which makes three.
    EXPECT_EQ(render_text_block("a\n\nb", 24, false, "left").height(), 3 * lh);
    EXPECT_EQ(render_text_block("A\r\nB", 24, false, "left").height(), 2 * lh);
}

TEST_F(TextBlockTest, LineWidthIsTheSumOfItsRuns) {
    const int text_width = render_text_block("Hello ", 40, true, "left").width();
    // 46 is the tile height for 40 px text, as the height test above shows. Rendering the tile
    // separately gives the pixels to look for in the block.
    const auto tile = render_emoji(WAVE, 46);
    const Image block = render_text_block("Hello " + WAVE, 40, true, "left");
    // The extra 2 is one blank pixel on each side of the tile.
    EXPECT_EQ(block.width(), text_width + tile->width() + 2);
    // The tile is copied one pixel in from its run, centred in the band.
    const int y0 = (block.height() - tile->height()) / 2;
    // An ASSERT ends the test at the first wrong pixel, so a shifted tile does not print thousands
    // of failures.
    for (int y = 0; y < tile->height(); ++y)
        for (int x = 0; x < tile->width(); ++x)
            ASSERT_EQ(block.at(text_width + 1 + x, y0 + y), tile->at(x, y)) << x << "," << y;
}

TEST_F(TextBlockTest, AdjacentTilesStandTwoPixelsApart) {
    // The two regional indicators of a flag are cut into two clusters, so they are drawn as two
    // letter tiles and not as one flag.
    const std::string flag = "\U0001F1E9\U0001F1EA";
    const auto d = render_emoji("\U0001F1E9", 46);
    const auto e = render_emoji("\U0001F1EA", 46);
    const Image block = render_text_block(flag, 40, true, "center");
    // Each tile brings its own two pixels of margin: one on the right of the first and one on the
    // left of the second make the gap between them.
    EXPECT_EQ(block.width(), d->width() + 2 + e->width() + 2);
    const int y0 = (block.height() - 46) / 2;
    // One pixel at the middle of each tile is enough to place it. The first tile starts at column
    // 1, the second at its width plus 2 plus 1, hence the 3 below; 23 is half of 46.
    EXPECT_EQ(block.at(1 + d->width() / 2, y0 + 23), d->at(d->width() / 2, 23));
    EXPECT_EQ(block.at(d->width() + 3 + e->width() / 2, y0 + 23), e->at(e->width() / 2, 23));
}

TEST_F(TextBlockTest, TextIsBlackAndSitsOnTheBaseline) {
    const Image block = render_text_block("l", 40, true, "left");
    const FontFace& font = text_font(true, 40);
    // The ascent alone is centred in the block, and the baseline lies one ascent below that top
    // edge. The division rounds down, so a spare odd pixel goes below.
    const int baseline = (block.height() - font.ascent()) / 2 + font.ascent();
    // The stem of "l" is solid black down to the baseline and stops there.
    int black_rows = 0;
    // Starts at -1 so that a block without any black fails the check on the lowest row.
    int lowest = -1;
    for (int y = 0; y < block.height(); ++y) {
        bool black = false;
        for (int x = 0; x < block.width(); ++x) black = black || block.at(x, y) == 0;
        if (black) ++black_rows, lowest = y;
    }
    // More than half the font size must be black rows, which tells a whole stem from a few stray
    // dots.
    EXPECT_GT(black_rows, 20);
    // The baseline is the first row below the letter, so the last black row is the one above it.
    EXPECT_EQ(lowest, baseline - 1);
}

TEST_F(TextBlockTest, LinesAlignWithTheOddSparePixelOnTheRight) {
    // Emoji-only lines are copied without blending, so the expected block can be built
    // from the tiles themselves. The spare width of the short line is one run: odd.
    const auto tile = render_emoji(GRIN, 46);
    const int run = tile->width() + 2;
    // The test depends on this: with an even spare width both halves would be equal and the
    // rounding would not show. A run of 57, for example, must leave 28 pixels on the left and 29
    // on the right.
    ASSERT_EQ(run % 2, 1);
    const int lh = line_height(40);
    const int tile_y = (lh - 46) / 2;
    struct Case {
        const char* align;
        int short_line_x;
    };
    // "middle" is accepted as another word for "center" and must give the same picture.
    for (const Case& c : std::vector<Case>{{"left", 0}, {"right", run}, {"center", run / 2}, {"middle", run / 2}}) {
        // The block is as wide as its longer line, two runs, and two lines tall. The short line is
        // the first, so its single tile is the one that moves.
        Image expected = Image::grey(2 * run, 2 * lh, 255);
        copy_into(expected, *tile, c.short_line_x + 1, tile_y);
        copy_into(expected, *tile, 1, lh + tile_y);
        copy_into(expected, *tile, run + 1, lh + tile_y);
        EXPECT_EQ(render_text_block(GRIN + "\n" + GRIN + GRIN, 40, true, c.align), expected) << c.align;
    }
}

TEST_F(TextBlockTest, MissingSymbolsAreDrawnAsText) {
    // The arrow is cut out as a cluster but the colour font lacks it: it is drawn in black
    // with the block's own font, not left blank.
    const Image block = render_text_block("\u2192", 40, false, "left");
    // The tile for the missing symbol is asked for in the block's own regular weight, because its
    // width has to match what the block drew.
    const auto tile = render_emoji("\u2192", 46, false);
    EXPECT_EQ(block.width(), tile->width() + 2);
    int darkest = 255;
    for (int y = 0; y < block.height(); ++y)
        for (int x = 0; x < block.width(); ++x) darkest = std::min<int>(darkest, block.at(x, y));
    // Pure black must occur somewhere: a blank tile would leave the darkest value at 255.
    EXPECT_EQ(darkest, 0);
}

TEST_F(TextBlockTest, RepeatedRenderIsIdentical) {
    const std::string text = "Mixed " + WAVE + " text\nsecond line \u00A9";
    // The faces opened by one render are used again by the other, so nothing left over in them may
    // change the picture.
    EXPECT_EQ(render_text_block(text, 31, false, "right"), render_text_block(text, 31, false, "right"));
}

TEST_F(TextBlockTest, MalformedUtf8IsDrawn) {
    // None of the three bytes can occur in valid UTF-8. They must neither throw nor blank the
    // line, whose width would then be 1.
    const Image block = render_text_block("ab\xff\xfe\xc0", 20, true, "left");
    EXPECT_GT(block.width(), 1);
}

TEST_F(TextBlockTest, UnreasonableSizesAreRefused) {
    EXPECT_THROW(render_text_block("x", 0, true, "left"), InvalidValueError);
    // The limit itself is allowed, as the last check relies on: it uses MAX_TEXT_SIZE and has to
    // fail for the height alone.
    EXPECT_THROW(render_text_block("x", MAX_TEXT_SIZE + 1, true, "left"), InvalidValueError);
    // A block that no image could hold is refused before it is allocated.
    std::string many_lines(40000, '\n');
    many_lines += "x";
    EXPECT_THROW(render_text_block(many_lines, MAX_TEXT_SIZE, true, "left"), InvalidValueError);
}

}  // namespace
}  // namespace tagforge
