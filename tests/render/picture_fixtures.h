#pragma once
// Small pictures made in memory for the picture tests and benchmarks.

#include <turbojpeg.h>

#include <stdexcept>
#include <string>

#include "data_uri.h"
#include "image.h"
#include "picture_codec.h"

namespace tagforge::testing {

inline std::string png_uri(const Image& image) { return make_data_uri("image/png", encode_png(image)); }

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
