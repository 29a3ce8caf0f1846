#include "emoji.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "errors.h"
#include "pixel_math.h"
#include "font_face.h"
#include "fonts.h"
#include "model.h"
#include "render_context.h"
#include "text_block.h"
#include "utf8.h"

namespace tagforge {
namespace {

// UNPREMULTIPLY[alpha][c] = round(c × 255 / alpha), at most 255 (0 for alpha 0): straight
// colour from premultiplied colour without a division per pixel.
const auto UNPREMULTIPLY = [] {
    std::array<std::array<std::uint8_t, 256>, 256> table{};
    for (int alpha = 1; alpha < 256; ++alpha)
        for (int c = 0; c < 256; ++c) table[alpha][c] = static_cast<std::uint8_t>(std::min(255, (c * 255 + alpha / 2) / alpha));
    return table;
}();

// Where one colour glyph lands in the layout, whose origin is the left end of the
// ascender line.
struct GlyphPlacement {
    std::uint32_t id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int rows = 0;
};

// A decoded colour glyph: straight-alpha RGBA, rows × width.
struct ColourBitmap {
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> rgba;
};

// The placement of a glyph's embedded bitmap, read from its metrics without decoding it.
bool place_colour_glyph(FT_Face face, std::uint32_t glyph_id, GlyphPlacement& out) {
    if (FT_Load_Glyph(face, glyph_id, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    out.id = glyph_id;
    out.x = slot->bitmap_left;
    out.y = -slot->bitmap_top;
    out.width = static_cast<int>(slot->bitmap.width);
    out.rows = static_cast<int>(slot->bitmap.rows);
    return out.width > 0 && out.rows > 0;
}

// Decodes a glyph's embedded bitmap. FreeType hands colour bitmaps over as premultiplied
// BGRA; they are turned into straight RGBA here. A grey bitmap counts as black ink.
bool load_colour_glyph(FT_Face face, std::uint32_t glyph_id, ColourBitmap& out) {
    if (FT_Load_Glyph(face, glyph_id, FT_LOAD_COLOR) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.rows * 4);
    std::uint8_t* dst = out.rgba.data();
    for (int y = 0; y < out.rows; ++y) {
        const std::uint8_t* src = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < out.width; ++x, dst += 4) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                dst[0] = dst[1] = dst[2] = 0;
                dst[3] = src[x];
                continue;
            }
            const std::uint8_t* bgra = src + 4 * x;
            const std::uint8_t* straight = UNPREMULTIPLY[bgra[3]].data();
            dst[0] = straight[bgra[2]];
            dst[1] = straight[bgra[1]];
            dst[2] = straight[bgra[0]];
            dst[3] = bgra[3];
        }
    }
    return true;
}

// Refuses a cluster longer than any real emoji sequence before it is shaped: shaping time
// grows much faster than the length for runs of joiners or selectors.
void check_cluster_length(std::string_view cluster) {
    std::size_t code_points = 0;
    if (cluster.size() <= 4 * MAX_EMOJI_CLUSTER_CODE_POINTS) {
        for (std::size_t pos = 0; pos < cluster.size(); ++code_points) decode_utf8(cluster, pos);
    }
    if (cluster.size() > 4 * MAX_EMOJI_CLUSTER_CODE_POINTS || code_points > MAX_EMOJI_CLUSTER_CODE_POINTS) {
        std::size_t counted = 0;
        for (std::size_t pos = 0; pos < cluster.size(); ++counted) decode_utf8(cluster, pos);
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Emoji text of %1 characters is too long to render (at most %2)"),
            counted, MAX_EMOJI_CLUSTER_CODE_POINTS));
    }
}

// The cluster's glyphs shaped with the colour font as one run.
std::vector<ShapedGlyph> shape_colour(FontFace& font, std::string_view cluster) {
    check_cluster_length(cluster);
    std::vector<ShapedGlyph> shaped;
    font.shape(cluster, shaped);
    return shaped;
}

bool lacks_colour_glyph(const std::vector<ShapedGlyph>& shaped) {
    return std::any_of(shaped.begin(), shaped.end(), [](const ShapedGlyph& g) { return g.id == 0; });
}

