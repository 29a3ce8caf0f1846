/*
 * Turns grey images into pure black (0) and white (255), against one threshold or a tiled matrix.
 * Both ways refuse any other format first, then overwrite the pixels of a copy and return it.
 */
#include "dither.h"

#include "errors.h"

namespace tagforge {

namespace {

void require_grey(const Image& image) {
    if (image.format() != Image::Format::Grey)
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Dithering needs a grey image")));
}

}  // namespace

Image threshold_1bit(const Image& grey, int threshold) {
    require_grey(grey);
    Image out = grey;
    std::uint8_t* pixel = out.data();
    const std::size_t count = static_cast<std::size_t>(out.width()) * out.height();
    for (std::size_t i = 0; i < count; ++i) pixel[i] = pixel[i] < threshold ? 0 : 255;
    return out;
}

Image ordered_1bit(const Image& grey) {
    require_grey(grey);
    Image out = grey;
    for (int y = 0; y < out.height(); ++y) {
        std::uint8_t* row = out.row(y);
        // Cut-offs run from 2 for entry 0 to 254 for entry 63. At row 0, column 1 the entry is 32,
        // so 129 turns black and 130 white.
        const auto& levels = BAYER_8X8[static_cast<std::size_t>(y % 8)];
        for (int x = 0; x < out.width(); ++x)
            row[x] = row[x] >= 4 * levels[static_cast<std::size_t>(x % 8)] + 2 ? 255 : 0;
    }
    return out;
}

}  // namespace tagforge
