// Bounds on what one render may cost, and the byte caps of the render context's caches.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "byte_lru_cache.h"
#include "emoji.h"
#include "errors.h"
#include "fonts.h"
#include "model.h"
#include "render_context.h"
#include "text_block.h"

namespace tagforge {
namespace {

const std::string WAVE = "\U0001F44B";
const std::string ZWJ = "\u200D";

// Locates the fonts once, before the first test of the suite, since each test on this fixture
// renders text or emoji. The cache test at the end needs no fonts and is a plain TEST.
class RenderBoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locate_fonts(); }
};

// Reserves the full size first, so a long chain takes one allocation: WAVE + ZWJ is 7 bytes, and
// 20000 of them make 140000. A negative count must not be passed, because the cast would turn it
// into a huge size.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    out.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

Design design_of(std::vector<Item> items, int length_mm = 40) {
    Design design;
    design.length_mm = length_mm;
    design.items = std::move(items);
    return design;
}

// Designs a hostile or careless file can hold. Each must be refused with a render error that
// says why, after little work; none may hang or exhaust memory.
TEST_F(RenderBoundsTest, CostlyDesignsAreRefusedWithAReason) {
    struct Case {
        const char* name;
        Design design;
        const char* reason;  // part of the message
    };
    std::vector<Item> turned;
    // The angles run from 1 to 10 twice and never reach 0, so each of the 20 items really is
    // turned.
    for (int i = 0; i < 20; ++i) turned.emplace_back("text", "WWWWWW", 160, 48, 2000, 1 + i % 10);
    // U+1F600 to U+1F605, six faces none of which is cached yet.
    std::string many_emoji_line;
    for (char last = '\x80'; last <= '\x85'; ++last) many_emoji_line += std::string("\xF0\x9F\x98") + last;
    // Matching part of the message shows which check refused the design: the length of the input,
    // the work budget or the size of one block. Six emoji in a line go beyond the work limit,
    // while 11 copies of that line, 66 emoji, are already too large as a block.
    const std::vector<Case> cases = {
        {"emoji of 100000 joiners", design_of({Item("emoji", WAVE + repeat(ZWJ, 100000), 160, 48)}), "too long"},
        {"emoji of 100000 selectors", design_of({Item("emoji", WAVE + repeat("\uFE0F", 100000), 160, 48)}), "too long"},
        {"text of 10 MB", design_of({Item("text", std::string(10u << 20, 'a'), 160, 48)}), "too long"},
        {"joined chain inside text", design_of({Item("text", "x" + WAVE + repeat(ZWJ + WAVE, 20000), 160, 48)}), "too long"},
        {"20 turned WWWWWW at 2000", design_of(turned), "beyond its limit"},
        {"emoji item of eight emoji at 2000", design_of({Item("emoji", repeat(WAVE, 8), 160, 48, 2000)}), "beyond its limit"},
        {"six distinct emoji at 2000 in one line", design_of({Item("text", many_emoji_line, 160, 48, 2000)}), "beyond its limit"},
        {"66 emoji at 2000 in one line", design_of({Item("text", repeat(many_emoji_line, 11), 160, 48, 2000)}), "too large"},
        {"30000 lines at 2000", design_of({Item("text", repeat("x\n", 30000), 160, 48, 2000)}), "too large"},
    };
    for (const Case& c : cases) {
        try {
            c.design.render();
            // A non-fatal failure, so the remaining cases still run. An exception of another type
            // is not caught here and ends the whole test as failed.
            ADD_FAILURE() << c.name << ": rendered";
        } catch (const InvalidValueError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST_F(RenderBoundsTest, LabelsOfUsualSizeStayWithinTheBudget) {
    std::vector<Item> ten;
    for (int i = 0; i < 10; ++i) ten.emplace_back("text", "Shelf " + std::to_string(i) + " \u2192 " + WAVE, 60 * i, 48, 60, 15 * i);
    const std::vector<Design> designs = {
        design_of({Item("text", "Hello " + WAVE, 160, 48)}),
        design_of(ten, 100),
        design_of({Item("text", "BIG", 800, 200, 400, 7), Item("emoji", WAVE, 1600, 200, 400, 30)}, 300),
        // A sprite far larger than any label, but still a single plain word.
        design_of({Item("text", "Hi", 160, 48, 2000)}),
    };
    for (const Design& design : designs) EXPECT_NO_THROW(design.render()) << json_text(design.to_dict());
}

TEST_F(RenderBoundsTest, ARefusedTextBlockSpeaksOfEmojiOnlyWhenItHasSome) {
    for (const auto& [text, with_emoji] : std::vector<std::pair<std::string, bool>>{{"WWWWWWWWWW", false},
                                                                                   {"WW" + WAVE, true}}) {
        RenderContext context(RenderLimits{.work_pixels = 20000});
        try {
            design_of({Item("text", text, 160, 48, 100)}).render(context);
            ADD_FAILURE() << text << ": rendered";
        } catch (const InvalidValueError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Text block of"), std::string::npos) << message;
            // Comparing with the flag checks both directions: the phrase must be absent for plain
            // text and present when the text has an emoji.
            EXPECT_EQ(message.find("with its emoji") != std::string::npos, with_emoji) << message;
        }
    }
}

TEST_F(RenderBoundsTest, TheBudgetCoversOneRenderNotTheSession) {
    RenderContext context(RenderLimits{.work_pixels = 400000});
    const Design design = design_of({Item("text", "Hello", 160, 48, 100), Item("text", "World", 160, 48, 100, 20)});
    for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(design.render(context)) << "render " << i;
    // Read after the fifth render in the same context: the count is still within the limit for one
    // render, and above zero although earlier renders could fill the caches.
    EXPECT_GT(context.work_done(), 0);
    EXPECT_LE(context.work_done(), 400000);

    const Design twice = design_of({Item("text", "Hello World", 160, 48, 100, 20), Item("text", "Hello World", 160, 48, 100, 20)});
    EXPECT_THROW(twice.render(context), InvalidValueError);
    // Cached or not, the same design costs the same: a refusal does not depend on what an
    // earlier render happened to leave in the caches.
    EXPECT_THROW(twice.render(context), InvalidValueError);
}

TEST_F(RenderBoundsTest, ManyDistinctSizesKeepTheCachesUnderTheirCap) {
    // Small limits against a wide load: room for four font entries and 1 MiB each for glyphs and
    // emoji tiles, while the loop goes through 21 sizes (100, 115, up to 400) in two kinds, 42
    // renders in one context.
    const RenderLimits limits{.text_font_bytes = 4 * TEXT_FONT_ENTRY_BYTES,
                              .glyph_bytes = 1u << 20,
                              .emoji_tile_bytes = 1u << 20};
    const std::size_t cap = limits.text_font_bytes + limits.glyph_bytes + limits.emoji_tile_bytes;
    RenderContext context(limits);
    for (int size = 100; size <= 400; size += 15) {
        for (const char* kind : {"text", "emoji"}) {
            const Design design = design_of({Item(kind, kind == std::string("text") ? "Wg\u00E9" + WAVE : WAVE, 160, 48, size)});
            design.render(context);
            ASSERT_LE(context.cache_bytes(), cap) << kind << " at size " << size;
        }
    }
    // Rules out caches that meet the cap by keeping next to nothing.
    EXPECT_GT(context.cache_bytes(), cap / 2);
    // What is still cached is handed out again, not drawn anew.
    const auto tile = render_emoji(WAVE, 460, true, context);
    // Holding tile keeps the first result alive during the second call, so equal addresses mean
    // the same object, not reused memory.
    EXPECT_EQ(render_emoji(WAVE, 460, true, context).get(), tile.get());
}

TEST_F(RenderBoundsTest, ContextsShareNothingAndRenderAlikeOnAnotherThread) {
    const Design design = design_of({Item("text", "Tea \u2615\nGreen " + WAVE, 120, 48, 24, 10), Item("emoji", WAVE, 260, 48, 40)});
    const RenderResult here = design.render();
    // The worker fills this and the main thread reads it only after join, which orders the two
    // accesses without a lock.
    RenderResult there;
    std::thread worker([&] {
        RenderContext own;
        there = design.render(own);
        // Both results live until the end of this statement, so different addresses prove two
        // separate objects.
        EXPECT_NE(render_emoji(WAVE, 46, true, own).get(), render_emoji(WAVE, 46).get());
    });
    worker.join();
    EXPECT_EQ(there.image, here.image);
    EXPECT_EQ(there.boxes, here.boxes);
}

TEST(ByteLruCache, EvictsTheLeastRecentlyUsedToStayWithinItsBytes) {
    // The third argument of insert is the size charged, whatever the string's length. Two entries
    // take 8 of the 10 bytes and a third would make 12, so one must go; the find of 1 leaves 2 as
    // the oldest.
    ByteLruCache<int, std::string> cache(10);
    EXPECT_TRUE(cache.insert(1, "one", 4));
    EXPECT_TRUE(cache.insert(2, "two", 4));
    ASSERT_NE(cache.find(1), nullptr);  // 1 is now the most recently used
    EXPECT_TRUE(cache.insert(3, "three", 4));
    EXPECT_EQ(cache.find(2), nullptr);
    EXPECT_EQ(*cache.find(1), "one");
    EXPECT_EQ(*cache.find(3), "three");
    EXPECT_EQ(cache.bytes_used(), 8u);

    EXPECT_TRUE(cache.insert(1, "uno", 2));  // replacing an entry counts its new size only
    EXPECT_EQ(cache.bytes_used(), 6u);
    EXPECT_FALSE(cache.insert(4, "too big", 11));
    EXPECT_EQ(cache.find(4), nullptr);
    EXPECT_EQ(cache.size(), 2u);

    // At this point 3 holds 4 bytes and 1 holds 2, with 1 used more recently through its
    // replacement. Evicting 3 leaves 2 bytes, which fits. Evicting 1 first would leave 4, so 3
    // would have to go as well and the cache would end up empty.
    cache.set_capacity(3);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_LE(cache.bytes_used(), 3u);
}

}  // namespace
}  // namespace tagforge