// Where shaped colour glyphs land and the box that holds them all, measured from the glyph
// metrics without decoding anything, so that a tile too large is refused first.
struct ColourLayout {
    std::vector<GlyphPlacement> placements;
    std::int64_t left = 0, top = 0, right = 1, bottom = 1;
    bool blank() const noexcept { return placements.empty(); }
    std::int64_t width() const noexcept { return right - left; }
    std::int64_t height() const noexcept { return bottom - top; }
};

ColourLayout lay_out_colour(FontFace& font, const std::vector<ShapedGlyph>& shaped) {
    ColourLayout layout;
    std::int64_t pen = 0;
    for (const ShapedGlyph& s : shaped) {
        GlyphPlacement placement;
        if (place_colour_glyph(font.ft_face(), s.id, placement)) {
            placement.x += pen_pixels(pen + s.x_offset);
            placement.y += font.ascent() - pen_pixels(s.y_offset);
            layout.placements.push_back(placement);
        }
        pen += s.x_advance;
    }
    if (layout.blank()) return layout;
    layout.left = layout.top = INT_MAX;
    layout.right = layout.bottom = INT_MIN;
    for (const GlyphPlacement& g : layout.placements) {
        layout.left = std::min<std::int64_t>(layout.left, g.x);
        layout.top = std::min<std::int64_t>(layout.top, g.y);
        layout.right = std::max<std::int64_t>(layout.right, std::int64_t{g.x} + g.width);
        layout.bottom = std::max<std::int64_t>(layout.bottom, std::int64_t{g.y} + g.rows);
    }
    if (layout.width() * layout.height() > Image::max_pixels()) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Emoji of %1 glyphs is too large to render"),
                    layout.placements.size()));
    }
    return layout;
}

// Draws laid-out colour glyphs onto transparent white, cropped to their box.
Image draw_colour_tile(FontFace& font, const ColourLayout& layout) {
    if (layout.blank()) return Image(1, 1, Image::Format::RGBA, {255, 255, 255, 0});
    const std::int64_t left = layout.left, top = layout.top;
    Image tile(static_cast<int>(layout.width()), static_cast<int>(layout.height()), Image::Format::RGBA, {255, 255, 255, 0});

    // Each glyph pixel is pasted through its own alpha: colour and alpha both blend.
    ColourBitmap glyph;
    for (const GlyphPlacement& g : layout.placements) {
        if (!load_colour_glyph(font.ft_face(), g.id, glyph)) continue;
        const int columns = std::min(glyph.width, g.width);
        const int rows = std::min(glyph.rows, g.rows);
        for (int y = 0; y < rows; ++y) {
            const std::uint8_t* src = glyph.rgba.data() + static_cast<std::size_t>(y) * glyph.width * 4;
            std::uint8_t* dst = tile.row(static_cast<int>(g.y - top) + y) + static_cast<std::size_t>(g.x - left) * 4;
            for (int x = 0; x < columns; ++x, src += 4, dst += 4) {
                const int mask = src[3];
                if (mask == 0) continue;
                if (mask == 255) {
                    dst[0] = src[0], dst[1] = src[1], dst[2] = src[2], dst[3] = 255;
                    continue;
                }
                for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>(div255_round(dst[c] * (255 - mask) + src[c] * mask));
                dst[3] = static_cast<std::uint8_t>(div255_round(dst[3] * (255 - mask) + 255 * mask));
            }
        }
    }
    return tile;
}

std::string tile_description(std::int64_t width, int height) {
    return "Emoji of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// The width a tile of `width` × `tile_height` takes when scaled to `height` rows: at least
// 1, ties to even. Refuses widths that no image could hold.
int scaled_width(int width, int tile_height, int height) {
    const double scale = static_cast<double>(height) / tile_height;
    const double exact = std::nearbyint(width * scale);
    if (exact * height > static_cast<double>(Image::max_pixels())) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Emoji of %1 px is too large to render"), height));
    }
    return std::max(1, static_cast<int>(exact));
}

// The grey width of laid-out colour glyphs at `height` rows.
int colour_tile_width(const ColourLayout& layout, int height) {
    return layout.blank() ? 1 : scaled_width(static_cast<int>(layout.width()), static_cast<int>(layout.height()), height);
}

Image grey_tile_in_colour(FontFace& font, const std::vector<ShapedGlyph>& shaped, int height, RenderContext& context) {
    const ColourLayout layout = lay_out_colour(font, shaped);
    const int width = colour_tile_width(layout, height);
    context.charge_work(std::int64_t{width} * height, tile_description(width, height));
    if (layout.blank()) return Image::grey(1, height, 255);
    const Image rgba = draw_colour_tile(font, layout);
    return map_lut(to_grey(resize_lanczos(flatten_on_white(rgba), width, height)), EMOJI_DARKENING);
}

