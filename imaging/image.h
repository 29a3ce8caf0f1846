#pragma once
// A small raster image value type and the handful of operations the renderers, the preview,
// the PNG export and the print path need. Pixels are 8 bits per channel, rows packed
// top to bottom with no padding. Grey images use 0 for black and 255 for white; a "1-bit"
// image is a grey image holding only 0 and 255.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "atomic_file.h"

namespace tagforge {

class Image {
public:
    enum class Format : std::uint8_t { Grey = 1, RGB = 3, RGBA = 4 };

    Image() = default;
    // Throws InvalidValueError for negative sizes or a pixel count beyond max_pixels().
    Image(int width, int height, Format format, std::uint8_t fill = 255);
    // RGB/RGBA images filled with one colour (channel values in order).
    Image(int width, int height, Format format, std::array<std::uint8_t, 4> colour);

    static Image grey(int width, int height, std::uint8_t fill = 255) { return {width, height, Format::Grey, fill}; }

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    Format format() const noexcept { return format_; }
    int channels() const noexcept { return static_cast<int>(format_); }
    bool empty() const noexcept { return width_ == 0 || height_ == 0; }
    std::size_t stride() const noexcept { return static_cast<std::size_t>(width_) * channels(); }

    std::uint8_t* data() noexcept { return pixels_.data(); }
    const std::uint8_t* data() const noexcept { return pixels_.data(); }
    std::uint8_t* row(int y) noexcept { return pixels_.data() + y * stride(); }
    const std::uint8_t* row(int y) const noexcept { return pixels_.data() + y * stride(); }
    std::uint8_t at(int x, int y, int channel = 0) const noexcept { return row(y)[x * channels() + channel]; }
    std::uint8_t& at(int x, int y, int channel = 0) noexcept { return row(y)[x * channels() + channel]; }

    bool operator==(const Image&) const = default;

    // The largest image any operation will allocate (width × height), a guard against
    // designs or replies that would exhaust memory.
    static constexpr long long max_pixels() { return 64LL * 1024 * 1024; }

private:
    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Grey;
    std::vector<std::uint8_t> pixels_;
};

// dst ← round((d·(255−m) + s·m) / 255) per channel, m from `mask` (grey, same size as src)
// or 255 everywhere when mask is null. Formats: src and dst alike, grey src onto any dst, or
// RGB src onto RGBA dst.
// Parts of src outside dst are dropped. When dst has alpha, alpha blends the same way
// (src alpha counted as 255 when src has none).
void paste(Image& dst, const Image& src, int x, int y, const Image* mask = nullptr);
// Copies src over dst with its top-left at (x, y), replacing pixels (no blending), clipped.
void copy_into(Image& dst, const Image& src, int x, int y);
// The box [left, right) × [top, bottom); pixels outside the source are zero (transparent
// for RGBA).
Image crop(const Image& src, int left, int top, int right, int bottom);
// invert and map_lut change the colour channels; an alpha channel is kept as it is.
Image invert(const Image& src);
Image map_lut(const Image& src, const std::array<std::uint8_t, 256>& lut);
// ITU-R 601-2 luma: L = round(R·299/1000 + G·587/1000 + B·114/1000). Alpha is ignored.
Image to_grey(const Image& src);
// An opaque RGB image of the RGBA image laid over white through its own alpha.
Image flatten_on_white(const Image& rgba);
// Lanczos resampling with three lobes, the kernel widened by the reduction factor when
// shrinking; results clamped to 0..255.
Image resize_lanczos(const Image& src, int width, int height);
// Each pixel repeated factor × factor times.
Image enlarge_nearest(const Image& src, int factor);
// src mirrored left to right (`horizontally`) and/or top to bottom (`vertically`).
Image flipped(const Image& src, bool horizontally, bool vertically);

enum class Resample { Nearest, Bicubic };
// Turns src clockwise by `degrees` about its centre onto a canvas enlarged to hold all of
// it (width = ceil(max x') − floor(min x') of the turned corners, likewise height), the
// turned picture centred. Uncovered pixels take `fill` in every channel. Multiples of 90
// move pixels exactly; 90 and 270 swap width and height.
Image rotate(const Image& src, double degrees, Resample resample, std::uint8_t fill);
// The (width, height) that rotate() gives a width × height image turned by `degrees`,
// computed without turning anything. Non-finite angles give (width, height).
std::pair<long long, long long> rotated_size(int width, int height, double degrees);
// Floyd–Steinberg error diffusion to 0/255: rows top to bottom, left to right, weights
// 7/16, 3/16, 5/16, 1/16; values of 128 and above become white. A colour image is
// converted with to_grey first.
Image to_1bit(const Image& grey);

// Writes a grey image as a 1-bit greyscale PNG (bit depth 1, black 0, white 1; a pixel of
// 128 or above is white). Throws IOError naming the path and the reason. Written as
// write_file_atomically writes, `links` saying whether a symbolic link at `path` is followed.
void write_png_1bit(const Image& image, const std::string& path, SymlinkPolicy links = SymlinkPolicy::Follow);
// Writes a grey image as an 8-bit greyscale PNG. Throws IOError naming the path and reason.
void write_png_grey(const Image& image, const std::string& path, SymlinkPolicy links = SymlinkPolicy::Follow);

}  // namespace tagforge
