#include "image.h"

#include "errors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

namespace tagforge {

namespace {

// Checks a size before anything is allocated; sizes are computed in 64 bits by callers so
// that an enlarged or turned size cannot overflow int on the way here.
void check_size(long long width, long long height) {
    if (width < 0 || height < 0)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Image size %1 x %2 is invalid"), width, height));
    // Each side is tested first so that the product cannot overflow.
    if (width > INT32_MAX || height > INT32_MAX || width * height > Image::max_pixels())
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Image of %1 x %2 pixels is too large"), width, height));
}

bool has_alpha(Image::Format format) { return format == Image::Format::RGBA; }

std::uint8_t clamp_to_byte(double value) {
    if (!(value > 0.0)) return 0;  // also catches NaN
    if (value >= 255.0) return 255;
    return static_cast<std::uint8_t>(value + 0.5);
}

// The nearest whole number to (d·(255−m) + s·m) / 255. The numerator is an integer and 255
// is odd, so the exact quotient never ends in .5 and adding 127 before dividing rounds it.
inline std::uint8_t blend(unsigned d, unsigned s, unsigned m) {
    return static_cast<std::uint8_t>((d * (255 - m) + s * m + 127) / 255);
}

// The part of src placed at (x, y) that falls inside dst, as source and destination origins
// and a size; empty when nothing overlaps.
struct Overlap {
    int src_x = 0, src_y = 0, dst_x = 0, dst_y = 0, width = 0, height = 0;
};

Overlap overlap(const Image& dst, const Image& src, int x, int y) {
    Overlap o;
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + src.width(), dst.width());
    const long long bottom = std::min<long long>(static_cast<long long>(y) + src.height(), dst.height());
    if (right <= left || bottom <= top) return o;
    o.dst_x = static_cast<int>(left);
    o.dst_y = static_cast<int>(top);
    o.src_x = static_cast<int>(left - x);
    o.src_y = static_cast<int>(top - y);
    o.width = static_cast<int>(right - left);
    o.height = static_cast<int>(bottom - top);
    return o;
}

void check_paste_formats(const Image& dst, const Image& src, const char* operation) {
    const bool fits = src.format() == dst.format() || src.format() == Image::Format::Grey ||
                      (src.format() == Image::Format::RGB && dst.format() == Image::Format::RGBA);
    if (!fits)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "%1: cannot place a %2-channel image onto a %3-channel image"),
                    operation, src.channels(), dst.channels()));
}

// The source pixel spread over the destination's channels: grey fills every colour channel,
// a missing alpha counts as opaque.
inline void expand_pixel(const std::uint8_t* s, int src_channels, int dst_channels, std::uint8_t* out) {
    if (src_channels == dst_channels) {
        std::memcpy(out, s, static_cast<std::size_t>(dst_channels));
        return;
    }
    // Only grey → RGB/RGBA and RGB → RGBA reach here.
    const bool grey = src_channels == 1;
    out[0] = s[0];
    out[1] = s[grey ? 0 : 1];
    out[2] = s[grey ? 0 : 2];
    if (dst_channels == 4) out[3] = 255;
}

// ---- Lanczos -------------------------------------------------------------------------------

constexpr double kLanczosLobes = 3.0;

