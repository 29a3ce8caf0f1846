#pragma once
// The two flags that mirror a picture or a shape: "flip_h" mirrors it left to right, "flip_v"
// top to bottom, both about the item's own centre and before its angle turns it. They come
// after a kind's other keys and are written only when true, so designs that never flip keep
// their files as they were.

#include "image.h"
#include "item_kinds.h"
#include "translatable.h"

namespace tagforge {

inline constexpr KeySpec FLIP_H_KEY{.key = "flip_h", .type = KeyType::flag, .flag_default = false,
                                    .control = KeyControl::check,
                                    .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Flip horizontally"),
                                    .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Flip Horizontally"),
                                    .omitted_at_default = true};
inline constexpr KeySpec FLIP_V_KEY{.key = "flip_v", .type = KeyType::flag, .flag_default = false,
                                    .control = KeyControl::check,
                                    .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Flip vertically"),
                                    .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Flip Vertically"),
                                    .omitted_at_default = true};

// Whether `kind` declares the flip flags.
bool kind_flips(const ItemKind& kind);

struct Flips {
    bool horizontally = false;
    bool vertically = false;
};
// `item`'s flags, each read by `kind`'s declaration (false for a kind without them); throws
// InvalidValueError naming the key for a value an item built in code got wrong.
Flips item_flips(const Item& item, const ItemKind& kind);
// `sprite` mirrored as `flips` say.
Image flipped_by(Image sprite, Flips flips);

// `item` (of a kind that flips) mirrored as it shows on the label, left to right
// (`horizontally`) or top to bottom, about its centre, which stays: the flag of that way is
// turned over, and a turned item also turns the other way (at a quarter turn the other
// flag is turned over instead, and the angle stays). Throws InvalidValueError naming the key
// for a flag an item built in code got wrong.
Item flipped_on_label(Item item, bool horizontally);

}  // namespace tagforge
