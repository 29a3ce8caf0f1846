/*
 * Follows a picture from its data URI to the dots on the label: base64 decoding, PNG and JPEG
 * reading, flattening, scaling, inversion and dithering. Most tests build an item with picture()
 * and draw it through draw_alone() or on_label(), which return its sprite or the label pixels
 * under it. Damaged files are forged by patching the bytes of valid ones, so that a chosen check
 * is the one that fails. Later tests fix the cost charged to a RenderContext, what its picture
 * cache keeps, and how a picture is shrunk to be embedded in a design. Each test makes its own
 * context or cache, since both carry state from one drawing to the next.
 */
#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_uri.h"
#include "dither.h"
#include "errors.h"
#include "fonts.h"
#include "model.h"
#include "picture_codec.h"
#include "picture_fixtures.h"
#include "picture_item.h"
#include "render_context.h"

namespace tagforge {
namespace {

using testing::grey_ramp;
using testing::jpeg_bytes;
using testing::jpeg_uri;
using testing::photo_like;
using testing::png_uri;

// Nothing is checked here, so tests can pass a size or option that is out of range and see how
// drawing reacts. The height in pixels is size; the width comes from the picture.
Item picture(const std::string& uri, int size, const std::string& dither = "floyd-steinberg", int threshold = 128,
             bool invert = false) {
    Item item = Item::of_kind("image", uri, 50, 20, size);
    item.options["dither"] = dither;
    item.options["threshold"] = threshold;
    item.options["invert"] = invert;
    return item;
}

// The sprite and problem of an item drawn on its own, with a fresh cache.
struct Drawn {
    Image sprite;
    std::vector<std::string> problems;
};

Drawn draw_alone(const Item& item) {
    RenderContext context;
    Design design;
    design.width_mm = 20;
    design.length_mm = 40;
    design.items = {item};
    // Rendering comes first and fills the context's cache, which the sprite call below then
    // shares. The problems are those of the render alone, so drawing the sprite a second time adds
    // none to the list.
    const RenderResult result = design.render(context);
    return {item.sprite(context), result.problems};
}

// ---- base64 and data URIs ---------------------------------------------------------------

TEST(Base64, RoundTripsEveryTailLength) {
    std::string bytes;
    // Lengths 0 to 6 meet each remainder modulo 3 at least twice, and the first pass encodes the
    // empty string. A byte is appended after the checks, so the encoded bytes run from 0xF0 to
    // 0xFF; with the top bit set, they would expose an error in sign extension.
    for (int i = 0; i < 7; ++i) {
        const std::string encoded = base64_encode(bytes);
        EXPECT_EQ(encoded.size() % 4, 0u);
        EXPECT_EQ(base64_decode(encoded), bytes) << encoded;
        bytes += static_cast<char>(0xF0 + i * 3);
    }
    EXPECT_EQ(base64_encode("Man"), "TWFu");
    EXPECT_EQ(base64_encode("Ma"), "TWE=");
    EXPECT_EQ(base64_decode("TW\nE"), "Ma");  // padding optional, line breaks ignored
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    // In order: a foreign character, data after padding, two texts that leave a single character
    // over (6 bits, less than a byte), and two with more padding than their length allows.
    for (const char* text : {"TW*u", "TWFu=TWFu", "T", "TWFuT", "TW===", "TWE=="}) {
        EXPECT_FALSE(base64_decode(text).has_value()) << text;
    }
}

TEST(DataUri, ReadsPictureUrisAndRefusesOthersWithAReason) {
    EXPECT_EQ(picture_bytes_of_data_uri("data:image/png;base64,TWFu"), "Man");
    // Scheme and media type match in either case, an extra parameter is skipped, and white space
    // around the URI is ignored.
    EXPECT_EQ(picture_bytes_of_data_uri(" DATA:Image/JPEG;name=x.jpg;base64,TWFu\n"), "Man");
    struct Case {
        const char* uri;
        const char* reason;
    };
    // The reasons are fragments of the message, so the wording around them may change without
    // breaking the test.
    for (const Case& c : std::vector<Case>{{"", "empty"},
                                           {"photo.png", "data URI"},
                                           {"data:image/png;base64", "no data"},
                                           {"data:image/png,TWFu", "not base64"},
                                           {"data:image/gif;base64,TWFu", "\"image/gif\" are not supported"},
                                           {"data:image/png;base64,TW*u", "invalid base64"},
                                           {"data:image/png;base64,", "no bytes"}}) {
        try {
            picture_bytes_of_data_uri(c.uri);
            ADD_FAILURE() << "accepted " << c.uri;
        } catch (const InvalidValueError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.uri << ": " << error.what();
        }
    }
}

// ---- dithering ---------------------------------------------------------------------------

TEST(PictureDither, ThresholdGivesExactlyTheExpectedPixels) {
    // A ramp of 0, 17, 34, …, 255 across 16 columns.
    const Image ramp = grey_ramp(16, 2);
    // 0 leaves no pixel black and 255 leaves only the last column white. At 128 the edge lies
    // between column 7 (7 * 17 = 119, black) and column 8 (136, white). The sprite is as high as
    // the ramp, so no scaling blurs these tones.
    for (const int threshold : {0, 1, 128, 255}) {
        const Drawn drawn = draw_alone(picture(png_uri(ramp), 2, "threshold", threshold));
        ASSERT_EQ(drawn.sprite.width(), 16);
        for (int x = 0; x < 16; ++x) {
            const int expected = x * 17 < threshold ? 0 : 255;
            EXPECT_EQ(drawn.sprite.at(x, 0), expected) << "threshold " << threshold << " x " << x;
            EXPECT_EQ(drawn.sprite.at(x, 1), expected);
        }
    }
}

TEST(PictureDither, OrderedDrawsTheBayerPatternAtMidGrey) {
    const Drawn drawn = draw_alone(picture(png_uri(Image::grey(16, 16, 128)), 16, "ordered"));
    ASSERT_EQ(drawn.sprite.width(), 16);
    int white = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // A grey of 128 is half of the range, so the cells with a level in the lower half of
            // the matrix turn white. The matrix repeats every 8 pixels, hence the remainders.
            const int level = BAYER_8X8[static_cast<std::size_t>(y % 8)][static_cast<std::size_t>(x % 8)];
            EXPECT_EQ(drawn.sprite.at(x, y), level < 32 ? 255 : 0) << x << "," << y;
            white += drawn.sprite.at(x, y) == 255;
        }
    }
    // The sprite holds four 8 x 8 tiles with 32 white dots each, so 4 * 32 = 128.
    EXPECT_EQ(white, 128);
    // The two ends of the range stay solid.
    EXPECT_EQ(ordered_1bit(Image::grey(8, 8, 0)), Image::grey(8, 8, 0));
    EXPECT_EQ(ordered_1bit(Image::grey(8, 8, 255)), Image::grey(8, 8, 255));
}

