#include "item_kinds.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "code_item.h"
#include "picture_item.h"
#include "shape_items.h"

namespace tagforge {

namespace {

// Every kind with keys of its own. A kind is added by defining its ItemKind in its own file
// and listing it here.
constexpr auto KINDS = std::to_array<const ItemKind*>({
    &QR_KIND,
    &BARCODE_KIND,
    &IMAGE_KIND,
    &LINE_KIND,
    &BOX_KIND,
    &ELLIPSE_KIND,
});

}  // namespace

const ItemKind* find_item_kind(std::string_view name) {
    for (const ItemKind* kind : KINDS) {
        if (kind->name == name) return kind;
    }
    return nullptr;
}

Image crossed_box(int width, int height) {
    width = std::max(width, 8);
    height = std::max(height, 8);
    Image box = Image::grey(width, height, 255);
    const auto ink = [&box](int x, int y) { box.row(y)[x] = 0; };
    for (int x = 0; x < width; ++x) {
        ink(x, 0);
        ink(x, height - 1);
    }
    for (int y = 0; y < height; ++y) {
        ink(0, y);
        ink(width - 1, y);
    }
    // Both diagonals, stepping along the longer side so the lines have no gaps.
    const int steps = std::max(width, height);
    for (int i = 0; i < steps; ++i) {
        const int x = static_cast<int>(static_cast<long long>(i) * (width - 1) / (steps - 1));
        const int y = static_cast<int>(static_cast<long long>(i) * (height - 1) / (steps - 1));
        ink(x, y);
        ink(width - 1 - x, y);
    }
    return box;
}

}  // namespace tagforge
