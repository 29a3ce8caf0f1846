/*
 * Checks the pixel arithmetic and geometry of Image and the free functions around it, from pasting
 * and cropping to resizing, rotation and 1-bit dithering. Tests build small images in memory, run
 * an operation and compare the result with literal values, exact fractions or a second, simpler
 * computation. Small helpers make images with traceable pixels, count pixels of one value and
 * dither the plain way. No state passes between tests, so they can run in any order. Refused input
 * is expected to raise InvalidValueError.
 */
#include "errors.h"
#include "image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tagforge {
namespace {

// A grey image whose pixels are numbered 0, 1, 2, … row by row, so that every pixel can be
// told apart after a move.
Image numbered(int width, int height) {
    // Pixel (x, y) holds y · width + x, written straight through data(), which relies on grey rows
    // lying back to back. The cast keeps the low eight bits, so values repeat from pixel 256 on,
    // as in the 136 × 128 image used for resizing.
    Image image = Image::grey(width, height);
    for (int i = 0; i < width * height; ++i) image.data()[i] = static_cast<std::uint8_t>(i);
    return image;
}

int count_value(const Image& image, std::uint8_t value) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.at(x, y) == value;
    return count;
}

// ---- construction --------------------------------------------------------------------------

TEST(Image, RefusesNegativeAndOversizedDimensions) {
    EXPECT_THROW(Image(-1, 5, Image::Format::Grey), InvalidValueError);
    EXPECT_THROW(Image(5, -1, Image::Format::RGB), InvalidValueError);
    try {
        // The pixel count of 10,000,000,000 does not fit in a 32-bit int, so the size check cannot
        // rest on an int product.
        Image(100000, 100000, Image::Format::Grey);
        FAIL() << "expected InvalidValueError";
    } catch (const InvalidValueError& error) {
        EXPECT_EQ(std::string(error.what()), "Image of 100000 x 100000 pixels is too large");
    }
    // A single zero dimension is legal, unlike a negative one, and is enough to make the image
    // empty.
    EXPECT_TRUE(Image(0, 7, Image::Format::Grey).empty());
}

TEST(Image, ColourConstructorFillsEveryPixel) {
    const Image image(3, 2, Image::Format::RGBA, std::array<std::uint8_t, 4>{10, 20, 30, 40});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 4; ++c) EXPECT_EQ(image.at(x, y, c), 10 * (c + 1));
}

// ---- paste ---------------------------------------------------------------------------------

// The sprite compositing rule: a sprite pixel s pasted through the mask 255 − s.
TEST(Paste, SpriteThroughInvertedMaskFollowsTheRoundingTable) {
    // With m = 255 − s the result is (d · (255 − m) + s · m) / 255, rounded to nearest. For s =
    // 128 the mask is 127, so d = 255 gives 128 + 63.75 = 191.75, stored as 192. A white sprite
    // has mask 0 and leaves the label alone; a black one has mask 255 and replaces it.
    struct Case { std::uint8_t sprite, label_before, after; };
    const std::vector<Case> cases = {
        {255, 0, 0}, {255, 77, 77}, {255, 255, 255},
        {0, 255, 0}, {0, 77, 0},
        {128, 255, 192}, {128, 0, 64}, {200, 0, 43}, {64, 255, 112},
    };
    for (const Case& c : cases) {
        Image label = Image::grey(1, 1, c.label_before);
        const Image sprite = Image::grey(1, 1, c.sprite);
        const Image mask = invert(sprite);
        paste(label, sprite, 0, 0, &mask);
        EXPECT_EQ(label.at(0, 0), c.after) << "s=" << int(c.sprite) << " d=" << int(c.label_before);
    }
}

