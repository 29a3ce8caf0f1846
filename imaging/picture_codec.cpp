// PNG through libpng, JPEG through libjpeg-turbo. libpng reports errors by longjmp, which
// must not cross C++ frames with destructors: the functions that call into libpng hold only
// trivially destructible values, and C++ exceptions are raised after they have returned.

#include "picture_codec.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "errors.h"

namespace tagforge {

namespace {

// ---- Grey on white -------------------------------------------------------------------------

// The same arithmetic as flatten_on_white followed by to_grey, in one pass.
inline unsigned over_white(unsigned value, unsigned alpha) {
    // Adding 127 before dividing by 255 rounds to nearest; the divisor is odd, so there are no
    // ties. Value 100 at alpha 128 gives (32385 + 12800 + 127) / 255 = 177, and alpha 0 gives 255
    // whatever the value.
    return (255 * (255 - alpha) + value * alpha + 127) / 255;
}

inline std::uint8_t luma(unsigned r, unsigned g, unsigned b) {
    // The weights add up to 1000, so equal channels come back unchanged and the result cannot pass
    // 255. For (0, 0, 250) the sum is 28500: a tie at 28, which is even and stays 28.
    const unsigned sum = r * 299u + g * 587u + b * 114u;
    unsigned value = sum / 1000;
    const unsigned rest = sum % 1000;
    if (rest > 500 || (rest == 500 && value % 2 == 1)) ++value;  // nearest, ties to even
    return static_cast<std::uint8_t>(value);
}

// Turns one row of 8-bit samples into grey, choosing the arithmetic by channel count: grey, grey
// with alpha, RGB, or RGBA in the default case. png_open has already refused counts outside 1 to
// 4. Transparency is laid over white before the luma is taken, because each step rounds and the
// order affects the result.
void grey_on_white_row(const std::uint8_t* src, int channels, int width, std::uint8_t* dst) {
    switch (channels) {
        case 1:
            std::memcpy(dst, src, static_cast<std::size_t>(width));
            break;
        case 2:
            for (int x = 0; x < width; ++x, src += 2) dst[x] = static_cast<std::uint8_t>(over_white(src[0], src[1]));
            break;
        case 3:
            for (int x = 0; x < width; ++x, src += 3) dst[x] = luma(src[0], src[1], src[2]);
            break;
        default:
            for (int x = 0; x < width; ++x, src += 4)
                dst[x] = luma(over_white(src[0], src[3]), over_white(src[1], src[3]), over_white(src[2], src[3]));
            break;
    }
}

// Takes long long so that the product of two 32-bit PNG dimensions cannot overflow. A picture of
// exactly MAX_PICTURE_PIXELS passes.
void check_pixel_count(long long width, long long height, const char* format) {
    if (width < 1 || height < 1)
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The %1 picture has no pixels"), format));
    if (width * height > MAX_PICTURE_PIXELS)
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "The %1 picture is too large (%2 x %3 pixels; at most %4 million)"),
            format, width, height, MAX_PICTURE_PIXELS / 1'000'000));
}

// ---- PNG reading -------------------------------------------------------------------------

struct PngSource {
    // Borrowed from the caller's string_view, which must stay valid for as long as libpng reads.
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    // Never goes past size, so the subtraction in on_png_read cannot wrap around.
    std::size_t offset = 0;
    // A fixed array instead of a std::string, so the jump out of libpng has no destructor to skip.
    // Longer texts are cut to 199 characters.
    char message[200] = {};
};

// Must not return, as libpng requires of an error handler. The text is copied before the jump,
// since it may sit in a stack frame that the jump discards. Control lands at the setjmp made last
// on this png.
void on_png_error(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->message, sizeof source->message, "%s", message ? message : "PNG decoder error");
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which prints to stderr; decoding simply goes on after a
// warning.
void on_png_warning(png_structp, png_const_charp) {}

