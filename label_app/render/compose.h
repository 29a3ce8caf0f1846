#pragma once
// The compositing step of a label render, exposed for its tests and for callers that place
// a ready sprite themselves.

#include <cstdint>

#include "image.h"

namespace tagforge {

// Pastes a grey sprite onto a grey label with its top-left corner at (x0, y0), through the
// inverted sprite as mask: d ← round((d·s + s·(255 − s)) / 255). White sprite pixels leave
// the label unchanged, black ones make it black. Parts outside the label are dropped.
void _paste_sprite(Image& label, const Image& sprite, std::int64_t x0, std::int64_t y0);

}  // namespace tagforge
