/*
 * Sets text with emoji into a greyscale image, black on white or inverted, wrapped and shrunk to a
 * box when the style asks for it. set_text_block splits the text into lines, measures them with
 * lay_out at one size after another until they fit, and only then allocates the image and draws.
 * Each line is cut into text runs, shaped by the font, and emoji clusters, drawn as tiles;
 * LineFiller spreads these runs over lines when there is a box width. Measuring and drawing use
 * the same shaped glyphs, so the widths agree. Size and work limits are checked before the costly
 * steps.
 */
#include "text_block.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "emoji.h"
#include "errors.h"
#include "pixel_math.h"
#include "model.h"
#include "utf8.h"
#include "fonts.h"

namespace tagforge {
namespace {

void check_text_size(int size) {
    if (size < 1 || size > MAX_TEXT_SIZE) {
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Text size %1 px is out of range (1 to %2)"), size, MAX_TEXT_SIZE));
    }
}

// One measured run of a line: a shaped text run (its glyphs in `glyphs`) or an emoji tile.
struct LaidRun {
    // An index into Layout::glyphs and not a pointer, because that vector grows while later runs
    // are shaped.
    std::size_t first_glyph = 0;
    std::size_t glyph_count = 0;
    std::shared_ptr<const Image> tile;  // for emoji runs: the tile, once drawn
    std::string_view cluster;           // for emoji runs
    // In whole pixels, unlike the glyph advances, which are in 26.6 units.
    std::int64_t width = 0;
    // Wrapped text only: the width without the spaces that end the run, where its glyphs of
    // those spaces begin (a byte offset as the glyphs' clusters count), and whether a line
    // may break after it.
    std::int64_t ink_width = 0;
    std::uint32_t trail_at = 0;
    bool breaks_after = false;
};

// The runs of a line lie next to each other in Layout::runs. The width leaves out the spaces that
// end a wrapped line but includes them in text that is not wrapped.
struct LaidLine {
    std::size_t first_run = 0;
    std::size_t run_count = 0;
    std::int64_t width = 0;
};

// The lines of a text measured at one size, with everything they need to be drawn.
struct Layout {
    std::vector<ShapedGlyph> glyphs;
    std::vector<LaidRun> runs;
    std::vector<LaidLine> lines;
    // Starts at 1 so that empty text still gives an image one pixel wide.
    std::int64_t widest = 1;
    // The area of the emoji tiles, cached or not, counted before any is drawn so that the work can
    // be checked first.
    std::int64_t tile_pixels = 0;
    // A word had to be broken inside, or an emoji is wider than the box.
    bool word_broken = false;
};

// Calls on_text(text) and on_emoji(cluster) for the runs of one line, in order.
template <class OnText, class OnEmoji>
void for_each_run(std::string_view line, OnText&& on_text, OnEmoji&& on_emoji) {
    // Text between two matches goes to on_text and is never empty. The loop ends because a match
    // holds at least its base, so `done` moves on each time. The views passed on point into
    // `line`.
    std::size_t done = 0;
    while (const auto match = EMOJI_RE.search(line, done)) {
        if (match->begin > done) on_text(line.substr(done, match->begin - done));
        on_emoji(line.substr(match->begin, match->end - match->begin));
        done = match->end;
    }
    if (done < line.size()) on_text(line.substr(done));
}

}  // namespace

FontFace& text_font(bool bold, int size, RenderContext& context) {
    // The size is checked before the context is asked for a font.
    check_text_size(size);
    return *context.text_font(bold, size);
}

int emoji_height_for(int size) {
    return static_cast<int>(std::nearbyint(static_cast<double>(size) * EMOJI_SCALE));
}

// Returns the end of the cluster that starts at `at`, or `at` itself when none does. A cluster is
// a base, an optional selector, an optional skin tone, then any number of joiners each followed by
// a base and an optional selector.
std::size_t EmojiClusterPattern::match_end(std::string_view line, std::size_t at) const noexcept {
    if (at >= line.size()) return at;
    std::size_t pos = at;
    if (!is_base(decode_utf8(line, pos))) return at;
    std::size_t end = pos;
    // Peeks at the code point at `end` without consuming it; `after` receives its end.
    const auto peek = [&](std::size_t from, std::size_t& after) -> char32_t {
        if (from >= line.size()) {
            after = from;
            return 0;
        }
        after = from;
        return decode_utf8(line, after);
    };
    std::size_t after = 0;
    if (is_selector(peek(end, after))) end = after;
    if (is_skin_tone(peek(end, after))) end = after;
    while (is_joiner(peek(end, after))) {
        std::size_t after_base = 0;
        // A joiner without a base after it is left outside the cluster: `end` has not moved past
        // it, so it becomes part of the following text.
        if (!is_base(peek(after, after_base))) break;
        end = after_base;
        if (is_selector(peek(end, after))) end = after;
    }
    return end;
}

std::optional<ClusterMatch> EmojiClusterPattern::search(std::string_view line, std::size_t from) const noexcept {
    std::size_t pos = from;
    while (pos < line.size()) {
        const std::size_t start = pos;
        // Every cluster begins with a Base, and none begins with an ASCII byte.
        if (static_cast<unsigned char>(line[pos]) < 0x80) {
            ++pos;
            continue;
        }
        // decode_utf8 moves `pos` past the code point, so a code point that is not a base is
        // skipped whole and the search goes on behind it.
        if (is_base(decode_utf8(line, pos))) return ClusterMatch{start, match_end(line, start)};
    }
    return std::nullopt;
}

// The tokens hold copies and do not depend on `line` staying alive; an empty line gives no tokens.
std::vector<Token> _tokenize(std::string_view line) {
    std::vector<Token> tokens;
    for_each_run(
        line, [&](std::string_view text) { tokens.push_back({TokenKind::Text, std::string(text)}); },
        [&](std::string_view cluster) { tokens.push_back({TokenKind::Emoji, std::string(cluster)}); });
    return tokens;
}

// Cuts at line breaks in UTF-8 text and returns views into it, so the text must outlive them.
// "\r\n" counts as one break.
std::vector<std::string_view> _split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
    // char may be signed, and then a byte such as 0xC2 would compare as a negative number.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    while (pos < text.size()) {
        const unsigned char b = byte(pos);
        std::size_t break_length = 0;
        if (b == '\r') {
            break_length = pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
        } else if ((b >= 0x0A && b <= 0x0C) || (b >= 0x1C && b <= 0x1E)) {
            break_length = 1;
        } else if (b == 0xC2 && pos + 1 < text.size() && byte(pos + 1) == 0x85) {
            break_length = 2;  // U+0085
        } else if (b == 0xE2 && pos + 2 < text.size() && byte(pos + 1) == 0x80 &&
                   (byte(pos + 2) == 0xA8 || byte(pos + 2) == 0xA9)) {
            break_length = 3;  // U+2028, U+2029
        }
        if (break_length == 0) {
            ++pos;
            continue;
        }
        lines.push_back(text.substr(start, pos - start));
        pos += break_length;
        start = pos;
    }
    // A break at the very end starts no further line: "a\n" gives one line and "a\n\nb" three.
    // Empty text still gives one empty line, so there is always something to lay out.
    if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
    return lines;
}