// The right and bottom edges are exclusive, as in a Box. The rectangle must not be empty, because
// its area is the divisor.
double mean(const Image& image, int x0, int y0, int x1, int y1) {
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += image.at(x, y);
    return sum / ((x1 - x0) * (y1 - y0));
}

TEST(PictureDither, FloydSteinbergStaysGreyAndKeepsTheMeanToneOnTheLabel) {
    const Image ramp = grey_ramp(128, 48);
    Design design;  // 320 x 96
    design.items = {picture(png_uri(ramp), 48)};
    design.items[0].x = 160;
    design.items[0].y = 48;
    RenderContext context;
    const RenderResult result = design.render(context);
    ASSERT_TRUE(result.problems.empty());
    const Box box = result.boxes[0];
    // The 128 x 48 sprite is centred on (160, 48): 160 - 64 = 96 and 48 - 24 = 24, up to 224 and
    // 72.
    ASSERT_EQ(box, (Box{96, 24, 224, 72}));
    // Drawn grey: the label image holds the ramp's tones…
    for (int x = 0; x < 128; x += 9) EXPECT_NEAR(result.image.at(box.x0 + x, 48), ramp.at(x, 24), 1) << x;
    // …and the label's 1-bit conversion keeps its mean tone within 2 %.
    const Image dots = to_1bit(result.image);
    // The allowed difference is 0.02 * 255 = 5.1 grey levels. The whole area could hide a dark
    // error balanced by a light one, which is why the quarters are measured too.
    EXPECT_NEAR(mean(dots, box.x0, box.y0, box.x1, box.y1), mean(ramp, 0, 0, 128, 48), 0.02 * 255);
    // So does each quarter of the ramp, dark to light.
    for (int q = 0; q < 4; ++q)
        EXPECT_NEAR(mean(dots, box.x0 + q * 32, box.y0, box.x0 + q * 32 + 32, box.y1), mean(ramp, q * 32, 0, q * 32 + 32, 48),
                    0.02 * 255)
            << "quarter " << q;
}

