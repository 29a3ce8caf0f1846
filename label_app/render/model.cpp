// The design model and its design-file form: writing, the reading rules, and the forgiving
// coercion of hand-edited item values.

#include "model.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "errors.h"
#include "file_read.h"
#include "item_kinds.h"
#include "json_limits.h"

namespace tagforge {

namespace {

// 16 MiB. read_design_file passes the same limit as text for its message, so the two must change
// together.
constexpr std::size_t MAX_DESIGN_FILE_BYTES = 16u << 20;
// A hand-edited value is kept as stored; copying, comparing and writing JSON recurse, so a
// value nested deeper than any real file would be refused rather than risk the stack.
constexpr int MAX_STORED_NESTING = 64;

// The keys accepted on every item whose kind has no own key set. A known kind may add later keys
// through its KeySpec table; read_item checks those separately.
constexpr std::array<std::string_view, 8> ITEM_KEYS{"kind", "text", "x",    "y",
                                                    "size", "angle", "bold", "align"};
// An item without one of these is refused. Other absent keys leave the field at its default from
// Item.
constexpr std::array<std::string_view, 4> REQUIRED_ITEM_KEYS{"kind", "text", "x", "y"};

constexpr std::string_view WHITESPACE = " \t\n\r\f\v";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(WHITESPACE);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(WHITESPACE);
    return text.substr(first, last - first + 1);
}

int clamp_to_int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Unsigned values need their own overload: converted to int64 first, one above the signed range
// would turn negative and clamp to the wrong end.
int clamp_to_int(std::uint64_t value) {
    return value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(value);
}

// `value` must already be whole (or infinite); NaN is the caller's business.
int clamp_to_int(double value) {
    // The bounds are compared before the cast because converting an out-of-range double to int is
    // undefined. Infinity is caught here as well.
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int round_half_even_to_int(double value) {
    // nearbyint rounds in the current mode, which is to-nearest-even unless someone changed it.
    return clamp_to_int(std::nearbyint(value));
}

// A decimal whole number with an optional sign; any count of digits (beyond the int range it
// is clamped).
std::optional<int> parse_whole_number(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign with nothing after it is not a number.
    if (text.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    // One more than the largest int, which is the magnitude of the smallest int, so "-2147483648"
    // is read exactly. Holding the magnitude at this cap also keeps the multiplication by ten far
    // inside 64 bits, however many digits follow: "99999999999" stops at 2147483648 and is clamped
    // to 2147483647.
    constexpr std::int64_t cap = std::int64_t{std::numeric_limits<int>::max()} + 1;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = std::min(cap, magnitude * 10 + (c - '0'));
    }
    return clamp_to_int(negative ? -magnitude : magnitude);
}

// A decimal number, whole or fractional, with optional sign and exponent: "12", "-3.5",
// ".5", "2.", "1e3". No hexadecimal, no "inf" or "nan".
std::optional<double> parse_decimal_number(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The grammar is checked by hand before from_chars runs, because from_chars would also take
    // "inf" and "nan". The sign is removed first since from_chars does not accept a leading "+".
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    // Digits are counted on both sides of the point, so ".5" and "2." pass while "." and "e5" do
    // not.
    if (digits == 0) return std::nullopt;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        // The increment steps over the sign whichever one it is; only a minus sets the flag, which
        // later tells an underflow from an overflow.
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
        const std::size_t exponent_start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
        if (i == exponent_start) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars reports both directions with the same code and leaves the magnitude untouched.
    // "1e-999" becomes 0 and "1e999" infinity, which the rounding step then clamps to the largest
    // int.
    if (error == std::errc::result_out_of_range) {
        // Either far below one or far beyond any int: only the direction matters here.
        magnitude = negative_exponent ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

// How a value shows up in an error message: short, and never the whole of a big value.
std::string describe(const ordered_json& value) {
    switch (value.type()) {
        case ordered_json::value_t::array: return "an array";
        case ordered_json::value_t::object: return "an object";
        case ordered_json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            constexpr std::size_t shown = 40;
            if (text.size() <= shown) return json_text(value);
            // The cut is moved back while the first dropped byte is a UTF-8 continuation byte.
            // With a three-byte character at bytes 39 to 41, the cut goes from 40 to 39 and the
            // whole character is left out.
            std::size_t cut = shown;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
            return json_text(ordered_json(text.substr(0, cut) + "..."));
        }
        default: return json_text(value);
    }
}

std::string json_quoted(std::string_view key) { return json_text(ordered_json(std::string(key))); }

bool nested_deeper_than(const ordered_json& value, int limit) {
    // An explicit list replaces recursion, so measuring a deeply nested value cannot exhaust the
    // call stack. Each array or object counts as one level, even an empty one: with a limit of 1,
    // [1] passes and [[1]] is too deep.
    std::vector<std::pair<const ordered_json*, int>> pending{{&value, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured()) continue;
        if (depth + 1 > limit) return true;
        for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
    }
    return false;
}

// The compact JSON text of a value that should have been a string; null gives "".
std::string text_of(const ordered_json& value) {
    if (value.is_null()) return {};
    // Non-ASCII characters stay as they are, unlike in json_text, because the result becomes the
    // field's own text. The number 12 gives "12" and the array ["a"] gives its JSON form.
    return value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// How a whole number is made of a value stored in another JSON kind.
enum class WholeRule {
    // Design sizes: a fraction is cut off; a string must hold a whole number.
    sizes,
    // Item fields: a fraction is rounded, ties to even; a string may hold any decimal number.
    item_fields,
};

// The whole number `value` stands for by `rule`: integers as they are (clamped to the int
// range), booleans as 1 and 0; none for NaN, a string of no number, null, arrays, objects.
std::optional<int> whole_of(const ordered_json& value, WholeRule rule) {
    // The two rules differ only for fractions and strings. The number 3.5 gives 3 as a size and 4
    // as an item field, and 2.5 gives 2 under both. The string "12.7" is no size at all but gives
    // 13 as an item field.
    switch (value.type()) {
        case ordered_json::value_t::number_integer:
            return clamp_to_int(value.get<std::int64_t>());
        case ordered_json::value_t::number_unsigned:
            return clamp_to_int(value.get<std::uint64_t>());
        case ordered_json::value_t::number_float: {
            const double number = value.get<double>();
            if (std::isnan(number)) return std::nullopt;
            return rule == WholeRule::sizes ? clamp_to_int(std::trunc(number)) : round_half_even_to_int(number);
        }
        case ordered_json::value_t::boolean:
            return value.get<bool>() ? 1 : 0;
        case ordered_json::value_t::string: {
            // Whitespace around the number is ignored, so " 12 " counts as 12.
            const std::string_view text = trim(value.get_ref<const std::string&>());
            if (rule == WholeRule::sizes) return parse_whole_number(text);
            if (auto number = parse_decimal_number(text)) return round_half_even_to_int(*number);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// The width and length rule; anything without a whole number refuses the design.
int read_size(const ordered_json& value, std::string_view key) {
    // Only the kind of value is checked, not its range: zero and negative sizes pass here, and
    // apply_preset_size later raises them to 1.
    if (const auto whole = whole_of(value, WholeRule::sizes)) return *whole;
    throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "%1 must be a whole number, not %2"),
                                    json_quoted(key), describe(value)));
}

// The forgiving rule for whole-number item fields stored in another kind.
int coerce_whole(const ordered_json& value, int fallback) {
    return whole_of(value, WholeRule::item_fields).value_or(fallback);
}

// Strings count by being non-empty, not by what they say, so "false" and "0" are both true. An
// empty array or object and null are false.
bool truthy(const ordered_json& value) {
    switch (value.type()) {
        case ordered_json::value_t::boolean: return value.get<bool>();
        case ordered_json::value_t::number_integer: return value.get<std::int64_t>() != 0;
        case ordered_json::value_t::number_unsigned: return value.get<std::uint64_t>() != 0;
        case ordered_json::value_t::number_float: return value.get<double>() != 0.0;
        // nlohmann counts a string as one value, so its own empty() is always false.
        case ordered_json::value_t::string: return !value.get_ref<const std::string&>().empty();
        case ordered_json::value_t::array:
        case ordered_json::value_t::object: return !value.empty();
        default: return false;
    }
}

// Reads one item field into its typed slot; a value of another kind than the written one is
// coerced and kept in `unusual`.
class ItemReader {
public:
    // The reader holds references to the object and the item, so both must outlive it. A key that
    // is absent leaves the item's field as it was, which is how the defaults of Item survive
    // reading.
    ItemReader(const ordered_json& object, std::size_t number, Item& item)
        : object_(object), number_(number), item_(item) {}

    void text_field(std::string_view key, std::string& field) {
        const ordered_json* value = find(key);
        if (value == nullptr) return;
        if (value->is_string()) {
            field = value->get<std::string>();
            return;
        }
        // The nesting has to be checked first, because dumping the value and copying it into the
        // item both recurse.
        guard_nesting(key, *value);
        field = text_of(*value);
        keep(key, ordered_json(field), *value);
    }

    void whole_field(std::string_view key, int& field, int fallback) {
        const ordered_json* value = find(key);
        if (value == nullptr) return;
        // This is true for signed and unsigned integers alike, so the signedness is asked again
        // before the value is fetched.
        if (value->is_number_integer()) {
            const int coerced = value->is_number_unsigned()
                                    ? clamp_to_int(value->get<std::uint64_t>())
                                    : clamp_to_int(value->get<std::int64_t>());
            field = coerced;
            // An integer is kept as unusual only when clamping changed it: 5 is simply read, while
            // 3000000000 reads as 2147483647 and the stored number is remembered for writing.
            if (ordered_json(coerced) != *value) keep(key, ordered_json(coerced), *value);
            return;
        }
        guard_nesting(key, *value);
        // The fallback stands in for a value that holds no number, such as null or "abc". The
        // stored value is still kept, so saving an untouched item does not lose it.
        field = coerce_whole(*value, fallback);
        keep(key, ordered_json(field), *value);
    }

    void bool_field(std::string_view key, bool& field) {
        const ordered_json* value = find(key);
        if (value == nullptr) return;
        if (value->is_boolean()) {
            field = value->get<bool>();
            return;
        }
        guard_nesting(key, *value);
        field = truthy(*value);
        keep(key, ordered_json(field), *value);
    }

private:
    const ordered_json* find(std::string_view key) const {
        const auto found = object_.find(std::string(key));
        return found == object_.end() ? nullptr : &*found;
    }

    void guard_nesting(std::string_view key, const ordered_json& value) const {
        if (nested_deeper_than(value, MAX_STORED_NESTING))
            throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1: %2 is nested too deeply"),
                                            number_, json_quoted(key)));
    }

    // Stores both what the field was set to and what the file held. written_value needs the pair
    // to tell whether the field has changed since reading.
    void keep(std::string_view key, ordered_json coerced, const ordered_json& stored) {
        item_.unusual.insert_or_assign(std::string(key), Item::Unusual{std::move(coerced), stored});
    }

    const ordered_json& object_;
    std::size_t number_;
    Item& item_;
};

constexpr std::array<std::string_view, 6> COMMON_ITEM_KEYS{"kind", "text", "x", "y", "size", "angle"};

// The six keys every item has.
void read_common_fields(ItemReader& reader, Item& item) {
    reader.text_field("kind", item.kind);
    reader.text_field("text", item.text);
    reader.whole_field("x", item.x, 0);
    reader.whole_field("y", item.y, 0);
    reader.whole_field("size", item.size, Item{}.size);
    reader.whole_field("angle", item.angle, Item{}.angle);
}

// An item of a kind with own keys: the six common keys read as for text items, then the
// kind's own keys, each checked by the kind; no other key is allowed.
Item read_kind_item(const ordered_json& value, std::size_t number, const ItemKind& kind) {
    const ordered_json& defaults = kind.defaults();
    for (const auto& entry : value.items()) {
        // The defaults double as the list of allowed own keys. "bold" and "align" are not common
        // keys, so they are refused here unless the kind declares them.
        const bool common =
            std::find(COMMON_ITEM_KEYS.begin(), COMMON_ITEM_KEYS.end(), entry.key()) != COMMON_ITEM_KEYS.end();
        if (!common && !defaults.contains(entry.key()))
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1: unknown key %2 for a %3 item"), number,
                        json_quoted(entry.key()), json_quoted(kind.name)));
    }
    Item item;
    ItemReader reader(value, number, item);
    read_common_fields(reader, item);
    // Walking the defaults and not the stored object gives the options the kind's key order,
    // whatever order the file used.
    for (const auto& [key, fallback] : defaults.items()) {
        // A key written only when it differs from its default is held only then.
        const bool omitted = kind.key(key)->omitted_at_default;
        const auto stored = value.find(key);
        if (stored == value.end()) {
            if (!omitted) item.options[key] = fallback;
            continue;
        }
        try {
            ordered_json read = kind.read_key(key, *stored);
            // A key that is omitted at its default is dropped even if the file spelled the default
            // out, so both spellings read as equal items.
            if (!omitted || read != fallback) item.options[key] = std::move(read);
        } catch (const InvalidValueError& error) {
            // The kind's reader knows only the key. Catching its error here adds the item's number
            // to the message.
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1: %2"), number, error.message()));
        }
    }
    return item;
}

