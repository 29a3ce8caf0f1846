#include "calibration.h"

#include <algorithm>
#include <string>

namespace tagforge {
namespace {

// A line item `width` × `height` dots whose top-left corner lands at (x0, y0): a line
// sprite's centre is its item's x and y, rounded down for even sizes.
Item line_at(int x0, int y0, int width, int height) {
    const int sprite_w = std::max(width, 1);
    const int sprite_h = std::max(height, 1);
    Item line = Item::of_kind("line", "", x0 + sprite_w / 2, y0 + sprite_h / 2, height);
    line.options["width"] = width;
    line.options["stroke"] = 1;
    return line;
}

}  // namespace

Design calibration_design(int width_mm, int length_mm) {
    Design design;
    design.width_mm = std::max(1, width_mm);
    design.length_mm = std::max(1, length_mm);
    design.preset = "Custom";
    const auto [length, height] = design.size_px();

    // The edges, and a tick every millimetre from them inwards.
    design.items.push_back(line_at(0, 0, length, 0));
    design.items.push_back(line_at(0, height - 1, length, 0));
    for (int mm = 0; mm <= design.length_mm; ++mm) {
        const int x = std::min(mm * PX_PER_MM, length - 1);
        const int tick = std::min(height / 4, mm % 10 == 0 ? 2 * PX_PER_MM : mm % 5 == 0 ? 3 * PX_PER_MM / 2 : PX_PER_MM);
        design.items.push_back(line_at(x, 0, 0, tick));
        design.items.push_back(line_at(x, height - tick, 0, tick));
    }

    // The cross at the centre, 6 mm each way (less on narrow tape).
    const int arm = std::min(3 * PX_PER_MM, height / 4);
    design.items.push_back(line_at(length / 2 - arm, height / 2, 2 * arm + 1, 0));
    design.items.push_back(line_at(length / 2, height / 2 - arm, 0, 2 * arm + 1));

    // The size, either side of the cross.
    const int text_size = std::clamp(height / 6, 8, 24);
    design.items.emplace_back("text", "W " + std::to_string(design.width_mm) + " mm", length / 4, height / 2, text_size);
    design.items.emplace_back("text", "L " + std::to_string(design.length_mm) + " mm", 3 * length / 4, height / 2,
                              text_size);
    return design;
}

}  // namespace tagforge