// A cluster the colour font cannot draw is drawn in black with the text font of the size
// whose emoji height is `height`: that font, the cluster shaped with it, and its width.
struct TextTileLayout {
    std::shared_ptr<FontFace> font;
    std::vector<ShapedGlyph> shaped;
    std::int64_t width = 1;
};

TextTileLayout lay_out_in_text(std::string_view cluster, int height, bool bold, RenderContext& context) {
    TextTileLayout layout;
    const int size = std::clamp(static_cast<int>(std::nearbyint(height / EMOJI_SCALE)), 1, MAX_TEXT_SIZE);
    layout.font = context.text_font(bold, size);
    layout.font->shape(cluster, layout.shaped);
    std::int64_t advance = 0;
    for (const ShapedGlyph& g : layout.shaped) advance += g.x_advance;
    layout.width = std::max<std::int64_t>(1, round_26_6_half_even(advance));
    if (layout.width > Image::max_pixels() / height) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Emoji of %1 px is too large to render"), height));
    }
    return layout;
}

// Drawn on the baseline that text of that size has in a line.
Image grey_tile_in_text(std::string_view cluster, int height, bool bold, RenderContext& context) {
    const TextTileLayout layout = lay_out_in_text(cluster, height, bold, context);
    const FontFace& font = *layout.font;
    context.charge_work(layout.width * height, tile_description(layout.width, height));
    const int line_height = std::max(font.ascent() + font.descent(), height);
    const int baseline = (line_height - font.ascent()) / 2 - (line_height - height) / 2 + font.ascent();
    Image tile = Image::grey(static_cast<int>(layout.width), height, 255);
    draw_glyphs(tile, *layout.font, layout.shaped, 0, baseline, context);
    return tile;
}

void check_emoji_height(int height) {
    if (height < 1 || height > MAX_EMOJI_HEIGHT) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Emoji height %1 px is out of range (1 to %2)"), height,
                    MAX_EMOJI_HEIGHT));
    }
}

// Premultiplies (forward) or un-premultiplies the colour of an RGBA image in place, so that
// resampling does not bleed the colour of transparent pixels into the edges.
void premultiply(Image& rgba, bool forward) {
    std::uint8_t* p = rgba.data();
    const std::size_t count = static_cast<std::size_t>(rgba.width()) * rgba.height();
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        const int alpha = p[3];
        if (alpha == 255) continue;
        if (forward) {
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(div255_round(p[c] * alpha));
        } else {
            for (int c = 0; c < 3; ++c) p[c] = UNPREMULTIPLY[alpha][p[c]];
        }
    }
}