TEST(Paste, MatchesNearestRoundingForEveryMaskValue) {
    // One row per mask value, one column per destination value, a fixed source value:
    // checked against the exact quotient, so an off-by-one in the rounding shows anywhere.
    for (int s : {0, 1, 128, 254, 255}) {
        // One paste covers all 65,536 pairs of mask and destination for this source value. The
        // destination is rebuilt for each s because paste overwrites it.
        Image dst = Image::grey(256, 256);
        Image src = Image::grey(256, 256, static_cast<std::uint8_t>(s));
        Image mask = Image::grey(256, 256);
        for (int m = 0; m < 256; ++m)
            for (int d = 0; d < 256; ++d) {
                dst.at(d, m) = static_cast<std::uint8_t>(d);
                mask.at(d, m) = static_cast<std::uint8_t>(m);
            }
        paste(dst, src, 0, 0, &mask);
        for (int m = 0; m < 256; ++m)
            for (int d = 0; d < 256; ++d) {
                const double exact = (d * (255.0 - m) + s * double(m)) / 255.0;
                // Adding 0.5 and truncating rounds to nearest. No tie can occur: the numerator is
                // an integer and 255 is odd, so the quotient stays at least 1/510 away from a
                // half, far more than double arithmetic could blur.
                ASSERT_EQ(dst.at(d, m), static_cast<int>(exact + 0.5)) << "s=" << s << " d=" << d << " m=" << m;
            }
    }
}

TEST(Paste, DropsWhatFallsOutsideTheDestination) {
    Image dst = Image::grey(4, 3, 255);
    const Image src = numbered(3, 3);
    const Image mask = Image::grey(3, 3, 255);
    // The offset is where the source's top-left corner lands: column 0 falls at x = −1 and row 2
    // at y = 3, both outside. Source pixel (1, 0), value 1, lands at (0, 1).
    paste(dst, src, -1, 1, &mask);
    // Only source columns 1..2 of rows 0..1 land, at (0..1, 1..2).
    const std::vector<std::vector<int>> expected = {
        {255, 255, 255, 255},
        {1, 2, 255, 255},
        {4, 5, 255, 255},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.at(x, y), expected[y][x]) << x << "," << y;

    paste(dst, src, 100, -100, &mask);  // entirely outside: nothing happens
    EXPECT_EQ(dst.at(0, 1), 1);
}

TEST(Paste, GreyOntoRgbaBlendsAlphaAsOpaque) {
    Image dst(1, 1, Image::Format::RGBA, std::array<std::uint8_t, 4>{255, 255, 255, 0});
    const Image src = Image::grey(1, 1, 0);
    const Image mask = Image::grey(1, 1, 128);
    paste(dst, src, 0, 0, &mask);
    // 255·127/255 = 127 for colour; alpha 0 → 255 under m = 128: 128.
    EXPECT_EQ(dst.at(0, 0, 0), 127);
    EXPECT_EQ(dst.at(0, 0, 2), 127);
    EXPECT_EQ(dst.at(0, 0, 3), 128);
}

TEST(Paste, ColourOntoRgbaCountsSourceAlphaAsOpaque) {
    Image tile(1, 1, Image::Format::RGBA, std::array<std::uint8_t, 4>{255, 255, 255, 0});
    // An RGB image has no use for the fourth array value; if that 0 counted as alpha, the tile's
    // alpha would stay 0 instead of rising to 51.
    const Image glyph(1, 1, Image::Format::RGB, std::array<std::uint8_t, 4>{200, 0, 100, 0});
    const Image alpha = Image::grey(1, 1, 51);
    paste(tile, glyph, 0, 0, &alpha);
    // 255·204/255 + c·51/255 per colour channel; alpha 0 → 255 by 51/255.
    EXPECT_EQ(tile.at(0, 0, 0), 244);
    EXPECT_EQ(tile.at(0, 0, 1), 204);
    EXPECT_EQ(tile.at(0, 0, 2), 224);
    EXPECT_EQ(tile.at(0, 0, 3), 51);
}

TEST(Paste, RefusesMismatchedFormatsAndMasks) {
    Image grey = Image::grey(2, 2);
    const Image rgb(2, 2, Image::Format::RGB);
    EXPECT_THROW(paste(grey, rgb, 0, 0), InvalidValueError);
    Image rgb_dst(2, 2, Image::Format::RGB);
    EXPECT_THROW(paste(rgb_dst, Image(2, 2, Image::Format::RGBA), 0, 0), InvalidValueError);
    const Image small_mask = Image::grey(1, 1);
    EXPECT_THROW(paste(grey, Image::grey(2, 2), 0, 0, &small_mask), InvalidValueError);
    // This image has the right 2 × 2 size, so only its format can be the reason for refusing it as
    // a mask.
    EXPECT_THROW(paste(grey, Image::grey(2, 2), 0, 0, &rgb), InvalidValueError);
}

