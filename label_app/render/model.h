#pragma once
// The label design: its size, the preset it was made with, and the items placed on it,
// with the JSON form in which designs are saved and stored.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data_setting.h"
#include "image.h"

namespace tagforge {

class RenderContext;

using ordered_json = nlohmann::ordered_json;

inline constexpr int PX_PER_MM = 8;
inline constexpr double EMOJI_SCALE = 1.15;
// The most items a design may hold: far more than a label shows, few enough to render or
// refuse quickly.
inline constexpr std::size_t MAX_DESIGN_ITEMS = 10'000;

struct LabelPreset {
    const char* name;
    int width_mm;   // 0 for "Custom"
    int length_mm;  // 0 for "Custom"
    bool is_custom() const { return width_mm == 0; }
};
// In the order the editor offers them; the last one is "Custom".
inline constexpr std::array<LabelPreset, 5> LABEL_PRESETS{{
    {"12 x 40 mm", 12, 40},
    {"12 x 30 mm", 12, 30},
    {"12 x 22 mm", 12, 22},
    {"15 x 30 mm", 15, 30},
    {"Custom", 0, 0},
}};
// The size box's choice for a label whose length follows its content (after "Custom").
inline constexpr const char* AUTO_PRESET = "Auto";
// The fixed preset of that name, or nullptr ("Custom" and unknown names).
const LabelPreset* find_fixed_preset(const std::string& name);

// Where a sprite landed on the label: [x0, x1) × [y0, y1), not clipped to the label.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const Box&) const = default;
};

struct Item {
    std::string kind;
    std::string text;
    int x = 0;
    int y = 0;
    int size = 40;
    int angle = 0;
    bool bold = true;
    std::string align = "center";

    // A hand-edited file may hold a field's value in another JSON kind than the one written
    // (a fractional x, a string size, a number as text). Reading coerces such a value into
    // the typed field by a forgiving rule and keeps the stored value here, keyed by field
    // name, beside the coerced one: while the field still holds the coerced value, writing
    // the design puts the stored value back, so a round trip loses nothing.
    struct Unusual {
        ordered_json coerced;
        ordered_json stored;
        bool operator==(const Unusual&) const = default;
    };
    std::map<std::string, Unusual> unusual;

    // The own keys of a kind listed in item_kinds.h ("qr", "barcode", …): an object holding
    // each of the kind's keys in the kind's order, filled with defaults when reading and by
    // Item::of_kind. For text items only the later keys that differ from their default
    // (see Item::set_option); empty for emoji and unknown kinds.
    ordered_json options = ordered_json::object();

    Item() = default;
    Item(std::string kind, std::string text, int x, int y, int size = 40, int angle = 0,
         bool bold = true, std::string align = "center")
        : kind(std::move(kind)), text(std::move(text)), x(x), y(y), size(size), angle(angle),
          bold(bold), align(std::move(align)) {}

    // An item of a kind with own keys, those keys holding their defaults; for text, emoji and
    // unknown kinds the same as the constructor.
    static Item of_kind(std::string kind, std::string text, int x, int y, int size = 40, int angle = 0);

    // Two items are equal when their fields and own keys are; how a value was stored does
    // not count.
    bool operator==(const Item& other) const {
        return kind == other.kind && text == other.text && x == other.x && y == other.y &&
               size == other.size && angle == other.angle && bold == other.bold &&
               align == other.align && options == other.options;
    }

    // The value of one of the kind's own keys: the item's own, else the kind's default, else
    // null (a key the kind does not have). For kinds whose keys are bold and align, those
    // fields.
    ordered_json option(const std::string& key) const;

    // Stores one of the kind's own keys, already read by its declaration: "bold" and "align"
    // in their fields, a key written only when not at its default removed when it is, any
    // other in `options`.
    void set_option(const std::string& key, ordered_json value);