double sinc(double x) {
    if (x == 0.0) return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

double lanczos(double x) {
    if (x <= -kLanczosLobes || x >= kLanczosLobes) return 0.0;
    return sinc(x) * sinc(x / kLanczosLobes);
}

// For every output position along one axis: the first source index and the normalised
// weights of the source pixels that contribute to it.
struct AxisWeights {
    std::vector<int> first;          // per output pixel
    std::vector<int> count;          // per output pixel
    int taps = 0;                    // weights stored per output pixel
    std::vector<double> weights;     // out_size × taps
};

AxisWeights lanczos_weights(int src_size, int dst_size) {
    const double scale = static_cast<double>(src_size) / dst_size;
    const double widen = std::max(1.0, scale);  // shrinking widens the kernel
    const double support = kLanczosLobes * widen;
    AxisWeights axis;
    axis.taps = static_cast<int>(std::ceil(support)) * 2 + 1;
    axis.first.resize(static_cast<std::size_t>(dst_size));
    axis.count.resize(static_cast<std::size_t>(dst_size));
    axis.weights.assign(static_cast<std::size_t>(dst_size) * axis.taps, 0.0);
    for (int i = 0; i < dst_size; ++i) {
        const double centre = (i + 0.5) * scale;
        // Source pixel j (centre j + 0.5) contributes while |j + 0.5 − centre| < support.
        int lo = static_cast<int>(std::floor(centre - support - 0.5)) + 1;
        int hi = static_cast<int>(std::ceil(centre + support - 0.5)) - 1;
        lo = std::max(lo, 0);
        hi = std::min(hi, src_size - 1);
        hi = std::min(hi, lo + axis.taps - 1);
        double* w = &axis.weights[static_cast<std::size_t>(i) * axis.taps];
        double sum = 0.0;
        for (int j = lo; j <= hi; ++j) {
            w[j - lo] = lanczos((j + 0.5 - centre) / widen);
            sum += w[j - lo];
        }
        if (sum != 0.0) {
            for (int k = 0; k <= hi - lo; ++k) w[k] /= sum;
        } else {
            // Cannot happen for a kernel this wide, but a nearest pick beats dividing by zero.
            const int nearest = std::clamp(static_cast<int>(centre), 0, src_size - 1);
            lo = hi = nearest;
            w[0] = 1.0;
        }
        axis.first[static_cast<std::size_t>(i)] = lo;
        axis.count[static_cast<std::size_t>(i)] = hi - lo + 1;
    }
    return axis;
}

// ---- Rotation ------------------------------------------------------------------------------

// Keys' cubic convolution kernel with a = −0.5.
double cubic(double x) {
    constexpr double a = -0.5;
    x = std::abs(x);
    if (x < 1.0) return ((a + 2.0) * x - (a + 3.0)) * x * x + 1.0;
    if (x < 2.0) return ((a * x - 5.0 * a) * x + 8.0 * a) * x - 4.0 * a;
    return 0.0;
}

Image rotate_quarter(const Image& src, int quarter_turns) {
    const int w = src.width();
    const int h = src.height();
    const int ch = src.channels();
    const bool swaps = quarter_turns % 2 == 1;
    Image out(swaps ? h : w, swaps ? w : h, src.format());
    const auto pixel_bytes = static_cast<std::size_t>(ch);
    for (int y = 0; y < out.height(); ++y) {
        std::uint8_t* dst_row = out.row(y);
        for (int x = 0; x < out.width(); ++x) {
            int sx = 0;
            int sy = 0;
            switch (quarter_turns) {
                case 1: sx = y; sy = h - 1 - x; break;          // source (x, y) → (h−1−y, x)
                case 2: sx = w - 1 - x; sy = h - 1 - y; break;
                default: sx = w - 1 - y; sy = x; break;          // source (x, y) → (y, w−1−x)
            }
            std::memcpy(dst_row + x * pixel_bytes, src.row(sy) + sx * pixel_bytes, pixel_bytes);
        }
    }
    return out;
}

}  // namespace

// ---- Image ---------------------------------------------------------------------------------

Image::Image(int width, int height, Format format, std::uint8_t fill) {
    check_size(width, height);
    width_ = width;
    height_ = height;
    format_ = format;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * channels(), fill);
}

Image::Image(int width, int height, Format format, std::array<std::uint8_t, 4> colour)
    : Image(width, height, format, colour[0]) {
    const int ch = channels();
    if (ch == 1) return;
    for (std::size_t i = 0; i < pixels_.size(); i += static_cast<std::size_t>(ch))
        std::memcpy(&pixels_[i], colour.data(), static_cast<std::size_t>(ch));
}

// ---- Placing images ------------------------------------------------------------------------