// ---- crop, invert, lookup table --------------------------------------------------------------

TEST(Crop, OutsideTheSourceIsTransparentZero) {
    const Image src(2, 2, Image::Format::RGBA, std::array<std::uint8_t, 4>{9, 8, 7, 255});
    // The last two arguments are exclusive right and bottom edges, not a size: −1 to 2 gives 3
    // columns, −1 to 3 gives 4 rows.
    const Image out = crop(src, -1, -1, 2, 3);
    ASSERT_EQ(out.width(), 3);
    ASSERT_EQ(out.height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) {
            // Output (x, y) shows source (x − 1, y − 1), so column 0 and rows 0 and 3 lie outside
            // the 2 × 2 source.
            const bool inside = x >= 1 && y >= 1 && y <= 2;
            EXPECT_EQ(out.at(x, y, 3), inside ? 255 : 0) << x << "," << y;
            EXPECT_EQ(out.at(x, y, 0), inside ? 9 : 0) << x << "," << y;
        }
    EXPECT_THROW(crop(src, 2, 0, 1, 1), InvalidValueError);
    // The width would be 4,294,967,295, so subtracting these edges as 32-bit ints would overflow
    // before any size check.
    EXPECT_THROW(crop(src, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), InvalidValueError);
}

TEST(PixelMaps, InvertAndLookupKeepAlpha) {
    // Colour channels become 255 − v, so 100 turns into 155, while alpha passes through; inverting
    // it too would give 195.
    const Image src(1, 1, Image::Format::RGBA, std::array<std::uint8_t, 4>{0, 100, 255, 60});
    const Image inverted = invert(src);
    EXPECT_EQ(inverted.at(0, 0, 0), 255);
    EXPECT_EQ(inverted.at(0, 0, 1), 155);
    EXPECT_EQ(inverted.at(0, 0, 2), 0);
    EXPECT_EQ(inverted.at(0, 0, 3), 60);
}

// ---- grey conversion -----------------------------------------------------------------------

TEST(ToGrey, UsesLumaWeightsRoundedToNearestEven) {
    // The two ties pin the rounding from both sides. 250 · 0.114 = 28.5 must fall to 28, which
    // rounding halves up would miss; 4 · 0.587 + 168 · 0.114 = 21.5 must rise to 22, which
    // rounding halves down would miss.
    struct Case { std::uint8_t r, g, b, grey; };
    const std::vector<Case> cases = {
        {255, 255, 255, 255}, {0, 0, 0, 0}, {128, 128, 128, 128},
        {255, 0, 0, 76},     // 76.245
        {0, 255, 0, 150},    // 149.685
        {0, 0, 255, 29},     // 29.07
        {0, 0, 250, 28},     // 28.5: tie to the even neighbour
        {0, 4, 168, 22},     // 21.5: tie to the even neighbour
        {10, 200, 30, 124},  // 2.99 + 117.4 + 3.42 = 123.81
    };
    // Alpha stays 0 in this row of pixels, so the expected greys also show that transparency does
    // not affect the conversion.
    Image rgba(static_cast<int>(cases.size()), 1, Image::Format::RGBA, std::uint8_t{0});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int x = static_cast<int>(i);
        rgba.at(x, 0, 0) = cases[i].r;
        rgba.at(x, 0, 1) = cases[i].g;
        rgba.at(x, 0, 2) = cases[i].b;
    }
    const Image grey = to_grey(rgba);
    ASSERT_EQ(grey.format(), Image::Format::Grey);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(grey.at(static_cast<int>(i), 0), cases[i].grey)
            << int(cases[i].r) << "," << int(cases[i].g) << "," << int(cases[i].b);
}

