#pragma once
// Designs the benchmarks share.

#include "model.h"

namespace tagforge::bench {

// 12 × 100 mm with ten mixed items: text blocks (several lines, inline emoji, turned) and
// emoji items.
inline Design hundred_mm_design() {
    Design design;
    design.length_mm = 100;
    design.preset = "Custom";
    design.items = {
        Item("text", "Workshop", 80, 30, 30),
        Item("text", "Shelf A \u2192 B", 90, 75, 18, 0, false, "left"),
        Item("emoji", "\U0001F527", 190, 48, 44),
        Item("text", "Fragile \u26A0\uFE0F\nThis side up", 300, 48, 20, 0, true, "center"),
        Item("emoji", "\U0001F4E6", 400, 30, 26, 15),
        Item("text", "2024-06", 420, 78, 16, 0, false),
        Item("text", "Keep dry \U0001F4A7", 530, 48, 24, 90),
        Item("emoji", "\U0001F1E9\U0001F1EA", 610, 48, 30),
        Item("text", "\u00A9 Tagforge", 700, 25, 16, 0, false, "right"),
        Item("text", "Box 7/12\nlast row", 720, 70, 18, -30),
    };
    return design;
}

}  // namespace tagforge::bench