// ---- colour, transparency, inversion, size ---------------------------------------------------

// The label pixels under an item placed in the middle of an empty label.
Image on_label(const Item& placed) {
    Design design;  // 320 x 96
    design.items = {placed};
    // The position set by picture() is replaced, because a sprite centred near an edge could be
    // cut off by the label.
    design.items[0].x = 160;
    design.items[0].y = 48;
    RenderContext context;
    const RenderResult result = design.render(context);
    const Box box = result.boxes[0];
    // The boxes come in item order, so the first one belongs to the only item. The crop has the
    // sprite's size, and callers can index it from (0, 0).
    return crop(result.image, box.x0, box.y0, box.x1, box.y1);
}

TEST(PictureColour, TransparencyIsWhiteAndColourBecomesLuma) {
    Image rgba(5, 1, Image::Format::RGBA, std::array<std::uint8_t, 4>{0, 0, 0, 0});
    const std::vector<std::array<std::uint8_t, 4>> pixels = {
        {0, 0, 0, 0}, {0, 0, 0, 128}, {255, 0, 0, 255}, {0, 255, 0, 255}, {10, 20, 30, 255}};
    for (int x = 0; x < 5; ++x)
        for (int c = 0; c < 4; ++c) rgba.at(x, 0, c) = pixels[static_cast<std::size_t>(x)][static_cast<std::size_t>(c)];
    // Height 1 is the picture's own height, so the pixels are converted but not resampled and can
    // be compared exactly.
    const Image grey = scaled_picture(png_uri(rgba), 1);
    EXPECT_EQ(grey, to_grey(flatten_on_white(rgba)));
    EXPECT_EQ(grey.at(0, 0), 255);  // fully transparent black is white
    EXPECT_EQ(grey.at(1, 0), 127);  // half transparent black is mid-grey
    EXPECT_EQ(grey.at(2, 0), 76);   // red: 299/1000 of white
    // A grey picture lands on the label at its own tone.
    const Image label = on_label(picture(png_uri(rgba), 1));
    for (int x = 0; x < 5; ++x) EXPECT_NEAR(label.at(x, 0), grey.at(x, 0), 1) << x;
}

TEST(PictureColour, GreyAlphaAndInterlacedPngsReadLikeTheirPixels) {
    Image rgba(9, 7, Image::Format::RGBA, std::array<std::uint8_t, 4>{0, 0, 0, 0});
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            // The tone reaches 8 * 28 = 224 and the alpha 6 * 42 = 252, so both fit in a byte. Row
            // 0 is fully transparent and must come out white whatever its tones are.
            const auto tone = static_cast<std::uint8_t>(x * 28);
            rgba.at(x, y, 0) = rgba.at(x, y, 1) = rgba.at(x, y, 2) = tone;
            rgba.at(x, y, 3) = static_cast<std::uint8_t>(y * 42);
        }
    const Image expected = to_grey(flatten_on_white(rgba));
    for (const bool grey_alpha : {false, true})
        for (const bool interlaced : {false, true}) {
            // The same pixels are stored in four ways, with or without separate colour channels
            // and interlacing, and have to decode to one result.
            const std::string uri = make_data_uri("image/png", testing::png_bytes_as(rgba, grey_alpha, interlaced));
            EXPECT_EQ(scaled_picture(uri, 7), expected) << grey_alpha << interlaced;
        }
}