TEST(FlattenOnWhite, BlendsTowardsWhiteByAlpha) {
    // Pixel 0 stays fully transparent and must come out white although its colour is black. Pixel
    // 2 gives 255 · (255 − 128) / 255 = 127.
    Image rgba(3, 1, Image::Format::RGBA, std::uint8_t{0});
    rgba.at(1, 0, 3) = 255;  // opaque black
    rgba.at(2, 0, 3) = 128;  // half-transparent black
    const Image flat = flatten_on_white(rgba);
    ASSERT_EQ(flat.format(), Image::Format::RGB);
    EXPECT_EQ(flat.at(0, 0, 0), 255);
    EXPECT_EQ(flat.at(1, 0, 1), 0);
    EXPECT_EQ(flat.at(2, 0, 2), 127);
}

// ---- Lanczos -------------------------------------------------------------------------------

TEST(ResizeLanczos, GivesExactlyTheRequestedSize) {
    struct Case { int src_w, src_h, w, h; };
    const std::vector<Case> cases = {{136, 128, 49, 46}, {1, 1, 5, 3}, {100, 10, 3, 1}, {7, 9, 21, 2}, {2, 3, 2, 3}};
    for (const Case& c : cases) {
        const Image out = resize_lanczos(numbered(c.src_w, c.src_h), c.w, c.h);
        EXPECT_EQ(out.width(), c.w);
        EXPECT_EQ(out.height(), c.h);
    }
    // A zero target size and an empty source are both refused, instead of yielding an empty image.
    EXPECT_THROW(resize_lanczos(numbered(4, 4), 0, 3), InvalidValueError);
    EXPECT_THROW(resize_lanczos(Image::grey(0, 0), 3, 3), InvalidValueError);
}

TEST(ResizeLanczos, UniformImageStaysUniformInEveryFormat) {
    // A constant image keeps its value only if the weights used for an output pixel add up to one,
    // also at the borders, where part of the kernel lies outside the source.
    const std::vector<Image> sources = {
        Image::grey(136, 128, 77),
        Image(31, 17, Image::Format::RGB, std::array<std::uint8_t, 4>{1, 128, 254, 0}),
        Image(40, 40, Image::Format::RGBA, std::array<std::uint8_t, 4>{255, 0, 90, 33}),
    };
    for (const Image& src : sources) {
        for (const auto& [w, h] : std::vector<std::pair<int, int>>{{49, 46}, {97, 3}, {200, 150}}) {
            const Image out = resize_lanczos(src, w, h);
            // Falling back to channel 0 keeps at() from being asked for a channel that the format
            // lacks.
            const Image expected(w, h, src.format(), std::array<std::uint8_t, 4>{src.at(0, 0, 0),
                                 src.at(0, 0, src.channels() > 1 ? 1 : 0), src.at(0, 0, src.channels() > 2 ? 2 : 0),
                                 src.at(0, 0, src.channels() > 3 ? 3 : 0)});
            EXPECT_EQ(out, expected) << src.width() << "x" << src.height() << " → " << w << "x" << h;
        }
    }
}

TEST(ResizeLanczos, ClampsRingingInsteadOfWrappingAround) {
    // A hard black/white edge rings past 0 and 255 when enlarged; unclamped values would wrap.
    Image edge = Image::grey(8, 1, 0);
    for (int x = 4; x < 8; ++x) edge.at(x, 0) = 255;
    const Image out = resize_lanczos(edge, 64, 1);
    // The edge at x = 4 moves to 32, and the eight columns on either side are left out as the
    // transition. Elsewhere a wrapped value would be far off: −5 stored in a byte is 251, and 260
    // is 4.
    for (int x = 0; x < 24; ++x) EXPECT_LE(out.at(x, 0), 10) << x;
    for (int x = 40; x < 64; ++x) EXPECT_GE(out.at(x, 0), 245) << x;
}

TEST(ResizeLanczos, ShrinkingWidensTheKernelSoFineDetailAverages) {
    // One white column in four, shrunk fourfold: a kernel widened by the factor averages it
    // to about 255 / 4; an unwidened one samples between the white columns and gives black.
    Image columns = Image::grey(64, 8, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 64; x += 4) columns.at(x, y) = 255;
    const Image out = resize_lanczos(columns, 16, 2);
    // Columns near both ends are skipped, because there the widened kernel can reach past the
    // image and shift the average.
    for (int x = 2; x < 13; ++x) EXPECT_NEAR(out.at(x, 1), 64, 2) << x;
}

