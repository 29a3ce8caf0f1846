#pragma once
// Turning a grey picture into pure black and white before it is placed on a label. Error
// diffusion (Floyd–Steinberg) is not here: the label's own 1-bit conversion does it, so a
// picture meant for it stays grey until then.

#include <array>
#include <cstdint>

#include "image.h"

namespace tagforge {

// Pixels darker than `threshold` become black, the rest white: 0 leaves everything white,
// 256 makes everything black.
Image threshold_1bit(const Image& grey, int threshold);

// The 8 × 8 Bayer matrix: each of 0..63 once, neighbours as far apart as possible.
inline constexpr std::array<std::array<std::uint8_t, 8>, 8> BAYER_8X8{{
    {0, 32, 8, 40, 2, 34, 10, 42},
    {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},
    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},
    {63, 31, 55, 23, 61, 29, 53, 21},
}};

// Ordered dithering with BAYER_8X8 tiled from the image's top-left corner: a pixel of value
// v is white when v ≥ 4·B + 2, B the matrix entry at its place. A flat area of value v thus
// has about v/256 of its pixels white; 0 is all black, 255 all white, 128 exactly half.
Image ordered_1bit(const Image& grey);

}  // namespace tagforge
