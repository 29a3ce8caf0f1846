/*
 * Declares three item kinds (text, emoji and the unknown one) as tables of keys, add entries and
 * functions, and supplies the functions behind them. Text goes from the item through text_style_of
 * to a TextStyle and on to set_text_block, whose result becomes a sprite with its warnings; the
 * note and the box extent set the text the same way, so they agree with the drawing. Emoji take a
 * path of their own through emoji_item_height to render_emoji. Bold and align live in fields of
 * the item, the later text keys in its options, where a missing one leaves the TextStyle default.
 */
#include "text_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "emoji.h"
#include "errors.h"
#include "text_block.h"
#include "translatable.h"

namespace tagforge {
namespace {

// The keys are the words TextStyle::align takes. QT_TRANSLATE_NOOP only marks a literal for the
// translation tools and yields it untranslated, which lets these tables be constexpr; a label
// still has to be translated when shown.
constexpr std::array<KeyChoice, 3> ALIGNMENTS{{{"left", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Left")}, {"center", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Center")}, {"right", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Right")}}};

// The text kind passes true to offer the key for editing, the other two kinds pass false.
// in_item_fields matches Item::bold, which text_style_of reads directly instead of looking in the
// options.
constexpr KeySpec bold_key(bool editable) {
    return {.key = "bold", .type = KeyType::flag, .flag_default = true, .control = KeyControl::check,
            .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Bold"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Style"), .editable = editable, .in_item_fields = true};
}

constexpr KeySpec align_key(bool editable) {
    return {.key = "align", .type = KeyType::choice, .choice_default = "center",
            .choices = [] { return std::span<const KeyChoice>(ALIGNMENTS); }, .control = KeyControl::radio,
            .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Style"), .editable = editable, .in_item_fields = true};
}

// The keys text items gained after bold and align: written only when not at their default.
constexpr KeySpec later_flag(std::string_view key, std::string_view label, std::string_view step) {
    return {.key = key, .type = KeyType::flag, .control = KeyControl::check, .label = label, .step = step,
            .omitted_at_default = true};
}

constexpr KeySpec later_whole(std::string_view key, int low, int high, int fallback, std::string_view label,
                              std::string_view step) {
    return {.key = key, .type = KeyType::whole, .low = low, .high = high, .whole_default = fallback,
            .control = KeyControl::spin, .label = label, .step = step, .omitted_at_default = true};
}

// The defaults here must agree with those of TextStyle: a key at its default is not written, and
// text_style_of keeps the TextStyle value for a key it does not find. Box sides start at 0 because
// 0 means no box on that side. The array length is spelled out, so it has to grow with the list.
constexpr std::array<KeySpec, 11> TEXT_KEYS{
    bold_key(true),
    align_key(true),
    KeySpec{.key = "font", .type = KeyType::text, .choice_default = DEFAULT_FONT_FAMILY, .control = KeyControl::font,
            .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Font"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Font"), .omitted_at_default = true},
    later_flag("italic", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Italic"), QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Style")),
    later_flag("underline", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Underline"), QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Style")),
    later_whole("box_w", 0, MAX_TEXT_BOX_SIDE, 0, QT_TRANSLATE_NOOP("tagforge::ItemKind", "Box width"), QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Box")),
    later_whole("box_h", 0, MAX_TEXT_BOX_SIDE, 0, QT_TRANSLATE_NOOP("tagforge::ItemKind", "Box height"), QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Box")),
    later_flag("fit", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Shrink to fit"), QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Box")),
    later_whole("min_size", 1, MAX_TEXT_SIZE, 6, QT_TRANSLATE_NOOP("tagforge::ItemKind", "Min size"), QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Size")),
    KeySpec{.key = "line_spacing", .type = KeyType::fraction, .fraction_low = 0.8, .fraction_high = 3.0,
            .fraction_default = 1.0, .fraction_step = 0.1, .control = KeyControl::fraction, .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Line spacing"),
            .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Spacing"), .omitted_at_default = true},
    later_flag("invert", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Invert"), QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Style")),
};
// Kept in the file as a text item keeps them, but not drawn with.
constexpr std::array<KeySpec, 2> UNUSED_STYLE_KEYS{bold_key(false), align_key(false)};

// Saturates: a result worked out in long long ends at the nearest int limit instead of wrapping.
int clamp_to_int(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Nearest whole number, ties to the even one.
long long round_half_even(double value) {
    // Floor keeps the fraction between 0 and 1 for negative values too: 2.5 stays 2, 3.5 becomes 4
    // and -2.5 becomes -2.
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<long long>(whole);
}

// Centred, 40 pixels high or half the label's height when that is less.
Item text_item(const Design& design, const std::string& text) {
    const auto [w, h] = design.size_px();
    // A label 64 pixels high gives a text of 32, one 100 pixels high gives 40.
    return Item(std::string(TEXT_KIND.name), text, w / 2, h / 2, std::min(40, h / 2));
}

// The first emoji goes to the centre, the next ones 20 pixels apart from x 50 on, never
// beyond 20 pixels from the right edge; 40 high, or as much as the tape takes.
Item emoji_item(const Design& design, const std::string& emoji) {
    const auto [w, h] = design.size_px();
    const auto count = std::count_if(design.items.begin(), design.items.end(),
                                     [](const Item& item) { return item.kind == EMOJI_KIND.name; });
    // Only the number of emoji counts, not where they stand. With one present the next lands at
    // 50, with two at 70; on a label 100 wide the fourth would come to 90 and is held at 80.
    const int x = count == 0 ? w / 2 : clamp_to_int(std::min<long long>(w - 20LL, 30 + 20LL * count));
    // An item's size is a text size, not a tile height, so the label's height is divided by
    // EMOJI_SCALE before the comparison with 40.
    const int size = clamp_to_int(std::min<long long>(40, round_half_even(h / EMOJI_SCALE) - 8));
    return Item(std::string(EMOJI_KIND.name), emoji, x, h / 2, size);
}

constexpr std::array<AddEntry, 1> TEXT_ADDS{{
    {.id = "text", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "+ Text"), .place = AddPlace::first_button, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Text"), .make = text_item},
}};
constexpr std::array<AddEntry, 1> EMOJI_ADDS{{
    {.id = "emoji", .place = AddPlace::picker, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Emoji"), .make = emoji_item},
}};

KindSprite draw_text(const Item& item, RenderContext& context) {
    const TextStyle style = text_style_of(item);
    SetTextBlock set = set_text_block(item.text, kind_of(item.kind).drawn_size(item.size), style, context);
    KindSprite sprite;
    // Only the image is moved out; the flags and the size in `set` are still read for the warnings
    // below.
    sprite.image = std::move(set.image);
    sprite.charged = true;
    // A missing font and an overflow can occur together; both then go into one string, the font
    // first.
    const auto warn = [&sprite](const std::string& warning) {
        sprite.warning += (sprite.warning.empty() ? "" : "; ") + warning;
    };
    if (set.font_missing)
        warn("font \"" + style.font + "\" is not installed; drawn in " + std::string(DEFAULT_FONT_FAMILY));
    if (set.overflows) {
        warn(style.fit ? "the text overflows its box even at the minimum size of " + std::to_string(set.size) + " px"
                       : "the text overflows its box");
    }
    return sprite;
}

// Under a text item's controls: the size shrink to fit chose.
KindNote text_note(const Item& item, int /*tape_width_px*/) {
    const TextStyle style = text_style_of(item);
    // Without a box there is nothing to shrink to, so the note stays empty and the text is not set
    // at all.
    if (!style.fit || (style.box_w <= 0 && style.box_h <= 0)) return {};
    try {
        // The chosen size is known only from setting the text again, here with the calling
        // thread's context because none is handed in.
        const SetTextBlock set = set_text_block(item.text, kind_of(item.kind).drawn_size(item.size), style);
        if (set.overflows) return {"Size used: " + std::to_string(set.size) + " px; the text overflows its box", true};
        return {"Size used: " + std::to_string(set.size) + " px", false};
    } catch (const std::exception& error) {
        // A text that cannot be set, such as one over the byte limit, shows its reason in the note
        // instead of throwing at the caller.
        return {error.what(), true};
    }
}

// A size of 40 gives a tile of 46; 5 gives 6, raised to 8; anything above 2000 gives 2300. Zero
// and negative sizes end at 8 as well.
int emoji_item_height(int size) {
    // Bounded before multiplying: a size from a hand-edited file can be anything.
    return std::max(8, emoji_height_for(std::min(size, MAX_TEXT_SIZE)));
}

KindSprite draw_emoji(const Item& item, RenderContext& context) {
    KindSprite sprite;
    sprite.shared = render_emoji(item.text, emoji_item_height(item.size), true, context);
    sprite.charged = true;
    return sprite;
}

}  // namespace

// Starts from the defaults and overwrites what the item holds in a fitting type. The kind is not
// looked at, so an item of an unknown kind that carries these options is drawn with them.
TextStyle text_style_of(const Item& item) {
    TextStyle style;
    style.bold = item.bold;
    style.align = item.align;
    // Values are checked when read or set; one of another type set by code keeps the default.
    const auto stored = [&item](const char* key) -> const ordered_json* {
        const auto found = item.options.find(key);
        return found == item.options.end() ? nullptr : &*found;
    };
    if (const auto* font = stored("font"); font != nullptr && font->is_string()) style.font = font->get<std::string>();
    const auto flag = [&](const char* key, bool& field) {
        // The type is tested before get, which throws on a value it cannot convert.
        if (const auto* value = stored(key); value != nullptr && value->is_boolean()) field = value->get<bool>();
    };
    const auto whole = [&](const char* key, int& field) {
        // A value written as 12.0 is a float in JSON terms and is passed over here.
        if (const auto* value = stored(key); value != nullptr && value->is_number_integer()) field = value->get<int>();
    };
    flag("italic", style.italic);
    flag("underline", style.underline);
    whole("box_w", style.box_w);
    whole("box_h", style.box_h);
    flag("fit", style.fit);
    whole("min_size", style.min_size);
    // Whole numbers are accepted too, so 2 is read as 2.0. The bounds repeat those of the
    // line_spacing key and have to change with them; 5 is drawn as 3.0.
    if (const auto* spacing = stored("line_spacing"); spacing != nullptr && spacing->is_number())
        style.line_spacing = std::clamp(spacing->get<double>(), 0.8, 3.0);
    flag("invert", style.invert);
    return style;
}

std::optional<std::pair<int, int>> text_box_extent(const Item& item, RenderContext& context) {
    if (item.kind != TEXT_KIND.name) return std::nullopt;
    const TextStyle style = text_style_of(item);
    if (style.box_w <= 0 && style.box_h <= 0) return std::nullopt;
    // The text is set in full to learn a side left open: box_w 200 with box_h 0 gives 200 and the
    // height of the wrapped text.
    const SetTextBlock set = set_text_block(item.text, kind_of(item.kind).drawn_size(item.size), style, context);
    return std::pair{set.box_width, set.box_height};
}

// The least size of 8 bounds the item's own size; shrink to fit comes later, inside
// set_text_block, and may go down to min_size.
const ItemKind TEXT_KIND{
    .name = "text", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Text"),
    .keys = TEXT_KEYS,
    .keys_are_fields = true,
    .takes_fields = true,
    .text = ItemText::edited,
    .text_step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Edit Text"),
    .sample = "Text",
    .least_drawn_size = 8,
    .greatest_drawn_size = MAX_TEXT_SIZE,
    .adds = TEXT_ADDS,
    .draw = draw_text,
    .note = text_note,
};

// draw_emoji bounds the tile height itself through emoji_item_height, so no least size is given
// here.
const ItemKind EMOJI_KIND{
    .name = "emoji", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Emoji"),
    .keys = UNUSED_STYLE_KEYS,
    .keys_are_fields = true,
    .text = ItemText::shown,
    .sample = "\U0001F642",
    .greatest_drawn_size = MAX_TEXT_SIZE,
    .adds = EMOJI_ADDS,
    .draw = draw_emoji,
};

const ItemKind UNKNOWN_KIND{
    .name = "", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Item"),
    .keys = UNUSED_STYLE_KEYS,
    .keys_are_fields = true,
    .text = ItemText::shown,
    .least_drawn_size = 8,
    .greatest_drawn_size = MAX_TEXT_SIZE,
    .draw = draw_text,
};

}  // namespace tagforge
