#pragma once
// Decoding PNG and JPEG pictures into grey images laid on white, and encoding images as
// PNG bytes, all in memory.

#include <string>
#include <string_view>
#include <utility>

#include "image.h"

namespace tagforge {

// The most pixels a picture may have once decoded.
inline constexpr long long MAX_PICTURE_PIXELS = 40'000'000;

struct DecodedPicture {
    // Grey, transparency laid over white, colour by the luma weights of to_grey.
    Image grey;
    // The picture's own size; `grey` is smaller when a JPEG was decoded reduced.
    int width = 0;
    int height = 0;
};

// Decodes PNG or JPEG bytes, recognised by their signature. A JPEG may be decoded reduced
// (by 1/2, 1/4 or 1/8) while it stays at least `min_height` rows tall; 0 decodes it whole.
// Throws InvalidValueError for bytes of another format, a damaged picture (a JPEG whose data
// the decoder had to make up, or one with more scans than a picture needs), or one larger
// than MAX_PICTURE_PIXELS (checked before the pixels are allocated).
DecodedPicture decode_picture(std::string_view bytes, int min_height = 0);

// The picture's own size from its header alone; InvalidValueError as decode_picture.
std::pair<int, int> picture_dimensions(std::string_view bytes);

// The size decode_picture(bytes, min_height) gives for a picture of its own width × height
// (from picture_dimensions): smaller than that only for a JPEG decoded reduced.
std::pair<int, int> decoded_picture_size(std::string_view bytes, int width, int height, int min_height);

bool looks_like_png(std::string_view bytes);
bool looks_like_jpeg(std::string_view bytes);

// The PNG bytes of an image, 8 bits per channel, grey, RGB or RGBA as the image is;
// InvalidValueError for an empty image.
std::string encode_png(const Image& image);

}  // namespace tagforge