Item read_item(const ordered_json& value, std::size_t number) {
    if (!value.is_object())
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1 must be an object, not %2"),
                                        number, describe(value)));
    // Kinds with a key set of their own branch off here and are read by read_kind_item. An unknown
    // kind, or one not stored as a string, goes on as a text-like item.
    if (const auto kind_value = value.find("kind"); kind_value != value.end() && kind_value->is_string()) {
        if (const ItemKind* kind = find_item_kind(kind_value->get_ref<const std::string&>());
            kind != nullptr && !kind->keys_are_fields) {
            // The required keys are checked before read_kind_item runs, since its field readers
            // would silently leave a missing key at the default.
            for (std::string_view key : REQUIRED_ITEM_KEYS) {
                if (!value.contains(std::string(key)))
                    throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1: missing key %2"),
                                                    number, json_quoted(key)));
            }
            return read_kind_item(value, number, *kind);
        }
    }
    // The kind of a text-like item, when it is one the table knows: its later keys are allowed.
    const ItemKind* known = nullptr;
    if (const auto kind_value = value.find("kind"); kind_value != value.end() && kind_value->is_string())
        known = find_item_kind(kind_value->get_ref<const std::string&>());
    for (const auto& entry : value.items()) {
        if (std::find(ITEM_KEYS.begin(), ITEM_KEYS.end(), entry.key()) != ITEM_KEYS.end()) continue;
        const KeySpec* spec = known != nullptr ? known->key(entry.key()) : nullptr;
        // Any key beyond the eight of ITEM_KEYS must be declared by a known kind and not live in
        // an item field. With an unknown kind there is no such table, so every extra key is
        // refused.
        if (spec == nullptr || spec->in_item_fields)
            throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1: unknown key %2"), number,
                                            json_quoted(entry.key())));
    }
    for (std::string_view key : REQUIRED_ITEM_KEYS) {
        if (!value.contains(std::string(key)))
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1: missing key %2"), number, json_quoted(key)));
    }

    Item item;
    ItemReader reader(value, number, item);
    read_common_fields(reader, item);
    reader.bool_field("bold", item.bold);
    reader.text_field("align", item.align);
    // An item of an unknown kind is kept with its common fields, so the design can still be read.
    if (known == nullptr) return item;
    for (const KeySpec& spec : known->keys) {
        if (spec.in_item_fields) continue;
        const auto stored = value.find(std::string(spec.key));
        if (stored == value.end()) continue;
        try {
            // set_option looks up the keys of item.kind, so the common fields must have been read
            // before this. It also drops a value equal to an omitted default.
            item.set_option(std::string(spec.key), spec.read_value(*stored));
        } catch (const InvalidValueError& error) {
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Item %1: %2"), number, error.message()));
        }
    }
    return item;
}