// Averages factor × factor blocks of an RGBA image (partial blocks at the edges over what
// they hold).
Image box_reduce_rgba(const Image& src, int factor) {
    const int width = (src.width() + factor - 1) / factor;
    const int height = (src.height() + factor - 1) / factor;
    Image out(width, height, Image::Format::RGBA, 0);
    std::vector<int> sums(static_cast<std::size_t>(width) * 4);
    for (int oy = 0; oy < height; ++oy) {
        std::fill(sums.begin(), sums.end(), 0);
        const int y_end = std::min(src.height(), (oy + 1) * factor);
        for (int y = oy * factor; y < y_end; ++y) {
            const std::uint8_t* pixel = src.row(y);
            int* sum = sums.data();
            for (int x = 0, in_block = 0; x < src.width(); ++x, pixel += 4) {
                sum[0] += pixel[0], sum[1] += pixel[1], sum[2] += pixel[2], sum[3] += pixel[3];
                if (++in_block == factor) in_block = 0, sum += 4;
            }
        }
        const int rows = y_end - oy * factor;
        std::uint8_t* dst = out.row(oy);
        for (int ox = 0; ox < width; ++ox, dst += 4) {
            const int count = rows * (std::min(src.width(), (ox + 1) * factor) - ox * factor);
            const int* sum = sums.data() + static_cast<std::size_t>(ox) * 4;
            for (int c = 0; c < 4; ++c) dst[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return out;
}

// What a cached tile is counted as beyond its pixels: its key, the map and list nodes and
// the shared image.
std::size_t tile_bytes(const Image& tile, std::string_view cluster) {
    return static_cast<std::size_t>(tile.width()) * tile.height() + cluster.size() + 200;
}

}  // namespace

Image _emoji_rgba(std::string_view cluster, RenderContext& context) {
    FontFace& font = context.emoji_font();
    return draw_colour_tile(font, lay_out_colour(font, shape_colour(font, cluster)));
}

std::shared_ptr<const Image> render_emoji(std::string_view cluster, int height, bool fallback_bold,
                                          RenderContext& context) {
    const RenderContext::WorkScope scope(context);
    auto& cache = context.emoji_tiles;
    if (const CachedEmojiTile* found = cache.find(EmojiTileKeyView{cluster, height, fallback_bold})) {
        std::shared_ptr<const Image> tile = found->tile;
        context.charge_work(std::int64_t{tile->width()} * tile->height(), tile_description(tile->width(), height));
        return tile;
    }
    check_emoji_height(height);
    // A colour tile does not depend on the fallback font: share it with the other weight.
    if (const CachedEmojiTile* other = cache.find(EmojiTileKeyView{cluster, height, !fallback_bold});
        other != nullptr && other->in_colour) {
        const CachedEmojiTile shared = *other;
        context.charge_work(std::int64_t{shared.tile->width()} * shared.tile->height(),
                            tile_description(shared.tile->width(), height));
        cache.insert(EmojiTileKey{std::string(cluster), height, fallback_bold}, shared, tile_bytes(*shared.tile, cluster));
        return shared.tile;
    }
    FontFace& font = context.emoji_font();
    const std::vector<ShapedGlyph> shaped = shape_colour(font, cluster);
    CachedEmojiTile entry;
    entry.in_colour = !lacks_colour_glyph(shaped);
    entry.tile = std::make_shared<const Image>(entry.in_colour ? grey_tile_in_colour(font, shaped, height, context)
                                                                : grey_tile_in_text(cluster, height, fallback_bold, context));
    std::shared_ptr<const Image> tile = entry.tile;
    const std::size_t bytes = tile_bytes(*tile, cluster);
    cache.insert(EmojiTileKey{std::string(cluster), height, fallback_bold}, std::move(entry), bytes);
    return tile;
}

std::shared_ptr<const Image> cached_emoji(std::string_view cluster, int height, bool fallback_bold, RenderContext& context) {
    auto& cache = context.emoji_tiles;
    if (const CachedEmojiTile* found = cache.find(EmojiTileKeyView{cluster, height, fallback_bold})) return found->tile;
    if (const CachedEmojiTile* other = cache.find(EmojiTileKeyView{cluster, height, !fallback_bold});
        other != nullptr && other->in_colour) {
        return other->tile;
    }
    return nullptr;
}

int emoji_tile_width(std::string_view cluster, int height, bool fallback_bold, RenderContext& context) {
    if (const auto tile = cached_emoji(cluster, height, fallback_bold, context)) return tile->width();
    check_emoji_height(height);
    FontFace& font = context.emoji_font();
    const std::vector<ShapedGlyph> shaped = shape_colour(font, cluster);
    if (!lacks_colour_glyph(shaped)) return colour_tile_width(lay_out_colour(font, shaped), height);
    return static_cast<int>(lay_out_in_text(cluster, height, fallback_bold, context).width);
}

Image emoji_thumbnail(std::string_view cluster, int px, RenderContext& context) {
    if (px < 1)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Thumbnail size %1 px is out of range"), px));

    Image tile = _emoji_rgba(cluster, context);
    const int width = tile.width();
    const int height = tile.height();
    if (width <= px && height <= px) return tile;

    const auto proportional = [px](int side, int longest) {
        return std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(side) * px / longest)));
    };
    const int target_width = width >= height ? px : proportional(width, height);
    const int target_height = width >= height ? proportional(height, width) : px;

    premultiply(tile, true);
    // A plain box average first does most of the shrinking cheaply; the Lanczos pass that
    // follows still sees at least twice the target size.
    const int factor = std::min(width / (2 * target_width), height / (2 * target_height));
    if (factor >= 2) tile = box_reduce_rgba(tile, factor);
    Image thumbnail = resize_lanczos(tile, target_width, target_height);
    premultiply(thumbnail, false);
    return thumbnail;
}

}  // namespace tagforge
