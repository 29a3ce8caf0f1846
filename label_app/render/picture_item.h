#pragma once
// The "image" item kind: a picture carried in the item's text as a data URI, drawn `size`
// pixels high with its width by its aspect ratio, and the helpers that put a picture file
// or pasted pixels into a design.
//
// Own keys, in file order: "dither" ("floyd-steinberg", "threshold" or "ordered"),
// "threshold" (0..255, used by "threshold"), "invert" (true or false), then "flip_h" and
// "flip_v" (written only when true, see flip_keys.h). Transparency is
// white; "invert" turns the whole picture, transparent parts included, into its negative.
// "threshold" and "ordered" pictures are drawn pure black and white; "floyd-steinberg"
// pictures stay grey and are dithered with the rest of the label.

#include <string>
#include <string_view>

#include "item_kinds.h"
#include "model.h"

namespace tagforge {

extern const ItemKind IMAGE_KIND;

// The tallest picture an item draws, in label pixels; also the widest.
inline constexpr int MAX_PICTURE_SIDE = 8000;

// The grey picture of a data URI scaled to `height` rows, width by aspect ratio (at least
// 1). Throws InvalidValueError saying why it cannot be drawn.
Image scaled_picture(const std::string& data_uri, int height);

// Picture bytes (PNG or JPEG) as a data URI for an image item. A picture that fits within
// max_width × max_height keeps its own bytes; a larger one is scaled down to fit and
// stored as a grey PNG, so a design carries no more than the label can show. Throws
// InvalidValueError for bytes that are not a usable picture.
std::string embed_picture(std::string_view bytes, int max_width, int max_height);
// The same for a picture file; IOError when it cannot be read.
std::string embed_picture_file(const std::string& path, int max_width, int max_height);
// The same for pixels in memory (a pasted picture): grey, RGB or RGBA.
std::string embed_picture_image(const Image& image, int max_width, int max_height);

// An image item showing the data URI centred on the label, as tall as the label unless
// that would make it wider than the label. InvalidValueError for a broken data URI.
Item picture_item(std::string data_uri, const Design& design);

}  // namespace tagforge