// ---- nearest enlargement -------------------------------------------------------------------

TEST(EnlargeNearest, RepeatsEveryPixelFactorTimesEachWay) {
    const Image src = numbered(2, 3);
    const Image out = enlarge_nearest(src, 3);
    ASSERT_EQ(out.width(), 6);
    ASSERT_EQ(out.height(), 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(out.at(x, y), src.at(x / 3, y / 3)) << x << "," << y;

    const Image rgb(2, 1, Image::Format::RGB, std::array<std::uint8_t, 4>{1, 2, 3, 0});
    const Image big = enlarge_nearest(rgb, 2);
    EXPECT_EQ(big, Image(4, 2, Image::Format::RGB, std::array<std::uint8_t, 4>{1, 2, 3, 0}));
    EXPECT_EQ(enlarge_nearest(src, 1), src);
    EXPECT_THROW(enlarge_nearest(src, 0), InvalidValueError);
    // Each side would be 16,777,216, which still fits in an int, but the area of 2^48 pixels does
    // not.
    EXPECT_THROW(enlarge_nearest(Image::grey(4096, 4096), 4096), InvalidValueError);
}

TEST(Flipped, MirrorsEachWayAndBothWaysIsAHalfTurn) {
    // Source 3 wide, 2 tall:   0 1 2
    //                          3 4 5
    const Image src = numbered(3, 2);
    struct Case { bool across, down; std::vector<std::vector<int>> rows; };
    for (const Case& c : std::vector<Case>{{true, false, {{2, 1, 0}, {5, 4, 3}}},
                                           {false, true, {{3, 4, 5}, {0, 1, 2}}},
                                           {false, false, {{0, 1, 2}, {3, 4, 5}}}}) {
        const Image out = flipped(src, c.across, c.down);
        ASSERT_EQ(out.width(), 3);
        ASSERT_EQ(out.height(), 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) EXPECT_EQ(out.at(x, y), c.rows[y][x]) << c.across << c.down << " at " << x << "," << y;
    }
    EXPECT_EQ(flipped(src, true, true), rotate(src, 180, Resample::Nearest, 0));
    // Colour pixels move whole, their channels kept in order.
    Image rgb(2, 1, Image::Format::RGB, std::array<std::uint8_t, 4>{1, 2, 3, 0});
    // The pixels are now 1, 2, 3 and 9, 2, 3. Mirroring must give 9, 2, 3, 1, 2, 3; reversing the
    // six bytes would give 3, 2, 9, 3, 2, 1.
    rgb.at(1, 0, 0) = 9;
    const Image mirrored = flipped(rgb, true, false);
    EXPECT_EQ(mirrored.at(0, 0, 0), 9);
    EXPECT_EQ(mirrored.at(1, 0, 0), 1);
    EXPECT_EQ(mirrored.at(1, 0, 2), 3);
}

// ---- rotation ------------------------------------------------------------------------------

TEST(Rotate, QuarterTurnsMovePixelsExactly) {
    // Source 3 wide, 2 tall:   0 1 2
    //                          3 4 5
    const Image src = numbered(3, 2);
    struct Case { double degrees; int width, height; std::vector<std::vector<int>> rows; };
    // Positive angles turn clockwise, so 90° brings the bottom-left 3 to the top left. Angles
    // count modulo 360: 450 equals 90, and −90 equals 270.
    const std::vector<Case> cases = {
        {90, 2, 3, {{3, 0}, {4, 1}, {5, 2}}},
        {180, 3, 2, {{5, 4, 3}, {2, 1, 0}}},
        {270, 2, 3, {{2, 5}, {1, 4}, {0, 3}}},
        {-90, 2, 3, {{2, 5}, {1, 4}, {0, 3}}},
        {450, 2, 3, {{3, 0}, {4, 1}, {5, 2}}},
        {-270, 2, 3, {{3, 0}, {4, 1}, {5, 2}}},
    };
    for (const Case& c : cases) {
        for (Resample resample : {Resample::Bicubic, Resample::Nearest}) {
            // The fill of 77 does not occur among the source's values 0 to 5, so a pixel wrongly
            // taken from outside would show. Both filters must copy pixels exactly at right
            // angles.
            const Image out = rotate(src, c.degrees, resample, 77);
            ASSERT_EQ(out.width(), c.width) << c.degrees;
            ASSERT_EQ(out.height(), c.height) << c.degrees;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    EXPECT_EQ(out.at(x, y), c.rows[y][x]) << c.degrees << " at " << x << "," << y;
        }
    }
}

TEST(Rotate, ClockwiseQuarterTurnFollowsTheDocumentedMapping) {
    // Source (x, y) lands at (h − 1 − y, x), in every channel.
    Image src(5, 4, Image::Format::RGB, std::uint8_t{0});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c) src.at(x, y, c) = static_cast<std::uint8_t>(x * 40 + y * 7 + c);
    const Image out = rotate(src, 90, Resample::Bicubic, 255);
    ASSERT_EQ(out.width(), 4);
    ASSERT_EQ(out.height(), 5);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(out.at(4 - 1 - y, x, c), src.at(x, y, c));
}

