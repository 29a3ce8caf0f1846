// The picker's arrangement of the emoji catalogue: title-casing, grouping into tabs, search.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picker_catalogue.h"
#include "text_case.h"

namespace tagforge {
namespace {

// Checks how the emoji catalogue becomes what the picker shows. group_for_picker is tried first on
// a small hand-written catalogue whose result is known entry by entry, then on emoji_catalogue()
// through a fixture that groups it once and shares the result between tests. Entry names are
// title-cased while they are grouped, so the later tests look names up in that form. Searches take
// text already in lower case, either from picker_query or written that way.
TEST(TitleCase, CapitalisesEveryRunOfCasedLetters) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"woman\u2019s hat", "Woman\u2019S Hat"},  // a letter after an apostrophe starts a word
        {"flag: c\u00f4te d\u2019ivoire", "Flag: C\u00f4te D\u2019Ivoire"},
        {"keycap: 1", "Keycap: 1"},
        {"a button (blood type)", "A Button (Blood Type)"},
        {"x-ray 3d glasses", "X-Ray 3D Glasses"},  // a letter after a digit starts a word
        {"OK hAND sign", "Ok Hand Sign"},          // all ASCII: the rest goes to lower case too
        {"FLAG: \u00c5LAND ISLANDS", "Flag: \u00c5land Islands"},  // the rest goes to lower case
        {"\u00e9cole", "\u00c9cole"},
        {"\u01c6emal", "\u01c5emal"},  // dž has a title case of its own, distinct from DŽ
        {"", ""},
        {"\u2764\ufe0f 42", "\u2764\ufe0f 42"},  // nothing with case: unchanged
    };
    for (const Case& c : cases) {
        EXPECT_EQ(title_case(c.text), c.expected) << c.text;
    }
}

TEST(LowerCase, LowersNonAsciiLettersToo) {
    EXPECT_EQ(lower_case("Flag: C\u00d4TE"), "flag: c\u00f4te");
}

// A small catalogue that holds every kind of entry the grouping must sort or drop.
std::vector<EmojiEntry> fixture_catalogue() {
    return {
        {"\U0001F3C1", "chequered flag", "Flags", 40, ""},
        {"\U0001F600", "grinning face", "Smileys & Emotion", 10, ""},
        {"\U0001F3FB", "light skin tone", "Component", 20, ""},
        {"\U0001F47E", "alien monster", "Smileys & Emotion", 30, "\U0001F47D"},  // obsolete
        {"\U0001F1EF\U0001F1F5", "flag: japan", "Flags", 40, ""},                  // ties keep catalogue order
        {"\u2615", "hot beverage", "Drinks", 5, ""},                                // a group without a tab
        {"\U0001F603", "grinning face with big eyes", "Smileys & Emotion", 11, ""},
    };
}

TEST(GroupForPicker, SortsGroupsAndDropsWhatHasNoTab) {
    const std::vector<EmojiEntry> catalogue = fixture_catalogue();
    const EmojiDb db = group_for_picker(catalogue);

    std::vector<std::string> labels;
    for (const auto& [label, entries] : db) labels.push_back(label);
    // Nine labels come out although the fixture fills just two tabs: a tab without entries is
    // kept, which is what lets the checks below index db[0] and db[8].
    EXPECT_EQ(labels, (std::vector<std::string>{"Smileys", "People", "Animals", "Food", "Travel", "Activities",
                                                "Objects", "Symbols", "Flags"}));

    // Three entries carry the group "Smileys & Emotion", but the alien monster has its last field
    // filled in and is dropped, so two remain.
    EXPECT_EQ(db[0].second, (std::vector<PickerEntry>{{"\U0001F600", "Grinning Face"},
                                                       {"\U0001F603", "Grinning Face With Big Eyes"}}));
    EXPECT_EQ(db[8].second, (std::vector<PickerEntry>{{"\U0001F3C1", "Chequered Flag"},
                                                       {"\U0001F1EF\U0001F1F5", "Flag: Japan"}}));
    // Also shows that the "Component" and "Drinks" entries were left out and not put into some
    // other tab.
    for (std::size_t tab = 1; tab < 8; ++tab) EXPECT_TRUE(db[tab].second.empty()) << db[tab].first;
}

class RealCatalogue : public ::testing::Test {
protected:
    static const EmojiDb& db() {
        // Built on the first call and kept until the program ends, so the pointers that find()
        // returns into it stay valid for the whole test.
        static const EmojiDb grouped = group_for_picker(emoji_catalogue());
        return grouped;
    }
    // Compares the whole title-cased name, case included, and returns the first match in tab
    // order, or nullptr when there is none.
    static const PickerEntry* find(const std::string& name) {
        for (const auto& [label, entries] : db()) {
            for (const PickerEntry& entry : entries) {
                if (entry.name == name) return &entry;
            }
        }
        return nullptr;
    }
};

