/*
 * Hands out fonts and glyph coverage from byte-capped caches and meters the pixels a render may
 * spend. Faces and glyphs follow the same path: look up by key, make on a miss, insert with a
 * cost, return a shared pointer that outlives eviction. The emoji font is instead opened once and
 * held by the context. Work is checked against the limit before it is counted.
 */
#include "render_context.h"

#include "emoji.h"
#include "errors.h"
#include "fonts.h"
#include "text_block.h"

namespace tagforge {

namespace {

// What a cached glyph is counted as beyond its pixels: the map and list nodes, the shared
// pointer's control block and the coverage header.
constexpr std::size_t GLYPH_ENTRY_OVERHEAD = 160;

}  // namespace

// emoji_tiles is declared before limits_ and so is initialised first, which is why the caps are
// read from the parameter.
RenderContext::RenderContext(RenderLimits limits)
    : emoji_tiles(limits.emoji_tile_bytes),
      limits_(limits),
      text_fonts_(limits.text_font_bytes),
      glyphs_(limits.glyph_bytes) {}

RenderContext::~RenderContext() = default;

RenderContext& RenderContext::for_this_thread() {
    thread_local RenderContext context;
    return context;
}

std::shared_ptr<FontFace> RenderContext::text_font(bool bold, int size) {
    const auto path = TEXT_FONTS.find(bold ? "bold" : "regular");
    if (path == TEXT_FONTS.end() || path->second.empty()) {
        throw IOError(
            bold ? Message(QT_TRANSLATE_NOOP("tagforge::Error", "The bold text font has not been located"))
                 : Message(QT_TRANSLATE_NOOP("tagforge::Error", "The regular text font has not been located")));
    }
    return text_font(FontFile{path->second, 0, false}, size);
}

std::shared_ptr<FontFace> RenderContext::text_font(const FontFile& file, int size) {
    // Size 24, face 0 gives "24:0:path", or "24/0:path" when oblique; the path comes last, so
    // separators inside it cannot make two keys alike.
    std::string key = std::to_string(size) + (file.oblique ? "/" : ":") + std::to_string(file.index) + ":" + file.path;
    if (auto* found = text_fonts_.find(key)) return *found;
    std::shared_ptr<FontFace> font = FontFace::open_scalable(file.path, size, file.index, file.oblique);
    // Each face costs a flat 64 KiB, so the default 4 MiB cap has room for about 64.
    text_fonts_.insert(std::move(key), font, TEXT_FONT_ENTRY_BYTES);
    return font;
}

FontFace& RenderContext::emoji_font() {
    // A failed opening leaves nothing behind, so the next request tries again.
    if (!emoji_font_) {
        if (EMOJI_FONT.empty())
            throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The emoji font has not been located")));
        emoji_font_ = FontFace::open_strike(EMOJI_FONT, EMOJI_FONT_SIZE);
    }
    return *emoji_font_;
}

std::shared_ptr<const GlyphCoverage> RenderContext::glyph(FontFace& font, std::uint32_t glyph_id) {
    // The key uses the face's serial rather than its address, which another face could reuse once
    // this one is freed.
    const GlyphKey key{font.serial(), glyph_id};
    if (auto* found = glyphs_.find(key)) return *found;
    auto coverage = std::make_shared<const GlyphCoverage>(font.rasterise(glyph_id));
    // A glyph with 600 coverage bytes is counted as 760.
    glyphs_.insert(key, coverage, coverage->pixels.size() + GLYPH_ENTRY_OVERHEAD);
    return coverage;
}

std::size_t RenderContext::cache_bytes() const noexcept {
    return text_fonts_.bytes_used() + glyphs_.bytes_used() + emoji_tiles.bytes_used();
}

void RenderContext::require_work(std::int64_t pixels, std::string_view what) {
    if (scope_depth_ == 0) work_done_ = 0;
    // Subtracting from the limit avoids the overflow that adding a huge request to work_done_
    // could cause. With 100 pixels left, a request for 100 passes and 101 is refused.
    if (pixels > limits_.work_pixels - work_done_) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "%1 would take the render beyond its limit of %2 pixels"),
                    what, limits_.work_pixels));
    }
}

void RenderContext::charge_work(std::int64_t pixels, std::string_view what) {
    // This throws before the addition, so refused work never reaches the meter.
    require_work(pixels, what);
    work_done_ += pixels;
}

}  // namespace tagforge