// The stored value when the field still holds what reading made of it, else the field.
ordered_json written_value(const std::map<std::string, Item::Unusual>& unusual,
                           const std::string& key, ordered_json field) {
    // Compares with the value made while reading. If x was stored as "12", the field is 12 and
    // "12" is written back; once x is moved to 20, the number 20 is written. Setting x back to 12
    // brings the stored form back too.
    const auto found = unusual.find(key);
    if (found != unusual.end() && found->second.coerced == field) return found->second.stored;
    return field;
}

// nlohmann reports "[json.exception.parse_error.101] parse error at line 3, column 5: syntax
// error while parsing value - invalid literal; last read: '...'; expected ...". The bracketed
// tag and the raw bytes read are noise to a user (and may not be valid text at all).
std::string describe_parse_failure(const std::string& what) {
    std::string message = what;
    if (const auto tag_end = message.find("] "); message.starts_with("[json.exception.") &&
                                                 tag_end != std::string::npos)
        message.erase(0, tag_end + 2);
    std::string position;
    if (message.starts_with("parse error at ")) {
        const auto colon = message.find(": ");
        if (colon != std::string::npos) {
            position = message.substr(std::string_view("parse error ").size(),
                                      colon - std::string_view("parse error ").size());
            message.erase(0, colon + 2);
        }
    }
    if (const auto last_read = message.find("; last read: '"); last_read != std::string::npos) {
        // The 14 is the length of the searched text including its opening quote. The erased part
        // ends with the closing quote, so "; expected ..." stays. Without a closing quote followed
        // by a semicolon, everything from there on is removed.
        const auto next = message.find("'; ", last_read + 14);
        message.erase(last_read, next == std::string::npos ? std::string::npos : next + 1 - last_read);
    }
    std::string readable;
    // Each byte outside ASCII becomes "?", so the message is valid text whatever bytes the library
    // quoted.
    for (char c : message) readable += static_cast<unsigned char>(c) < 0x80 ? c : '?';
    return position.empty() ? readable : readable + " " + position;
}


