/*
 * Turns items of the line, box and ellipse kinds into images and makes the new items that the add
 * menu offers. Each kind's draw function goes through draw_shape, which reads the item's values
 * with shape_values, hands them to one of three image functions and then applies the item's flips.
 * Those image functions share paint, which tests pixel centres against a formula, so edges are
 * hard, with no grey. An Error or a failed allocation comes back as a crossed box with a message.
 * The label's frame is an ordinary box item, recognised by its kind, angle, place and size.
 */
#include "shape_items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "errors.h"
#include "flip_keys.h"
#include "kind_values.h"
#include "translatable.h"

namespace tagforge {

namespace {

// Grey value 0 is black; paint starts from 255, white, so a pixel is either one or the other.
constexpr std::uint8_t INK = 0;

// Only the lowest width differs between the kinds. Being constexpr, the function lets the key
// arrays below be built at compile time.
constexpr KeySpec width_key(int lowest) {
    return {.key = "width", .type = KeyType::whole, .low = lowest, .high = MAX_SHAPE_SIDE, .whole_default = 80,
            .control = KeyControl::spin, .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Width"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Width")};
}
constexpr KeySpec STROKE_KEY{.key = "stroke", .type = KeyType::whole, .low = 1, .high = MAX_SHAPE_SIDE,
                             .whole_default = 2, .control = KeyControl::spin, .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Stroke"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Stroke")};
constexpr KeySpec FILL_KEY{.key = "fill", .type = KeyType::flag, .flag_default = false, .control = KeyControl::check,
                           .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Fill"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Fill")};
constexpr KeySpec RADIUS_KEY{.key = "radius", .type = KeyType::whole, .low = 0, .high = MAX_SHAPE_SIDE,
                             .whole_default = 0, .control = KeyControl::spin, .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Corner radius"),
                             .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Corner Radius")};

// A line may have no width (it stands upright); a box or an ellipse may not.
constexpr std::array<KeySpec, 4> LINE_KEYS{width_key(0), STROKE_KEY, FLIP_H_KEY, FLIP_V_KEY};
constexpr std::array<KeySpec, 6> BOX_KEYS{width_key(1), STROKE_KEY, FILL_KEY, RADIUS_KEY, FLIP_H_KEY, FLIP_V_KEY};
constexpr std::array<KeySpec, 5> ELLIPSE_KEYS{width_key(1), STROKE_KEY, FILL_KEY, FLIP_H_KEY, FLIP_V_KEY};

// The item's own keys as drawn, each checked again: an item built in code skips reading.
struct ShapeValues {
    int width = 0;
    int height = 0;
    int stroke = 0;
    bool fill = false;
    int radius = 0;
};

ShapeValues shape_values(const Item& item, const ItemKind& kind, int lowest_height) {
    // The height is tested here because it is the item's `size` and not one of the kind's own
    // keys, so read_key does not cover it.
    if (item.size < lowest_height || item.size > MAX_SHAPE_SIDE)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Shape height (size) %1 px is outside %2..%3"), item.size,
                    lowest_height, MAX_SHAPE_SIDE));

    ShapeValues values;
    values.height = item.size;
    values.width = kind.read_key("width", item.option("width")).get<int>();
    values.stroke = kind.read_key("stroke", item.option("stroke")).get<int>();
    // A line has neither of these two keys and an ellipse has no radius, so each is looked up
    // first; where it is lacking, the default in ShapeValues stands.
    if (kind.key("fill") != nullptr) values.fill = kind.read_key("fill", item.option("fill")).get<bool>();
    if (kind.key("radius") != nullptr) values.radius = kind.read_key("radius", item.option("radius")).get<int>();
    return values;
}

// Every pixel whose centre passes `inside` is inked.
template <typename Inside>
Image paint(int width, int height, Inside inside) {
    Image image = Image::grey(width, height, 255);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.row(y);
        // Pixel x has its centre at x + 0.5, so a shape spanning 0 to width lies evenly in its
        // image.
        for (int x = 0; x < width; ++x)
            if (inside(x + 0.5, y + 0.5)) row[x] = INK;
    }
    return image;
}

