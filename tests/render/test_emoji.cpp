#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "emoji.h"
#include "errors.h"
#include "fonts.h"

namespace tagforge {
namespace {

// The colour font's strike holds 136 × 128 bitmaps for single emoji.
constexpr int GLYPH_WIDTH = 136;
constexpr int GLYPH_HEIGHT = 128;

const std::string WAVING_HAND = "\U0001F44B";
const std::string WOMAN_TECHNOLOGIST_MEDIUM = "\U0001F469\U0001F3FD\u200D\U0001F4BB";
const std::string RIGHT_ARROW = "\u2192";  // missing from the colour font

class EmojiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locate_fonts(); }
};

int darkest(const Image& image) {
    int value = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) value = std::min<int>(value, image.at(x, y));
    return value;
}

TEST(EmojiDarkening, FollowsTheCubeCurve) {
    const std::vector<std::pair<int, int>> samples = {{0, 0},     {64, 4},   {128, 32},  {192, 109}, {200, 123},
                                                      {230, 187}, {250, 240}, {254, 252}, {255, 255}};
    for (const auto& [v, expected] : samples) EXPECT_EQ(EMOJI_DARKENING[v], expected) << "v=" << v;
    for (int v = 1; v < 256; ++v) EXPECT_LE(EMOJI_DARKENING[v - 1], EMOJI_DARKENING[v]);
}

TEST_F(EmojiTest, ColourTileIsTheGlyphBitmapWithStraightAlpha) {
    const Image tile = _emoji_rgba(WAVING_HAND);
    ASSERT_EQ(tile.format(), Image::Format::RGBA);
    EXPECT_EQ(tile.width(), GLYPH_WIDTH);
    EXPECT_EQ(tile.height(), GLYPH_HEIGHT);
    // The corner lies outside the hand: transparent white.
    EXPECT_EQ(tile.at(0, 0, 0), 255);
    EXPECT_EQ(tile.at(0, 0, 3), 0);
    // The middle of the hand is opaque and coloured (not white).
    const int cx = GLYPH_WIDTH / 2, cy = GLYPH_HEIGHT / 2;
    EXPECT_EQ(tile.at(cx, cy, 3), 255);
    EXPECT_LT(tile.at(cx, cy, 2), 200);
}

TEST_F(EmojiTest, ZwjSequenceHeldByTheFontIsOneGlyph) {
    const Image joined = _emoji_rgba(WOMAN_TECHNOLOGIST_MEDIUM);
    EXPECT_EQ(joined.width(), GLYPH_WIDTH);
    EXPECT_EQ(joined.height(), GLYPH_HEIGHT);
    // A sequence the font has no combined glyph for stands side by side.
    const Image apart = _emoji_rgba(WAVING_HAND + "\u200D" + WAVING_HAND);
    EXPECT_GT(apart.width(), GLYPH_WIDTH * 3 / 2);
    EXPECT_EQ(apart.height(), GLYPH_HEIGHT);
    // The grey tile of the joined sequence is one glyph wide too.
    EXPECT_EQ(render_emoji(WOMAN_TECHNOLOGIST_MEDIUM, 46)->width(), 49);
}

TEST_F(EmojiTest, GreyTileHasTheRequestedHeightAndRoundedWidth) {
    struct Case {
        int height;
        int width;  // 136 × height / 128, ties to even, at least 1
    };
    const std::vector<Case> cases = {
        {1, 1}, {8, 8} /* 8.5 */, {24, 26} /* 25.5 */, {46, 49} /* 48.875 */, {128, 136}, {300, 319} /* 318.75 */};
    for (const Case& c : cases) {
        const auto tile = render_emoji(WAVING_HAND, c.height);
        EXPECT_EQ(tile->format(), Image::Format::Grey);
        EXPECT_EQ(tile->height(), c.height);
        EXPECT_EQ(tile->width(), c.width) << "height " << c.height;
    }
}

TEST_F(EmojiTest, GreyTileIsWhiteWhereTransparentAndDarkInside) {
    const auto tile = render_emoji("\U0001F5A4", 64);  // black heart
    EXPECT_EQ(tile->at(0, 0), 255);
    EXPECT_EQ(tile->at(tile->width() - 1, tile->height() - 1), 255);
    EXPECT_LT(darkest(*tile), 16);
}

