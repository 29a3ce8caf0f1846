/*
 * Checks the PNG writers by reading their files back through independent means: the header bytes
 * are parsed by hand and the pixels decoded by libpng. Each test works in a fresh temporary
 * directory, which the fixture creates before it and deletes after it. Failure cases check the
 * error text and also what is left on disk.
 */
#include "errors.h"
#include "image.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace tagforge {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, which read_header() answers with its default
// header.
std::vector<unsigned char> read_bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The header facts of a PNG file, read from the IHDR chunk, which a valid file has first.
struct PngHeader {
    // The default colour type of −1 matches no PNG colour type, so an unreadable header fails the
    // comparisons.
    int width = 0, height = 0, bit_depth = 0, colour_type = -1;
};

PngHeader read_header(const std::vector<unsigned char>& bytes) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PngHeader header;
    // 33 bytes are the 8-byte signature plus the IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum. The data starts at 16, after the type at 12.
    if (bytes.size() < 33 || !std::equal(signature, signature + 8, bytes.begin())) return header;
    if (std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return header;
    auto be32 = [&](std::size_t at) {
        return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 | int(bytes[at + 3]);
    };
    header.width = be32(16);
    header.height = be32(20);
    header.bit_depth = bytes[24];
    header.colour_type = bytes[25];
    return header;
}

// Decodes a PNG file to 8-bit grey (a 1-bit white becomes 255) with libpng's reader.
Image decode_grey(const std::string& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return {};
    // Set after the begin call, which fills in the file's own format; this one asks libpng to
    // convert to 8-bit grey.
    png.format = PNG_FORMAT_GRAY;
    Image image = Image::grey(static_cast<int>(png.width), static_cast<int>(png.height), 0);
    if (!png_image_finish_read(&png, nullptr, image.data(), static_cast<png_int_32>(image.stride()), nullptr)) {
        png_image_free(&png);
        // Failure gives an empty image, so the callers' comparisons of size or content fail.
        return {};
    }
    return image;
}

class PngTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // pattern then holds the real path.
        std::string pattern = (fs::temp_directory_path() / "tagforge-png-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(PngTest, OneBitPngReadsBackWithBitDepthOneAndTheSamePixels) {
    // Widths that do and do not fill whole bytes, and the 127/128 threshold.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{320, 96}, {13, 5}, {1, 1}, {9, 3}}) {
        Image image = Image::grey(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The pick steps through all four values along a row. 0 and 127 must become black,
                // 128 and 255 white.
                const int pick = (x * 7 + y * 3) % 4;
                image.at(x, y) = pick == 0 ? 0 : pick == 1 ? 127 : pick == 2 ? 128 : 255;
            }
        const std::string file = path("label.png");
        write_png_1bit(image, file);

        const PngHeader header = read_header(read_bytes(file));
        EXPECT_EQ(header.width, width);
        EXPECT_EQ(header.height, height);
        EXPECT_EQ(header.bit_depth, 1);
        EXPECT_EQ(header.colour_type, PNG_COLOR_TYPE_GRAY);

        const Image decoded = decode_grey(file);
        ASSERT_EQ(decoded.width(), width);
        ASSERT_EQ(decoded.height(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(decoded.at(x, y), image.at(x, y) >= 128 ? 255 : 0) << width << "x" << height << " at " << x << "," << y;
    }
}

TEST_F(PngTest, GreyPngRoundTripsEveryValue) {
    Image image = Image::grey(256, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 256; ++x) image.at(x, y) = static_cast<std::uint8_t>(x ^ (y * 85));
    // y · 85 is 0, 85 or 170, and XOR with a constant only reorders 0 to 255, so each row holds
    // every value once, in its own order.
    write_png_grey(image, path("grey.png"));
    const PngHeader header = read_header(read_bytes(path("grey.png")));
    EXPECT_EQ(header.bit_depth, 8);
    EXPECT_EQ(header.colour_type, PNG_COLOR_TYPE_GRAY);
    EXPECT_EQ(decode_grey(path("grey.png")), image);
}

TEST_F(PngTest, ReplacesAnExistingFile) {
    // The temporary stream closes at the end of this statement, so the old bytes are on disk
    // before the PNG is written.
    std::ofstream(path("label.png")) << std::string(50000, 'z');
    write_png_1bit(Image::grey(8, 8, 0), path("label.png"));
    EXPECT_EQ(decode_grey(path("label.png")), Image::grey(8, 8, 0));
}

TEST_F(PngTest, UnwritablePathRaisesIOErrorNamingIt) {
    const std::string target = path("no-such-dir/label.png");
    try {
        write_png_1bit(Image::grey(4, 4), target);
        FAIL() << "expected IOError";
    } catch (const IOError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write " + target + ": No such file or directory");
    }
}

TEST_F(PngTest, FailedWriteKeepsTheExistingFile) {
    const std::string target = path("label.png");
    write_png_1bit(Image::grey(4, 4, 0), target);
    const std::vector<unsigned char> before = read_bytes(target);

    // Noise compresses badly, so the encoder runs into a 4 KiB file-size limit mid-way.
    Image noise = Image::grey(800, 800);
    std::mt19937 random(7);
    for (int i = 0; i < 800 * 800; ++i) noise.data()[i] = (random() & 1) ? 255 : 0;
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the size limit raises SIGXFSZ, which ends the process by default. With it ignored,
    // the write fails with "File too large" instead.
    auto* const saved_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; keeping the hard one lets the old value be restored.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The text is kept and checked after the limit is lifted, because the limit holds for the
    // whole process. It stays empty if nothing is thrown, which fails the comparison.
    std::string message;
    try {
        write_png_1bit(noise, target);
    } catch (const IOError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, saved_handler);

    EXPECT_EQ(message, "Cannot write " + target + ": File too large");
    EXPECT_EQ(read_bytes(target), before);
    // One entry means that only the target remains, with no partial file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(PngTest, RefusesImagesItCannotWriteWithoutTouchingThePath) {
    EXPECT_THROW(write_png_1bit(Image::grey(0, 0), path("empty.png")), InvalidValueError);
    EXPECT_THROW(write_png_grey(Image(2, 2, Image::Format::RGB), path("rgb.png")), InvalidValueError);
    // Both images must be refused before any file is created.
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace tagforge