// Whether (px, py) lies in the box [x0, x1] × [y0, y1] with corners rounded by radius r.
bool in_rounded_box(double px, double py, double x0, double y0, double x1, double y1, double r) {
    if (px < x0 || px > x1 || py < y0 || py > y1) return false;
    // The nearest point of the box shrunk by r: along a straight side only one coordinate differs,
    // in a corner both do. With r = 10 the pixel centre (0.5, 0.5) is measured from (10, 10): 9.5²
    // + 9.5² = 180.5 is over 100, so it stays white. std::clamp needs r to be at most half of each
    // side.
    const double cx = std::clamp(px, x0 + r, x1 - r);
    const double cy = std::clamp(py, y0 + r, y1 - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

Image draw_box_image(const ShapeValues& v) {
    const double w = v.width, h = v.height, s = v.stroke;
    // The radius is cut to half the shorter side, which keeps the clamps in in_rounded_box valid.
    // A 100 × 50 box with radius 30 gets r = 25; with stroke 4 the inner radius is 21, just half
    // of the inner height of 42.
    const double r = std::min({static_cast<double>(v.radius), w / 2, h / 2});
    const double inner_r = std::max(0.0, r - s);
    // An outline as thick as half a side leaves no inside: width 10 with stroke 5 is drawn solid.
    const bool hollow = !v.fill && 2 * s < w && 2 * s < h;
    return paint(v.width, v.height, [&](double px, double py) {
        if (!in_rounded_box(px, py, 0, 0, w, h, r)) return false;
        return !hollow || !in_rounded_box(px, py, s, s, w - s, h - s, inner_r);
    });
}

Image draw_ellipse_image(const ShapeValues& v) {
    const double a = v.width / 2.0, b = v.height / 2.0, s = v.stroke;
    const double inner_a = a - s, inner_b = b - s;
    // Both inner half-axes must be above zero, because the test below divides by their squares and
    // squaring would hide a negative one.
    const bool hollow = !v.fill && inner_a > 0 && inner_b > 0;
    return paint(v.width, v.height, [&](double px, double py) {
        const double dx = px - a, dy = py - b;
        if ((dx * dx) / (a * a) + (dy * dy) / (b * b) > 1.0) return false;
        return !hollow || (dx * dx) / (inner_a * inner_a) + (dy * dy) / (inner_b * inner_b) > 1.0;
    });
}

Image draw_line_image(const ShapeValues& v) {
    // The image is at least one stroke wide and high, so it can be larger than the item's own
    // width and size.
    const int width = std::max(v.width, v.stroke);
    const int height = std::max(v.height, v.stroke);
    const double half = v.stroke / 2.0;
    // The centre line runs between the centres of the stroke-sized squares in two corners.
    const double dx = width - 2 * half, dy = height - 2 * half;
    const double length_sq = dx * dx + dy * dy;
    return paint(width, height, [&](double px, double py) {
        // cross² / length_sq is the squared distance from the centre line; multiplying it out
        // avoids a root and a division by zero. Width 80, size 0 and stroke 2 give an 80 × 2 image
        // with dx = 78 and dy = 0: at py = 0.5 cross² is 39² = 1521, within 1 × 6084, so both rows
        // are inked. If both sides equal the stroke, dx and dy are 0 and the whole square is
        // inked.
        const double cross = (px - half) * dy - (py - half) * dx;
        return cross * cross <= half * half * length_sq;
    });
}

// The image function is a template argument, so the three kinds share one path for reading,
// flipping and errors.
template <Image (*Draw)(const ShapeValues&)>
KindSprite draw_shape(const Item& item, const ItemKind& kind, int lowest_height) {
    try {
        const ShapeValues values = shape_values(item, kind, lowest_height);
        return {flipped_by(Draw(values), item_flips(item, kind)), {}};
    } catch (const Error& error) {
        return {crossed_box(std::clamp(item.size, 8, 400), std::clamp(item.size, 8, 400)), error.what()};
    } catch (const std::bad_alloc&) {
        // Kept to a small fixed size because memory has just run out.
        return {crossed_box(8, 8), "the shape is too large to draw"};
    }
}

// A line may have height 0, since draw_line_image raises it to the stroke; a box or an ellipse
// needs at least 1.
KindSprite draw_line(const Item& item, RenderContext&) { return draw_shape<draw_line_image>(item, LINE_KIND, 0); }
KindSprite draw_box(const Item& item, RenderContext&) { return draw_shape<draw_box_image>(item, BOX_KIND, 1); }
KindSprite draw_ellipse(const Item& item, RenderContext&) {
    return draw_shape<draw_ellipse_image>(item, ELLIPSE_KIND, 1);
}

Item sized_shape(const ItemKind& kind, const Design& design, int width, int height) {
    const auto [label_width, label_height] = design.size_px();
    // The position is the label's centre. The height may be 0 here, which shape_item uses for a
    // level line, while the width is kept to at least 1.
    Item item = Item::of_kind(std::string(kind.name), "", label_width / 2, label_height / 2, std::clamp(height, 0, MAX_SHAPE_SIDE));
    item.options["width"] = std::clamp(width, 1, MAX_SHAPE_SIDE);
    return item;
}

template <ShapeChoice Choice>
Item new_shape(const Design& design, const std::string&) {
    // The choice is a template argument because `make` is given a function of the design and a
    // string only; the string is not used.
    return shape_item(Choice, design);
}

Item new_frame(const Design& design, const std::string&) { return frame_item(design); }

// The "+ Shape" menu: the shapes, then apart from them the frame.
constexpr std::array<AddEntry, 1> LINE_ADDS{{
    {.id = "line", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Line"), .place = AddPlace::shape_menu, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Shape"), .make = new_shape<ShapeChoice::Line>},
}};
// The rounded box and the frame are items of the box kind too, differing only in the values they
// start with.
constexpr std::array<AddEntry, 3> BOX_ADDS{{
    {.id = "box", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Box"), .place = AddPlace::shape_menu, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Shape"), .make = new_shape<ShapeChoice::Box>},
    {.id = "rounded_box", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Rounded Box"), .place = AddPlace::shape_menu, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Shape"),
     .make = new_shape<ShapeChoice::RoundedBox>},
    {.id = "frame", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Frame"), .tip = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add a box around the whole label"), .place = AddPlace::shape_menu,
     .group = 1, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Frame"), .make = new_frame},
}};
constexpr std::array<AddEntry, 1> ELLIPSE_ADDS{{
    {.id = "ellipse", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Ellipse"), .place = AddPlace::shape_menu, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Shape"),
     .make = new_shape<ShapeChoice::Ellipse>},
}};

}  // namespace

