#pragma once
// Emoji drawn by the colour emoji font at its one bitmap strike and brought to the wanted
// size by resampling: grey tiles for labels (cached in the render context) and colour
// thumbnails for the emoji picker. Each call uses the font of the context it is given,
// by default the calling thread's.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "image.h"
#include "render_context.h"

namespace tagforge {

// The pixel size of the colour font's bitmap strike; every other size is resampled.
inline constexpr int EMOJI_FONT_SIZE = 109;
// Exponent of the darkening curve applied to grey tiles.
inline constexpr double EMOJI_GAMMA = 3.0;
// Default edge of a picker thumbnail.
inline constexpr int PICKER_PX = 26;

// v → 255 × (v / 255)³, rounded to the nearest whole number: darkens the mid-tones of
// colour emoji so that they survive the 1-bit conversion.
inline constexpr std::array<std::uint8_t, 256> EMOJI_DARKENING = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::int64_t v = 0; v < 256; ++v) {
        table[v] = static_cast<std::uint8_t>((2 * v * v * v + 255 * 255) / (2 * 255 * 255));
    }
    return table;
}();

// The cluster drawn in full colour at EMOJI_FONT_SIZE, cropped to its bounding box: RGBA
// with straight alpha, transparent white where nothing is drawn. A cluster the font draws
// nothing for gives a 1 × 1 transparent tile. Throws IOError when the font cannot be read,
// InvalidValueError for a cluster beyond MAX_EMOJI_CLUSTER_CODE_POINTS.
Image _emoji_rgba(std::string_view cluster, RenderContext& context = RenderContext::for_this_thread());

// The cluster as a grey tile exactly `height` rows tall (white background, darkened), from
// the context's tile cache: the same object for every request of the same cluster and
// height while it stays cached. The tile's pixels count against the render's work budget.
// Where the colour font has no glyph for part of the cluster, the cluster is drawn in black
// with the text font instead (bold or regular by `fallback_bold`), sized and placed on the
// baseline as text of the same size would be. Throws InvalidValueError for a height below 1
// or beyond MAX_EMOJI_HEIGHT, for a cluster beyond MAX_EMOJI_CLUSTER_CODE_POINTS and when
// the render's work budget is spent; IOError when a font cannot be read.
std::shared_ptr<const Image> render_emoji(std::string_view cluster, int height, bool fallback_bold = true,
                                          RenderContext& context = RenderContext::for_this_thread());

// The tile render_emoji would give, if the context has it cached; nullptr otherwise.
// Counts no work and draws nothing.
std::shared_ptr<const Image> cached_emoji(std::string_view cluster, int height, bool fallback_bold,
                                          RenderContext& context = RenderContext::for_this_thread());
// The width of the tile render_emoji would give, measured without drawing it: lets a text
// block refuse a line of many large emoji before any of them is drawn. Throws as
// render_emoji does, except for the work budget.
int emoji_tile_width(std::string_view cluster, int height, bool fallback_bold,
                     RenderContext& context = RenderContext::for_this_thread());

// The colour tile shrunk (never enlarged) to fit a px × px square, aspect ratio kept; RGBA
// with its transparency. Not cached.
Image emoji_thumbnail(std::string_view cluster, int px = PICKER_PX,
                      RenderContext& context = RenderContext::for_this_thread());

// Grey tiles taller than this are refused: a guard against sizes typed by hand or read from
// a hand-edited design file.
inline constexpr int MAX_EMOJI_HEIGHT = 2300;

// Clusters longer than this many code points are refused. The longest real emoji sequences
// (families with skin tones, subdivision flags) have about a dozen.
inline constexpr std::size_t MAX_EMOJI_CLUSTER_CODE_POINTS = 64;

}  // namespace tagforge
