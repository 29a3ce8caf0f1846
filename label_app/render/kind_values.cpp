#include "kind_values.h"

#include <cstdint>

#include "errors.h"

namespace tagforge {

namespace {

// A short readable form of a refused value for the error message.
std::string shown(const nlohmann::ordered_json& value) {
    std::string text = value.dump(-1, ' ', true, nlohmann::ordered_json::error_handler_t::replace);
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

std::string quoted(const std::string& key) { return "\"" + key + "\""; }

}  // namespace

int whole_key_value(const std::string& key, const nlohmann::ordered_json& value, int low, int high) {
    if (value.is_number_integer()) {
        // Unsigned values beyond int64 are out of range whatever the bounds.
        const bool fits = !value.is_number_unsigned() || value.get<std::uint64_t>() <= INT64_MAX;
        if (fits) {
            const std::int64_t number = value.get<std::int64_t>();
            if (number >= low && number <= high) return static_cast<int>(number);
        }
    }
    throw InvalidValueError(quoted(key) + " must be a whole number from " + std::to_string(low) + " to " +
                            std::to_string(high) + ", not " + shown(value));
}

bool bool_key_value(const std::string& key, const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    throw InvalidValueError(quoted(key) + " must be true or false, not " + shown(value));
}

std::string choice_key_value(const std::string& key, const nlohmann::ordered_json& value,
                             std::initializer_list<const char*> choices) {
    std::string list;
    for (const char* choice : choices) {
        if (value.is_string() && value.get_ref<const std::string&>() == choice) return choice;
        list += (list.empty() ? "\"" : ", \"") + std::string(choice) + "\"";
    }
    throw InvalidValueError(quoted(key) + " must be one of " + list + ", not " + shown(value));
}

}  // namespace tagforge
