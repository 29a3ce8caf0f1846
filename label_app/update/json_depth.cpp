#include "json_depth.h"

#include <string>

namespace tagforge::update_detail {

nlohmann::json parse_json_limited(std::string_view text, int max_depth) {
    using nlohmann::json;
    // The callback is told the depth of the value being opened (0 for the outermost), before
    // the parser descends into it.
    const json::parser_callback_t refuse_deep = [max_depth](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= max_depth)
            throw JsonTooDeepError("nested too deeply (more than " + std::to_string(max_depth) + " levels)");
        return true;
    };
    return json::parse(text, refuse_deep, /*allow_exceptions=*/false);
}

}  // namespace tagforge::update_detail
