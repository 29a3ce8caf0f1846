/*
 * Turns one stored JSON value into a typed C++ value or throws. The readers test the JSON kind
 * first, then the range, length or choice where there is one, and return from inside that test;
 * falling out of it leads to the throw at the end. The message there quotes the key and, through
 * shown_value, the refused value. Nothing is kept between calls, so the readers can run in any
 * order.
 */
#include "kind_values.h"

#include <cstdint>

#include "errors.h"

namespace tagforge {

std::string shown_value(const nlohmann::ordered_json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    // The dump escapes non-ASCII characters, so the text is plain ASCII and the cut below cannot
    // split a UTF-8 character. Invalid UTF-8 is replaced instead of throwing while an error is
    // being reported.
    std::string text = value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
    // A text of 41 characters becomes its first 37 plus "...", which is 40 again.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

int whole_key_value(const std::string& key, const nlohmann::ordered_json& value, int low, int high) {
    if (value.is_number_integer()) {
        // Unsigned values beyond int64 are out of range whatever the bounds.
        const bool fits = !value.is_number_unsigned() || value.get<std::uint64_t>() <= INT64_MAX;
        if (fits) {
            const std::int64_t number = value.get<std::int64_t>();
            // The bounds are compared in 64 bits before narrowing, so 4294967297 is refused and
            // does not wrap round to 1.
            if (number >= low && number <= high) return static_cast<int>(number);
        }
    }
    throw InvalidValueError(
        Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" must be a whole number from %2 to %3, not %4"), key, low,
                high, shown_value(value)));
}

double fraction_key_value(const std::string& key, const nlohmann::ordered_json& value, double low, double high) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // Both bounds are allowed values. NaN fails both comparisons and so ends in the throw.
        if (number >= low && number <= high) return number;
    }
    const auto shown = [](double bound) {
        std::string text = nlohmann::ordered_json(bound).dump();
        return text;
    };
    throw InvalidValueError(
        Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" must be a number from %2 to %3, not %4"), key, shown(low),
                shown(high), shown_value(value)));
}

std::string text_key_value(const std::string& key, const nlohmann::ordered_json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (!text.empty() && text.size() <= MAX_KEY_TEXT_BYTES) return text;
    }
    throw InvalidValueError(
        Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" must be a text of 1 to %2 bytes, not %3"), key,
                MAX_KEY_TEXT_BYTES, shown_value(value)));
}

bool bool_key_value(const std::string& key, const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    throw InvalidValueError(
        Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" must be true or false, not %2"), key, shown_value(value)));
}

std::string choice_key_value(const std::string& key, const nlohmann::ordered_json& value,
                             std::span<const KeyChoice> choices) {
    std::string list;
    for (const KeyChoice& choice : choices) {
        if (value.is_string() && value.get_ref<const std::string&>() == choice.value) return std::string(choice.value);
        // The list for the message grows during the search and is complete only when no choice
        // matched: choices a and b give "a", "b" with the quotes.
        list += (list.empty() ? "\"" : ", \"") + std::string(choice.value) + "\"";
    }
    throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" must be one of %2, not %3"), key, list,
                                    shown_value(value)));
}

}  // namespace tagforge
