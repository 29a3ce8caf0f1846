/*
 * Opens a font at one size, shapes UTF-8 text into positioned glyphs with HarfBuzz and turns
 * single glyphs into coverage bitmaps with FreeType. The two open functions size a face, then wrap
 * it with a HarfBuzz font in one object that releases both; the glyph ids shape() appends are what
 * rasterise() takes. The face must be sized before the HarfBuzz font is made and the constructor
 * reads its metrics. The FreeType library and the lock around opening and closing faces are shared
 * by the process, the shaping buffer by the calls of one thread.
 */
#include "font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "errors.h"

namespace tagforge {
namespace {

// The FreeType library lives for the whole process, shared by the render contexts of all
// threads. FreeType allows that when faces are created and destroyed under one lock; each
// face is then used by one thread only.
// Never destroyed: a worker thread may still close faces while the process exits.
std::mutex& face_lifecycle_lock() {
    static auto* lock = new std::mutex();
    return *lock;
}

FT_Library freetype() {
    // A throw leaves the static unset, so the next call tries to initialise again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot initialise the FreeType library")));
        return lib;
    }();
    return library;
}

std::string ft_reason(FT_Error error) {
    // FreeType gives no text when it was built without error strings; the bare number then stands
    // in.
    const char* text = FT_Error_String(error);
    return text != nullptr ? text : "FreeType error " + std::to_string(error);
}

FT_Face open_face(const std::string& path, int index = 0) {
    FT_Face face = nullptr;
    const std::lock_guard lock(face_lifecycle_lock());
    const FT_Error error = FT_New_Face(freetype(), path.c_str(), index, &face);
    if (error != 0)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot open font %1: %2"), path, ft_reason(error)));
    return face;
}

void close_face(FT_Face face) {
    const std::lock_guard lock(face_lifecycle_lock());
    FT_Done_Face(face);
}

// One buffer per thread, reused by every shaping call on it.
hb_buffer_t* shaping_buffer() {
    struct Buffer {
        hb_buffer_t* buffer = hb_buffer_create();
        ~Buffer() { hb_buffer_destroy(buffer); }
    };
    thread_local Buffer buffer;
    return buffer.buffer;
}

// Starts at 1, so the field's default of 0 is not handed to the first face. Atomic because the
// constructor runs outside the lifecycle lock.
std::atomic<std::uint64_t> next_serial{1};

}  // namespace

FontFace::FontFace(FT_Face face, hb_font_t* font) : face_(face), font_(font), serial_(next_serial++) {
    // Both metrics are rounded up so that no part of the line is cut off: an ascender of 1000
    // gives 1063 >> 6 = 16 pixels. The descender is negative in FreeType, hence the sign change.
    ascent_ = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    descent_ = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    // A bitmap strike skips this and keeps the default underline, offset 1 and thickness 1.
    if (FT_IS_SCALABLE(face)) {
        // Font units scaled to 26.6 pixels; the position is that of the line's centre,
        // negative below the baseline.
        const FT_Fixed scale = face->size->metrics.y_scale;
        const FT_Pos thickness = FT_MulFix(face->underline_thickness, scale);
        const FT_Pos centre = -FT_MulFix(face->underline_position, scale);
        underline_thickness_ = std::max(1, static_cast<int>((thickness + 32) >> 6));
        // Half the thickness turns the centre into the top edge: a centre 5 pixels down and a
        // thickness of 3 give 5 - 1 = 4. The minimum of 1 keeps the line off the baseline.
        underline_offset_ = std::max(1, static_cast<int>((centre + 32) >> 6) - underline_thickness_ / 2);
    }
}

FontFace::~FontFace() {
    // Destroying the HarfBuzz font releases its own reference to the face: also under the lock.
    const std::lock_guard lock(face_lifecycle_lock());
    hb_font_destroy(font_);
    FT_Done_Face(face_);
}

std::unique_ptr<FontFace> FontFace::open_scalable(const std::string& path, int pixel_size, int index, bool oblique) {
    FT_Face face = open_face(path, index);
    const FT_Error error = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size));
    if (error != 0) {
        // No FontFace owns the face yet, so it has to be closed by hand before the throw.
        close_face(face);
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot size font %1 at %2 px: %3"), path,
                              pixel_size, ft_reason(error)));
    }
    // HarfBuzz reads the size set above; it takes its own reference to the face.
    hb_font_t* font = hb_ft_font_create_referenced(face);
    std::unique_ptr<FontFace> opened(new FontFace(face, font));
    opened->oblique_ = oblique;
    return opened;
}

std::unique_ptr<FontFace> FontFace::open_strike(const std::string& path, int ppem) {
    FT_Face face = open_face(path);
    int strike = -1;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        // Strike sizes are 26.6 values: 6976 gives (6976 + 32) >> 6 = 109. If several strikes
        // round to the same size, the last one is taken.
        if ((face->available_sizes[i].y_ppem + 32) >> 6 == ppem) strike = i;
    }
    // A missing strike becomes a FreeType error, so both failures share the clean-up and message
    // below.
    const FT_Error error = strike < 0 ? FT_Err_Invalid_Pixel_Size : FT_Select_Size(face, strike);
    if (error != 0) {
        close_face(face);
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot open font %1 at %2 px: %3"), path, ppem,
                              ft_reason(error)));
    }
    hb_font_t* font = hb_ft_font_create_referenced(face);
    return std::unique_ptr<FontFace>(new FontFace(face, font));
}

void FontFace::shape(std::string_view utf8, std::vector<ShapedGlyph>& out) const {
    hb_buffer_t* buffer = shaping_buffer();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
    // Fills in direction, script and language from the text; clearing the buffer has unset what
    // the previous run left there.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font_, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    out.reserve(out.size() + count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, HarfBuzz's codepoint field holds the glyph's index in the font, no longer
        // a character.
        out.push_back({infos[i].codepoint, positions[i].x_advance, positions[i].x_offset, positions[i].y_offset,
                       infos[i].cluster});
    }
}

GlyphCoverage FontFace::rasterise(std::uint32_t glyph_id) const {
    GlyphCoverage glyph;
    const bool loaded = FT_Load_Glyph(face_, glyph_id, FT_LOAD_DEFAULT) == 0;
    // The slant changes the outline, so it must come after loading and before rendering.
    if (loaded && oblique_) FT_GlyphSlot_Oblique(face_->glyph);
    if (loaded && FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0 &&
        face_->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& bitmap = face_->glyph->bitmap;
        glyph.left = face_->glyph->bitmap_left;
        glyph.top = face_->glyph->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.pixels.resize(static_cast<std::size_t>(glyph.width) * glyph.rows);
        for (int y = 0; y < glyph.rows; ++y) {
            // Rows are copied one by one because the pitch may be wider than the row. The copy is
            // needed as the face has a single glyph slot, which the next load overwrites.
            std::memcpy(glyph.pixels.data() + static_cast<std::size_t>(y) * glyph.width,
                        bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, glyph.width);
        }
    }
    return glyph;
}

}  // namespace tagforge
