#pragma once
// The emoji catalogue arranged for the picker: one tab per category in a fixed order, each
// entry with its display name, and the search over all tabs.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "emoji_catalogue.h"

namespace tagforge {

// One emoji of the picker: its character sequence and its display name.
struct PickerEntry {
    std::string emoji;
    std::string name;
    bool operator==(const PickerEntry&) const = default;
};

// Tab label → that tab's entries, in tab order.
using EmojiDb = std::vector<std::pair<std::string, std::vector<PickerEntry>>>;

struct EmojiCategory {
    std::string_view label;  // the tab's label
    std::string_view group;  // the catalogue's group name
    std::string_view icon;   // drawn on the tab
};

inline constexpr std::array<EmojiCategory, 9> EMOJI_CATEGORIES{{
    {"Smileys", "Smileys & Emotion", "\U0001F600"},
    {"People", "People & Body", "\U0001F44D"},
    {"Animals", "Animals & Nature", "\U0001F436"},
    {"Food", "Food & Drink", "\U0001F34E"},
    {"Travel", "Travel & Places", "\U0001F697"},
    {"Activities", "Activities", "\u26BD"},
    {"Objects", "Objects", "\U0001F4A1"},
    {"Symbols", "Symbols", "\u2764\uFE0F"},
    {"Flags", "Flags", "\U0001F3C1"},
}};

// The search shows at most this many hits.
inline constexpr std::size_t MAX_SEARCH_HITS = 300;

// Groups the catalogue into the picker's tabs: entries in ascending sort order (ties keep
// the catalogue's order), names title-cased. Entries of groups without a tab, and entries
// made obsolete by another, are left out.
EmojiDb group_for_picker(std::span<const EmojiEntry> catalogue);

// The query a typed search text stands for: white space at both ends removed, lower case.
std::string picker_query(std::string_view typed);

// Every entry whose lower-cased name contains `query`, in tab order then entry order, at
// most `limit` of them.
std::vector<PickerEntry> search_emoji(const EmojiDb& db, std::string_view query,
                                      std::size_t limit = MAX_SEARCH_HITS);

}  // namespace tagforge
