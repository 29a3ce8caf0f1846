#pragma once
// Sizing an item by a handle of its frame. What a drag changes follows the keys its kind
// declares, never the kind's name:
//   "width" (shapes):   width and height (size) apart; Shift keeps their ratio.
//   "module" (barcode): the module width across, the bar height (size) down; Shift both.
//   "box_w" (text box): the side handles set the box width; the corners scale like text.
//   anything else:      the size, by how far the frame grows (text, emoji, QR, pictures).
// The handle's opposite edge or corner stays where it was.

#include <string_view>

#include "model.h"

namespace tagforge {

// A handle of the frame: sx and sy are −1 (left, top), 0 (middle) or 1 (right, bottom).
struct Handle {
    int sx = 0;
    int sy = 0;
    bool operator==(const Handle&) const = default;
};

// The own key that a side handle sets ("box_w", else "width"), or empty when the item has
// no width of its own and shows corner handles only.
std::string_view side_handle_key(const Item& item);

// `start` (drawn in `start_box`) after its handle was dragged (dx, dy) label pixels.
Item resized_item(const Item& start, const Box& start_box, Handle handle, double dx, double dy, bool keep_aspect);

}  // namespace tagforge
