#pragma once
// The "text" and "emoji" item kinds, and the stand-in for kinds no declaration names. All
// three keep the text item's own keys, "bold" and "align", in Item::bold and Item::align.
//   text:  a text block (text_block.h) drawn `size` pixels high, at least 8; takes fields.
//   emoji: one emoji tile (emoji.h) for a text size of `size`; bold and align unused.
// An item of an unknown kind draws as text and keeps its keys, but the editor offers no way
// to change its text or style.

#include "item_kinds.h"

namespace tagforge {

extern const ItemKind TEXT_KIND;
extern const ItemKind EMOJI_KIND;
extern const ItemKind UNKNOWN_KIND;

}  // namespace tagforge