    // The item's grey sprite: an emoji tile, a text block or the kind's drawing, turned by
    // its angle. An item that cannot be drawn as asked gives its placeholder.
    Image sprite() const;
    Image sprite(RenderContext& context) const;
    // This item in the design-file form: the eight keys of a text item in field order, or the
    // six common keys followed by the kind's own.
    ordered_json to_dict() const;
};

// Automatic length: the label is as long as its content plus a margin at each end, and never
// shorter than a minimum. Values in millimetres; a fraction is rounded to whole dots.
struct AutoLength {
    double margin_mm = 2;
    double min_mm = 10;
    bool operator==(const AutoLength&) const = default;
};
inline constexpr double MIN_AUTO_MARGIN_MM = 0;
inline constexpr double MAX_AUTO_MARGIN_MM = 20;
inline constexpr double MIN_AUTO_LENGTH_MM = 4;
// The longest label automatic length makes: a metre of tape, far beyond any name tag or
// cable flag. Content that needs more is cut at this length (and refused for output).
inline constexpr int MAX_AUTO_LENGTH_MM = 1000;

struct RenderResult {
    Image image;             // 8-bit grey label image, size_px of the design
    std::vector<Box> boxes;  // one per item, in item order
    // Items drawn as a placeholder because they could not be drawn as asked (invalid code
    // data, a broken picture): "Item N: reason", in item order. The image is still whole.
    std::vector<std::string> problems;
    // How far the render moved the items along the label (automatic length); 0 otherwise.
    // An item's x on the label image is its own x plus this; the boxes already include it.
    int layout_shift = 0;
    // Automatic length only: the content needs a longer label than MAX_AUTO_LENGTH_MM, and
    // what lies beyond it is cut.
    bool length_capped = false;
    // Items drawn, but not quite as asked (a font that is not installed, text that overflows
    // its box): "Item N: reason", in item order. They do not stop output.
    std::vector<std::string> warnings;
};

struct Design {
    int width_mm = 12;
    int length_mm = 40;
    std::string preset = "12 x 40 mm";
    std::vector<Item> items;
    // A "preset" value of another JSON kind than text, kept as stored (see Item::Unusual).
    std::map<std::string, Item::Unusual> unusual;
    // The data source of its batch labels ("data", after "items"); none for a single label.
    std::optional<DataSetting> data;
    // Set when the length follows the content ("auto_length", after "data"); length_mm then
    // holds the length last measured, for readers that do not know the key.
    std::optional<AutoLength> auto_length;

    bool operator==(const Design&) const = default;

    // (width, height) in label pixels: (length_mm × 8, width_mm × 8), saturated to the int
    // range so that absurd hand-typed sizes cannot overflow. With automatic length the
    // rendered label's width can differ: render() measures it.
    std::pair<int, int> size_px() const;

    // The design in the design-file form. Does not fail.
    ordered_json to_dict() const;
    // Reads a parsed design file; throws InvalidValueError saying what is wrong and where.
    static Design from_dict(const ordered_json& value);

    // The label image and the item boxes, drawn with the calling thread's render context or
    // with the one given.
    RenderResult render() const;
    RenderResult render(RenderContext& context) const;
};

// JSON text as design and settings files hold it: 2-space indentation, ": " after keys,
// every non-ASCII character as a lower-case \uXXXX escape, no line break at the end.
std::string json_text(const ordered_json& value);

// Parses a design file's text (UTF-8) and reads it; throws InvalidValueError with the
// parser's or the reader's message.
Design design_from_text(const std::string& text);
// Reads and parses a design file; IOError when it cannot be read or is not a regular file
// (a named pipe or a device is refused at once, never waited on), InvalidValueError when
// its content is refused.
Design read_design_file(const std::string& path);

// The size the editor applies to an opened design: a fixed preset's own size wins over the
// stored one, and a width or length below 1 becomes 1.
void apply_preset_size(Design& design);

}  // namespace tagforge
