#pragma once
// The shape item kinds "line", "box" and "ellipse", drawn in pure black and white. Their
// `size` is the shape's height in label pixels and their text is not used (written empty).
//
// Own keys, in file order:
//   line:    "width" (0..MAX_SHAPE_SIDE, default 80), "stroke" (1..MAX_SHAPE_SIDE, default 2)
//   box:     "width" (1..MAX_SHAPE_SIDE, 80), "stroke" (2), "fill" (false), "radius" (0..MAX_SHAPE_SIDE, 0)
//   ellipse: "width" (1..MAX_SHAPE_SIDE, 80), "stroke" (2), "fill" (false)
// then, for each, "flip_h" and "flip_v" (false; written only when true, see flip_keys.h).
//
// A box or an ellipse fills width × size pixels, its outline `stroke` pixels thick inside
// that area, or wholly black with "fill"; a box's corners are rounded with "radius". A line
// runs from the top-left to the bottom-right corner of its width × size area, `stroke`
// pixels thick and cut square by the area's edges; width or size below the stroke are
// raised to it, so size 0 gives a level line and width 0 an upright one. Other directions
// come from the angle.

#include "item_kinds.h"
#include "model.h"

namespace tagforge {

extern const ItemKind LINE_KIND;
extern const ItemKind BOX_KIND;
extern const ItemKind ELLIPSE_KIND;

inline constexpr int MAX_SHAPE_SIDE = 8000;

enum class ShapeChoice { Line, Box, RoundedBox, Ellipse };

// A new shape centred on the label, sized for it: a level line half the label long, a box
// or rounded box half the label long and high, an ellipse as tall as half the label.
Item shape_item(ShapeChoice choice, const Design& design);

// A box around the whole label: a 2-pixel outline, 2 pixels in from the label's edges.
Item frame_item(const Design& design);

// Whether `item` is a box lying where frame_item(design) puts one, unturned (or turned
// half round), whatever its stroke, fill and corner radius: the label's frame.
bool is_frame_of(const Item& item, const Design& design);
// The frame `item` moved and sized to frame_item(design)'s place, keeping its own stroke,
// fill and corner radius.
Item frame_refitted(const Item& item, const Design& design);

}  // namespace tagforge
