#pragma once
// The "text" and "emoji" item kinds, and the stand-in for kinds no declaration names. All
// three keep the text item's own keys, "bold" and "align", in Item::bold and Item::align.
//   text:  a text block (text_block.h) drawn `size` pixels high, at least 8 (shrink to fit
//          may go below, down to its "min_size"), in its font and style; takes fields.
//   emoji: one emoji tile (emoji.h) for a text size of `size`; bold and align unused.
// An item of an unknown kind draws as text and keeps its keys, but the editor offers no way
// to change its text or style.

#include <optional>
#include <utility>

#include "item_kinds.h"
#include "text_block.h"

namespace tagforge {

// The largest box side a text item takes, in label pixels.
inline constexpr int MAX_TEXT_BOX_SIDE = 8000;

// How a text item is set: its bold and align, and its later keys (font, italic, underline,
// box, fit, line spacing, invert) or their defaults.
TextStyle text_style_of(const Item& item);

// The box of a text item that has one (a box width, a box height or both), in label pixels
// before turning: the box's sides, and the text's own extent for a side it leaves open.
// None for other items. Throws as the item's drawing does.
std::optional<std::pair<int, int>> text_box_extent(const Item& item,
                                                   RenderContext& context = RenderContext::for_this_thread());

extern const ItemKind TEXT_KIND;
extern const ItemKind EMOJI_KIND;
extern const ItemKind UNKNOWN_KIND;

}  // namespace tagforge