TEST(PictureInvert, TurnsThePictureIntoItsNegativeBeforeDithering) {
    // Black, dark grey, white and a transparent pixel.
    Image rgba(4, 1, Image::Format::RGBA, std::array<std::uint8_t, 4>{0, 0, 0, 0});
    const std::array<std::uint8_t, 3> tones{0, 100, 255};
    // The loop stops before the fourth pixel, which keeps the transparent black it was filled
    // with.
    for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 4; ++c) rgba.at(x, 0, c) = c == 3 ? 255 : tones[static_cast<std::size_t>(x)];
    const Image grey = on_label(picture(png_uri(rgba), 1, "floyd-steinberg", 128, true));
    EXPECT_EQ(grey.at(0, 0), 255);
    EXPECT_NEAR(grey.at(1, 0), 155, 1);
    EXPECT_EQ(grey.at(2, 0), 0);
    EXPECT_EQ(grey.at(3, 0), 0);  // transparency became white, then its negative
    const Drawn dots = draw_alone(picture(png_uri(rgba), 1, "threshold", 128, true));
    // The invert option must give the same dots as a picture whose file already holds the
    // negative. Flattening comes before the inversion on both sides, so the transparent pixel ends
    // up black in both.
    EXPECT_EQ(dots.sprite, draw_alone(picture(png_uri(invert(flatten_on_white(rgba))), 1, "threshold")).sprite);
    EXPECT_EQ(dots.sprite.at(1, 0), 255);  // 155 after inversion is above the threshold
}

TEST(PictureSize, HeightIsSizeAndWidthFollowsTheAspectRatio) {
    struct Case {
        int width, height, size, expected_width;
        bool jpeg;
    };
    // The width is size times the aspect ratio: 30 x 7 at height 14 gives 30 * 14 / 7 = 60. For 3
    // x 100 at height 10 the result is 0.3, which is raised to 1.
    for (const Case& c : std::vector<Case>{{40, 20, 10, 20, false},
                                           {30, 7, 14, 60, false},
                                           {3, 100, 10, 1, false},  // never narrower than 1
                                           {20, 20, 96, 96, false},
                                           {800, 400, 50, 100, true},  // decoded reduced
                                           {640, 480, 96, 128, true}}) {
        const Image source = photo_like(c.width, c.height);
        const std::string uri = c.jpeg ? jpeg_uri(source) : png_uri(source);
        const Drawn drawn = draw_alone(picture(uri, c.size));
        EXPECT_TRUE(drawn.problems.empty());
        EXPECT_EQ(drawn.sprite.height(), c.size) << c.width << "x" << c.height;
        EXPECT_EQ(drawn.sprite.width(), c.expected_width) << c.width << "x" << c.height;
    }
}

TEST(PictureSize, AMuchLargerPictureShrinksToNearlyWhatLanczosAloneGives) {
    const Image ramp = grey_ramp(1000, 200);
    // The picture shrinks by a factor of 10, and 3 grey levels of difference from a direct Lanczos
    // resize are allowed, so a cheaper first reduction may be used.
    const Image shrunk = scaled_picture(png_uri(ramp), 20);
    const Image lanczos = resize_lanczos(ramp, 100, 20);
    ASSERT_EQ(shrunk.width(), 100);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_NEAR(shrunk.at(x, y), lanczos.at(x, y), 3) << x << "," << y;
    // The exact width would be 1000 * 60 / 999 = 60.06, rounded to 60. A flat picture has to keep
    // its tone exactly, with no darker or lighter rim.
    EXPECT_EQ(scaled_picture(png_uri(Image::grey(1000, 999, 90)), 60), Image::grey(60, 60, 90));
}

TEST(PictureSize, JpegDecodedReducedKeepsTheTone) {
    const Image grey = Image::grey(800, 800, 90);
    const Image sprite = scaled_picture(make_data_uri("image/jpeg", jpeg_bytes(grey)), 60);
    ASSERT_EQ(sprite.width(), 60);
    // JPEG is lossy and the picture may be decoded at a reduced scale, so the mean is compared
    // with a small margin instead of pixel by pixel.
    EXPECT_NEAR(mean(sprite, 0, 0, 60, 60), 90, 2);
}

// ---- refused pictures ---------------------------------------------------------------------

