#pragma once
// Item kinds beyond text and emoji: codes, pictures, shapes. Each kind lives in a file of
// its own and describes itself with an ItemKind: the keys it adds after the six that every
// item has ("kind", "text", "x", "y", "size", "angle"), how a stored value of each is read,
// and how the item is drawn. Text, emoji and unknown kinds are not in the table: they keep
// the text item's keys ("bold", "align"), and an unknown kind draws as text.

#include <string>
#include <string_view>

#include "image.h"
#include "model.h"

namespace tagforge {

class RenderContext;

// An item's grey sprite before its angle is applied.
struct KindSprite {
    Image image;
    // Why the item could not be drawn as asked, in plain words; empty when it was. The image
    // is then a placeholder (see crossed_box) so the label still shows where the item is.
    std::string problem;
};

struct ItemKind {
    std::string_view name;
    // The kind's own keys with their default values, in the order a design file holds them.
    const ordered_json& (*defaults)();
    // Reads the stored value of one of the kind's own keys: the value to keep, or
    // InvalidValueError saying why it is refused (the caller adds which item it is).
    ordered_json (*read_key)(const std::string& key, const ordered_json& value);
    KindSprite (*draw)(const Item& item, RenderContext& context);
};

// The kind of that name, or nullptr for text, emoji and unknown kinds.
const ItemKind* find_item_kind(std::string_view name);

// A white box of that size outlined in black with both diagonals drawn: the stand-in for an
// item that cannot be drawn. Sizes below 8 become 8.
Image crossed_box(int width, int height);

}  // namespace tagforge
