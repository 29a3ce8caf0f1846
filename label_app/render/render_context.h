#pragma once
// What a render needs beyond the design: the fonts, the caches of what has been drawn, and
// the work meter of the render in progress. A context belongs to one thread at a time; a
// worker that renders makes its own, so no cache is shared across threads and none needs a
// lock. Every cache is capped by bytes and drops its least recently used entries.
//
// A new cache goes in as a ByteLruCache member with its cap in RenderLimits, and is counted
// in cache_bytes().

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "byte_lru_cache.h"
#include "font_face.h"
#include "font_families.h"
#include "image.h"

#include "picture_cache.h"

namespace tagforge {

struct RenderLimits {
    // Opened text fonts, counted at an estimate per face (FreeType maps the file itself).
    std::size_t text_font_bytes = 4u << 20;
    // Anti-aliased coverage of the glyphs drawn in text blocks.
    std::size_t glyph_bytes = 48u << 20;
    // Grey emoji tiles.
    std::size_t emoji_tile_bytes = 48u << 20;
    // Pixels one render may produce: every text block, emoji tile and item sprite, turned
    // ones counted again after turning. Keeps any design's render near a second at most.
    std::int64_t work_pixels = std::int64_t{16} << 20;
};

// What one opened text face is counted as in the font cache.
inline constexpr std::size_t TEXT_FONT_ENTRY_BYTES = 64u << 10;

// Grey emoji tile cache key: the cluster, the tile height and the weight of the text font
// that draws clusters the colour font lacks.
struct EmojiTileKeyView {
    std::string_view cluster;
    int height = 0;
    bool bold = false;
};
struct EmojiTileKey {
    std::string cluster;
    int height = 0;
    bool bold = false;
    operator EmojiTileKeyView() const noexcept { return {cluster, height, bold}; }
};
struct EmojiTileKeyHash {
    using is_transparent = void;
    std::size_t operator()(const EmojiTileKeyView& key) const noexcept {
        const std::size_t h = std::hash<std::string_view>{}(key.cluster);
        return h ^ (static_cast<std::size_t>(key.height) * 2 + key.bold) * 0x9E3779B97F4A7C15ULL;
    }
};
struct EmojiTileKeyEqual {
    using is_transparent = void;
    bool operator()(const EmojiTileKeyView& a, const EmojiTileKeyView& b) const noexcept {
        return a.height == b.height && a.bold == b.bold && a.cluster == b.cluster;
    }
};
struct CachedEmojiTile {
    std::shared_ptr<const Image> tile;
    bool in_colour = false;  // drawn by the colour font, so the same for bold and regular
};

struct GlyphKey {
    std::uint64_t face = 0;  // FontFace::serial()
    std::uint32_t glyph = 0;
    bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const noexcept {
        return std::hash<std::uint64_t>{}((key.face << 32) ^ key.glyph ^ (key.face >> 32));
    }
};

class RenderContext {
public:
    explicit RenderContext(RenderLimits limits = {});
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // The context of the calling thread, made on first use: what render() and sprite()
    // without an explicit context draw with.
    static RenderContext& for_this_thread();

    const RenderLimits& limits() const noexcept { return limits_; }

    // The bold or regular text font at `size` px per em, opened on first use. The caller
    // holds the pointer for as long as it draws with the font, since the cache may drop it.
    // IOError when the font cannot be opened (nothing is kept, the next call tries again).
    std::shared_ptr<FontFace> text_font(bool bold, int size);
    // A face of any font file at `size` px per em, opened on first use, by the same rules.
    std::shared_ptr<FontFace> text_font(const FontFile& file, int size);
    // The colour emoji font at its one strike, opened on first use and kept.
    FontFace& emoji_font();
    // The anti-aliased coverage of a glyph of `font`, rasterised once and then cached.
    std::shared_ptr<const GlyphCoverage> glyph(FontFace& font, std::uint32_t glyph_id);

    ByteLruCache<EmojiTileKey, CachedEmojiTile, EmojiTileKeyHash, EmojiTileKeyEqual> emoji_tiles;

    // Bytes held by all caches together.
    std::size_t cache_bytes() const noexcept;

    // Counts `pixels` of work against the render in progress; throws InvalidValueError
    // "{what} would take the render beyond …" when that exceeds limits().work_pixels.
    // Outside a WorkScope each charge is measured on its own.
    void charge_work(std::int64_t pixels, std::string_view what);
    // The same refusal without counting anything: for a bound known before the work.
    void require_work(std::int64_t pixels, std::string_view what);
    std::int64_t work_done() const noexcept { return work_done_; }
    // Which render is in progress: changes each time an outermost WorkScope begins, so that
    // what is kept for one render only (decoded pictures) can tell a new one.
    std::uint64_t render_serial() const noexcept { return render_serial_; }

    // Marks one render: the outermost scope starts the meter from zero, nested ones (a text
    // block inside a design render) add to it.
    class WorkScope {
    public:
        explicit WorkScope(RenderContext& context) : context_(context) {
            if (context_.scope_depth_++ == 0) {
                context_.work_done_ = 0;
                ++context_.render_serial_;
            }
        }
        ~WorkScope() { --context_.scope_depth_; }
        WorkScope(const WorkScope&) = delete;
        WorkScope& operator=(const WorkScope&) = delete;

    private:
        RenderContext& context_;
    };

    // Pictures of image items, decoded and scaled to their item height.
    PictureCache pictures;

private:
    RenderLimits limits_;
    ByteLruCache<std::string, std::shared_ptr<FontFace>> text_fonts_;
    ByteLruCache<GlyphKey, std::shared_ptr<const GlyphCoverage>, GlyphKeyHash> glyphs_;
    std::unique_ptr<FontFace> emoji_font_;
    std::int64_t work_done_ = 0;
    int scope_depth_ = 0;
    std::uint64_t render_serial_ = 0;
};

}  // namespace tagforge