void draw_glyphs(Image& grey, FontFace& font, std::span<const ShapedGlyph> glyphs, int x, int baseline,
                 RenderContext& context) {
    // The pen stays in 1/64 pixels and is turned into pixels anew for each glyph, so rounding does
    // not add up: five advances of 666 make 3330, about 52 pixels, where rounding each to 10 would
    // give 50.
    std::int64_t pen = 0;  // 26.6
    for (const ShapedGlyph& shaped : glyphs) {
        const std::shared_ptr<const GlyphCoverage> coverage = context.glyph(font, shaped.id);
        const GlyphCoverage& glyph = *coverage;
        const int gx = x + pen_pixels(pen + shaped.x_offset) + glyph.left;
        // Rows count downwards while the glyph's offset and top count upwards from the baseline,
        // hence the subtractions.
        const int gy = baseline - pen_pixels(shaped.y_offset) - glyph.top;
        pen += shaped.x_advance;
        // Clip the glyph rectangle to the image.
        const int x_begin = std::max(0, -gx);
        // With gx = -3 the first three columns are skipped. A glyph wholly outside the image gets
        // an end at or below its begin, and the loops do nothing.
        const int x_end = std::min(glyph.width, grey.width() - gx);
        const int y_begin = std::max(0, -gy);
        const int y_end = std::min(glyph.rows, grey.height() - gy);
        for (int row = y_begin; row < y_end; ++row) {
            const std::uint8_t* cover = glyph.pixels.data() + static_cast<std::size_t>(row) * glyph.width;
            std::uint8_t* out = grey.row(gy + row) + gx;
            for (int col = x_begin; col < x_end; ++col) {
                // Multiplies what is there by the uncovered share: on white, a cover of 255 gives
                // 0 and 128 gives 127. Overlapping glyphs can therefore only darken a pixel.
                if (cover[col] != 0) out[col] = static_cast<std::uint8_t>(div255_round(out[col] * (255 - cover[col])));
            }
        }
    }
}

