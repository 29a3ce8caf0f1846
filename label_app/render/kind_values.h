#pragma once
// Strict readers for the own keys of item kinds: a stored value of the wrong JSON kind or
// out of range is refused with an InvalidValueError that names the key.

#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "item_kinds.h"

namespace tagforge {

// A whole number (a JSON integer) from `low` to `high`.
int whole_key_value(const std::string& key, const nlohmann::ordered_json& value, int low, int high);
// A number (whole or not) from `low` to `high`.
double fraction_key_value(const std::string& key, const nlohmann::ordered_json& value, double low, double high);
// A non-empty string of at most MAX_KEY_TEXT_BYTES bytes.
std::string text_key_value(const std::string& key, const nlohmann::ordered_json& value);
inline constexpr std::size_t MAX_KEY_TEXT_BYTES = 200;
// true or false.
bool bool_key_value(const std::string& key, const nlohmann::ordered_json& value);
// The value of one of `choices` (a JSON string equal to it).
std::string choice_key_value(const std::string& key, const nlohmann::ordered_json& value,
                             std::span<const KeyChoice> choices);
// A refused value as a message shows it: short, and never the whole of a big value.
std::string shown_value(const nlohmann::ordered_json& value);

}  // namespace tagforge
