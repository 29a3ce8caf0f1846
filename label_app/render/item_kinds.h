#pragma once
// Item kinds. Every kind an item can have describes itself with an ItemKind, defined in the
// kind's own file and listed in item_kinds.cpp: the keys it adds after the six that every
// item has ("kind", "text", "x", "y", "size", "angle") with their type, range, default, the
// control that edits them and the undo step an edit makes; whether its text takes batch
// fields; how the editor adds one; the text a new one starts with; and how it is drawn.
// Nothing outside the kinds' own files asks what a kind is called: it asks the declaration.
//
// Text and emoji items keep the text item's first own keys, "bold" and "align", in Item::bold
// and Item::align, read by the forgiving rules hand-edited files have always had; every other
// own key lives in Item::options and is read strictly. The keys text items gained later
// ("font", "italic", …) are written only when they differ from their default, so files that
// do not use them stay as they were. An item of a kind not in the table reads,
// writes and draws as a text item whose style keys the editor does not offer to change.

#include <climits>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "image.h"
#include "model.h"
#include "translatable.h"

namespace tagforge {

class RenderContext;

// An item's grey sprite before its angle is applied.
struct KindSprite {
    Image image;
    // Why the item could not be drawn as asked, in plain words; empty when it was. The image
    // is then a placeholder (see crossed_box) so the label still shows where the item is.
    std::string problem;
    // What the user should know about a drawing that did succeed (a font that is not
    // installed, text that overflows its box), in plain words; empty for nothing.
    std::string warning = {};
    // A sprite kept by a cache (an emoji tile), used instead of `image` when set; only read.
    std::shared_ptr<const Image> shared = nullptr;
    // Whether the drawing charged its pixels to the render's work budget itself.
    bool charged = false;
};

// ---- Own keys

enum class KeyType { whole, flag, choice, fraction, text };
// The control that edits a key in the properties panel.
enum class KeyControl { spin, check, choice, radio, slider, fraction, font };

struct KeyChoice {
    std::string_view value = {};  // as the design file holds it
    std::string_view title = {};  // as the editor offers it
};

struct KeySpec {
    std::string_view key = {};
    KeyType type = KeyType::whole;
    // whole: the accepted range, which the control's arrows keep to as well.
    int low = 0;
    int high = 0;
    // The default of the key's type.
    int whole_default = 0;
    bool flag_default = false;
    // The default of a choice or a text.
    std::string_view choice_default = {};
    // fraction: the accepted range, the default and the step of the control's arrows.
    double fraction_low = 0.0;
    double fraction_high = 0.0;
    double fraction_default = 0.0;
    double fraction_step = 0.1;
    // choice: the accepted values, in the order the editor offers them.
    std::span<const KeyChoice> (*choices)() = nullptr;
    KeyControl control = KeyControl::spin;
    // The caption beside the control, or a check box's own text.
    std::string_view label = {};
    // The name of the undo step an edit of the key makes.
    std::string_view step = {};
    // The key counts only while this other key holds this value (a threshold for the
    // threshold dithering); empty when it always counts.
    std::string_view used_when_key = {};
    std::string_view used_when_value = {};
    // Whether the editor lets the user change it: an emoji keeps the text item's style keys
    // in its file but draws without them.
    bool editable = true;
    // Kept in Item::bold or Item::align rather than in Item::options.
    bool in_item_fields = false;
    // Written only when it differs from its default; Item::options then holds it only so.
    bool omitted_at_default = false;
    // A reading of its own, with its own message; nullptr reads by the type and range.
    ordered_json (*read)(const ordered_json& value) = nullptr;

