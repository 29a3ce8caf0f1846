#pragma once
// JSON parsing with a nesting limit. The parser itself is iterative, but everything that
// walks a parsed value afterwards (copying, comparing, writing, reading a design) recurses:
// a file of a hundred thousand '[' would overflow the stack there. Refusing such text while
// parsing keeps every later step safe.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "errors.h"

namespace tagforge {

inline constexpr int MAX_JSON_NESTING = 64;

// Parses `text`; nlohmann's parse_error for text that is not JSON, InvalidValueError when
// arrays and objects nest deeper than `max_depth` levels.
template <typename Json = nlohmann::ordered_json>
Json parse_json_limited(std::string_view text, int max_depth = MAX_JSON_NESTING) {
    const auto guard = [max_depth](int depth, typename Json::parse_event_t event, Json&) {
        // `depth` counts the containers already open when this one starts.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= max_depth) {
            throw InvalidValueError("The JSON text is nested too deeply (more than " +
                                    std::to_string(max_depth) + " levels)");
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), guard);
}

}  // namespace tagforge