void paste(Image& dst, const Image& src, int x, int y, const Image* mask) {
    check_paste_formats(dst, src, "paste");
    if (mask) {
        if (mask->format() != Image::Format::Grey)
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "paste: the mask must be a grey image")));
        if (mask->width() != src.width() || mask->height() != src.height())
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "paste: the mask is %1 x %2 but the image is %3 x %4"),
                        mask->width(), mask->height(), src.width(), src.height()));
    } else {
        copy_into(dst, src, x, y);
        return;
    }
    const Overlap o = overlap(dst, src, x, y);
    const int sc = src.channels();
    const int dc = dst.channels();
    for (int row = 0; row < o.height; ++row) {
        const std::uint8_t* s = src.row(o.src_y + row) + static_cast<std::size_t>(o.src_x) * sc;
        const std::uint8_t* m = mask->row(o.src_y + row) + o.src_x;
        std::uint8_t* d = dst.row(o.dst_y + row) + static_cast<std::size_t>(o.dst_x) * dc;
        if (sc == 1 && dc == 1) {  // the compositing path: keep it a tight loop
            for (int i = 0; i < o.width; ++i) d[i] = blend(d[i], s[i], m[i]);
            continue;
        }
        std::uint8_t pixel[4];
        for (int i = 0; i < o.width; ++i, s += sc, d += dc) {
            expand_pixel(s, sc, dc, pixel);
            for (int c = 0; c < dc; ++c) d[c] = blend(d[c], pixel[c], m[i]);
        }
    }
}

void copy_into(Image& dst, const Image& src, int x, int y) {
    check_paste_formats(dst, src, "copy");
    const Overlap o = overlap(dst, src, x, y);
    const int sc = src.channels();
    const int dc = dst.channels();
    for (int row = 0; row < o.height; ++row) {
        const std::uint8_t* s = src.row(o.src_y + row) + static_cast<std::size_t>(o.src_x) * sc;
        std::uint8_t* d = dst.row(o.dst_y + row) + static_cast<std::size_t>(o.dst_x) * dc;
        if (sc == dc) {
            std::memcpy(d, s, static_cast<std::size_t>(o.width) * dc);
            continue;
        }
        for (int i = 0; i < o.width; ++i, s += sc, d += dc) expand_pixel(s, sc, dc, d);
    }
}

Image crop(const Image& src, int left, int top, int right, int bottom) {
    const long long width = static_cast<long long>(right) - left;
    const long long height = static_cast<long long>(bottom) - top;
    if (width < 0 || height < 0)
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot crop to the box (%1, %2, %3, %4)"),
                                        left, top, right, bottom));
    check_size(width, height);
    Image out(static_cast<int>(width), static_cast<int>(height), src.format(), std::uint8_t{0});
    // Moving the source by (−left, −top) places the box at the origin; the rest stays zero.
    const long long shift_x = -static_cast<long long>(left);
    const long long shift_y = -static_cast<long long>(top);
    if (shift_x < INT32_MIN || shift_x > INT32_MAX || shift_y < INT32_MIN || shift_y > INT32_MAX) return out;
    copy_into(out, src, static_cast<int>(shift_x), static_cast<int>(shift_y));
    return out;
}

// ---- Per-pixel maps ------------------------------------------------------------------------

Image map_lut(const Image& src, const std::array<std::uint8_t, 256>& lut) {
    Image out = src;
    const int ch = out.channels();
    const int colour_channels = has_alpha(out.format()) ? 3 : ch;
    std::uint8_t* p = out.data();
    const std::size_t count = static_cast<std::size_t>(out.width()) * out.height();
    if (ch == colour_channels) {
        for (std::size_t i = 0; i < count * ch; ++i) p[i] = lut[p[i]];
        return out;
    }
    for (std::size_t i = 0; i < count; ++i, p += ch)
        for (int c = 0; c < colour_channels; ++c) p[c] = lut[p[c]];
    return out;
}

