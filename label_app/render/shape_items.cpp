#include "shape_items.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "errors.h"
#include "kind_values.h"

namespace tagforge {

namespace {

constexpr std::uint8_t INK = 0;

const ordered_json& line_defaults() {
    static const ordered_json defaults = {{"width", 80}, {"stroke", 2}};
    return defaults;
}

const ordered_json& box_defaults() {
    static const ordered_json defaults = {{"width", 80}, {"stroke", 2}, {"fill", false}, {"radius", 0}};
    return defaults;
}

const ordered_json& ellipse_defaults() {
    static const ordered_json defaults = {{"width", 80}, {"stroke", 2}, {"fill", false}};
    return defaults;
}

// Each kind has only the keys of its defaults; the readers are shared.
ordered_json read_shape_key(const std::string& key, const ordered_json& value, const ordered_json& defaults,
                            int lowest_width, const char* kind) {
    if (!defaults.contains(key)) throw InvalidValueError("\"" + key + "\" is not a key of " + kind + " items");
    if (key == "width") return whole_key_value(key, value, lowest_width, MAX_SHAPE_SIDE);
    if (key == "stroke") return whole_key_value(key, value, 1, MAX_SHAPE_SIDE);
    if (key == "fill") return bool_key_value(key, value);
    return whole_key_value(key, value, 0, MAX_SHAPE_SIDE);  // "radius"
}

ordered_json read_line_key(const std::string& key, const ordered_json& value) {
    return read_shape_key(key, value, line_defaults(), 0, "line");
}

ordered_json read_box_key(const std::string& key, const ordered_json& value) {
    return read_shape_key(key, value, box_defaults(), 1, "box");
}

ordered_json read_ellipse_key(const std::string& key, const ordered_json& value) {
    return read_shape_key(key, value, ellipse_defaults(), 1, "ellipse");
}

// The item's own keys as drawn, each checked again: an item built in code skips reading.
struct ShapeValues {
    int width = 0;
    int height = 0;
    int stroke = 0;
    bool fill = false;
    int radius = 0;
};

ShapeValues shape_values(const Item& item, const ItemKind& kind, int lowest_height) {
    if (item.size < lowest_height || item.size > MAX_SHAPE_SIDE)
        throw InvalidValueError("Shape height (size) " + std::to_string(item.size) + " px is outside " +
                                std::to_string(lowest_height) + ".." + std::to_string(MAX_SHAPE_SIDE));
    ShapeValues values;
    values.height = item.size;
    values.width = kind.read_key("width", item.option("width")).get<int>();
    values.stroke = kind.read_key("stroke", item.option("stroke")).get<int>();
    if (kind.defaults().contains("fill")) values.fill = kind.read_key("fill", item.option("fill")).get<bool>();
    if (kind.defaults().contains("radius")) values.radius = kind.read_key("radius", item.option("radius")).get<int>();
    return values;
}

// Every pixel whose centre passes `inside` is inked.
template <typename Inside>
Image paint(int width, int height, Inside inside) {
    Image image = Image::grey(width, height, 255);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.row(y);
        for (int x = 0; x < width; ++x)
            if (inside(x + 0.5, y + 0.5)) row[x] = INK;
    }
    return image;
}

// Whether (px, py) lies in the box [x0, x1] × [y0, y1] with corners rounded by radius r.
bool in_rounded_box(double px, double py, double x0, double y0, double x1, double y1, double r) {
    if (px < x0 || px > x1 || py < y0 || py > y1) return false;
    const double cx = std::clamp(px, x0 + r, x1 - r);
    const double cy = std::clamp(py, y0 + r, y1 - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

Image draw_box_image(const ShapeValues& v) {
    const double w = v.width, h = v.height, s = v.stroke;
    const double r = std::min({static_cast<double>(v.radius), w / 2, h / 2});
    const double inner_r = std::max(0.0, r - s);
    const bool hollow = !v.fill && 2 * s < w && 2 * s < h;
    return paint(v.width, v.height, [&](double px, double py) {
        if (!in_rounded_box(px, py, 0, 0, w, h, r)) return false;
        return !hollow || !in_rounded_box(px, py, s, s, w - s, h - s, inner_r);
    });
}

Image draw_ellipse_image(const ShapeValues& v) {
    const double a = v.width / 2.0, b = v.height / 2.0, s = v.stroke;
    const double inner_a = a - s, inner_b = b - s;
    const bool hollow = !v.fill && inner_a > 0 && inner_b > 0;
    return paint(v.width, v.height, [&](double px, double py) {
        const double dx = px - a, dy = py - b;
        if ((dx * dx) / (a * a) + (dy * dy) / (b * b) > 1.0) return false;
        return !hollow || (dx * dx) / (inner_a * inner_a) + (dy * dy) / (inner_b * inner_b) > 1.0;
    });
}

Image draw_line_image(const ShapeValues& v) {
    const int width = std::max(v.width, v.stroke);
    const int height = std::max(v.height, v.stroke);
    const double half = v.stroke / 2.0;
    // The centre line runs between the centres of the stroke-sized squares in two corners.
    const double dx = width - 2 * half, dy = height - 2 * half;
    const double length_sq = dx * dx + dy * dy;
    return paint(width, height, [&](double px, double py) {
        const double cross = (px - half) * dy - (py - half) * dx;
        return cross * cross <= half * half * length_sq;
    });
}

template <Image (*Draw)(const ShapeValues&)>
KindSprite draw_shape(const Item& item, const ItemKind& kind, int lowest_height) {
    try {
        return {Draw(shape_values(item, kind, lowest_height)), {}};
    } catch (const Error& error) {
        return {crossed_box(std::clamp(item.size, 8, 400), std::clamp(item.size, 8, 400)), error.what()};
    } catch (const std::bad_alloc&) {
        return {crossed_box(8, 8), "the shape is too large to draw"};
    }
}

KindSprite draw_line(const Item& item, RenderContext&) { return draw_shape<draw_line_image>(item, LINE_KIND, 0); }
KindSprite draw_box(const Item& item, RenderContext&) { return draw_shape<draw_box_image>(item, BOX_KIND, 1); }
KindSprite draw_ellipse(const Item& item, RenderContext&) {
    return draw_shape<draw_ellipse_image>(item, ELLIPSE_KIND, 1);
}

Item sized_shape(const char* kind, const Design& design, int width, int height) {
    const auto [label_width, label_height] = design.size_px();
    Item item = Item::of_kind(kind, "", label_width / 2, label_height / 2, std::clamp(height, 0, MAX_SHAPE_SIDE));
    item.options["width"] = std::clamp(width, 1, MAX_SHAPE_SIDE);
    return item;
}

}  // namespace

const ItemKind LINE_KIND{"line", line_defaults, read_line_key, draw_line};
const ItemKind BOX_KIND{"box", box_defaults, read_box_key, draw_box};
const ItemKind ELLIPSE_KIND{"ellipse", ellipse_defaults, read_ellipse_key, draw_ellipse};

Item shape_item(ShapeChoice choice, const Design& design) {
    const auto [label_width, label_height] = design.size_px();
    const int half_width = std::max(1, label_width / 2);
    const int half_height = std::max(1, label_height / 2);
    switch (choice) {
        case ShapeChoice::Line:
            return sized_shape("line", design, half_width, 0);
        case ShapeChoice::Box:
            return sized_shape("box", design, half_width, half_height);
        case ShapeChoice::RoundedBox: {
            Item item = sized_shape("box", design, half_width, half_height);
            item.options["radius"] = std::max(1, std::min(half_width, half_height) / 4);
            return item;
        }
        case ShapeChoice::Ellipse:
            break;
    }
    return sized_shape("ellipse", design, std::max(1, half_height * 3 / 2), half_height);
}

Item frame_item(const Design& design) {
    constexpr int inset = 2;
    const auto [label_width, label_height] = design.size_px();
    const int width = std::max(1, label_width - 2 * inset);
    const int height = std::max(1, label_height - 2 * inset);
    Item item = Item::of_kind("box", "", inset + width / 2, inset + height / 2, std::min(height, MAX_SHAPE_SIDE));
    item.options["width"] = std::min(width, MAX_SHAPE_SIDE);
    item.options["stroke"] = 2;
    return item;
}

}  // namespace tagforge