// The extern declarations in the header give these const objects external linkage and let the draw
// functions above name them before they are defined.
const ItemKind LINE_KIND{.name = "line", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Line"), .keys = LINE_KEYS,
                        .adds = LINE_ADDS, .draw = draw_line};
const ItemKind BOX_KIND{.name = "box", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Box"), .keys = BOX_KEYS,
                        .adds = BOX_ADDS, .draw = draw_box};
const ItemKind ELLIPSE_KIND{.name = "ellipse", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Ellipse"), .keys = ELLIPSE_KEYS,
                        .adds = ELLIPSE_ADDS, .draw = draw_ellipse};

Item shape_item(ShapeChoice choice, const Design& design) {
    const auto [label_width, label_height] = design.size_px();
    // A label one pixel wide or high would halve to 0, which a box or an ellipse may not have.
    const int half_width = std::max(1, label_width / 2);
    const int half_height = std::max(1, label_height / 2);
    switch (choice) {
        case ShapeChoice::Line:
            return sized_shape(LINE_KIND, design, half_width, 0);
        case ShapeChoice::Box:
            return sized_shape(BOX_KIND, design, half_width, half_height);
        case ShapeChoice::RoundedBox: {
            Item item = sized_shape(BOX_KIND, design, half_width, half_height);
            // A quarter of the shorter half: a 400 × 200 label gives a 200 × 100 box with radius
            // 25.
            item.options["radius"] = std::max(1, std::min(half_width, half_height) / 4);
            return item;
        }
        case ShapeChoice::Ellipse:
            break;
    }
    // One and a half times as wide as high: on a 400 × 200 label, 150 × 100.
    return sized_shape(ELLIPSE_KIND, design, std::max(1, half_height * 3 / 2), half_height);
}

Item frame_item(const Design& design) {
    constexpr int inset = 2;
    const auto [label_width, label_height] = design.size_px();
    const int width = std::max(1, label_width - 2 * inset);
    const int height = std::max(1, label_height - 2 * inset);
    // The centre comes from the sides before they are cut to MAX_SHAPE_SIDE, so the frame of a
    // larger label stays centred. A 400 × 200 label gives a 396 × 196 box at (200, 100).
    Item item = Item::of_kind(std::string(BOX_KIND.name), "", inset + width / 2, inset + height / 2, std::min(height, MAX_SHAPE_SIDE));
    item.options["width"] = std::min(width, MAX_SHAPE_SIDE);
    item.options["stroke"] = 2;
    return item;
}

bool is_frame_of(const Item& item, const Design& design) {
    // The remainder takes the sign of the angle, so -180 and -540 both give -180 and need their
    // own test.
    if (item.kind != BOX_KIND.name || (item.angle % 360 != 0 && item.angle % 360 != 180 && item.angle % 360 != -180))
        return false;
    const Item frame = frame_item(design);
    // The comparison is exact: a frame moved by one pixel, or one made for another label size,
    // does not match.
    return item.x == frame.x && item.y == frame.y && item.size == frame.size &&
           item.option("width") == frame.option("width");
}

Item frame_refitted(const Item& item, const Design& design) {
    const Item frame = frame_item(design);
    // Starting from a copy keeps the angle and the other options. Nothing here tests that the item
    // is a frame; that is left to is_frame_of.
    Item fitted = item;
    fitted.x = frame.x;
    fitted.y = frame.y;
    fitted.size = frame.size;
    fitted.options["width"] = frame.option("width");
    return fitted;
}

}  // namespace tagforge