Image invert(const Image& src) {
    std::array<std::uint8_t, 256> lut{};
    for (int v = 0; v < 256; ++v) lut[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(255 - v);
    return map_lut(src, lut);
}

Image to_grey(const Image& src) {
    if (src.format() == Image::Format::Grey) return src;
    Image out(src.width(), src.height(), Image::Format::Grey);
    const int ch = src.channels();
    const std::uint8_t* s = src.data();
    std::uint8_t* d = out.data();
    const std::size_t count = static_cast<std::size_t>(src.width()) * src.height();
    for (std::size_t i = 0; i < count; ++i, s += ch) {
        const unsigned sum = s[0] * 299u + s[1] * 587u + s[2] * 114u;
        unsigned luma = sum / 1000;
        const unsigned rest = sum % 1000;
        if (rest > 500 || (rest == 500 && luma % 2 == 1)) ++luma;  // nearest, ties to even
        d[i] = static_cast<std::uint8_t>(luma);
    }
    return out;
}

Image flatten_on_white(const Image& rgba) {
    if (rgba.format() == Image::Format::RGB) return rgba;
    if (rgba.format() != Image::Format::RGBA)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Only an RGBA or RGB image can be flattened onto white")));
    Image out(rgba.width(), rgba.height(), Image::Format::RGB);
    const std::uint8_t* s = rgba.data();
    std::uint8_t* d = out.data();
    const std::size_t count = static_cast<std::size_t>(rgba.width()) * rgba.height();
    for (std::size_t i = 0; i < count; ++i, s += 4, d += 3)
        for (int c = 0; c < 3; ++c) d[c] = blend(255, s[c], s[3]);
    return out;
}

// ---- Resampling ----------------------------------------------------------------------------

Image resize_lanczos(const Image& src, int width, int height) {
    if (width < 1 || height < 1)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot resize an image to %1 x %2 pixels"), width, height));
    if (src.empty())
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot resize an empty image")));
    check_size(width, height);
    if (width == src.width() && height == src.height()) return src;

    const int ch = src.channels();
    const int src_w = src.width();
    const int src_h = src.height();
    const std::size_t row_values = static_cast<std::size_t>(width) * ch;

    // Horizontal pass into unrounded values, so that only the final result is rounded.
    std::vector<float> across(row_values * static_cast<std::size_t>(src_h));
    if (width == src_w) {
        for (int y = 0; y < src_h; ++y)
            std::copy_n(src.row(y), row_values, &across[static_cast<std::size_t>(y) * row_values]);
    } else {
        const AxisWeights wx = lanczos_weights(src_w, width);
        for (int y = 0; y < src_h; ++y) {
            const std::uint8_t* s = src.row(y);
            float* d = &across[static_cast<std::size_t>(y) * row_values];
            for (int x = 0; x < width; ++x) {
                const double* w = &wx.weights[static_cast<std::size_t>(x) * wx.taps];
                const std::uint8_t* first = s + static_cast<std::size_t>(wx.first[x]) * ch;
                for (int c = 0; c < ch; ++c) {
                    double acc = 0.0;
                    for (int k = 0; k < wx.count[x]; ++k) acc += w[k] * first[k * ch + c];
                    d[x * ch + c] = static_cast<float>(acc);
                }
            }
        }
    }

    Image out(width, height, src.format());
    if (height == src_h) {
        for (int y = 0; y < height; ++y) {
            const float* a = &across[static_cast<std::size_t>(y) * row_values];
            std::uint8_t* d = out.row(y);
            for (std::size_t i = 0; i < row_values; ++i) d[i] = clamp_to_byte(a[i]);
        }
        return out;
    }
    const AxisWeights wy = lanczos_weights(src_h, height);
    std::vector<double> acc(row_values);
    for (int y = 0; y < height; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0);
        const double* w = &wy.weights[static_cast<std::size_t>(y) * wy.taps];
        for (int k = 0; k < wy.count[y]; ++k) {
            const float* a = &across[static_cast<std::size_t>(wy.first[y] + k) * row_values];
            for (std::size_t i = 0; i < row_values; ++i) acc[i] += w[k] * a[i];
        }
        std::uint8_t* d = out.row(y);
        for (std::size_t i = 0; i < row_values; ++i) d[i] = clamp_to_byte(acc[i]);
    }
    return out;
}

namespace {
template <int Factor>
void widen_grey_row(const std::uint8_t* src, int width, std::uint8_t* dst) {
    for (int x = 0; x < width; ++x) {
        const std::uint8_t value = src[x];
        for (int r = 0; r < Factor; ++r) *dst++ = value;
    }
}
}  // namespace

