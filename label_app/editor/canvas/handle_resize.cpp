#include "handle_resize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "errors.h"
#include "item_kinds.h"
#include "numbers.h"

namespace tagforge {
namespace {

// Sizes an item reaches by dragging: far beyond any tape, short of what renders refuse.
constexpr int MAX_DRAGGED_SIZE = 2000;
constexpr int MAX_DRAGGED_SHAPE = 8000;

struct KeyRange {
    int low = 1;
    int high = MAX_DRAGGED_SHAPE;
};

KeyRange range_of(const Item& item, std::string_view key) {
    if (const KeySpec* spec = kind_of(item.kind).key(key); spec != nullptr) return {spec->low, spec->high};
    return {};
}

int whole_option(const Item& item, std::string_view key, int fallback) {
    const ordered_json value = item.option(std::string(key));
    return value.is_number_integer() ? value.get<int>() : fallback;
}

int rounded(double value, KeyRange range) {
    if (!std::isfinite(value)) return range.high;
    return static_cast<int>(std::clamp<double>(std::round(value), range.low, range.high));
}

// Whether the item's own across runs down the screen (a quarter or three quarters turned).
bool turned(const Item& item) {
    const long long angle = floor_mod(static_cast<long long>(item.angle), 180);
    return angle > 45 && angle < 135;
}

// The larger relative growth of the axes that the handle moves.
double growth_factor(Handle handle, double grow_x, double grow_y, double w, double h) {
    const double fx = handle.sx != 0 && w > 0 ? grow_x / w : 0;
    const double fy = handle.sy != 0 && h > 0 ? grow_y / h : 0;
    return 1 + (std::abs(fx) >= std::abs(fy) ? fx : fy);
}

}  // namespace

std::string_view side_handle_key(const Item& item) {
    const ItemKind& kind = kind_of(item.kind);
    // A text's sides size its box, once it has one; a plain text is sized by its corners.
    if (kind.key("box_w") != nullptr) {
        const ordered_json box_w = item.option("box_w");
        return box_w.is_number() && box_w.get<double>() > 0 ? "box_w" : "";
    }
    if (kind.key("width") != nullptr) return "width";
    return {};
}

Item resized_item(const Item& start, const Box& start_box, Handle handle, double dx, double dy, bool keep_aspect) {
    const ItemKind& kind = kind_of(start.kind);
    const double box_w = start_box.x1 - start_box.x0;
    const double box_h = start_box.y1 - start_box.y0;
    const bool swap = turned(start);
    // The frame's growth on screen, then along the item's own axes.
    const double grow_x = handle.sx * dx, grow_y = handle.sy * dy;
    const double own_x = swap ? grow_y : grow_x, own_y = swap ? grow_x : grow_y;
    const Handle own_handle = swap ? Handle{handle.sy, handle.sx} : handle;
    const double own_w = swap ? box_h : box_w, own_h = swap ? box_w : box_h;

    Item item = start;
    // How far the frame grew along the item's own axes, for keeping the opposite edge put.
    double grew_x = 0, grew_y = 0;
    const std::string_view side_key = side_handle_key(start);
    if (side_key == "width" && kind.key("width") != nullptr) {
        const KeyRange width_range = range_of(start, "width");
        const int w0 = whole_option(start, "width", 0);
        const int h0 = start.size;
        double w = own_handle.sx != 0 ? w0 + own_x : w0;
        double h = own_handle.sy != 0 ? h0 + own_y : h0;
        if (keep_aspect && w0 > 0 && h0 > 0) {
            const double f = growth_factor(own_handle, w - w0, h - h0, w0, h0);
            w = w0 * f;
            h = h0 * f;
        }
        const int new_w = rounded(w, width_range);
        const int new_h = rounded(h, {std::max(0, width_range.low), MAX_DRAGGED_SHAPE});
        item.options["width"] = new_w;
        item.size = new_h;
        grew_x = new_w - w0;
        grew_y = new_h - h0;
    } else if (kind.key("module") != nullptr) {
        const KeyRange module_range = range_of(start, "module");
        const int m0 = std::max(1, whole_option(start, "module", 1));
        double fx = own_handle.sx != 0 && own_w > 0 ? (own_w + own_x) / own_w : 1;
        double size = own_handle.sy != 0 ? start.size + own_y : start.size;
        if (keep_aspect) {
            const double f = growth_factor(own_handle, own_x, own_y, own_w, own_h);
            fx = f;
            size = start.size * f;
        }
        const int module = rounded(m0 * fx, module_range);
        item.options["module"] = module;
        item.size = rounded(size, {1, MAX_DRAGGED_SIZE});
        grew_x = own_w * (static_cast<double>(module) / m0 - 1);
        grew_y = item.size - start.size;
    } else if (side_key == "box_w" && (own_handle.sx == 0 || own_handle.sy == 0)) {
        // A side handle of a text box: its width only.
        const KeyRange range = range_of(start, "box_w");
        const int w0 = whole_option(start, "box_w", 0);
        const double base = w0 > 0 ? w0 : own_w;
        const int new_w = rounded(base + own_x, {std::max(1, range.low), std::max(1, range.high)});
        item.options["box_w"] = new_w;
        grew_x = new_w - base;
    } else {
        const double f = std::max(0.0, growth_factor(own_handle, own_x, own_y, own_w, own_h));
        item.size = rounded(start.size * f, {1, MAX_DRAGGED_SIZE});
        const double achieved = start.size != 0 ? static_cast<double>(item.size) / start.size : f;
        if (side_key == "box_w") {
            if (const int w0 = whole_option(start, "box_w", 0); w0 > 0) {
                const KeyRange range = range_of(start, "box_w");
                item.options["box_w"] = rounded(w0 * achieved, {std::max(1, range.low), std::max(1, range.high)});
            }
        }
        grew_x = own_w * (achieved - 1);
        grew_y = own_h * (achieved - 1);
    }
    // The opposite side stays: placed by the new sprite's size where it can be drawn (a code's
    // quiet zone and text do not grow in step with its size), else by the growth reckoned.
    try {
        const Image sprite = item.sprite();
        const long long w = sprite.width(), h = sprite.height();
        if (handle.sx > 0) item.x = saturate_int(start_box.x0 + w / 2);
        if (handle.sx < 0) item.x = saturate_int(start_box.x1 - w + w / 2);
        if (handle.sy > 0) item.y = saturate_int(start_box.y0 + h / 2);
        if (handle.sy < 0) item.y = saturate_int(start_box.y1 - h + h / 2);
        return item;
    } catch (const std::exception&) {
    }
    const double screen_x = swap ? grew_y : grew_x, screen_y = swap ? grew_x : grew_y;
    item.x = saturating_add(start.x, static_cast<long long>(std::lround(handle.sx * screen_x / 2)));
    item.y = saturating_add(start.y, static_cast<long long>(std::lround(handle.sy * screen_y / 2)));
    return item;
}

}  // namespace tagforge