TEST(Rotate, FullTurnsLeaveTheImageUnchanged) {
    const Image src = numbered(7, 3);
    // Whole turns in either direction count as no turn: the canvas must not grow and the bicubic
    // filter must not alter a pixel.
    for (double degrees : {0.0, 360.0, 720.0, -360.0, -1080.0})
        EXPECT_EQ(rotate(src, degrees, Resample::Bicubic, 0), src) << degrees;
}

TEST(Rotate, OtherAnglesEnlargeTheCanvasToHoldTheCorners) {
    struct Case { int w, h; double degrees; int width, height; };
    // The expected sizes round the turned rectangle's bounds outwards on each side of the source's
    // own centre, so they can exceed the rounded-up extent. A 10 × 10 image at 45° spans 14.14
    // about centre 5, from −2.07 to 12.07; in whole pixels that is −3 to 13, or 16 rather than 15.
    const std::vector<Case> cases = {
        {100, 50, 30, 112, 94},
        {100, 50, 30 + 360, 112, 94},
        {100, 50, -330, 112, 94},
        {10, 10, 45, 16, 16},
        {7, 3, 30, 9, 7},
        {1, 1, 45, 3, 3},
        // cos 0.8, sin 0.6: the turned corners fall on whole rows, which rounding noise
        // must not push outwards into an extra row.
        {1, 3, 36.86989764584402, 3, 3},
        {1, 3, 53.13010235415598, 3, 3},
    };
    for (const Case& c : cases) {
        const Image out = rotate(Image::grey(c.w, c.h), c.degrees, Resample::Bicubic, 255);
        EXPECT_EQ(out.width(), c.width) << c.w << "x" << c.h << " by " << c.degrees;
        EXPECT_EQ(out.height(), c.height) << c.w << "x" << c.h << " by " << c.degrees;
    }
}

TEST(Rotate, UncoveredAreaTakesTheFillAndTheInsideKeepsItsValue) {
    const Image src = Image::grey(60, 20, 100);
    for (Resample resample : {Resample::Bicubic, Resample::Nearest}) {
        const Image out = rotate(src, 30, resample, 255);
        // Corners of the enlarged canvas lie outside the turned rectangle.
        EXPECT_EQ(out.at(0, 0), 255);
        EXPECT_EQ(out.at(out.width() - 1, out.height() - 1), 255);
        EXPECT_EQ(out.at(out.width() / 2, out.height() / 2), 100);
        // A uniform source interpolates to its own value: nothing but fill and 100 appears.
        const int covered = count_value(out, 100);
        // The counts add up to the whole canvas only if no pixel mixes source and fill, so even
        // the bicubic filter must not blend the fill in along the edges.
        EXPECT_EQ(covered + count_value(out, 255), out.width() * out.height());
        EXPECT_NEAR(covered, 60 * 20, 60 * 20 / 20);  // about the source's area
    }
}