void on_png_read(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Compares with the bytes left over; adding length to the offset instead could overflow.
    // png_error does not return, so the copy below runs only when it fits.
    if (length > source->size - source->offset) png_error(png, "the picture data ends early");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

struct PngLayout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;
    // Bytes in one row after the transforms, not as stored in the file.
    std::size_t row_bytes = 0;
};

// Reads the header and sets the transforms that give 8-bit grey, grey+alpha, RGB or RGBA.
// On success the caller owns *png_out and *info_out.
bool png_begin(PngSource* source, png_structp* png_out, png_infop* info_out, PngLayout* layout) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, source, on_png_error, on_png_warning);
    if (!png) {
        std::snprintf(source->message, sizeof source->message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(source->message, sizeof source->message, "out of memory");
        return false;
    }
    // Errors in the calls below come back here. `png` and `info` were set before this point and do
    // not change after it, so they still hold their values. The out parameters are written only on
    // success, so a failure leaves the caller's guard empty and nothing is destroyed twice.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, source, on_png_read);
    png_read_info(png, info);
    const int colour_type = png_get_color_type(png, info);
    const int bit_depth = png_get_bit_depth(png, info);
    // These transforms bring the stored forms to 8-bit samples: a palette becomes RGB, low-depth
    // grey is stretched to 0..255 (a 1-bit 1 becomes 255), tRNS transparency becomes an alpha
    // channel, and 16-bit samples keep only their high byte.
    if (colour_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bit_depth == 16) png_set_strip_16(png);
    png_set_interlace_handling(png);
    // Has to follow the transforms and precede the queries below: it makes the channel count and
    // row size describe the converted rows, which the buffers are sized from.
    png_read_update_info(png, info);
    layout->width = png_get_image_width(png, info);
    layout->height = png_get_image_height(png, info);
    layout->channels = png_get_channels(png, info);
    layout->row_bytes = png_get_rowbytes(png, info);
    *png_out = png;
    *info_out = info;
    return true;
}

bool png_read_rows(png_structp png, png_infop info, png_bytepp rows) {
    // A new jump point is needed because the function that set the previous one has returned, and
    // jumping into it would be undefined. On failure the structs are left to the caller's
    // PngReadGuard.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// A picture stored without interlacing is read a row at a time into `row` and turned grey
// straight into `grey`, so its decoded colour pixels never exist all at once.
bool png_read_grey_rows(png_structp png, png_infop info, png_bytep row, int channels, int width, int height,
                        std::uint8_t* grey, std::size_t grey_stride) {
    // Set anew for the same reason as in png_read_rows; rows converted before an error stay in
    // `grey`, so the caller must discard it on false.
    if (setjmp(png_jmpbuf(png))) return false;
    for (int y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        grey_on_white_row(row, channels, width, grey + static_cast<std::size_t>(y) * grey_stride);
    }
    // Reads on to the end of the file, so damage after the last row is also reported as a failure.
    png_read_end(png, info);
    return true;
}

// Owns the libpng structs once png_begin has succeeded and frees them on return or when an
// exception unwinds; while `png` is null it does nothing.
struct PngReadGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadGuard() {
        if (png) png_destroy_read_struct(&png, &info, nullptr);
    }
};

[[noreturn]] void throw_png_failure(const PngSource& source) {
    throw InvalidValueError(
        Message(QT_TRANSLATE_NOOP("tagforge::Error", "The PNG picture is damaged: %1"), source.message));
}

// Opens the picture and checks its header before any pixel buffer is allocated. `source` and
// `guard` belong to the caller because libpng keeps a pointer to `source` for later reads. Once
// this returns, each dimension is between 1 and MAX_PICTURE_PIXELS, so casting it to int is
// lossless.
PngLayout png_open(std::string_view bytes, PngSource& source, PngReadGuard& guard) {
    source.data = reinterpret_cast<const unsigned char*>(bytes.data());
    source.size = bytes.size();
    PngLayout layout;
    if (!png_begin(&source, &guard.png, &guard.info, &layout)) throw_png_failure(source);
    check_pixel_count(layout.width, layout.height, "PNG");
    // Equality means exactly one byte per sample, which grey_on_white_row and the row buffers rely
    // on.
    if (layout.channels < 1 || layout.channels > 4 || layout.row_bytes != std::size_t{layout.width} * layout.channels)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The PNG picture has a pixel layout that cannot be read")));
    return layout;
}