Image enlarge_nearest(const Image& src, int factor) {
    if (factor < 1)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot enlarge an image by a factor of %1"), factor));
    if (factor == 1) return src;
    const long long width = static_cast<long long>(src.width()) * factor;
    const long long height = static_cast<long long>(src.height()) * factor;
    check_size(width, height);
    Image out(static_cast<int>(width), static_cast<int>(height), src.format());
    const int ch = src.channels();
    const std::size_t out_stride = out.stride();
    for (int y = 0; y < src.height(); ++y) {
        const std::uint8_t* s = src.row(y);
        std::uint8_t* first = out.row(y * factor);
        std::uint8_t* d = first;
        if (ch == 1) {
            // The preview zooms by 2 to 4: fixed-size inner loops let the compiler unroll
            // them, where a memset per pixel costs more than the copy itself.
            switch (factor) {
            case 2: widen_grey_row<2>(s, src.width(), d); break;
            case 3: widen_grey_row<3>(s, src.width(), d); break;
            case 4: widen_grey_row<4>(s, src.width(), d); break;
            default:
                for (int x = 0; x < src.width(); ++x, d += factor) std::memset(d, s[x], static_cast<std::size_t>(factor));
            }
        } else {
            for (int x = 0; x < src.width(); ++x, s += ch)
                for (int r = 0; r < factor; ++r, d += ch) std::memcpy(d, s, static_cast<std::size_t>(ch));
        }
        for (int r = 1; r < factor; ++r) std::memcpy(first + r * out_stride, first, out_stride);
    }
    return out;
}

Image flipped(const Image& src, bool horizontally, bool vertically) {
    Image out(src.width(), src.height(), src.format());
    const int ch = src.channels();
    const std::size_t stride = src.stride();
    for (int y = 0; y < src.height(); ++y) {
        const std::uint8_t* s = src.row(vertically ? src.height() - 1 - y : y);
        std::uint8_t* d = out.row(y);
        if (!horizontally) {
            std::memcpy(d, s, stride);
            continue;
        }
        for (int x = 0; x < src.width(); ++x)
            std::memcpy(d + static_cast<std::size_t>(src.width() - 1 - x) * ch, s + static_cast<std::size_t>(x) * ch,
                        static_cast<std::size_t>(ch));
    }
    return out;
}

// ---- Rotation ------------------------------------------------------------------------------

namespace {

// Angles within floating noise of a quarter turn are quarter turns: pixels move exactly.
constexpr double kQuarterTolerance = 1e-9;

struct Turn {
    double angle = 0.0;  // degrees in [0, 360)
    int quarter_turns = -1;  // 0..3 for a quarter turn, -1 otherwise
    double cos_a = 1.0, sin_a = 0.0;
};

Turn turn_of(double degrees) {
    Turn turn;
    turn.angle = std::fmod(degrees, 360.0);
    if (turn.angle < 0.0) turn.angle += 360.0;
    const double quarters = std::round(turn.angle / 90.0);
    if (std::abs(turn.angle - quarters * 90.0) < kQuarterTolerance) {
        turn.quarter_turns = static_cast<int>(quarters) % 4;
        return turn;
    }
    const double radians = turn.angle * std::numbers::pi / 180.0;
    turn.cos_a = std::cos(radians);
    turn.sin_a = std::sin(radians);
    return turn;
}

// The canvas that holds the whole turned picture: the turned corners' extent, rounded out.
std::pair<long long, long long> turned_extent(int w, int h, const Turn& turn) {
    if (turn.quarter_turns >= 0) {
        if (turn.quarter_turns % 2 == 1) return {h, w};
        return {w, h};
    }
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    // Clockwise on screen (y grows downwards): (dx, dy) → (dx·cos − dy·sin, dx·sin + dy·cos).
    double min_x = INFINITY, max_x = -INFINITY, min_y = INFINITY, max_y = -INFINITY;
    const double corners[4][2] = {{0, 0}, {double(w), 0}, {double(w), double(h)}, {0, double(h)}};
    for (const auto& corner : corners) {
        const double dx = corner[0] - cx;
        const double dy = corner[1] - cy;
        const double tx = cx + dx * turn.cos_a - dy * turn.sin_a;
        const double ty = cy + dx * turn.sin_a + dy * turn.cos_a;
        min_x = std::min(min_x, tx);
        max_x = std::max(max_x, tx);
        min_y = std::min(min_y, ty);
        max_y = std::max(max_y, ty);
    }
    return {static_cast<long long>(std::ceil(max_x - kQuarterTolerance) - std::floor(min_x + kQuarterTolerance)),
            static_cast<long long>(std::ceil(max_y - kQuarterTolerance) - std::floor(min_y + kQuarterTolerance))};
}

}  // namespace