// A number of millimetres as written: whole values without a fraction ("2", not "2.0").
ordered_json mm_json(double mm) {
    // The size limit keeps the cast to a 64-bit integer in range. A value such as 2.5 fails the
    // first test and is written as it is.
    if (std::trunc(mm) == mm && std::abs(mm) < 1e9) return static_cast<std::int64_t>(mm);
    return mm;
}

double read_auto_number(const ordered_json& object, const char* key, double fallback, double low, double high) {
    const auto found = object.find(key);
    // An absent key is no error. The caller passes the value that AutoLength starts with, so an
    // empty object gives the default settings.
    if (found == object.end()) return fallback;
    if (!found->is_number() || std::isnan(found->get<double>()) || found->get<double>() < low ||
        found->get<double>() > high) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"auto_length\": %1 must be a number from %2 to %3, not %4"),
                    json_quoted(key), static_cast<int>(low), static_cast<int>(high), describe(*found)));
    }
    return found->get<double>();
}

AutoLength read_auto_length(const ordered_json& value) {
    if (!value.is_object())
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "\"auto_length\" must be an object, not %1"), describe(value)));
    for (const auto& entry : value.items()) {
        // Misspelled keys are refused, since otherwise the setting would quietly stay at its
        // default.
        if (entry.key() != "margin_mm" && entry.key() != "min_mm")
            throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"auto_length\": unknown key %1"),
                                            json_quoted(entry.key())));
    }
    AutoLength automatic;
    automatic.margin_mm = read_auto_number(value, "margin_mm", automatic.margin_mm, MIN_AUTO_MARGIN_MM, MAX_AUTO_MARGIN_MM);
    automatic.min_mm = read_auto_number(value, "min_mm", automatic.min_mm, MIN_AUTO_LENGTH_MM, MAX_AUTO_LENGTH_MM);
    return automatic;
}

}  // namespace