    ordered_json default_value() const;
    // The stored value to keep, or InvalidValueError saying why it is refused.
    ordered_json read_value(const ordered_json& value) const;
};

// ---- How the editor adds an item of a kind

// Where the command sits in the window.
enum class AddPlace {
    first_button,     // the toolbar's first button, filled
    button,           // a toolbar button
    shape_menu,       // an entry of the toolbar's "+ Shape" menu
    window_shortcut,  // no button: its shortcut only
    picker,           // the emoji picker, with the emoji clicked
};
// What the new item is made from.
enum class AddSource {
    sample,             // the kind's sample, or the text the caller gives
    picture_file,       // a picture file the user picks
    clipboard_picture,  // the picture on the clipboard
};
// A shortcut beyond `shortcut`'s keys.
enum class StandardKeys { none, paste };

struct AddEntry {
    // Names the command among the window's actions ("rounded_box").
    std::string_view id = {};
    // The text of its button or menu entry, and a tooltip when the text does not say enough.
    std::string_view text = {};
    std::string_view tip = {};
    // Keys in portable text ("Ctrl+Shift+B"), empty for none; `standard` adds the platform's.
    std::string_view shortcut = {};
    StandardKeys standard = StandardKeys::none;
    AddPlace place = AddPlace::button;
    // Menu entries of one group stand together; groups are parted by a separator.
    int group = 0;
    AddSource source = AddSource::sample;
    // The name of the undo step adding makes.
    std::string_view step = {};
    // The new item on `design`, from `content`: the kind's sample, the caller's text, or a
    // picture's data URI. Throws InvalidValueError for content it cannot use.
    Item (*make)(const Design& design, const std::string& content) = nullptr;
};

// ---- The kind

// How the properties panel's text box treats the item's text.
enum class ItemText {
    edited,  // shown and edited (the undo step is text_step)
    shown,   // shown, not edited (an emoji)
    unused,  // an empty, idle box (a picture's data URI, a shape)
};

// The line the properties panel shows under a kind's controls.
struct KindNote {
    std::string text;
    bool alarming = false;  // a warning or a problem, which stands out from a plain measure
};

struct ItemKind {
    std::string_view name = {};
    // What the window calls an item of the kind ("Text", "QR code").
    std::string_view title = {};
    // The kind's own keys, in the order a design file holds them.
    std::span<const KeySpec> keys = {};
    // Whether the kind keeps the text item's "bold" and "align" in Item::bold and Item::align
    // and reads them by the forgiving rules (see above); its other keys live in Item::options.
    bool keys_are_fields = false;
    // Whether `{Name}` fields in its text are filled from batch data.
    bool takes_fields = false;
    ItemText text = ItemText::unused;
    std::string_view text_step = {};
    // What a new item's text starts as, until the user types theirs.
    std::string_view sample = {};
    // The size is drawn as at least this and at most greatest_drawn_size, whatever is stored.
    int least_drawn_size = INT_MIN;
    int greatest_drawn_size = INT_MAX;
    std::span<const AddEntry> adds = {};
    KindSprite (*draw)(const Item& item, RenderContext& context) = nullptr;
    // The item as large as fits `height_px` across the tape, centring aside; nullptr when
    // the generic fit (the largest size whose sprite fits) serves.
    Item (*sized_to_fit)(const Item& item, int height_px) = nullptr;
    // The line under the kind's controls, measured on a tape `tape_width_px` wide; nullptr
    // for none.
    KindNote (*note)(const Item& item, int tape_width_px) = nullptr;

    // The own key of that name, or nullptr.
    const KeySpec* key(std::string_view key) const;
    // The size an item of this kind stored with `size` is drawn at.
    int drawn_size(int size) const { return size < least_drawn_size ? least_drawn_size : size > greatest_drawn_size ? greatest_drawn_size : size; }
    // The own keys with their defaults, in file order.
    const ordered_json& defaults() const;
    // Reads the stored value of one of the kind's own keys: the value to keep, or
    // InvalidValueError saying why it is refused (the caller adds which item it is).
    ordered_json read_key(const std::string& key, const ordered_json& value) const;
};

// Every kind, in the order the editor lists them.
std::span<const ItemKind* const> item_kinds();
// The kind of that name, or nullptr for a name no kind has.
const ItemKind* find_item_kind(std::string_view name);
// The kind of that name, or the stand-in for unknown kinds (drawn as text; its style keys
// not offered for editing; no fields).
const ItemKind& kind_of(std::string_view name);

// A white box of that size outlined in black with both diagonals drawn: the stand-in for an
// item that cannot be drawn. Sizes below 8 become 8.
Image crossed_box(int width, int height);

}  // namespace tagforge