// CRC-32 as PNG chunks use it, to forge a header that claims a huge picture.
std::uint32_t crc32_of(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // One step per bit, lowest bit first. 0u - (crc & 1u) is all ones when that bit is set and
        // zero otherwise, so the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string with_claimed_size(std::string png, std::uint32_t width, std::uint32_t height) {
    const auto put32 = [&png](std::size_t at, std::uint32_t value) {
        // PNG stores numbers with the highest byte first: i = 0 writes bits 24 to 31, i = 3 the
        // lowest eight.
        for (int i = 0; i < 4; ++i) png[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    };
    put32(16, width);  // IHDR data starts after signature (8), length (4) and type (4)
    put32(20, height);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and
    // stands right after them at 29. It has to be computed after both sizes are written, or the
    // header would fail its checksum before its size is looked at.
    put32(29, crc32_of(png.substr(12, 17)));
    return png;
}

// The offset of the first marker `code` (0xFF code) in JPEG bytes.
std::size_t jpeg_marker(const std::string& jpeg, unsigned char code) {
    const std::size_t at = jpeg.find(std::string{'\xff', static_cast<char>(code)});
    // Without this check npos would be used as an offset and a test would patch the wrong byte.
    if (at == std::string::npos) throw std::runtime_error("marker not found");
    return at;
}

// The JPEG with the height in its frame header replaced.
std::string with_jpeg_height(std::string jpeg, int height) {
    // 0xC0 marks a baseline frame, so a progressive JPEG, whose frame marker is 0xC2, ends in the
    // exception of jpeg_marker.
    const std::size_t at = jpeg_marker(jpeg, 0xC0) + 5;  // marker, length (2), precision (1)
    // The height is a 16-bit number with the high byte first: 60 is written as 0 and 60.
    jpeg[at] = static_cast<char>(height >> 8);
    jpeg[at + 1] = static_cast<char>(height & 0xff);
    return jpeg;
}

// A progressive JPEG whose last scan is repeated `times` more times: each repetition is a
// pass over the whole picture for the decoder.
std::string with_repeated_last_scan(const std::string& progressive, int times) {
    // Searching from the back finds the last scan and the end marker. Inside compressed data a
    // 0xFF byte is followed by a zero, so neither pair can match there.
    const std::size_t last_scan = progressive.rfind(std::string{'\xff', '\xda'});
    const std::size_t end = progressive.rfind(std::string{'\xff', '\xd9'});
    std::string bytes = progressive.substr(0, end);
    const std::string scan = progressive.substr(last_scan, end - last_scan);
    for (int i = 0; i < times; ++i) bytes += scan;
    // The end marker was cut off above so that the copies come before it; a decoder stops reading
    // at that marker.
    return bytes + "\xff\xd9";
}

// The image must be RGB with tightly packed rows, which is what pitch 0 tells TurboJPEG. With out
// null the library allocates the buffer itself, and tjFree has to release it.
std::string progressive_jpeg(const Image& rgb) {
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(handle, rgb.data(), rgb.width(), 0, rgb.height(), TJPF_RGB, &out, &size,
                                   TJSAMP_420, 90, TJFLAG_PROGRESSIVE);
    std::string bytes = failed ? std::string() : std::string(reinterpret_cast<const char*>(out), size);
    tjFree(out);
    tjDestroy(handle);
    // The exception waits until the buffer and the handle are released, so a failure leaks
    // neither.
    if (failed) throw std::runtime_error("test JPEG could not be made");
    return bytes;
}

TEST(PictureRefused, BrokenOrOversizedPicturesDrawTheCrossedBoxAndSayWhy) {
    const std::string png = encode_png(photo_like(40, 30));
    const std::string jpeg = jpeg_bytes(photo_like(40, 30));
    const std::string larger_jpeg = jpeg_bytes(photo_like(200, 150));
    struct Case {
        std::string name, uri, reason;
    };
    // The size cases lie just beyond their limits. 8000 * 5001 is 40,008,000 pixels, and 28 MiB of
    // base64 text stand for 21 MiB of bytes, since four characters carry three.
    const std::vector<Case> cases = {
        {"no picture", "", "empty"},
        {"not a data uri", "logo.png", "data URI"},
        {"bad base64", "data:image/png;base64,iVBOR*w0", "invalid base64"},
        {"not a picture", make_data_uri("image/png", "GIF89a......"), "neither PNG nor JPEG"},
        {"truncated png", make_data_uri("image/png", png.substr(0, png.size() / 2)), "PNG picture is damaged"},
        {"corrupt png", make_data_uri("image/png", png.substr(0, 40) + std::string(200, 'x')), "PNG picture is damaged"},
        {"truncated jpeg", make_data_uri("image/jpeg", jpeg.substr(0, jpeg.size() / 2)), "JPEG picture is damaged"},
        {"corrupt jpeg", make_data_uri("image/jpeg", "\xff\xd8\xff" + std::string(100, '\x01')), "JPEG picture"},
        // Cut, with an end marker so that the file looks whole: libjpeg only warns and
        // fills the rest with grey.
        {"cut jpeg", make_data_uri("image/jpeg", larger_jpeg.substr(0, larger_jpeg.size() / 2) + "\xff\xd9"),
         "JPEG picture is damaged: Corrupt JPEG data"},
        {"jpeg claiming more rows", make_data_uri("image/jpeg", with_jpeg_height(jpeg, 60)), "JPEG picture is damaged"},
        {"jpeg claiming fewer rows", make_data_uri("image/jpeg", with_jpeg_height(jpeg, 8)), "JPEG picture is damaged"},
        {"jpeg repeating a scan", make_data_uri("image/jpeg", with_repeated_last_scan(progressive_jpeg(photo_like(40, 30)), 1000)),
         "scans"},
        {"over 40 MP", make_data_uri("image/png", with_claimed_size(png, 8000, 5001)), "too large"},
        {"over 20 MB", "data:image/png;base64," + std::string(28 * 1024 * 1024, 'A'), "too large"},
    };
    for (const Case& c : cases) {
        const Drawn drawn = draw_alone(picture(c.uri, 30));
        // The width of an unreadable picture is unknown, so the placeholder is a square with the
        // item's size as its side.
        EXPECT_EQ(drawn.sprite, crossed_box(30, 30)) << c.name;
        ASSERT_EQ(drawn.problems.size(), 1u) << c.name;
        EXPECT_TRUE(drawn.problems[0].starts_with("Item 1: ")) << drawn.problems[0];
        EXPECT_NE(drawn.problems[0].find(c.reason), std::string::npos) << c.name << ": " << drawn.problems[0];
    }
}

TEST(PictureRefused, OutOfRangeSizesAndOptionsDrawThePlaceholder) {
    const std::string uri = png_uri(Image::grey(4, 4, 0));
    for (const Item& item : {picture(uri, 0), picture(uri, -5), picture(uri, 100000), picture(uri, 10, "sharp"),
                             picture(uri, 10, "threshold", 999)}) {
        const Drawn drawn = draw_alone(item);
        EXPECT_EQ(drawn.problems.size(), 1u) << item.to_dict().dump();
        // Only the square shape is checked, because the side cannot follow a size such as -5 or
        // 100000.
        EXPECT_EQ(drawn.sprite.width(), drawn.sprite.height());
    }
    // A picture that would be absurdly wide at its height.
    const Drawn wide = draw_alone(picture(png_uri(Image::grey(4000, 1, 0)), 10));
    // At height 10 the 4000 x 1 picture would be 40,000 pixels wide, although its file and its
    // size option are both acceptable.
    ASSERT_EQ(wide.problems.size(), 1u);
    EXPECT_NE(wide.problems[0].find("wide"), std::string::npos);
}

TEST(PictureRefused, AWholeProgressiveJpegWithItsFewScansIsRead) {
    const std::string jpeg = progressive_jpeg(photo_like(40, 30));
    EXPECT_EQ(decode_picture(jpeg).grey.width(), 40);
    // With 0 repetitions the helper only removes the end marker and puts it back. Reading the
    // result shows that the refusal of 1000 repeated scans comes from their number and not from
    // the way the file is put together.
    EXPECT_EQ(decode_picture(with_repeated_last_scan(jpeg, 0)).grey.height(), 30);
}

// ---- work --------------------------------------------------------------------------------

Design design_of(std::vector<Item> items) {
    Design design;
    design.width_mm = 40;
    design.length_mm = 80;
    design.items = std::move(items);
    return design;
}

// Items of one picture at sizes 1..count.
std::vector<Item> at_sizes(const std::string& uri, int count) {
    std::vector<Item> items;
    // Each item has a height of its own, so no two of them can share a scaled picture.
    for (int size = 1; size <= count; ++size) items.push_back(picture(uri, size));
    return items;
}

TEST(PictureWork, APictureIsDecodedOncePerRenderAndEachScalingReadsItAgain) {
    RenderContext context;
    const std::string uri = png_uri(Image::grey(400, 400, 90));
    const Design design = design_of({picture(uri, 10), picture(uri, 20), picture(uri, 400)});
    const RenderResult first = design.render(context);
    EXPECT_TRUE(first.problems.empty());
    // One decoding, two scalings (size 400 is the picture itself) and the three sprites.
    const std::int64_t expected = 160'000 + 2 * 160'000 + 100 + 400 + 160'000;
    // That is 640,500 pixels: 160,000 for decoding, 320,000 for the two scalings and 160,500 for
    // the sprites.
    EXPECT_EQ(context.work_done(), expected);
    // Cached, the same render costs the same, so it is allowed or refused alike.
    EXPECT_EQ(design.render(context).image, first.image);
    // The figure belongs to the latest render and does not add up over several. A picture found in
    // the cache is charged as if it had been decoded again, or the second total would be lower.
    EXPECT_EQ(context.work_done(), expected);
}

TEST(PictureWork, TooMuchPictureWorkIsRefusedBeforeItIsDone) {
    const std::string png_400 = png_uri(Image::grey(400, 400, 90));
    // A small PNG whose header claims 6000 x 6000 pixels: refused before the decoder could
    // find out that its data is not there.
    const std::string claimed = make_data_uri("image/png", with_claimed_size(encode_png(Image::grey(8, 8)), 6000, 6000));
    struct Case {
        std::string name;
        std::vector<Item> items;
        std::int64_t limit;
        std::string refusal;  // empty: renders
    };
    // The usual limit is 16 << 20 = 16,777,216. Scaling to 300 heights reads 300 * 160,000 =
    // 48,000,000 pixels, while 8 heights need about 1.4 million. The 8000 px sprite alone has
    // 64,000,000. The claimed 36,000,000 stay below the 40 MP cap of the decoder, so it is the
    // work limit that refuses them.
    const std::vector<Case> cases = {
        {"many heights of one picture", at_sizes(png_400, 300), 16 << 20, "Picture of 400 x 400 pixels drawn"},
        {"a few heights fit", at_sizes(png_400, 8), 16 << 20, ""},
        {"picture larger than the work", {picture(png_400, 8)}, 100'000, "Picture of 400 x 400 pixels drawn 8 px high"},
        {"huge sprite", {picture(png_400, 8000)}, 16 << 20, "drawn 8000 px high"},
        {"huge claimed picture", {picture(claimed, 8)}, 16 << 20, "Picture of 6000 x 6000 pixels"},
    };
    for (const Case& c : cases) {
        RenderContext context(RenderLimits{.work_pixels = c.limit});
        const Design design = design_of(c.items);
        if (c.refusal.empty()) {
            EXPECT_TRUE(design.render(context).problems.empty()) << c.name;
            continue;
        }
        // A refused render may leave entries in the cache, and these must not let the next attempt
        // through.
        for (int attempt = 0; attempt < 2; ++attempt) {  // whatever the cache kept the first time
            // Too much work makes render throw, unlike a broken picture, which becomes a
            // placeholder and an entry in the problems.
            try {
                design.render(context);
                ADD_FAILURE() << c.name << " rendered";
            } catch (const InvalidValueError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(c.refusal), std::string::npos) << c.name << ": " << message;
                EXPECT_NE(message.find("beyond its limit"), std::string::npos) << message;
            }
        }
    }
}

// ---- cache ----------------------------------------------------------------------------------

TEST(PictureCache, KeepsOneEntryPerPictureAndHeightAndDithersEachRender) {
    RenderContext context;
    const std::string uri = png_uri(grey_ramp(32, 16));
    const Image first = picture(uri, 16, "threshold").sprite(context);
    EXPECT_EQ(context.pictures.size(), 1u);
    EXPECT_EQ(picture(uri, 16, "threshold").sprite(context), first);
    // Another dither mode or threshold reuses the scaled picture.
    const Image ordered = picture(uri, 16, "ordered").sprite(context);
    // The entry holds the grey picture before dithering. If the dots were cached under the same
    // picture and height, this sprite would equal the first one.
    EXPECT_NE(ordered, first);
    EXPECT_NE(picture(uri, 16, "threshold", 40).sprite(context), first);
    EXPECT_EQ(context.pictures.size(), 1u);
    picture(uri, 8).sprite(context);
    EXPECT_EQ(context.pictures.size(), 2u);
    // A broken picture is kept as broken.
    picture("data:image/png;base64,AAAA", 8).sprite(context);
    // The entries are the ramp at heights 16 and 8 and the broken picture. Keeping the failure
    // saves decoding the same bad bytes at each render.
    EXPECT_EQ(context.pictures.size(), 3u);
}

TEST(PictureCache, DropsTheLeastRecentlyUsedBeyondItsBound) {
    PictureCache cache;
    int made = 0;
    // The cache calls this only when it has no entry for the key, so the counter tells a hit from
    // a miss.
    const auto make = [&made] {
        ++made;
        return PictureCache::Entry{std::make_shared<const Image>(Image::grey(1, 1)), {}};
    };
    // Five keys more than fit are requested, so p0 to p4, the oldest, have to go.
    for (std::size_t i = 0; i < PictureCache::MAX_ENTRIES + 5; ++i) cache.get("p" + std::to_string(i), 1, make);
    EXPECT_EQ(cache.size(), PictureCache::MAX_ENTRIES);
    cache.get("p" + std::to_string(PictureCache::MAX_ENTRIES + 4), 1, make);  // still there
    // The counter still equals the number of different keys, which proves that the lookup above
    // was a hit.
    EXPECT_EQ(made, static_cast<int>(PictureCache::MAX_ENTRIES + 5));
    cache.get("p0", 1, make);  // dropped, made again
    EXPECT_EQ(made, static_cast<int>(PictureCache::MAX_ENTRIES + 6));
}

// ---- embedding ---------------------------------------------------------------------------

TEST(PictureEmbed, KeepsAFittingPictureAndShrinksALargerOneToAGreyPng) {
    const std::string small_png = encode_png(photo_like(60, 40));
    // A picture that fits in 320 x 96 keeps its bytes unchanged and is not encoded again, so a
    // JPEG loses no quality.
    EXPECT_EQ(picture_bytes_of_data_uri(embed_picture(small_png, 320, 96)), small_png);
    const std::string small_jpeg = jpeg_bytes(photo_like(60, 40));
    EXPECT_TRUE(embed_picture(small_jpeg, 320, 96).starts_with("data:image/jpeg;base64,"));

    const std::string large = jpeg_bytes(photo_like(1000, 500));
    const std::string embedded = embed_picture(large, 320, 96);
    ASSERT_TRUE(embedded.starts_with("data:image/png;base64,"));
    const std::string bytes = picture_bytes_of_data_uri(embedded);
    EXPECT_LT(bytes.size(), large.size());
    // The height decides here: 96 / 500 scales the width to 192. Filling the width of 320 would
    // need a height of 160, more than the label has.
    EXPECT_EQ(picture_dimensions(bytes), (std::pair<int, int>{192, 96}));

    Image rgba(400, 400, Image::Format::RGBA, std::array<std::uint8_t, 4>{0, 0, 0, 0});
    EXPECT_EQ(picture_dimensions(picture_bytes_of_data_uri(embed_picture_image(rgba, 320, 96))),
              (std::pair<int, int>{96, 96}));
    // Flattening happens before the grey PNG is written, so the transparent black of the source is
    // stored as white.
    EXPECT_EQ(scaled_picture(embed_picture_image(rgba, 320, 96), 96), Image::grey(96, 96, 255));

    // Bytes that are no picture and a file that cannot be read raise different error types, so a
    // caller can tell them apart.
    EXPECT_THROW(embed_picture("not a picture", 320, 96), InvalidValueError);
    EXPECT_THROW(embed_picture_file("/nonexistent/picture.png", 320, 96), IOError);
}

TEST(PictureEmbed, NewItemIsCentredAndFittedToTheLabel) {
    Design design;  // 320 x 96
    const Item tall = picture_item(png_uri(Image::grey(50, 100)), design);
    EXPECT_EQ(tall.kind, "image");
    EXPECT_EQ(tall.size, 96);
    // (160, 48) is the middle of the 320 x 96 label, and the item's position is the centre of its
    // sprite.
    EXPECT_EQ(std::pair(tall.x, tall.y), std::pair(160, 48));
    EXPECT_EQ(tall.option("dither"), "floyd-steinberg");
    // A wide picture is fitted to the label's length instead.
    const Item wide = picture_item(png_uri(Image::grey(1000, 100)), design);
    // At the full height of 96 the picture would be 960 wide, so the size follows from the length:
    // 320 * 100 / 1000 = 32.
    EXPECT_EQ(wide.size, 32);
    EXPECT_LE(wide.sprite().width(), 320);
}

}  // namespace
}  // namespace tagforge
