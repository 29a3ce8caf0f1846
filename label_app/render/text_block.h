#pragma once
// Text blocks: multi-line text in the bold or regular text font with emoji anywhere in it,
// cut into text runs and emoji clusters and laid out into one tight grey block whose lines
// are aligned left, right or centred. Fonts, glyphs and emoji tiles come from a render
// context, by default the calling thread's.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "font_face.h"
#include "font_families.h"
#include "image.h"
#include "render_context.h"

namespace tagforge {

// Text sizes beyond this are refused: a guard against values typed by hand or read from a
// hand-edited design file.
inline constexpr int MAX_TEXT_SIZE = 2000;

// Texts longer than this many bytes are refused before anything is shaped. A label holds a
// few hundred characters at most; this leaves ample room and keeps shaping to milliseconds.
inline constexpr std::size_t MAX_TEXT_BLOCK_BYTES = 64u << 10;

// The bold or regular text font at `size` pixels per em from the context's font cache,
// opened on first use. The reference stays valid while the cache keeps the font (until the
// context opens many other sizes); RenderContext::text_font gives a pointer that keeps it.
// Throws IOError when the font file cannot be opened (nothing is kept, so the next call
// tries again) and InvalidValueError for a size outside 1..MAX_TEXT_SIZE.
FontFace& text_font(bool bold, int size, RenderContext& context = RenderContext::for_this_thread());

// Height of the emoji tiles in a block of text size `size`: size × 1.15, ties to even.
int emoji_height_for(int size);

// Byte range [begin, end) of one emoji cluster inside a line.
struct ClusterMatch {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const ClusterMatch&) const = default;
};

// The emoji-cluster grammar over code points: a Base, an optional Selector, an optional
// Skin tone, then any number of (Joiner, Base, optional Selector). Matches are leftmost and
// longest and never overlap.
class EmojiClusterPattern {
public:
    static constexpr bool is_base(char32_t cp) noexcept {
        return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) ||
               (cp >= 0x2B00 && cp <= 0x2BFF) || (cp >= 0x2300 && cp <= 0x23FF) ||
               (cp >= 0x2190 && cp <= 0x21FF) || (cp >= 0x25A0 && cp <= 0x25FF) ||
               (cp >= 0x2900 && cp <= 0x297F) || cp == 0x3030 || cp == 0x303D || cp == 0x3297 ||
               cp == 0x3299 || cp == 0x00A9 || cp == 0x00AE || cp == 0x2122;
    }
    static constexpr bool is_selector(char32_t cp) noexcept { return cp == 0xFE0F || cp == 0xFE0E; }
    static constexpr bool is_skin_tone(char32_t cp) noexcept { return cp >= 0x1F3FB && cp <= 0x1F3FF; }
    static constexpr bool is_joiner(char32_t cp) noexcept { return cp == 0x200D; }

    // The end of the longest cluster starting exactly at byte `at`, or `at` when none does.
    std::size_t match_end(std::string_view line, std::size_t at) const noexcept;
    // The leftmost cluster starting at or after byte `from`.
    std::optional<ClusterMatch> search(std::string_view line, std::size_t from = 0) const noexcept;
};
inline constexpr EmojiClusterPattern EMOJI_RE{};

enum class TokenKind { Text, Emoji };

struct Token {
    TokenKind kind;
    std::string text;
    bool operator==(const Token&) const = default;
};

// The runs of one line in order: text between clusters, and each cluster. An empty line
// gives none.
std::vector<Token> _tokenize(std::string_view line);

// The lines of a text, split at every Unicode line boundary (LF, VT, FF, CR, CR LF, FS, GS,
// RS, NEL, LS, PS). A break at the very end adds no empty line; an empty text gives one
// empty line.
std::vector<std::string_view> _split_lines(std::string_view text);

// The text as a grey block (255 white): lines of runs, text in black with the text font,
// emoji as grey tiles size × 1.15 tall, lines aligned by `align` ("left", "right", anything
// else centred). Throws InvalidValueError for a size outside 1..MAX_TEXT_SIZE, a text
// beyond MAX_TEXT_BLOCK_BYTES, a block beyond Image::max_pixels() or the render's work
// budget (all before drawing), IOError when a font cannot be read.
Image render_text_block(std::string_view text, int size, bool bold, std::string_view align,
                        RenderContext& context = RenderContext::for_this_thread());

// How a text block is set beyond its size; the defaults set it as render_text_block does.
struct TextStyle {
    std::string font = std::string(DEFAULT_FONT_FAMILY);  // a family name; missing ones fall back
    bool bold = true;
    bool italic = false;     // the family's italic face, or its upright one slanted
    bool underline = false;  // a line under the text of every line
    std::string align = "center";
    // The box, in pixels; 0 for none. With a width, lines wrap at spaces to fit it (a word
    // wider than the box is broken inside) and align within it; with a height, the lines are
    // centred in it and what does not fit is cut off at the bottom.
    int box_w = 0;
    int box_h = 0;
    // Shrink to fit: the largest whole size from the given one down to `min_size` at which
    // the text fits its box (no line taller than the box height allows, no word broken).
    bool fit = false;
    int min_size = 6;
    double line_spacing = 1.0;  // the distance of lines as a factor of the line height
    bool invert = false;        // white on a black box, padded by invert_padding(size)
};

// How far an inverted block's black box reaches beyond its text, at size `size`.
int invert_padding(int size);

// A text block set in a style, and what setting it found.
struct SetTextBlock {
    Image image;
    int size = 0;              // the size drawn: the one given, or the one shrink to fit chose
    bool overflows = false;    // the text does not fit its box (at the least size, when fitted)
    bool font_missing = false; // the family is not installed; drawn in DEFAULT_FONT_FAMILY
    int lines = 0;             // after wrapping
    // The box, or the text's own extent where it has none, before padding and turning.
    int box_width = 0;
    int box_height = 0;
};

// The text set in `style` at `size` (or below, when fitted). Throws as render_text_block.
SetTextBlock set_text_block(std::string_view text, int size, const TextStyle& style,
                            RenderContext& context = RenderContext::for_this_thread());

// Draws shaped glyphs in black onto a grey image, the pen starting at (x, baseline): each
// pixel darkens by the glyph's coverage c to round(old × (255 − c) / 255). Clipped. The
// glyphs' coverage comes from the context's glyph cache.
void draw_glyphs(Image& grey, FontFace& font, std::span<const ShapedGlyph> glyphs, int x, int baseline,
                 RenderContext& context = RenderContext::for_this_thread());

}  // namespace tagforge