// Label stock the editor offers for particular printer models beside LABEL_PRESETS: fixed
// sizes as well, so that a design made with one keeps it.
constexpr std::array<LabelPreset, 4> STOCK_PRESETS{{
    {"25 x 30 mm", 25, 30},
    {"40 x 30 mm", 40, 30},
    {"50 x 30 mm", 50, 30},
    {"50 x 50 mm", 50, 50},
}};

const LabelPreset* find_fixed_preset(const std::string& name) {
    for (const auto& preset : LABEL_PRESETS) {
        // Custom entries are passed over, so their name is not matched in this table and the
        // design can keep its own size.
        if (!preset.is_custom() && name == preset.name) return &preset;
    }
    for (const auto& preset : STOCK_PRESETS) {
        if (name == preset.name) return &preset;
    }
    return nullptr;
}

// Fills the options of a kind with own keys in the kind's key order and leaves out those omitted
// at their default. A new item therefore has the same shape as one that read_kind_item read
// without any own keys.
Item Item::of_kind(std::string kind, std::string text, int x, int y, int size, int angle) {
    Item item(std::move(kind), std::move(text), x, y, size, angle);
    // The kind is looked up from the item, because the parameter has already been moved from.
    if (const ItemKind& own = kind_of(item.kind); !own.keys_are_fields) {
        for (const KeySpec& spec : own.keys) {
            if (!spec.omitted_at_default) item.options[std::string(spec.key)] = spec.default_value();
        }
    }
    return item;
}

