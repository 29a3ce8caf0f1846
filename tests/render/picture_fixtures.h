#pragma once
// Small pictures made in memory for the picture tests and benchmarks.

#include <png.h>
#include <turbojpeg.h>

#include <vector>

#include <stdexcept>
#include <string>

#include "data_uri.h"
#include "image.h"
#include "picture_codec.h"

namespace tagforge::testing {

inline std::string png_uri(const Image& image) { return make_data_uri("image/png", encode_png(image)); }

// PNG bytes of an RGBA image in another layout than encode_png writes: grey+alpha (from the
// red and alpha channels), optionally interlaced. libpng's own error handling aborts the test
// on a failure, which these fixed inputs do not cause.
inline std::string png_bytes_as(const Image& rgba, bool grey_alpha, bool interlaced) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba.width()), static_cast<png_uint_32>(rgba.height()), 8,
                 grey_alpha ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGBA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < rgba.height(); ++y)
        for (int x = 0; x < rgba.width(); ++x) {
            if (grey_alpha) {
                pixels.push_back(rgba.at(x, y, 0));
                pixels.push_back(rgba.at(x, y, 3));
            } else {
                for (int c = 0; c < 4; ++c) pixels.push_back(rgba.at(x, y, c));
            }
        }
    const std::size_t stride = pixels.size() / static_cast<std::size_t>(rgba.height());
    std::vector<png_bytep> rows;
    for (int y = 0; y < rgba.height(); ++y) rows.push_back(pixels.data() + static_cast<std::size_t>(y) * stride);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// JPEG bytes of an RGB or grey image at the given quality.
inline std::string jpeg_bytes(const Image& image, int quality = 90) {
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool grey = image.format() == Image::Format::Grey;
    const int failed = tjCompress2(handle, image.data(), image.width(), 0, image.height(), grey ? TJPF_GRAY : TJPF_RGB,
                                   &out, &size, grey ? TJSAMP_GRAY : TJSAMP_420, quality, 0);
    std::string bytes = failed ? std::string() : std::string(reinterpret_cast<const char*>(out), size);
    tjFree(out);
    tjDestroy(handle);
    if (failed) throw std::runtime_error("test JPEG could not be made");
    return bytes;
}

inline std::string jpeg_uri(const Image& image) { return make_data_uri("image/jpeg", jpeg_bytes(image)); }

// A grey picture whose value rises from 0 at the left to 255 at the right.
inline Image grey_ramp(int width, int height) {
    Image image = Image::grey(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = static_cast<std::uint8_t>(width > 1 ? x * 255 / (width - 1) : 0);
    return image;
}

// A colour picture with smooth shading and a few hard edges, like a photo with a subject.
inline Image photo_like(int width, int height) {
    Image image(width, height, Image::Format::RGB);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2, dy = y - height / 2;
            const bool disc = dx * dx + dy * dy < width * height / 9;
            image.at(x, y, 0) = static_cast<std::uint8_t>(disc ? 200 : x * 255 / width);
            image.at(x, y, 1) = static_cast<std::uint8_t>(disc ? 60 : y * 255 / height);
            image.at(x, y, 2) = static_cast<std::uint8_t>((x ^ y) & 0x3f);
        }
    }
    return image;
}

}  // namespace tagforge::testing
