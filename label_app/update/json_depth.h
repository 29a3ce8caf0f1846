#pragma once
// Parsing JSON from outside with a bound on nesting: an array or object deeper than the limit is
// refused by the parser as soon as it opens, before anything that recurses over the value (its
// destruction, a dump, a walk) could run out of stack.
//
// Local to the self-update until one shared helper serves every reader of outside JSON.

#include <nlohmann/json.hpp>

#include <string_view>

#include "errors.h"

namespace tagforge::update_detail {

inline constexpr int MAX_JSON_DEPTH = 64;

// A value nested deeper than the limit.
class JsonTooDeepError : public InvalidValueError {
public:
    using InvalidValueError::InvalidValueError;
};

// Parses `text`. Malformed JSON gives a discarded value (is_discarded()), as
// json::parse(text, nullptr, false) does; nesting deeper than `max_depth` levels (arrays and
// objects alike) throws JsonTooDeepError "nested too deeply (more than {max_depth} levels)".
nlohmann::json parse_json_limited(std::string_view text, int max_depth = MAX_JSON_DEPTH);

}  // namespace tagforge::update_detail