// Looks in the typed fields first, for kinds that keep bold and align there, then in the stored
// options, then in the kind's defaults. A key known to none of them gives null.
ordered_json Item::option(const std::string& key) const {
    const ItemKind& own = kind_of(kind);
    if (own.keys_are_fields) {
        if (key == "bold") return bold;
        if (key == "align") return align;
    }
    if (const auto found = options.find(key); found != options.end()) return *found;
    const ordered_json& defaults = own.defaults();
    if (const auto fallback = defaults.find(key); fallback != defaults.end()) return *fallback;
    return nullptr;
}

ordered_json Item::to_dict() const {
    ordered_json object = ordered_json::object();
    // The fields shared by all kinds go through written_value, so a hand-edited value that nobody
    // changed is written the way it was stored.
    object["kind"] = written_value(unusual, "kind", kind);
    object["text"] = written_value(unusual, "text", text);
    object["x"] = written_value(unusual, "x", x);
    object["y"] = written_value(unusual, "y", y);
    object["size"] = written_value(unusual, "size", size);
    object["angle"] = written_value(unusual, "angle", angle);
    if (const ItemKind& own = kind_of(kind); !own.keys_are_fields) {
        for (const KeySpec& spec : own.keys) {
            const std::string key(spec.key);
            const auto value = options.find(key);
            if (spec.omitted_at_default) {
                // Written only when it differs from the default, which mirrors the reading in
                // read_kind_item.
                if (value != options.end() && *value != spec.default_value()) object[key] = *value;
                continue;
            }
            // An own key missing from the options is written with its default, so the file names
            // it explicitly.
            object[key] = value != options.end() ? *value : spec.default_value();
        }
        return object;
    }
    object["bold"] = written_value(unusual, "bold", bold);
    object["align"] = written_value(unusual, "align", align);
    // The later keys, in the kind's order, each only when it holds other than its default.
    for (const KeySpec& spec : kind_of(kind).keys) {
        if (spec.in_item_fields) continue;
        const std::string key(spec.key);
        const auto value = options.find(key);
        if (value != options.end() && *value != spec.default_value()) object[key] = *value;
    }
    return object;
}

// Keeps three rules: bold and align go to their typed fields, a value equal to an omitted default
// is not stored, and the options stay in the kind's declared order.
void Item::set_option(const std::string& key, ordered_json value) {
    const KeySpec* spec = kind_of(kind).key(key);
    if (spec != nullptr && spec->in_item_fields) {
        if (key == "bold" && value.is_boolean()) bold = value.get<bool>();
        if (key == "align" && value.is_string()) align = value.get<std::string>();
        // A value of the wrong JSON kind for bold or align is ignored without an error, and the
        // options are left untouched.
        return;
    }
    if (spec != nullptr && spec->omitted_at_default && value == spec->default_value()) {
        // Setting such a key back to its default removes it, so the item compares equal to one
        // that never had it.
        options.erase(key);
        return;
    }
    // This must be asked before the assignment, because the assignment itself inserts the key.
    const bool known = options.contains(key);
    options[key] = std::move(value);
    // A replaced value keeps its place, and a key the kind does not declare stays at the end, so
    // neither needs the reordering.
    if (known || spec == nullptr) return;
    // A new key takes its declared place, so that equal items hold equal options.
    ordered_json ordered = ordered_json::object();
    for (const KeySpec& declared : kind_of(kind).keys) {
        const std::string name(declared.key);
        if (const auto found = options.find(name); found != options.end()) ordered[name] = std::move(*found);
    }
    for (auto& [name, stored] : options.items()) {
        // Picks up the options the kind does not declare. The declared ones are already in the new
        // object and their moved-from remains are passed over.
        if (!ordered.contains(name)) ordered[name] = std::move(stored);
    }
    options = std::move(ordered);
}

// The first number runs along the label's length, the second across its width. The product is
// formed in 64 bits and then clamped, so a huge stored size cannot overflow int.
std::pair<int, int> Design::size_px() const {
    const auto pixels = [](int mm) { return clamp_to_int(std::int64_t{mm} * PX_PER_MM); };
    return {pixels(length_mm), pixels(width_mm)};
}

