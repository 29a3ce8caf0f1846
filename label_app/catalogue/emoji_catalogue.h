#pragma once
// The emoji catalogue compiled into the program: every fully-qualified emoji of the Unicode
// emoji test data (skin-tone variants left out, so each gesture appears once), plus the
// component entries, in the data's own order.

#include <span>
#include <string_view>

namespace tagforge {

struct EmojiEntry {
    std::string_view chars;         // the character sequence, UTF-8
    std::string_view name;          // as the data writes it, e.g. "grinning face"
    std::string_view group;         // "Smileys & Emotion", …, "Flags", or "Component"
    int order;                      // position in the data, ascending
    std::string_view obsoleted_by;  // empty: no newer emoji replaces this one
};

std::span<const EmojiEntry> emoji_catalogue();

}  // namespace tagforge