std::pair<long long, long long> rotated_size(int width, int height, double degrees) {
    if (!std::isfinite(degrees)) return {width, height};
    return turned_extent(width, height, turn_of(degrees));
}

Image rotate(const Image& src, double degrees, Resample resample, std::uint8_t fill) {
    if (!std::isfinite(degrees))
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot turn an image by a non-finite angle")));

    const Turn turn = turn_of(degrees);
    if (turn.quarter_turns == 0) return src;
    if (turn.quarter_turns > 0) return rotate_quarter(src, turn.quarter_turns);

    const int w = src.width();
    const int h = src.height();
    const double cos_a = turn.cos_a;
    const double sin_a = turn.sin_a;
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const auto [out_w, out_h] = turned_extent(w, h, turn);
    check_size(out_w, out_h);
    Image out(static_cast<int>(out_w), static_cast<int>(out_h), src.format(), fill);
    if (src.empty()) return out;

    const int ch = src.channels();
    const double out_cx = out_w / 2.0;
    const double out_cy = out_h / 2.0;
    for (int y = 0; y < out.height(); ++y) {
        std::uint8_t* d = out.row(y);
        const double v = y + 0.5 - out_cy;
        for (int x = 0; x < out.width(); ++x, d += ch) {
            // Back through the inverse (counter-clockwise) turn to the source plane.
            const double u = x + 0.5 - out_cx;
            const double sx = cx + u * cos_a + v * sin_a;
            const double sy = cy - u * sin_a + v * cos_a;
            if (!(sx >= 0.0 && sx < w && sy >= 0.0 && sy < h)) continue;  // keeps `fill`
            if (resample == Resample::Nearest) {
                const int px = std::min(static_cast<int>(sx), w - 1);
                const int py = std::min(static_cast<int>(sy), h - 1);
                std::memcpy(d, src.row(py) + static_cast<std::size_t>(px) * ch, static_cast<std::size_t>(ch));
                continue;
            }
            // Bicubic over the 4 × 4 neighbourhood, the source edge repeated beyond its border.
            const double fx = sx - 0.5;
            const double fy = sy - 0.5;
            const int ix = static_cast<int>(std::floor(fx));
            const int iy = static_cast<int>(std::floor(fy));
            double wx[4];
            double wy[4];
            int cols[4];
            int rows[4];
            for (int k = 0; k < 4; ++k) {
                cols[k] = std::clamp(ix - 1 + k, 0, w - 1);
                rows[k] = std::clamp(iy - 1 + k, 0, h - 1);
            }
            if (ch == 1) {
                // Sprites are mostly flat white or black: where all 16 neighbours agree the
                // weights (which sum to 1) give that value exactly, so skip them.
                const std::uint8_t first = src.row(rows[0])[cols[0]];
                bool flat = true;
                for (int j = 0; j < 4 && flat; ++j) {
                    const std::uint8_t* r = src.row(rows[j]);
                    flat = r[cols[0]] == first && r[cols[1]] == first && r[cols[2]] == first && r[cols[3]] == first;
                }
                if (flat) {
                    d[0] = first;
                    continue;
                }
            }
            for (int k = 0; k < 4; ++k) {
                wx[k] = cubic(fx - (ix - 1 + k));
                wy[k] = cubic(fy - (iy - 1 + k));
            }
            for (int c = 0; c < ch; ++c) {
                double acc = 0.0;
                for (int j = 0; j < 4; ++j) {
                    const std::uint8_t* r = src.row(rows[j]);
                    double line = 0.0;
                    for (int k = 0; k < 4; ++k) line += wx[k] * r[static_cast<std::size_t>(cols[k]) * ch + c];
                    acc += wy[j] * line;
                }
                d[c] = clamp_to_byte(acc);
            }
        }
    }
    return out;
}