DecodedPicture decode_png(std::string_view bytes) {
    // Declared before the guard so that it is destroyed after it: libpng holds its address until
    // the structs are gone.
    PngSource source;
    PngReadGuard guard;
    const PngLayout layout = png_open(bytes, source, guard);
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height);
    // MAX_PICTURE_PIXELS is below Image::max_pixels(), so a size that passed png_open is accepted
    // here too.
    DecodedPicture picture{Image::grey(width, height), width, height};
    if (png_get_interlace_type(guard.png, guard.info) == PNG_INTERLACE_NONE) {
        std::vector<std::uint8_t> row(layout.row_bytes);
        if (!png_read_grey_rows(guard.png, guard.info, row.data(), layout.channels, width, height,
                                picture.grey.data(), picture.grey.stride()))
            throw_png_failure(source);
        return picture;
    }
    // Interlaced pictures arrive in several passes over the same rows, so the full-colour pixels
    // must be held until the last pass: up to 160 million bytes for 40 million RGBA pixels.
    std::vector<std::uint8_t> pixels(layout.row_bytes * layout.height);
    std::vector<png_bytep> rows(layout.height);
    for (png_uint_32 y = 0; y < layout.height; ++y) rows[y] = pixels.data() + y * layout.row_bytes;
    if (!png_read_rows(guard.png, guard.info, rows.data())) throw_png_failure(source);
    for (int y = 0; y < height; ++y)
        grey_on_white_row(rows[static_cast<std::size_t>(y)], layout.channels, width, picture.grey.row(y));
    return picture;
}

// ---- JPEG reading -------------------------------------------------------------------------

struct JpegHandle {
    tjhandle handle = tjInitDecompress();
    ~JpegHandle() {
        if (handle) tjDestroy(handle);
    }
};

struct JpegHeader {
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
};

// Reads size and colourspace without decoding pixels, and refuses what decode_jpeg could not
// handle. As picture_dimensions also goes through here, both reject the same headers.
JpegHeader jpeg_header(JpegHandle& jpeg, std::string_view bytes) {
    if (!jpeg.handle)
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The JPEG decoder could not be started")));
    JpegHeader header;
    if (tjDecompressHeader3(jpeg.handle, reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<unsigned long>(bytes.size()), &header.width, &header.height,
                            &header.subsampling, &header.colourspace) != 0)
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The JPEG picture is damaged: %1"),
                                        tjGetErrorStr2(jpeg.handle)));
    check_pixel_count(header.width, header.height, "JPEG");
    if (header.colourspace == TJCS_CMYK || header.colourspace == TJCS_YCCK)
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "CMYK JPEG pictures are not supported; save the picture as RGB")));
    return header;
}

// The smallest reduction the decoder offers that keeps at least min_height rows: the DCT
// does the bulk of a large reduction almost for free.
std::pair<int, int> jpeg_decoded_size(int width, int height, int min_height) {
    // Starting from the full size means a picture already shorter than min_height is kept whole,
    // as is one for which no factor qualifies.
    int best_width = width, best_height = height;
    if (min_height <= 0) return {width, height};
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    for (int i = 0; i < count; ++i) {
        const tjscalingfactor f = factors[i];
        // Factors above 1 would enlarge the picture.
        if (f.num > f.denom) continue;
        const int scaled_h = TJSCALED(height, f);
        const int scaled_w = TJSCALED(width, f);
        // Keeps the lowest height that still reaches min_height, whatever the order of the list.
        // With 1000 rows and a minimum of 300, 1/2 gives 500 and qualifies, while 1/4 gives 250
        // and is passed over.
        if (scaled_h >= min_height && scaled_h < best_height && scaled_w >= 1) {
            best_width = scaled_w;
            best_height = scaled_h;
        }
    }
    return {best_width, best_height};
}

