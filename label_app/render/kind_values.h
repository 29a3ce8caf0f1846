#pragma once
// Strict readers for the own keys of item kinds: a stored value of the wrong JSON kind or
// out of range is refused with an InvalidValueError that names the key.

#include <string>

#include <nlohmann/json.hpp>

namespace tagforge {

// A whole number (a JSON integer) from `low` to `high`.
int whole_key_value(const std::string& key, const nlohmann::ordered_json& value, int low, int high);
// true or false.
bool bool_key_value(const std::string& key, const nlohmann::ordered_json& value);
// One of `choices` (a JSON string equal to one of them).
std::string choice_key_value(const std::string& key, const nlohmann::ordered_json& value,
                             std::initializer_list<const char*> choices);

}  // namespace tagforge
