/*
 * Turns the emoji catalogue into the picker's tabs and searches them by name. Grouping sorts the
 * entries first and then hands each to its category's tab, so every tab inherits the sorted order.
 * Typed text is meant to pass through picker_query before it reaches search_emoji, which lowers
 * the names but not the query.
 */
#include "picker_catalogue.h"

#include <algorithm>

#include <QString>

#include "text_case.h"

namespace tagforge {

EmojiDb group_for_picker(std::span<const EmojiEntry> catalogue) {
    EmojiDb db;
    db.reserve(EMOJI_CATEGORIES.size());
    for (const EmojiCategory& category : EMOJI_CATEGORIES) db.emplace_back(std::string(category.label), std::vector<PickerEntry>{});

    std::vector<const EmojiEntry*> sorted;
    sorted.reserve(catalogue.size());
    for (const EmojiEntry& entry : catalogue) sorted.push_back(&entry);
    std::stable_sort(sorted.begin(), sorted.end(), [](const EmojiEntry* a, const EmojiEntry* b) { return a->order < b->order; });

    for (const EmojiEntry* entry : sorted) {
        if (!entry->obsoleted_by.empty()) continue;
        const auto category = std::find_if(EMOJI_CATEGORIES.begin(), EMOJI_CATEGORIES.end(),
                                           [entry](const EmojiCategory& c) { return c.group == entry->group; });
        if (category == EMOJI_CATEGORIES.end()) continue;
        // The tabs were created in the order of EMOJI_CATEGORIES, so a category's position there
        // is also its tab's index.
        const auto tab = static_cast<std::size_t>(category - EMOJI_CATEGORIES.begin());
        db[tab].second.push_back({std::string(entry->chars), title_case(entry->name)});
    }
    return db;
}

std::string picker_query(std::string_view typed) {
    return QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())).trimmed().toLower().toStdString();
}

std::vector<PickerEntry> search_emoji(const EmojiDb& db, std::string_view query, std::size_t limit) {
    std::vector<PickerEntry> hits;
    for (const auto& [label, entries] : db) {
        for (const PickerEntry& entry : entries) {
            if (hits.size() >= limit) return hits;
            // An empty query is found in every name, so it returns the first entries up to the
            // limit.
            if (lower_case(entry.name).find(query) != std::string::npos) hits.push_back(entry);
        }
    }
    return hits;
}

}  // namespace tagforge