// A sixth of the size but at least 2: size 40 gives 6, size 10 gives 2. As it is never 0, a
// positive padding also tells set_text_block that the block is inverted.
int invert_padding(int size) { return std::max(2, size / 6); }

namespace {

bool same_family(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, so each char is
               // made unsigned first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The file that sets the style's family. The default family upright is the located text
// font, so plain text is drawn exactly as before any family could be chosen.
FontFile text_font_file(const TextStyle& style, bool& missing) {
    // A family that cannot be found is reported through `missing` and the text is set in the
    // default family instead, so a missing font is not an error by itself.
    missing = false;
    if (!same_family(style.font, DEFAULT_FONT_FAMILY)) {
        if (auto file = find_font_file(style.font, style.bold, style.italic)) return *file;
        missing = true;
    }
    if (style.italic) {
        // An italic file marked oblique is passed over here; the located upright file is then
        // used, with the italic wish handed on in the last field of FontFile.
        if (auto file = find_font_file(DEFAULT_FONT_FAMILY, style.bold, true); file && !file->oblique) return *file;
    }
    const auto path = TEXT_FONTS.find(style.bold ? "bold" : "regular");
    // Both a missing entry and an empty path mean the font has not been located.
    if (path == TEXT_FONTS.end() || path->second.empty()) {
        throw IOError(
            style.bold ? Message(QT_TRANSLATE_NOOP("tagforge::Error", "The bold text font has not been located"))
                       : Message(QT_TRANSLATE_NOOP("tagforge::Error", "The regular text font has not been located")));
    }
    return FontFile{path->second, 0, style.italic};
}

// Sums the advances of glyphs whose cluster lies below the bound; the default bound takes in the
// whole run. The result is in 26.6 units.
std::int64_t advance_of(std::span<const ShapedGlyph> glyphs, std::uint32_t before_cluster = UINT32_MAX) {
    std::int64_t advance = 0;
    for (const ShapedGlyph& glyph : glyphs) {
        if (glyph.cluster < before_cluster) advance += glyph.x_advance;
    }
    return advance;
}

// Fills a text run's widths from its glyphs.
void measure_text_run(LaidRun& run, const std::vector<ShapedGlyph>& glyphs) {
    const auto own = std::span(glyphs).subspan(run.first_glyph, run.glyph_count);
    // The sum is rounded and not each glyph. It is called again for the pieces of a broken word;
    // `trail_at` stays right for them because the glyphs keep the cluster offsets they were shaped
    // with.
    run.width = round_26_6_half_even(advance_of(own));
    run.ink_width = round_26_6_half_even(advance_of(own, run.trail_at));
}

// Greedy line filling within `box_w`: lines break after spaces; a word wider than the box is
// broken between clusters of its glyphs.
class LineFiller {
public:
    LineFiller(Layout& layout, std::int64_t box_w) : layout_(layout), box_w_(box_w) {}

    // Lays out one source line from its atoms (words' pieces in order).
    void fill(std::vector<LaidRun> atoms) {
        // Atoms i to j form one word: they run up to the first atom that ends in spaces, so text
        // and emoji with no space between them stay together.
        std::size_t i = 0;
        while (i < atoms.size()) {
            std::size_t j = i;
            while (j + 1 < atoms.size() && !atoms[j].breaks_after) ++j;
            // The word is measured without the spaces after it, as these may hang over the edge.
            // In a box of 100 with 60 used, a word of 38 plus a space of 6 fits (98); the line is
            // then 104 wide and the next word with any width starts a new one.
            std::int64_t word_ink = atoms[j].ink_width;
            std::int64_t word_full = 0;
            for (std::size_t k = i; k <= j; ++k) {
                if (k < j) word_ink += atoms[k].width;
                word_full += atoms[k].width;
            }
            if (!line_.empty() && line_width_ + word_ink > box_w_) finish_line();
            if (word_ink <= box_w_) {
                for (std::size_t k = i; k <= j; ++k) line_.push_back(atoms[k]);
                line_ink_ = line_width_ + word_ink;
                line_width_ += word_full;
            } else {
                // A line in progress has already been ended above, so a word too wide for the box
                // starts on a fresh line. The flag makes a fitted text try a smaller size.
                layout_.word_broken = true;
                for (std::size_t k = i; k <= j; ++k) place_breaking(atoms[k], k == j);
            }
            i = j + 1;
        }
        // Runs even when there were no atoms, so a blank source line keeps its place as an empty
        // line.
        finish_line();
    }

private:
    void add(const LaidRun& run) {
        line_.push_back(run);
        line_ink_ = line_width_ + run.ink_width;
        line_width_ += run.width;
    }

    void place_breaking(LaidRun atom, bool last_of_word) {
        while (true) {
            const std::int64_t need = last_of_word ? atom.ink_width : atom.width;
            if (line_width_ + need <= box_w_) {
                add(atom);
                return;
            }
            // An emoji cannot be cut. Wider than the box, it is placed alone at the start of a
            // line and reaches over the edge.
            if (atom.tile || atom.cluster.size() > 0) {
                if (!line_.empty()) finish_line();
                add(atom);
                return;
            }
            // The longest run of whole clusters that still fits the room left.
            const std::int64_t room = box_w_ - line_width_;
            const auto glyphs = std::span(layout_.glyphs).subspan(atom.first_glyph, atom.glyph_count);
            std::size_t cut = 0;
            std::int64_t advance = 0;
            // Glyphs of one cluster are taken together, so a letter is not parted from its marks.
            // In a box of 50, five glyphs of 20 pixels are set as 2, 2 and 1: a third would need
            // 60.
            for (std::size_t g = 0; g < glyphs.size();) {
                std::size_t next = g + 1;
                std::int64_t cluster_advance = glyphs[g].x_advance;
                while (next < glyphs.size() && glyphs[next].cluster == glyphs[g].cluster)
                    cluster_advance += glyphs[next++].x_advance;
                if (round_26_6_half_even(advance + cluster_advance) > room) break;
                advance += cluster_advance;
                cut = next;
                g = next;
            }
            if (cut == 0) {
                if (!line_.empty()) {
                    // Nothing fits the room left, so the same atom is tried again with the full
                    // width. The line is then empty, so this cannot repeat without progress.
                    finish_line();
                    continue;
                }
                // Not even one cluster fits an empty line: it goes alone.
                cut = 1;
                while (cut < glyphs.size() && glyphs[cut].cluster == glyphs[0].cluster) ++cut;
            }
            if (cut >= glyphs.size()) {
                add(atom);
                return;
            }
            // The head ends this line and the rest goes round again. Both are measured anew from
            // the glyphs already shaped; nothing is shaped twice.
            LaidRun head = atom;
            head.glyph_count = cut;
            measure_text_run(head, layout_.glyphs);
            add(head);
            finish_line();
            atom.first_glyph += cut;
            atom.glyph_count -= cut;
            measure_text_run(atom, layout_.glyphs);
        }
    }

    void finish_line() {
        // The index of the first run is taken before the runs are appended. The line gets its
        // width without the closing spaces, which is what alignment and underline go by.
        LaidLine line{layout_.runs.size(), line_.size(), line_ink_};
        for (LaidRun& run : line_) layout_.runs.push_back(std::move(run));
        layout_.widest = std::max(layout_.widest, line.width);
        layout_.lines.push_back(line);
        line_.clear();
        line_width_ = 0;
        line_ink_ = 0;
    }

    Layout& layout_;
    std::int64_t box_w_;
    std::vector<LaidRun> line_;
    std::int64_t line_width_ = 0;  // spaces that end it included
    std::int64_t line_ink_ = 0;    // without them
};

// Measures every run of the lines with the layout that will draw it; wraps within `box_w`
// when it is positive. Emoji tiles not yet cached are only measured.
Layout lay_out(const std::vector<std::string_view>& text_lines, FontFace& font, int emoji_height, bool bold,
               int box_w, RenderContext& context) {
    Layout layout;
    const auto emoji_run = [&](std::string_view cluster) {
        LaidRun run;
        run.cluster = cluster;
        // A tile not in the cache stays null here and only its width is asked for, so sizes that
        // are tried and dropped draw no emoji.
        run.tile = cached_emoji(cluster, emoji_height, bold, context);
        const std::int64_t tile_width =
            run.tile ? run.tile->width() : emoji_tile_width(cluster, emoji_height, bold, context);
        layout.tile_pixels += tile_width * emoji_height;
        // One empty pixel on each side of the tile; set_text_block draws it at x + 1 to match.
        run.width = run.ink_width = tile_width + 2;
        return run;
    };
    const auto shaped_run = [&](std::string_view run_text, std::size_t trail_at) {
        LaidRun run;
        // shape appends to the shared glyph list, so the run's count is the growth of that list.
        run.first_glyph = layout.glyphs.size();
        font.shape(run_text, layout.glyphs);
        run.glyph_count = layout.glyphs.size() - run.first_glyph;
        run.trail_at = static_cast<std::uint32_t>(trail_at);
        run.breaks_after = trail_at < run_text.size();
        measure_text_run(run, layout.glyphs);
        return run;
    };

    if (box_w <= 0) {
        // Each text run measured and drawn by itself; lines as wide as all their runs.
        for (std::string_view line : text_lines) {
            // The run count is filled in once the line's runs have been appended.
            LaidLine laid{layout.runs.size(), 0, 0};
            for_each_run(
                line,
                [&](std::string_view run_text) {
                    LaidRun run = shaped_run(run_text, run_text.size());
                    laid.width += run.width;
                    layout.runs.push_back(std::move(run));
                },
                [&](std::string_view cluster) {
                    LaidRun run = emoji_run(cluster);
                    laid.width += run.width;
                    layout.runs.push_back(std::move(run));
                });
            laid.run_count = layout.runs.size() - laid.first_run;
            layout.widest = std::max(layout.widest, laid.width);
            layout.lines.push_back(laid);
        }
        return layout;
    }

    // Wrapped: text runs are cut into words, each with the spaces after it, shaped alone.
    LineFiller filler(layout, box_w);
    for (std::string_view line : text_lines) {
        std::vector<LaidRun> atoms;
        for_each_run(
            line,
            [&](std::string_view run_text) {
                std::size_t start = 0;
                while (start < run_text.size()) {
                    // "ab  cd" becomes "ab  ", with its spaces starting at byte 2, and "cd".
                    // Spaces that open a run form a piece of their own with no ink width.
                    std::size_t trail = run_text.find(' ', start);
                    if (trail == std::string_view::npos) trail = run_text.size();
                    std::size_t end = run_text.find_first_not_of(' ', trail);
                    if (end == std::string_view::npos) end = run_text.size();
                    atoms.push_back(shaped_run(run_text.substr(start, end - start), trail - start));
                    start = end;
                }
            },
            [&](std::string_view cluster) { atoms.push_back(emoji_run(cluster)); });
        filler.fill(std::move(atoms));
    }
    return layout;
}

// One try at one size: the font, the line metrics and the measured lines.
struct Attempt {
    // Kept with the layout because its glyphs and widths hold for this font at this size only.
    std::shared_ptr<FontFace> font;
    int size = 0;
    int ascent = 0;
    int line_height = 0;
    int pitch = 0;  // the distance of lines
    int emoji_height = 0;
    Layout layout;
    std::int64_t content_height = 0;
};

}  // namespace

Image render_text_block(std::string_view text, int size, bool bold, std::string_view align,
                        RenderContext& context) {
    // Every setting but weight and alignment keeps its TextStyle default. Only the image is
    // returned, so a missing font is not reported here.
    TextStyle style;
    style.bold = bold;
    style.align = std::string(align);
    return set_text_block(text, size, style, context).image;
}

SetTextBlock set_text_block(std::string_view text, int size, const TextStyle& style, RenderContext& context) {
    const RenderContext::WorkScope scope(context);
    // Must come before the fitting below, where std::clamp needs `size` to be at least 1.
    check_text_size(size);
    if (text.size() > MAX_TEXT_BLOCK_BYTES) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Text of %1 bytes is too long to render (at most %2)"),
                    text.size(), MAX_TEXT_BLOCK_BYTES));
    }
    SetTextBlock result;
    const FontFile file = text_font_file(style, result.font_missing);
    const std::vector<std::string_view> text_lines = _split_lines(text);
    // A negative box side counts as 0, which means no limit in that direction.
    const int box_w = std::max(0, style.box_w);
    const int box_h = std::max(0, style.box_h);
    const auto describe_block = [](std::int64_t width, std::int64_t height) {
        return "Text block of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    };

    const auto attempt_at = [&](int at_size) {
        Attempt attempt;
        attempt.size = at_size;
        attempt.font = context.text_font(file, at_size);
        attempt.ascent = attempt.font->ascent();
        attempt.emoji_height = emoji_height_for(at_size);
        // A line is high enough for the letters and for an emoji tile, so adding an emoji to a
        // line does not change the distance of the lines.
        attempt.line_height = std::max(attempt.ascent + attempt.font->descent(), attempt.emoji_height);
        attempt.pitch = style.line_spacing == 1.0
                            ? attempt.line_height
                            : std::max(1, static_cast<int>(std::nearbyint(attempt.line_height * style.line_spacing)));
        // The block's height is known before anything is shaped (a wrapped text has at
        // least as many lines): refuse a text of too many lines at once, with every line
        // counted at least one pixel wide.
        const std::int64_t least_height = static_cast<std::int64_t>(attempt.pitch) *
                                          static_cast<std::int64_t>(text_lines.size());
        if (least_height > Image::max_pixels())
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Text block of %1 x %2 pixels is too large to render"), 1,
                        least_height));
        context.require_work(least_height, describe_block(1, least_height));
        attempt.layout = lay_out(text_lines, *attempt.font, attempt.emoji_height, style.bold, box_w, context);
        attempt.content_height =
            static_cast<std::int64_t>(attempt.pitch) * static_cast<std::int64_t>(attempt.layout.lines.size());
        return attempt;
    };
    // A side without a limit always fits. Width fails only when a word had to be broken, since
    // wrapping takes care of other lines.
    const auto fits = [&](const Attempt& attempt) {
        return (box_h == 0 || attempt.content_height <= box_h) && (box_w == 0 || !attempt.layout.word_broken);
    };

    Attempt set = attempt_at(size);
    if (style.fit && (box_w > 0 || box_h > 0)) {
        // A smallest size above the wanted one is lowered to it, so the text never grows. The size
        // drops one pixel at a time with a full new layout, and the last try is kept even if it
        // does not fit.
        const int least = std::clamp(style.min_size, 1, size);
        while (!fits(set) && set.size > least) set = attempt_at(set.size - 1);
    }
    result.size = set.size;
    result.overflows = box_h > 0 && set.content_height > box_h;

    const bool italic_overhang = style.italic && box_w == 0;
    const std::int64_t text_width = box_w > 0 ? box_w : set.layout.widest;
    // Slanted letters lean past their advance, so text without a box gets a fifth of the ascent
    // more on the right, rounded up: an ascent of 37 adds 8.
    const std::int64_t block_width = text_width + (italic_overhang ? (set.ascent + 4) / 5 : 0);
    const std::int64_t block_height = box_h > 0 ? box_h : set.content_height;
    const int padding = style.invert ? invert_padding(set.size) : 0;
    const std::int64_t image_width = block_width + 2 * padding;
    const std::int64_t image_height = block_height + 2 * padding;
    // The width is tested by itself first, so the product is only formed with a bounded width.
    if (image_width > Image::max_pixels() || image_width * image_height > Image::max_pixels()) {
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Text block of %1 x %2 pixels is too large to render"),
                    image_width, image_height));
    }
    context.require_work(set.layout.tile_pixels + image_width * image_height,
                         describe_block(image_width, image_height) + (set.layout.tile_pixels > 0 ? " with its emoji" : ""));
    // Tiles missing from the cache are drawn now that the size is settled and the work has been
    // checked; cached ones are charged by their area.
    for (LaidRun& run : set.layout.runs) {
        if (run.cluster.empty()) continue;
        if (run.tile) {
            context.charge_work(std::int64_t{run.tile->width()} * run.tile->height(), "Emoji");
        } else {
            run.tile = render_emoji(run.cluster, set.emoji_height, style.bold, context);
        }
    }
    context.charge_work(image_width * image_height, describe_block(image_width, image_height));
    Image block = Image::grey(static_cast<int>(image_width), static_cast<int>(image_height), 255);

    FontFace& font = *set.font;
    const int line_height = set.line_height;
    const int text_offset = (line_height - set.ascent) / 2;
    // Lines that fit a box's height stand in its middle; lines that do not start at its top.
    const std::int64_t top = padding + (set.content_height < block_height ? (block_height - set.content_height) / 2 : 0);
    // Half of the extra distance goes above each line. With a spacing below 1 this is negative and
    // the lines overlap.
    const int band_offset = (set.pitch - line_height) / 2;
    for (std::size_t i = 0; i < set.layout.lines.size(); ++i) {
        const LaidLine& line = set.layout.lines[i];
        const std::int64_t band_top64 = top + static_cast<std::int64_t>(i) * set.pitch + band_offset;
        // Lines lie in order from top to bottom, so the rest would be below the image too. The
        // test also bounds the value before it is cut down to int.
        if (band_top64 >= image_height) break;
        const int band_top = static_cast<int>(band_top64);
        // With 100 pixels for a line of 61 there are 39 to spare: 0, 19 or 39 go to the left. Any
        // alignment other than "left" and "right" is centred. A cluster wider than the box makes
        // this negative.
        const int spare = static_cast<int>(text_width - line.width);
        const int line_x = padding + (style.align == "left" ? 0 : style.align == "right" ? spare : spare / 2);
        int x = line_x;
        for (std::size_t r = line.first_run; r < line.first_run + line.run_count; ++r) {
            const LaidRun& run = set.layout.runs[r];
            if (run.tile) {
                copy_into(block, *run.tile, x + 1, band_top + (line_height - run.tile->height()) / 2);
            } else {
                draw_glyphs(block, font, std::span(set.layout.glyphs).subspan(run.first_glyph, run.glyph_count), x,
                            band_top + text_offset + set.ascent, context);
            }
            // Moves by the rounded width used in measuring, so the runs end where the line's width
            // says.
            x += static_cast<int>(run.width);
        }
        if (style.underline && line.width > 0) {
            const int rule_top = band_top + text_offset + set.ascent + font.underline_offset();
            for (int y = std::max(rule_top, 0); y < std::min<std::int64_t>(rule_top + font.underline_thickness(), image_height);
                 ++y) {
                std::uint8_t* row = block.row(y);
                const int from = std::max(line_x, 0);
                // The rule is as long as the line's measured width, cut to the image on both sides
                // because line_x can be negative.
                const int to = static_cast<int>(std::min<std::int64_t>(line_x + line.width, image_width));
                for (int px = from; px < to; ++px) row[px] = 0;
            }
        }
    }
    // The box cuts what reaches beyond it; the padding of an inverted block stays black.
    if (padding > 0) {
        for (int y = 0; y < block.height(); ++y) {
            std::uint8_t* row = block.row(y);
            const bool in_rows = y >= padding && y < padding + block_height;
            for (int px = 0; px < block.width(); ++px) {
                const bool inside = in_rows && px >= padding && px < padding + block_width;
                // Inside the block black and white change places; the border around it is set to
                // 0, which also removes anything drawn into it.
                row[px] = inside ? static_cast<std::uint8_t>(255 - row[px]) : 0;
            }
        }
    }
    result.image = std::move(block);
    // The text's own box, without padding or the italic overhang, so it can be smaller than the
    // image.
    result.box_width = static_cast<int>(text_width);
    result.box_height = static_cast<int>(block_height);
    result.lines = static_cast<int>(set.layout.lines.size());
    return result;
}

}  // namespace tagforge
