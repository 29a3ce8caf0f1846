/*
 * Builds the English sentence of a message: english() renders each argument first, recursing into
 * nested messages, then fill_placeholders puts the texts into the template in one pass, so a "%1"
 * inside an argument is not expanded.
 */
#include "message.h"

namespace tagforge {

std::string fill_placeholders(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two arguments "%3" fails this test, and its characters are copied unchanged
            // below.
            if (index < arguments.size()) {
                filled += arguments[index];
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

std::string Message::english() const {
    if (is_plain()) return text_;
    std::vector<std::string> filled_arguments;
    filled_arguments.reserve(arguments_.size());
    for (const Message& argument : arguments_) filled_arguments.push_back(argument.english());
    return fill_placeholders(pattern_, filled_arguments);
}

}  // namespace tagforge
