#pragma once
// One opened font: a FreeType face at one size with its HarfBuzz font, so that a run is
// shaped, measured and drawn from the same layout. A face is used by one thread at a time
// (the render context that opened it); the glyph coverage it rasterises is cached there.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
    // Byte offset in the shaped text of the character the glyph starts from.
    std::uint32_t cluster = 0;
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
    // Face `index` of a scalable font file set to `pixel_size` pixels per em; `oblique`
    // slants its glyphs as FreeType's synthetic italic does. Throws IOError when the file
    // cannot be opened or sized.
    static std::unique_ptr<FontFace> open_scalable(const std::string& path, int pixel_size, int index = 0,
                                                   bool oblique = false);
    // A bitmap-strike font with the strike of `ppem` pixels selected (never scaled).
    // Throws IOError when the file cannot be opened or holds no such strike.
    static std::unique_ptr<FontFace> open_strike(const std::string& path, int ppem);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Whole pixels above and below the baseline, both positive.
    int ascent() const noexcept { return ascent_; }
    int descent() const noexcept { return descent_; }
    // Where an underline lies: its top edge in whole pixels below the baseline, and its
    // thickness (at least 1).
    int underline_offset() const noexcept { return underline_offset_; }
    int underline_thickness() const noexcept { return underline_thickness_; }

    // Shapes `utf8` as one run (invalid bytes count as U+FFFD) and appends its glyphs, in
    // visual order, to `out`.
    void shape(std::string_view utf8, std::vector<ShapedGlyph>& out) const;

    // The hinted anti-aliased coverage of a glyph, rasterised anew. A glyph that cannot be
    // drawn gives an empty coverage: it advances the pen and shows nothing.
    GlyphCoverage rasterise(std::uint32_t glyph_id) const;

    FT_Face ft_face() const noexcept { return face_; }
    // Different for every face opened in this process: identifies its glyphs in a cache.
    std::uint64_t serial() const noexcept { return serial_; }

private:
    FontFace(FT_Face face, hb_font_t* font);

    FT_Face face_;
    hb_font_t* font_;
    int ascent_ = 0;
    int descent_ = 0;
    int underline_offset_ = 1;
    int underline_thickness_ = 1;
    bool oblique_ = false;
    std::uint64_t serial_ = 0;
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
