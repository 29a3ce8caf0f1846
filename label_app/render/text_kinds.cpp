#include "text_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "emoji.h"
#include "errors.h"
#include "text_block.h"

namespace tagforge {
namespace {

constexpr std::array<KeyChoice, 3> ALIGNMENTS{{{"left", "Left"}, {"center", "Center"}, {"right", "Right"}}};

constexpr KeySpec bold_key(bool editable) {
    return {.key = "bold", .type = KeyType::flag, .flag_default = true, .control = KeyControl::check,
            .label = "Bold", .step = "Change Style", .editable = editable};
}

constexpr KeySpec align_key(bool editable) {
    return {.key = "align", .type = KeyType::choice, .choice_default = "center",
            .choices = [] { return std::span<const KeyChoice>(ALIGNMENTS); }, .control = KeyControl::radio,
            .step = "Change Style", .editable = editable};
}

constexpr std::array<KeySpec, 2> TEXT_KEYS{bold_key(true), align_key(true)};
// Kept in the file as a text item keeps them, but not drawn with.
constexpr std::array<KeySpec, 2> UNUSED_STYLE_KEYS{bold_key(false), align_key(false)};

int clamp_to_int(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

// Nearest whole number, ties to the even one.
long long round_half_even(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<long long>(whole);
}

// Centred, 40 pixels high or half the label's height when that is less.
Item text_item(const Design& design, const std::string& text) {
    const auto [w, h] = design.size_px();
    return Item(std::string(TEXT_KIND.name), text, w / 2, h / 2, std::min(40, h / 2));
}

// The first emoji goes to the centre, the next ones 20 pixels apart from x 50 on, never
// beyond 20 pixels from the right edge; 40 high, or as much as the tape takes.
Item emoji_item(const Design& design, const std::string& emoji) {
    const auto [w, h] = design.size_px();
    const auto count = std::count_if(design.items.begin(), design.items.end(),
                                     [](const Item& item) { return item.kind == EMOJI_KIND.name; });
    const int x = count == 0 ? w / 2 : clamp_to_int(std::min<long long>(w - 20LL, 30 + 20LL * count));
    const int size = clamp_to_int(std::min<long long>(40, round_half_even(h / EMOJI_SCALE) - 8));
    return Item(std::string(EMOJI_KIND.name), emoji, x, h / 2, size);
}

constexpr std::array<AddEntry, 1> TEXT_ADDS{{
    {.id = "text", .text = "+ Text", .place = AddPlace::first_button, .step = "Add Text", .make = text_item},
}};
constexpr std::array<AddEntry, 1> EMOJI_ADDS{{
    {.id = "emoji", .place = AddPlace::picker, .step = "Add Emoji", .make = emoji_item},
}};

KindSprite draw_text(const Item& item, RenderContext& context) {
    KindSprite sprite;
    sprite.image = render_text_block(item.text, kind_of(item.kind).drawn_size(item.size), item.bold, item.align, context);
    sprite.charged = true;
    return sprite;
}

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

const ItemKind TEXT_KIND{
    .name = "text",
    .keys = TEXT_KEYS,
    .keys_are_fields = true,
    .takes_fields = true,
    .text = ItemText::edited,
    .text_step = "Edit Text",
    .sample = "Text",
    .least_drawn_size = 8,
    .greatest_drawn_size = MAX_TEXT_SIZE,
    .adds = TEXT_ADDS,
    .draw = draw_text,
};

const ItemKind EMOJI_KIND{
    .name = "emoji",
    .keys = UNUSED_STYLE_KEYS,
    .keys_are_fields = true,
    .text = ItemText::shown,
    .sample = "\U0001F642",
    .greatest_drawn_size = MAX_TEXT_SIZE,
    .adds = EMOJI_ADDS,
    .draw = draw_emoji,
};

const ItemKind UNKNOWN_KIND{
    .name = "",
    .keys = UNUSED_STYLE_KEYS,
    .keys_are_fields = true,
    .text = ItemText::shown,
    .least_drawn_size = 8,
    .greatest_drawn_size = MAX_TEXT_SIZE,
    .draw = draw_text,
};

}  // namespace tagforge