TEST(Rotate, OtherAnglesTurnClockwise) {
    // A dark square about (3, 3) of a 40 × 20 image lies 17 left of and 7 above the centre.
    // Turned 45° clockwise (y grows downwards) it lands about 7.1 left of and 17 above the
    // new centre; turned the other way it would land 17 left and 7.1 below.
    Image src = Image::grey(40, 20, 255);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) src.at(x, y) = 0;
    for (Resample resample : {Resample::Bicubic, Resample::Nearest}) {
        const Image out = rotate(src, 45, resample, 255);
        double sum_x = 0, sum_y = 0;
        int dark = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                if (out.at(x, y) < 128) {
                    // A pixel's centre lies half a pixel from its corner, hence the 0.5; it makes
                    // the centroid comparable with width / 2.
                    sum_x += x + 0.5;
                    sum_y += y + 0.5;
                    ++dark;
                }
        // The square has 36 pixels and turning keeps its area, so about that many should be dark.
        // The check also keeps a zero count out of the divisions below.
        ASSERT_GT(dark, 20);
        // Across: (−17 + 7) · 0.7071 = −7.07. Down: (−17 − 7) · 0.7071 = −16.97.
        EXPECT_NEAR(sum_x / dark - out.width() / 2.0, -7.07, 1.0);
        EXPECT_NEAR(sum_y / dark - out.height() / 2.0, -16.97, 1.0);
    }
}

TEST(Rotate, FillAppliesToEveryChannel) {
    const Image src(10, 4, Image::Format::RGBA, std::array<std::uint8_t, 4>{1, 2, 3, 255});
    const Image out = rotate(src, 45, Resample::Nearest, 0);
    // The fill reaches alpha as well, so with 0 the uncovered corner is fully transparent.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(out.at(0, 0, c), 0);
    EXPECT_EQ(out.at(out.width() / 2, out.height() / 2, 3), 255);
}

// ---- 1-bit conversion ----------------------------------------------------------------------

TEST(To1Bit, WhiteAndBlackStayAsTheyAre) {
    EXPECT_EQ(to_1bit(Image::grey(320, 96, 255)), Image::grey(320, 96, 255));
    EXPECT_EQ(to_1bit(Image::grey(320, 96, 0)), Image::grey(320, 96, 0));
    EXPECT_EQ(to_1bit(Image::grey(1, 1, 128)), Image::grey(1, 1, 255));  // mid-grey threshold
    EXPECT_EQ(to_1bit(Image::grey(1, 1, 127)), Image::grey(1, 1, 0));
}

TEST(To1Bit, UniformGreyBecomesAnEvenPatternOfTheRightDensity) {
    for (int level : {32, 64, 128, 192, 230}) {
        const Image out = to_1bit(Image::grey(320, 96, static_cast<std::uint8_t>(level)));
        const int black = count_value(out, 0);
        ASSERT_EQ(black + count_value(out, 255), 320 * 96) << "only black and white";
        // Dithering keeps the mean brightness: for level 64, 1 − 64/255 = 74.9 % of the pixels
        // should be black. The tolerance leaves room for error lost over the borders.
        const double expected_black = 1.0 - level / 255.0;
        EXPECT_NEAR(double(black) / (320 * 96), expected_black, 0.01) << level;
        // Evenly spread: every 16 × 16 block has close to the same share.
        for (int by = 0; by < 96; by += 16)
            for (int bx = 0; bx < 320; bx += 16) {
                // 320 and 96 are multiples of 16, so the blocks tile the image exactly. A
                // tolerance of 0.08 is about 20 of a block's 256 pixels.
                int block_black = 0;
                for (int y = by; y < by + 16; ++y)
                    for (int x = bx; x < bx + 16; ++x) block_black += out.at(x, y) == 0;
                EXPECT_NEAR(block_black / 256.0, expected_black, 0.08) << level << " block " << bx << "," << by;
            }
    }
}

