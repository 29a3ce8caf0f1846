#pragma once
// One opened font: a FreeType face at one size with its HarfBuzz font, so that a run is
// shaped, measured and drawn from the same layout. Text faces also keep the anti-aliased
// coverage of every glyph they have drawn, because labels are re-rendered on every edit.
// Faces are used on the UI thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using FT_Face = struct FT_FaceRec_*;
using hb_font_t = struct hb_font_t;

namespace tagforge {

// One glyph of a shaped run; distances in 26.6 fixed-point pixels.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::int32_t x_advance = 0;
    std::int32_t x_offset = 0;
    std::int32_t y_offset = 0;
};

// A glyph's anti-aliased coverage (0 none, 255 full), placed relative to the pen on the
// baseline: its top-left pixel is `left` columns right of the pen and `top` rows above it.
struct GlyphCoverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> pixels;  // rows × width, packed
};

class FontFace {
public:
    // A scalable font set to `pixel_size` pixels per em. Throws IOError when the file cannot
    // be opened or sized.
    static std::unique_ptr<FontFace> open_scalable(const std::string& path, int pixel_size);
    // A bitmap-strike font with the strike of `ppem` pixels selected (never scaled).
    // Throws IOError when the file cannot be opened or holds no such strike.
    static std::unique_ptr<FontFace> open_strike(const std::string& path, int ppem);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Whole pixels above and below the baseline, both positive.
    int ascent() const noexcept { return ascent_; }
    int descent() const noexcept { return descent_; }

    // Shapes `utf8` as one run (invalid bytes count as U+FFFD) and appends its glyphs, in
    // visual order, to `out`.
    void shape(std::string_view utf8, std::vector<ShapedGlyph>& out) const;

    // The hinted anti-aliased coverage of a glyph, rasterised once and then kept.
    const GlyphCoverage& coverage(std::uint32_t glyph_id);

    FT_Face ft_face() const noexcept { return face_; }

private:
    FontFace(FT_Face face, hb_font_t* font);

    FT_Face face_;
    hb_font_t* font_;
    int ascent_ = 0;
    int descent_ = 0;
    std::unordered_map<std::uint32_t, GlyphCoverage> coverage_;
};

// Pen position of a run, in whole pixels, from a 26.6 distance: the nearest pixel.
constexpr int pen_pixels(std::int64_t fixed_26_6) noexcept {
    return static_cast<int>((fixed_26_6 + 32) >> 6);
}

// A 26.6 length rounded to whole pixels, ties to even.
constexpr std::int64_t round_26_6_half_even(std::int64_t fixed_26_6) noexcept {
    const std::int64_t whole = fixed_26_6 >> 6;  // floor
    const std::int64_t frac = fixed_26_6 & 63;
    if (frac > 32 || (frac == 32 && (whole & 1) != 0)) return whole + 1;
    return whole;
}

}  // namespace tagforge