TEST_F(EmojiTest, CacheHandsOutTheSameTile) {
    const auto first = render_emoji(WAVING_HAND, 40);
    const auto again = render_emoji(WAVING_HAND, 40);
    EXPECT_EQ(first.get(), again.get());
    // A colour tile does not depend on the weight of the fallback font.
    EXPECT_EQ(render_emoji(WAVING_HAND, 40, false).get(), first.get());
    const auto taller = render_emoji(WAVING_HAND, 80);
    EXPECT_NE(taller.get(), first.get());
    EXPECT_EQ(render_emoji(WAVING_HAND, 80).get(), taller.get());
    // Same aspect ratio at both heights, up to the rounding of the width.
    EXPECT_NEAR(static_cast<double>(taller->width()) / taller->height(),
                static_cast<double>(first->width()) / first->height(), 1.0 / first->height());
}

TEST_F(EmojiTest, ClusterMissingFromTheColourFontIsDrawnWithTheTextFont) {
    const auto bold = render_emoji(RIGHT_ARROW, 46, true);
    const auto regular = render_emoji(RIGHT_ARROW, 46, false);
    EXPECT_EQ(bold->height(), 46);
    EXPECT_EQ(regular->height(), 46);
    EXPECT_GT(bold->width(), 10);
    // Black text, not a blank tile.
    EXPECT_EQ(darkest(*bold), 0);
    EXPECT_EQ(darkest(*regular), 0);
    EXPECT_NE(*bold, *regular);
    EXPECT_EQ(render_emoji(RIGHT_ARROW, 46, true).get(), bold.get());
}

TEST_F(EmojiTest, ClusterThatDrawsNothingGivesABlankTile) {
    for (const std::string& cluster : {std::string(), std::string("\uFE0F")}) {
        const auto tile = render_emoji(cluster, 20);
        EXPECT_EQ(tile->height(), 20);
        EXPECT_EQ(tile->width(), 1);
        EXPECT_EQ(darkest(*tile), 255);
    }
}

TEST_F(EmojiTest, MalformedUtf8DoesNotFail) {
    const auto tile = render_emoji("\xff\xfe\xc3", 30);
    EXPECT_EQ(tile->height(), 30);
    EXPECT_GE(tile->width(), 1);
}

TEST_F(EmojiTest, UnreasonableTilesAreRefused) {
    for (int height : {0, -5, MAX_EMOJI_HEIGHT + 1}) {
        EXPECT_THROW(render_emoji(WAVING_HAND, height), InvalidValueError) << height;
    }
    // An emoji item holding thousands of emoji: no image could hold its colour tile.
    std::string crowd;
    for (int i = 0; i < 4000; ++i) crowd += WAVING_HAND;
    EXPECT_THROW(render_emoji(crowd, 46), InvalidValueError);
    EXPECT_THROW(_emoji_rgba(crowd), InvalidValueError);
}

TEST_F(EmojiTest, ThumbnailShrinksToFitAndKeepsTransparency) {
    struct Case {
        int px, width, height;
    };
    // 128 × px / 136 rounded: 24.47 → 24, 20.7 → 21.
    for (const Case& c : std::vector<Case>{{26, 26, 24}, {22, 22, 21}, {64, 64, 60}}) {
        const Image thumb = emoji_thumbnail(WAVING_HAND, c.px);
        EXPECT_EQ(thumb.format(), Image::Format::RGBA);
        EXPECT_EQ(thumb.width(), c.width) << c.px;
        EXPECT_EQ(thumb.height(), c.height) << c.px;
        EXPECT_EQ(thumb.at(0, 0, 3), 0);
        EXPECT_GT(thumb.at(c.width / 2, c.height / 2, 3), 240);
    }
    // Two glyphs side by side fit by their width.
    const Image wide = emoji_thumbnail("\U0001F44B\U0001F44B", 26);
    EXPECT_EQ(wide.width(), 26);
    EXPECT_EQ(wide.height(), 12);
}

TEST_F(EmojiTest, ThumbnailIsNeverEnlarged) {
    EXPECT_EQ(emoji_thumbnail(WAVING_HAND, 200), _emoji_rgba(WAVING_HAND));
    EXPECT_EQ(emoji_thumbnail(WAVING_HAND, GLYPH_WIDTH), _emoji_rgba(WAVING_HAND));
    EXPECT_THROW(emoji_thumbnail(WAVING_HAND, 0), InvalidValueError);
}

}  // namespace
}  // namespace tagforge
