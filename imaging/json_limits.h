#pragma once
// JSON parsing with a nesting limit. The parser itself is iterative, but everything that
// walks a parsed value afterwards (copying, comparing, writing, reading a design) recurses:
// a file of a hundred thousand '[' would overflow the stack there. Refusing such text while
// parsing keeps every later step safe.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "errors.h"

namespace tagforge {

inline constexpr int MAX_JSON_NESTING = 64;

// A list in a top-level member that only its first `keep` elements matter of: the rest are
// dropped while parsing, so that a list of a million entries costs no memory and no copies.
struct JsonListCap {
    std::string_view key;
    std::size_t keep = 0;
};

// InvalidValueError when arrays and objects in `text` nest deeper than `max_depth` levels
// (brackets inside strings do not count). Text that is not JSON is left to the parser.
inline void check_json_nesting(std::string_view text, int max_depth) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth)
                throw InvalidValueError(Message(
                    QT_TRANSLATE_NOOP("tagforge::Error", "The JSON text is nested too deeply (more than %1 levels)"),
                    max_depth));

        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

// Parses `text`; nlohmann's parse_error for text that is not JSON (a NUL byte anywhere
// included: the parser would take it for the end of the text and ignore what follows),
// InvalidValueError when arrays and objects nest deeper than `max_depth` levels.
template <typename Json = nlohmann::ordered_json>
Json parse_json_limited(std::string_view text, int max_depth = MAX_JSON_NESTING,
                        std::optional<JsonListCap> cap = std::nullopt) {
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw Json::parse_error::create(101, nul + 1, "syntax error while parsing value - a NUL byte is not JSON", nullptr);
    // The nesting is checked by a scan of its own before parsing. nlohmann's parser takes a
    // callback that could refuse it on the way, but a parse with a callback walks the open
    // array again each time one of its elements ends, which makes a long list of objects
    // quadratic.
    check_json_nesting(text, max_depth);
    if (!cap) return Json::parse(text.begin(), text.end());
    bool in_capped_member = false;  // the value of cap->key at the top level is being read
    std::size_t elements = 0;
    const auto keep = [&cap, &in_capped_member, &elements](int depth, typename Json::parse_event_t event,
                                                           Json& parsed) {
        using Event = typename Json::parse_event_t;
        if (depth == 1 && event == Event::key) {
            in_capped_member = parsed.is_string() && parsed.template get_ref<const std::string&>() == cap->key;
            elements = 0;
        } else if (depth == 2 && in_capped_member &&
                   (event == Event::value || event == Event::object_end || event == Event::array_end)) {
            return ++elements <= cap->keep;  // each of these ends one element of the list
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), keep);
}

}  // namespace tagforge
