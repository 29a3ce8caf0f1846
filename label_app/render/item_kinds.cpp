/*
 * Finds item kinds by name, supplies the defaults of their own keys, checks stored values against
 * the declarations and draws the placeholder box. The lookups walk one constant table, and
 * kind_of() turns a name it lacks into UNKNOWN_KIND. A stored value passes from
 * ItemKind::read_key() to the key's KeySpec, which hands it to a reader of its own or to the one
 * for its type.
 */
#include "item_kinds.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "code_item.h"
#include "errors.h"
#include "kind_values.h"
#include "picture_item.h"
#include "shape_items.h"
#include "text_kinds.h"

namespace tagforge {

namespace {

// Every kind. A kind is added by defining its ItemKind in its own file and listing it here.
constexpr auto KINDS = std::to_array<const ItemKind*>({
    &TEXT_KIND,
    &EMOJI_KIND,
    &QR_KIND,
    &BARCODE_KIND,
    &IMAGE_KIND,
    &LINE_KIND,
    &BOX_KIND,
    &ELLIPSE_KIND,
});

}  // namespace

ordered_json KeySpec::default_value() const {
    switch (type) {
        case KeyType::whole: return whole_default;
        case KeyType::flag: return flag_default;
        case KeyType::fraction: return fraction_default;
        case KeyType::choice:
        case KeyType::text: break;
    }
    // Choices and texts both leave the switch to share this default.
    return std::string(choice_default);
}

ordered_json KeySpec::read_value(const ordered_json& value) const {
    // A reader of its own replaces the checks by type, so the declared range or choices are not
    // applied here.
    if (read != nullptr) return read(value);
    const std::string name(key);
    switch (type) {
        case KeyType::whole: return whole_key_value(name, value, low, high);
        case KeyType::flag: return bool_key_value(name, value);
        case KeyType::fraction: return fraction_key_value(name, value, fraction_low, fraction_high);
        case KeyType::text: return text_key_value(name, value);
        case KeyType::choice: break;
    }
    // A choice key declared without a list is checked against an empty one.
    return choice_key_value(name, value, choices != nullptr ? choices() : std::span<const KeyChoice>());
}

// The pointer leads into the kind's declared keys, so the caller must not free it.
const KeySpec* ItemKind::key(std::string_view name_of_key) const {
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const KeySpec& spec) { return spec.key == name_of_key; });
    return found == keys.end() ? nullptr : &*found;
}

const ordered_json& ItemKind::defaults() const {
    // Built once for every kind; the declarations never change.
    static const std::map<const ItemKind*, ordered_json> all = [] {
        std::map<const ItemKind*, ordered_json> built;
        const auto add = [&built](const ItemKind& kind) {
            ordered_json defaults = ordered_json::object();
            // ordered_json keeps insertion order, which makes the defaults follow the order of the
            // declared keys.
            for (const KeySpec& spec : kind.keys) defaults[std::string(spec.key)] = spec.default_value();
            built.emplace(&kind, std::move(defaults));
        };
        for (const ItemKind* kind : KINDS) add(*kind);
        // Not in KINDS, so it is added by hand; otherwise defaults() would throw for the kind that
        // kind_of() falls back to.
        add(UNKNOWN_KIND);
        return built;
    }();
    // The map is keyed by address: a copy of a kind is not found and at() throws
    // std::out_of_range.
    return all.at(this);
}

ordered_json ItemKind::read_key(const std::string& key_name, const ordered_json& value) const {
    const KeySpec* spec = key(key_name);
    if (spec == nullptr)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" is not a key of \"%2\" items"), key_name, name));

    return spec->read_value(value);
}

std::span<const ItemKind* const> item_kinds() { return KINDS; }

const ItemKind* find_item_kind(std::string_view name) {
    // Names must match exactly, including case.
    for (const ItemKind* kind : KINDS) {
        if (kind->name == name) return kind;
    }
    return nullptr;
}

const ItemKind& kind_of(std::string_view name) {
    const ItemKind* kind = find_item_kind(name);
    return kind != nullptr ? *kind : UNKNOWN_KIND;
}

Image crossed_box(int width, int height) {
    // The minimum also keeps steps - 1 at 7 or more, so the divisions below never divide by zero.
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
        // For a box 8 wide and 15 high there are 15 steps: step 7 gives x = 7 * 7 / 14 = 3 and y =
        // 7, and the last, 14, lands on the corner (7, 14). The product is taken in long long so
        // large sizes do not overflow.
        const int x = static_cast<int>(static_cast<long long>(i) * (width - 1) / (steps - 1));
        const int y = static_cast<int>(static_cast<long long>(i) * (height - 1) / (steps - 1));
        ink(x, y);
        // The second diagonal is the first mirrored: x = 3 in that box also inks 7 - 3 = 4.
        ink(width - 1 - x, y);
    }
    return box;
}

}  // namespace tagforge