// Warnings libjpeg raises on damaged data, after which it goes on with made-up pixels (grey
// for the missing part of a cut file, noise after a forged size). Others (an unknown JFIF
// revision, a bad colour profile) leave the pixels as stored.
bool is_damage_warning(const std::string& message) {
    // A complaint about an ICC profile can begin with the same words, yet it does not touch the
    // pixels, so it is excepted.
    return (message.starts_with("Corrupt JPEG data") && message.find("ICC") == std::string::npos) ||
           message.starts_with("Premature end");
}

DecodedPicture decode_jpeg(std::string_view bytes, int min_height) {
    JpegHandle jpeg;
    const JpegHeader header = jpeg_header(jpeg, bytes);
    // The size has to be one the decoder's factors produce exactly: tjDecompress2 picks the
    // largest scaling that fits the size it is given, and for any other size would leave part of
    // the image unfilled.
    const auto [width, height] = jpeg_decoded_size(header.width, header.height, min_height);
    DecodedPicture picture{Image::grey(width, height), header.width, header.height};
    // Colour JPEGs are stored as luma and chroma; asking for grey takes the luma, which uses
    // the same weights as to_grey. A progressive file may repeat scans without end, each one
    // a pass over the whole picture: the scan limit refuses it early.
    if (tjDecompress2(jpeg.handle, reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<unsigned long>(bytes.size()), picture.grey.data(), width, 0, height, TJPF_GRAY,
                      TJFLAG_LIMITSCANS) != 0) {
        const std::string message = tjGetErrorStr2(jpeg.handle);
        // Real errors always fail. A mere warning fails only if it means invented pixels;
        // otherwise the picture is complete and is returned below.
        if (tjGetErrorCode(jpeg.handle) != TJERR_WARNING || is_damage_warning(message)) {
            // The scan limit has no error code of its own to test here, so the message text
            // selects the wording.
            if (message.find("scans") != std::string::npos)
                throw InvalidValueError(
                    Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                              "The JPEG picture is damaged: it repeats its scans too often (%1)"),
                            message));
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "The JPEG picture is damaged: %1"), message));
        }
    }
    return picture;
}

}  // namespace

// The length is tested first, so memcmp never reads past the end of a short input; looks_like_jpeg
// does the same.
bool looks_like_png(std::string_view bytes) {
    return bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

bool looks_like_jpeg(std::string_view bytes) {
    return bytes.size() >= 3 && std::memcmp(bytes.data(), "\xff\xd8\xff", 3) == 0;
}

// Goes by the leading bytes alone. min_height matters only for JPEG; a PNG is decoded at its own
// size.
DecodedPicture decode_picture(std::string_view bytes, int min_height) {
    if (looks_like_png(bytes)) return decode_png(bytes);
    if (looks_like_jpeg(bytes)) return decode_jpeg(bytes, min_height);
    throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture is neither PNG nor JPEG")));
}

// Applies the same header checks as decode_picture but decodes no pixels, so damage further into
// the data goes unnoticed here.
std::pair<int, int> picture_dimensions(std::string_view bytes) {
    if (looks_like_png(bytes)) {
        PngSource source;
        PngReadGuard guard;
        const PngLayout layout = png_open(bytes, source, guard);
        return {static_cast<int>(layout.width), static_cast<int>(layout.height)};
    }
    if (looks_like_jpeg(bytes)) {
        JpegHandle jpeg;
        const JpegHeader header = jpeg_header(jpeg, bytes);
        return {header.width, header.height};
    }
    throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture is neither PNG nor JPEG")));
}

// Shares jpeg_decoded_size with decode_jpeg, so the predicted and the decoded size agree. The
// bytes are only tested for the JPEG signature; anything else, even an unknown format, gets the
// given size back.
std::pair<int, int> decoded_picture_size(std::string_view bytes, int width, int height, int min_height) {
    if (looks_like_jpeg(bytes)) return jpeg_decoded_size(width, height, min_height);
    return {width, height};
}

}  // namespace tagforge
