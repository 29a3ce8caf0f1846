// PNG writing through libpng, to a file (export) or to memory (pictures embedded in a
// design), by one encoder. libpng reports errors by longjmp, which must not cross C++
// frames with destructors; so the encoder below is a plain function whose frame holds only
// trivially destructible values, and C++ exceptions are raised only after it has returned.

#include "atomic_file.h"
#include "errors.h"
#include "image.h"
#include "picture_codec.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace tagforge {

namespace {

// Where encoded bytes go: a file stream, or a growing buffer in C memory (libpng's
// longjmp must not skip a destructor, so the buffer is freed by its owner afterwards).
struct PngSink {
    std::FILE* stream = nullptr;   // when null, the bytes go to the buffer
    unsigned char* data = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    int write_errno = 0;       // set when the stream refused bytes
    char message[200] = {};    // libpng's own description of a failure
};

void on_png_error(png_structp png, png_const_charp message) {
    auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message ? message : "PNG encoder error");
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

void on_png_write(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
    if (sink->stream != nullptr) {
        if (std::fwrite(data, 1, length, sink->stream) != length) {
            sink->write_errno = errno != 0 ? errno : EIO;
            png_error(png, "short write");
        }
        return;
    }
    if (sink->size + length > sink->capacity) {
        const std::size_t capacity = std::max(sink->capacity * 2, sink->size + length + 4096);
        auto* grown = static_cast<unsigned char*>(std::realloc(sink->data, capacity));
        if (!grown) png_error(png, "out of memory");
        sink->data = grown;
        sink->capacity = capacity;
    }
    std::memcpy(sink->data + sink->size, data, length);
    sink->size += length;
}

void on_png_flush(png_structp) {}  // the atomic writer flushes and syncs once at the end

// Encodes rows already in PNG layout for `bit_depth` and `colour_type`. Returns false on
// failure, with the reason in the sink.
bool encode_png_rows(PngSink* sink, png_uint_32 width, png_uint_32 height, int bit_depth, int colour_type,
                     png_bytepp rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, on_png_error, on_png_warning);
    if (!png) {
        std::snprintf(sink->message, sizeof sink->message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(sink->message, sizeof sink->message, "out of memory");
        return false;
    }
    // `png` and `info` are not changed after this point, so they survive the longjmp intact.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, sink, on_png_write, on_png_flush);
    png_set_IHDR(png, info, width, height, bit_depth, colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Row pointers into the image's own rows; libpng takes non-const pointers but only reads
// them when writing.
std::vector<png_bytep> rows_of(const Image& image) {
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.row(y));
    return rows;
}

void check_writable_image(const Image& image, const std::string& path) {
    if (image.format() != Image::Format::Grey)
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Cannot write %1: only grey images are written as PNG"), path));
    if (image.empty())
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot write %1: the image is empty"), path));
}

void write_grey_png(const std::string& path, const Image& image, int bit_depth, std::vector<png_bytep>& rows,
                    SymlinkPolicy links) {
    write_file_atomically(
        path,
        [&](std::FILE* stream) {
        PngSink sink;
        sink.stream = stream;
        if (encode_png_rows(&sink, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
                            bit_depth, PNG_COLOR_TYPE_GRAY, rows.data()))
            return;
        if (sink.write_errno != 0)
            throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot write %1: %2"), path,
                                  std::strerror(sink.write_errno)));
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot write %1: %2"), path, sink.message));
        },
        links);
}

}  // namespace

void write_png_1bit(const Image& image, const std::string& path, SymlinkPolicy links) {
    check_writable_image(image, path);
    const int width = image.width();
    const std::size_t row_bytes = (static_cast<std::size_t>(width) + 7) / 8;
    std::vector<png_byte> packed(row_bytes * static_cast<std::size_t>(image.height()), 0);
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* s = image.row(y);
        png_bytep d = &packed[row_bytes * static_cast<std::size_t>(y)];
        rows[static_cast<std::size_t>(y)] = d;
        // Most significant bit first; white (128 and above) is 1. The pad bits stay 0.
        for (int x = 0; x < width; ++x)
            d[x >> 3] |= static_cast<png_byte>((s[x] >> 7) << (7 - (x & 7)));
    }
    write_grey_png(path, image, 1, rows, links);
}

void write_png_grey(const Image& image, const std::string& path, SymlinkPolicy links) {
    check_writable_image(image, path);
    std::vector<png_bytep> rows = rows_of(image);
    write_grey_png(path, image, 8, rows, links);
}

std::string encode_png(const Image& image) {
    if (image.empty())
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "An image without pixels cannot be encoded as a picture")));
    const int colour_type = image.format() == Image::Format::Grey  ? PNG_COLOR_TYPE_GRAY
                            : image.format() == Image::Format::RGB ? PNG_COLOR_TYPE_RGB
                                                                   : PNG_COLOR_TYPE_RGB_ALPHA;
    std::vector<png_bytep> rows = rows_of(image);
    PngSink sink;
    const bool done = encode_png_rows(&sink, static_cast<png_uint_32>(image.width()),
                                      static_cast<png_uint_32>(image.height()), 8, colour_type, rows.data());
    std::string bytes;
    if (done) bytes.assign(reinterpret_cast<const char*>(sink.data), sink.size);
    std::free(sink.data);
    if (!done)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot encode the picture as PNG: %1"), sink.message));

    return bytes;
}

}  // namespace tagforge