TEST(To1Bit, DiffusesErrorWithTheClassicWeights) {
    // Worked out by hand with exact fractions; swapping any two of the weights, or sending
    // them to other neighbours, changes at least one pixel of this fixture.
    const std::vector<std::vector<int>> grey = {
        {140, 170, 30, 220, 100, 30},
        {90, 60, 170, 220, 100, 200},
        {60, 100, 30, 100, 200, 140},
        {90, 200, 90, 60, 90, 220},
    };
    // First row, without rounding: 140 becomes 255 and leaves −115, of which 7/16, or −50.3, goes
    // right. 170 − 50.3 = 119.7 becomes 0 and passes on 52.4, so 30 turns into 82.4 and is black
    // too.
    const std::vector<std::vector<int>> expected = {
        {255, 0, 0, 255, 0, 0},
        {0, 255, 255, 255, 0, 255},
        {0, 0, 0, 0, 255, 255},
        {0, 255, 0, 255, 0, 255},
    };
    Image src = Image::grey(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) src.at(x, y) = static_cast<std::uint8_t>(grey[y][x]);
    const Image out = to_1bit(src);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(out.at(x, y), expected[y][x]) << x << "," << y;
}

// Plain row-after-row diffusion over a full error grid, in sixteenths, each pixel taking its
// error rounded half up: the straightforward form of the same conversion.
Image dither_row_by_row(const Image& grey) {
    const int w = grey.width();
    const int h = grey.height();
    // Pixel x keeps its error at index x + 1. The spare column on each side and the spare last row
    // take what leaves the image, so the writes below need no bounds checks; those cells are not
    // read again.
    std::vector<std::vector<int>> error(static_cast<std::size_t>(h) + 1, std::vector<int>(static_cast<std::size_t>(w) + 2, 0));
    Image out = Image::grey(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // floor rounds negative errors correctly where integer division would cut towards
            // zero: −9 sixteenths gives floor(−1 / 16) = −1, not 0.
            int value = grey.at(x, y) + static_cast<int>(std::floor((error[y][x + 1] + 8) / 16.0));
            // Clamping before the choice bounds the error passed on to −127 … 127.
            value = std::clamp(value, 0, 255);
            const int chosen = value >= 128 ? 255 : 0;
            const int e = value - chosen;
            out.at(x, y) = static_cast<std::uint8_t>(chosen);
            // The weights 7, 3, 5 and 1 add up to 16, so the whole error is handed on, except
            // where it leaves the image.
            error[y][x + 2] += 7 * e;
            error[y + 1][x] += 3 * e;
            error[y + 1][x + 1] += 5 * e;
            error[y + 1][x + 2] += e;
        }
    return out;
}

TEST(To1Bit, AgreesWithRowAfterRowDiffusionOnAnyShape) {
    // Narrow, short and odd sizes reach the edges of the two-rows-at-once loop.
    std::uint32_t seed = 12345;
    // Unsigned arithmetic wraps by definition and the seed is fixed, so the noise is the same in
    // each run. The shift drops the low bits, which repeat quickly in such a generator.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{
             {1, 1}, {1, 7}, {2, 1}, {2, 2}, {2, 5}, {3, 3}, {4, 9}, {7, 2}, {37, 11}, {320, 96}}) {
        Image src = Image::grey(w, h);
        for (int i = 0; i < w * h; ++i) src.data()[i] = static_cast<std::uint8_t>(next() & 255);
        EXPECT_EQ(to_1bit(src), dither_row_by_row(src)) << w << "x" << h;
        Image ramp = Image::grey(w, h);
        // The ramp runs from 0 to 255 across the width; max() avoids dividing by zero when the
        // image is one pixel wide.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ramp.at(x, y) = static_cast<std::uint8_t>((x * 255) / std::max(1, w - 1));
        EXPECT_EQ(to_1bit(ramp), dither_row_by_row(ramp)) << "ramp " << w << "x" << h;
    }
}

TEST(To1Bit, ConvertsColourInputThroughGrey) {
    Image rgb(40, 10, Image::Format::RGB, std::array<std::uint8_t, 4>{200, 40, 90, 0});
    EXPECT_EQ(to_1bit(rgb), to_1bit(to_grey(rgb)));
    // An empty image converts to an empty image instead of being refused.
    EXPECT_TRUE(to_1bit(Image::grey(0, 5)).empty());
}

}  // namespace
}  // namespace tagforge
