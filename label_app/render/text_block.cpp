#include "text_block.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "emoji.h"
#include "errors.h"
#include "pixel_math.h"
#include "model.h"
#include "utf8.h"

namespace tagforge {
namespace {

void check_text_size(int size) {
    if (size < 1 || size > MAX_TEXT_SIZE) {
        throw InvalidValueError("Text size " + std::to_string(size) + " px is out of range (1 to " +
                                std::to_string(MAX_TEXT_SIZE) + ")");
    }
}

// One measured run of a line: a shaped text run (its glyphs in `glyphs`) or an emoji tile.
struct LaidRun {
    std::size_t first_glyph = 0;
    std::size_t glyph_count = 0;
    std::shared_ptr<const Image> tile;  // for emoji runs: the tile, once drawn
    std::string_view cluster;           // for emoji runs
    std::int64_t width = 0;
};

struct LaidLine {
    std::size_t first_run = 0;
    std::size_t run_count = 0;
    std::int64_t width = 0;
};

// Calls on_text(text) and on_emoji(cluster) for the runs of one line, in order.
template <class OnText, class OnEmoji>
void for_each_run(std::string_view line, OnText&& on_text, OnEmoji&& on_emoji) {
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
    check_text_size(size);
    return *context.text_font(bold, size);
}

int emoji_height_for(int size) {
    return static_cast<int>(std::nearbyint(static_cast<double>(size) * EMOJI_SCALE));
}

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
        if (is_base(decode_utf8(line, pos))) return ClusterMatch{start, match_end(line, start)};
    }
    return std::nullopt;
}

std::vector<Token> _tokenize(std::string_view line) {
    std::vector<Token> tokens;
    for_each_run(
        line, [&](std::string_view text) { tokens.push_back({TokenKind::Text, std::string(text)}); },
        [&](std::string_view cluster) { tokens.push_back({TokenKind::Emoji, std::string(cluster)}); });
    return tokens;
}

std::vector<std::string_view> _split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t pos = 0;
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
    if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
    return lines;
}

void draw_glyphs(Image& grey, FontFace& font, std::span<const ShapedGlyph> glyphs, int x, int baseline,
                 RenderContext& context) {
    std::int64_t pen = 0;  // 26.6
    for (const ShapedGlyph& shaped : glyphs) {
        const std::shared_ptr<const GlyphCoverage> coverage = context.glyph(font, shaped.id);
        const GlyphCoverage& glyph = *coverage;
        const int gx = x + pen_pixels(pen + shaped.x_offset) + glyph.left;
        const int gy = baseline - pen_pixels(shaped.y_offset) - glyph.top;
        pen += shaped.x_advance;
        // Clip the glyph rectangle to the image.
        const int x_begin = std::max(0, -gx);
        const int x_end = std::min(glyph.width, grey.width() - gx);
        const int y_begin = std::max(0, -gy);
        const int y_end = std::min(glyph.rows, grey.height() - gy);
        for (int row = y_begin; row < y_end; ++row) {
            const std::uint8_t* cover = glyph.pixels.data() + static_cast<std::size_t>(row) * glyph.width;
            std::uint8_t* out = grey.row(gy + row) + gx;
            for (int col = x_begin; col < x_end; ++col) {
                if (cover[col] != 0) out[col] = static_cast<std::uint8_t>(div255_round(out[col] * (255 - cover[col])));
            }
        }
    }
}