ordered_json Design::to_dict() const {
    ordered_json object = ordered_json::object();
    object["width_mm"] = width_mm;
    object["length_mm"] = length_mm;
    object["preset"] = written_value(unusual, "preset", preset);
    ordered_json written_items = ordered_json::array();
    for (const auto& item : items) written_items.push_back(item.to_dict());
    object["items"] = std::move(written_items);
    // Data and automatic length are written only when set, so a design without them has neither
    // key.
    if (data) object["data"] = data_setting_to_json(*data);
    if (auto_length) {
        object["auto_length"] = ordered_json::object();
        object["auto_length"]["margin_mm"] = mm_json(auto_length->margin_mm);
        object["auto_length"]["min_mm"] = mm_json(auto_length->min_mm);
    }
    return object;
}

// Missing keys leave the defaults of Design in place, while a wrong value throws, so no half-read
// design is returned. The sizes are taken as stored; the preset's size is applied only by a later
// call to apply_preset_size.
Design Design::from_dict(const ordered_json& value) {
    if (!value.is_object())
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "A design must be a JSON object, not %1"), describe(value)));

    Design design;
    if (const auto width = value.find("width_mm"); width != value.end())
        design.width_mm = read_size(*width, "width_mm");
    if (const auto length = value.find("length_mm"); length != value.end())
        design.length_mm = read_size(*length, "length_mm");

    if (const auto preset = value.find("preset"); preset == value.end()) {
        // Only a fully empty object gets the default preset. Any other design without the key
        // becomes "Custom", so its stored sizes are not taken for those of the default preset.
        design.preset = value.empty() ? Design{}.preset : "Custom";
    } else if (preset->is_string()) {
        design.preset = preset->get<std::string>();
    } else {
        if (nested_deeper_than(*preset, MAX_STORED_NESTING))
            throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"preset\" is nested too deeply")));
        design.preset = text_of(*preset);
        // Remembers the original value beside its text form, so that to_dict can write it back
        // while the preset is unchanged.
        design.unusual.insert_or_assign("preset", Item::Unusual{ordered_json(design.preset), *preset});
    }

    if (const auto items = value.find("items"); items != value.end()) {
        if (!items->is_array())
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"items\" must be an array, not %1"), describe(*items)));
        // The count is checked before memory is reserved and before any item is read.
        if (items->size() > MAX_DESIGN_ITEMS)
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "The design has %1 items; at most %2 are allowed"),
                        items->size(), MAX_DESIGN_ITEMS));
        design.items.reserve(items->size());
        std::size_t number = 0;
        // Items are counted from 1, which is the number shown in error messages.
        for (const auto& element : *items) design.items.push_back(read_item(element, ++number));
    }
    if (const auto data = value.find("data"); data != value.end()) design.data = read_data_setting(*data);
    if (const auto automatic = value.find("auto_length"); automatic != value.end())
        design.auto_length = read_auto_length(*automatic);
    return design;
}

std::string json_text(const ordered_json& value) {
    // Indented by two spaces with non-ASCII characters escaped. Invalid UTF-8 is replaced instead
    // of throwing, which matters because error messages are built with this too.
    return value.dump(2, ' ', true, ordered_json::error_handler_t::replace);
}

Design design_from_text(const std::string& text) {
    ordered_json parsed;
    try {
        parsed = parse_json_limited(text);
    } catch (const nlohmann::json::exception& error) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Not a JSON file: %1"), describe_parse_failure(error.what())));
    }
    return Design::from_dict(parsed);
}

Design read_design_file(const std::string& path) {
    return design_from_text(read_regular_file(path, MAX_DESIGN_FILE_BYTES, "16 MiB", "a design file"));
}

void apply_preset_size(Design& design) {
    // A fixed preset overrides the sizes stored in the design. For any other preset name the
    // stored sizes stand.
    if (const LabelPreset* preset = find_fixed_preset(design.preset)) {
        design.width_mm = preset->width_mm;
        design.length_mm = preset->length_mm;
    }
    // Raises zero and negative sizes to 1 mm, so a custom design of 0 by -5 becomes 1 by 1.
    // read_size lets such values through.
    design.width_mm = std::max(design.width_mm, 1);
    design.length_mm = std::max(design.length_mm, 1);
}

}  // namespace tagforge