TEST_F(RealCatalogue, HoldsEveryEntryButTheComponentsInCatalogueOrder) {
    std::size_t components = 0;
    std::vector<std::string> component_chars;
    for (const EmojiEntry& entry : emoji_catalogue()) {
        if (entry.group == "Component") component_chars.emplace_back(entry.chars);
    }
    components = component_chars.size();
    // Without a component in the catalogue the exclusion check below would pass having tested
    // nothing.
    ASSERT_GT(components, 0u);

    std::size_t shown = 0;
    for (const auto& [label, entries] : db()) {
        shown += entries.size();
        for (const PickerEntry& entry : entries) {
            EXPECT_EQ(std::count(component_chars.begin(), component_chars.end(), entry.emoji), 0) << entry.name;
        }
    }
    // Just the components are subtracted, so an obsolete entry or one whose group has no tab,
    // which group_for_picker would also drop, makes this count fail.
    EXPECT_EQ(shown, emoji_catalogue().size() - components);

    // front() on an empty vector is undefined, hence the fatal check first.
    ASSERT_FALSE(db()[0].second.empty());
    EXPECT_EQ(db()[0].second.front(), (PickerEntry{"\U0001F600", "Grinning Face"}));
    EXPECT_EQ(db()[8].second.front(), (PickerEntry{"\U0001F3C1", "Chequered Flag"}));
}

TEST_F(RealCatalogue, KeepsWholeSequencesTogether) {
    struct Case {
        std::string name;
        std::string emoji;
    };
    const std::vector<Case> cases{
        {"Flag: Japan", "\U0001F1EF\U0001F1F5"},                  // two regional indicators
        {"Flag: C\u00f4te D\u2019Ivoire", "\U0001F1E8\U0001F1EE"},
        {"Red Heart", "\u2764\ufe0f"},                             // with its variation selector
        {"Keycap: 1", "1\ufe0f\u20e3"},
        {"Woman\u2019S Hat", "\U0001F452"},
    };
    for (const Case& c : cases) {
        const PickerEntry* entry = find(c.name);
        // Has to be fatal, as the next line dereferences the pointer.
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->emoji, c.emoji) << c.name;
    }
}

TEST(PickerQuery, TrimsAndLowers) {
    // Blanks and tabs go at both ends while the space between the words stays; text of blanks
    // alone becomes the empty query.
    EXPECT_EQ(picker_query("  Red HEART \t"), "red heart");
    EXPECT_EQ(picker_query("   "), "");
    EXPECT_EQ(picker_query("C\u00d4TE"), "c\u00f4te");
}

TEST_F(RealCatalogue, SearchIgnoresCaseAndKeepsTabOrder) {
    const std::vector<PickerEntry> upper = search_emoji(db(), picker_query("CAT"));
    const std::vector<PickerEntry> lower = search_emoji(db(), picker_query("cat"));
    // Two empty results would also be equal, so the comparison below needs at least one hit.
    ASSERT_FALSE(lower.empty());
    EXPECT_EQ(upper, lower);

    // Every hit, in tab order then entry order, and nothing else.
    std::vector<PickerEntry> expected;
    for (const auto& [label, entries] : db()) {
        for (const PickerEntry& entry : entries) {
            if (lower_case(entry.name).find("cat") != std::string::npos) expected.push_back(entry);
        }
    }
    EXPECT_EQ(lower, expected);
}

TEST_F(RealCatalogue, SearchStopsAtThreeHundredHits) {
    // The third argument replaces the default limit, so this list shows what the search finds
    // before it is cut.
    const std::vector<PickerEntry> all = search_emoji(db(), "a", 100000);
    ASSERT_GT(all.size(), MAX_SEARCH_HITS);
    const std::vector<PickerEntry> cut = search_emoji(db(), "a");
    ASSERT_EQ(cut.size(), MAX_SEARCH_HITS);
    // Reads as many elements from all as cut holds, which the ASSERT_GT above makes available. The
    // cut keeps the first hits in their order.
    EXPECT_TRUE(std::equal(cut.begin(), cut.end(), all.begin()));
}

TEST_F(RealCatalogue, SearchFindsNoComponent) {
    // Only the component entries are named after skin tones alone.
    EXPECT_TRUE(search_emoji(db(), "skin tone").empty());
    EXPECT_FALSE(search_emoji(db(), "red hair").empty());  // "Person: Red Hair" is in People
    // "Red Hair" alone is the name of the component entry, which would match this query had it not
    // been dropped.
    for (const PickerEntry& hit : search_emoji(db(), "red hair")) EXPECT_NE(hit.name, "Red Hair");
}

}  // namespace
}  // namespace tagforge