Image render_text_block(std::string_view text, int size, bool bold, std::string_view align,
                        RenderContext& context) {
    const RenderContext::WorkScope scope(context);
    check_text_size(size);
    if (text.size() > MAX_TEXT_BLOCK_BYTES) {
        throw InvalidValueError("Text of " + std::to_string(text.size()) + " bytes is too long to render (at most " +
                                std::to_string(MAX_TEXT_BLOCK_BYTES) + ")");
    }
    const std::shared_ptr<FontFace> held_font = context.text_font(bold, size);
    FontFace& font = *held_font;
    const int ascent = font.ascent();
    const int emoji_height = emoji_height_for(size);
    const int line_height = std::max(ascent + font.descent(), emoji_height);

    // The block's height is known before anything is shaped: refuse a text of too many
    // lines at once, with every line counted at least one pixel wide.
    const std::vector<std::string_view> text_lines = _split_lines(text);
    const std::int64_t block_height = static_cast<std::int64_t>(line_height) * static_cast<std::int64_t>(text_lines.size());
    const auto describe_block = [block_height](std::int64_t width) {
        return "Text block of " + std::to_string(width) + " x " + std::to_string(block_height) + " pixels";
    };
    if (block_height > Image::max_pixels()) throw InvalidValueError(describe_block(1) + " is too large to render");
    context.require_work(block_height, describe_block(1));

    // Measure every run with the layout that will draw it.
    std::vector<ShapedGlyph> glyphs;
    std::vector<LaidRun> runs;
    std::vector<LaidLine> lines;
    std::int64_t block_width = 1;
    std::int64_t tile_pixels = 0;
    for (std::string_view line : text_lines) {
        LaidLine laid{runs.size(), 0, 0};
        for_each_run(
            line,
            [&](std::string_view run_text) {
                LaidRun run;
                run.first_glyph = glyphs.size();
                font.shape(run_text, glyphs);
                run.glyph_count = glyphs.size() - run.first_glyph;
                std::int64_t advance = 0;
                for (std::size_t i = run.first_glyph; i < glyphs.size(); ++i) advance += glyphs[i].x_advance;
                run.width = round_26_6_half_even(advance);
                laid.width += run.width;
                runs.push_back(std::move(run));
            },
            [&](std::string_view cluster) {
                // Tiles not yet cached are only measured here, and drawn once the whole
                // block is known to be within bounds.
                LaidRun run;
                run.cluster = cluster;
                run.tile = cached_emoji(cluster, emoji_height, bold, context);
                const std::int64_t tile_width =
                    run.tile ? run.tile->width() : emoji_tile_width(cluster, emoji_height, bold, context);
                tile_pixels += tile_width * emoji_height;
                run.width = tile_width + 2;
                laid.width += run.width;
                runs.push_back(std::move(run));
            });
        laid.run_count = runs.size() - laid.first_run;
        block_width = std::max(block_width, laid.width);
        lines.push_back(laid);
    }

    if (block_width > Image::max_pixels() || block_width * block_height > Image::max_pixels()) {
        throw InvalidValueError(describe_block(block_width) + " is too large to render");
    }
    context.require_work(tile_pixels + block_width * block_height,
                         describe_block(block_width) + (tile_pixels > 0 ? " with its emoji" : ""));
    for (LaidRun& run : runs) {
        if (run.cluster.empty()) continue;
        if (run.tile) {
            context.charge_work(std::int64_t{run.tile->width()} * run.tile->height(), "Emoji");
        } else {
            run.tile = render_emoji(run.cluster, emoji_height, bold, context);
        }
    }
    context.charge_work(block_width * block_height, describe_block(block_width));
    Image block = Image::grey(static_cast<int>(block_width), static_cast<int>(block_height), 255);

    const int text_offset = (line_height - ascent) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LaidLine& line = lines[i];
        const int band_top = static_cast<int>(i) * line_height;
        const int spare = static_cast<int>(block_width - line.width);
        int x = align == "left" ? 0 : align == "right" ? spare : spare / 2;
        for (std::size_t r = line.first_run; r < line.first_run + line.run_count; ++r) {
            const LaidRun& run = runs[r];
            if (run.tile) {
                copy_into(block, *run.tile, x + 1, band_top + (line_height - run.tile->height()) / 2);
            } else {
                draw_glyphs(block, font, std::span(glyphs).subspan(run.first_glyph, run.glyph_count), x,
                            band_top + text_offset + ascent, context);
            }
            x += static_cast<int>(run.width);
        }
    }
    return block;
}

}  // namespace tagforge