// ---- 1-bit conversion ----------------------------------------------------------------------

namespace {

// Everything a pixel's dithering step needs, looked up by its value before clamping (grey
// plus incoming error) so that the serial chain from one pixel to the next is an add, a
// shift and one load. Every pixel's error lies in −127..127 (a clamped value is at most 127
// away from the output it picks) and the shares it passes on total at most that, so the
// unclamped value lies in −127..382.
struct DitherTable {
    static constexpr int offset = 128;
    static constexpr int size = 512;
    std::array<std::int16_t, size> error{};    // clamped value − output
    std::array<std::int16_t, size> error7{};   // the 7/16 share for the right neighbour, in sixteenths
    std::array<std::uint8_t, size> output{};   // 0 or 255
};

constexpr DitherTable make_dither_table() {
    DitherTable table;
    for (int i = 0; i < DitherTable::size; ++i) {
        const int value = std::clamp(i - DitherTable::offset, 0, 255);
        const int output = value >= 128 ? 255 : 0;
        table.error[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(value - output);
        table.error7[static_cast<std::size_t>(i)] = static_cast<std::int16_t>((value - output) * 7);
        table.output[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(output);
    }
    return table;
}

constexpr DitherTable kDither = make_dither_table();

// One row of the diffusion. `incoming` holds the errors (in sixteenths) passed down to this
// row; the shares for the row below build up in registers and are written to `outgoing` one
// column behind, once complete. Both buffers have a spare slot at index −1 for the share that
// falls off the left edge; the one off the right edge is never written.
struct DitherRow {
    const std::uint8_t* grey;
    std::uint8_t* out;
    const int* incoming;
    int* outgoing;
    int right = 0;       // 7/16 share for the pixel to the right
    int below_left = 0;  // shares gathered so far for the pixel below the previous one
    int below = 0;       // shares gathered so far for the pixel below this one

    void step(int x) {
        // Rounded to the nearest whole value, halves upwards.
        const auto index = static_cast<std::size_t>(grey[x] + ((incoming[x] + right + 8) >> 4) + DitherTable::offset);
        const int error = kDither.error[index];
        right = kDither.error7[index];
        out[x] = kDither.output[index];
        outgoing[x - 1] = below_left + error * 3;  // complete: nothing more reaches it
        below_left = below + error * 5;
        below = error;
    }
    void finish(int width) { outgoing[width - 1] = below_left; }
};

}  // namespace

Image to_1bit(const Image& grey) {
    if (grey.format() != Image::Format::Grey) return to_1bit(to_grey(grey));
    const int w = grey.width();
    const int h = grey.height();
    Image out(w, h, Image::Format::Grey);
    if (grey.empty()) return out;

    // Errors are kept in sixteenths so that the 7/3/5/1 shares are exact. Each pixel waits on
    // the one to its left, so a single row is one long chain of dependent steps; two rows are
    // run side by side instead, the lower one two pixels behind (a pixel needs the upper row
    // only up to the column on its right). The result is the same as row after row.
    std::vector<int> buffers(2 * (static_cast<std::size_t>(w) + 1), 0);
    int* into_upper = buffers.data() + 1;
    int* into_lower = buffers.data() + w + 2;
    int y = 0;
    for (; y + 1 < h; y += 2) {
        // The lower row hands its shares on through `into_upper`, behind the upper row's reading.
        DitherRow upper{grey.row(y), out.row(y), into_upper, into_lower};
        DitherRow lower{grey.row(y + 1), out.row(y + 1), into_lower, into_upper};
        const int lead = std::min(2, w);
        for (int x = 0; x < lead; ++x) upper.step(x);
        for (int x = lead; x < w; ++x) {
            upper.step(x);
            lower.step(x - 2);
        }
        upper.finish(w);
        for (int x = w - lead; x < w; ++x) lower.step(x);
        lower.finish(w);
    }
    if (y < h) {
        DitherRow last{grey.row(y), out.row(y), into_upper, into_lower};
        for (int x = 0; x < w; ++x) last.step(x);
    }
    return out;
}

}  // namespace tagforge
