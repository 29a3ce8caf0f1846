// QR codes and barcodes: zint's module matrix scaled by whole pixels, quiet zone around it,
// the human-readable line drawn with the text font and made pure black and white.

#include "code_item.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>

#include "code_symbol.h"
#include "errors.h"
#include "kind_values.h"
#include "text_block.h"
#include "translatable.h"

namespace tagforge {
namespace {

// Bars of a linear code and a PDF417's stack are never drawn lower than this.
constexpr int MIN_BAR_HEIGHT = 8;
// Rows of a PDF417 are at least this many modules high, as readers expect.
constexpr int MIN_PDF417_ROW_MODULES = 3;

// C++ keeps the sign of the dividend in a remainder, so -90 leaves -90 and is lifted to 270; -360
// leaves 0.
constexpr int angle_mod_360(int angle) noexcept {
    const int rest = angle % 360;
    return rest < 0 ? rest + 360 : rest;
}

// The length test comes first because a search for the first character alone would let "Low" pass
// as "L".
ordered_json read_ecc(const ordered_json& value) {
    if (value.is_string()) {
        const auto& level = value.get_ref<const std::string&>();
        if (level.size() == 1 && QR_ECC_LEVELS.find(level[0]) != std::string_view::npos) return value;
    }
    throw InvalidValueError(
        Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"ecc\" must be \"L\", \"M\", \"Q\" or \"H\", not %1"),
                shown_value(value)));
}

constexpr std::array<KeyChoice, 4> ECC_LEVELS{{{"L", QT_TRANSLATE_NOOP("tagforge::ItemKind", "L (7 %)")}, {"M", QT_TRANSLATE_NOOP("tagforge::ItemKind", "M (15 %)")}, {"Q", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Q (25 %)")}, {"H", QT_TRANSLATE_NOOP("tagforge::ItemKind", "H (30 %)")}}};

// Built on the first call and kept in a static, so the returned span stays valid for the rest of
// the run.
std::span<const KeyChoice> symbology_choices() {
    static const std::vector<KeyChoice> choices = [] {
        std::vector<KeyChoice> built;
        for (const SymbologyInfo& info : barcode_symbologies()) built.push_back({info.name, info.title});
        return built;
    }();
    return choices;
}

constexpr std::array<KeySpec, 1> QR_KEYS{{
    {.key = "ecc", .type = KeyType::choice, .choice_default = "M",
     .choices = [] { return std::span<const KeyChoice>(ECC_LEVELS); }, .control = KeyControl::choice,
     .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Error correction"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Error Correction"), .read = read_ecc},
}};

constexpr std::array<KeySpec, 3> BARCODE_KEYS{{
    {.key = "symbology", .type = KeyType::choice, .choice_default = "code128", .choices = symbology_choices,
     .control = KeyControl::choice, .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Symbology"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Symbology")},
    {.key = "module", .type = KeyType::whole, .low = 1, .high = MAX_CODE_MODULE, .whole_default = 2,
     .control = KeyControl::spin, .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Module"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Module Width")},
    {.key = "show_text", .type = KeyType::flag, .flag_default = true, .control = KeyControl::check,
     .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Human-readable text"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Human-Readable Text")},
}};

// What an item asks to be drawn, encoded once; the pixel geometry follows from it and from
// a module width and a size.
struct CodeParts {
    const SymbologyInfo* info = nullptr;  // null when the options themselves are refused
    int module = 1;                       // barcode: the "module" option
    bool show_text = false;
    EncodedSymbol encoded;

    bool is_qr() const { return info != nullptr && info->symbology == Symbology::QR; }
    const std::string& problem() const { return encoded.problem; }
};

// The options are read again with the reading rules, since the editor may have put any
// value there.
CodeParts encode_item(const Item& item) {
    // Never lets an InvalidValueError out: its text becomes the problem, and callers test that
    // before they use the symbol.
    CodeParts parts;
    try {
        if (item.kind == QR_KIND.name) {
            const std::string ecc = QR_KIND.read_key("ecc", item.option("ecc")).get<std::string>();
            // Set after the option is read but before encoding. A refused option therefore leaves
            // `info` null, while data that cannot be encoded still has its symbology known, which
            // placeholder uses to pick a shape.
            parts.info = &symbology_info(Symbology::QR);
            parts.encoded = encode_symbol(Symbology::QR, item.text, ecc[0]);
        } else if (item.kind == BARCODE_KIND.name) {
            const auto name = BARCODE_KIND.read_key("symbology", item.option("symbology")).get<std::string>();
            parts.module = BARCODE_KIND.read_key("module", item.option("module")).get<int>();
            parts.show_text = BARCODE_KIND.read_key("show_text", item.option("show_text")).get<bool>();
            // The dereference relies on read_key having refused any name that is not among
            // symbology_choices.
            parts.info = &symbology_info(*find_barcode_symbology(name));
            parts.encoded = encode_symbol(parts.info->symbology, item.text);
        } else {
            parts.encoded.problem = "Not a code item";
        }
    } catch (const InvalidValueError& error) {
        parts.encoded.problem = error.what();
    }
    return parts;
}

// Six pixels of text per module, within limits: module 1 gives 6, raised to 10; module 3 gives 18.
int human_text_size(int module) { return std::clamp(6 * module, 10, MAX_TEXT_SIZE); }

// The human-readable line at the size that goes with `module`, thresholded to 0 and 255 so
// that the sprite stays pure; empty when none is drawn.
Image human_text_image(const CodeParts& parts, int module) {
    if (parts.info == nullptr || !parts.info->linear || !parts.show_text || parts.encoded.symbol.human_text.empty())
        return {};
    // Grey 127 becomes black and 128 white, which removes the soft edges of the rendered letters.
    std::array<std::uint8_t, 256> threshold{};
    for (int v = 0; v < 256; ++v) threshold[v] = v < 128 ? 0 : 255;
    return map_lut(render_text_block(parts.encoded.symbol.human_text, human_text_size(module), true, "center"),
                   threshold);
}

// Extents are 64-bit so that products of modules and pixels can be compared with the pixel limit
// before anything is narrowed to int. When `problem` is set, the measures must not be used for
// drawing.
struct Geometry {
    int module = 0;
    int row_px = 0;  // pixels per module row
    int gap = 0;     // between the bars and the human-readable line
    std::int64_t symbol_width = 0, bars_height = 0;
    std::int64_t content_width = 0, content_height = 0;  // with the human-readable line
    QuietZone quiet;                                     // in pixels
    std::int64_t sprite_width = 0, sprite_height = 0;
    std::string problem;
};

// `text` is human_text_image for the module this geometry will use.
Geometry geometry(const CodeParts& parts, int module, int size, const Image& text) {
    Geometry g;
    const SymbologyInfo& info = *parts.info;
    const std::string title(info.title);
    if (size > MAX_CODE_SIZE) {
        g.problem = title + ": size " + std::to_string(size) + " px is too large (at most " +
                    std::to_string(MAX_CODE_SIZE) + ")";
        return g;
    }
    const CodeSymbol& symbol = parts.encoded.symbol;
    // A QR code takes its module from the size, rounded down: 25 columns at size 110 give 4 px
    // modules and a symbol 100 px wide. At size 20 the division gives 0, so the module is held at
    // 1 and the symbol is 25 px, larger than asked.
    g.module = parts.is_qr() ? std::max(1, size / symbol.columns) : module;
    const int bars = std::max(MIN_BAR_HEIGHT, size);
    if (info.linear) {
        g.row_px = bars;
    } else if (info.symbology == Symbology::PDF417) {
        // The minimum row height can outgrow the requested size: 12 rows at size 60 would get 5 px
        // each, but module 2 demands 6, making the stack 72 px high.
        g.row_px = std::max(MIN_PDF417_ROW_MODULES * g.module, bars / symbol.rows);
    } else {
        // The remaining symbologies have square modules, so apart from the upper limit above, the
        // size plays no part in their height.
        g.row_px = g.module;
    }
    g.symbol_width = std::int64_t{symbol.columns} * g.module;
    g.bars_height = std::int64_t{symbol.rows} * g.row_px;
    g.gap = text.empty() ? 0 : g.module;
    // The content leaves out the quiet zone, and it is the content that code_sized_to_fit measures
    // against the tape.
    g.content_width = std::max<std::int64_t>(g.symbol_width, text.width());
    g.content_height = g.bars_height + g.gap + text.height();
    g.quiet = {info.quiet.left * g.module, info.quiet.right * g.module, info.quiet.top * g.module,
               info.quiet.bottom * g.module};
    // The text may run into the side quiet zones; it widens the sprite only when it is longer than
    // the symbol and both zones together.
    g.sprite_width = std::max<std::int64_t>(g.quiet.left + g.symbol_width + g.quiet.right, text.width());
    g.sprite_height = g.quiet.top + g.content_height + g.quiet.bottom;
    if (g.sprite_width * g.sprite_height > Image::max_pixels()) {
        g.problem = title + ": " + std::to_string(g.sprite_width) + " x " + std::to_string(g.sprite_height) +
                    " px is too large to draw";
    }
    return g;
}

// Expects a geometry without a problem, built from this same text image. Each module row is
// expanded once into `line` and then copied to all of its pixel rows.
Image paint(const CodeParts& parts, const Geometry& g, const Image& text) {
    const CodeSymbol& symbol = parts.encoded.symbol;
    Image sprite = Image::grey(static_cast<int>(g.sprite_width), static_cast<int>(g.sprite_height), 255);
    // A text line wider than the symbol and its quiet zone widens the sprite; the symbol
    // stays in the middle of it.
    const int spare = static_cast<int>(g.sprite_width - (g.quiet.left + g.symbol_width + g.quiet.right));
    // If the text is 121 px wide and the symbol with its quiet zone 100, 21 px are spare and the
    // symbol moves right by 10; the odd pixel stays on the right.
    const int x0 = g.quiet.left + spare / 2;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(g.symbol_width));
    for (int row = 0; row < symbol.rows; ++row) {
        for (int column = 0; column < symbol.columns; ++column) {
            const std::uint8_t value = symbol.dark_at(column, row) ? 0 : 255;
            std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(column) * g.module, g.module, value);
        }
        const int y0 = g.quiet.top + row * g.row_px;
        for (int y = y0; y < y0 + g.row_px; ++y) std::memcpy(sprite.row(y) + x0, line.data(), line.size());
    }
    if (!text.empty()) {
        copy_into(sprite, text, static_cast<int>((g.sprite_width - text.width()) / 2),
                  static_cast<int>(g.quiet.top + g.bars_height + g.gap));
    }
    return sprite;
}

// The stand-in keeps roughly the place the code would take.
Image placeholder(const Item& item, const CodeParts& parts) {
    // The clamp bounds the box even when the item's size is itself the reason for the refusal.
    const int side = std::clamp(item.size, 8, MAX_CODE_SIZE);
    // A QR code is recognised by its kind, as `info` may be null here. Other codes get a box twice
    // as wide as high, so size 40 gives 80 by 40.
    const bool square = item.kind == QR_KIND.name ||
                        (parts.info != nullptr && parts.info->symbology == Symbology::DataMatrix);
    return crossed_box(square ? side : 2 * side, side);
}

// Keeps the text image next to the geometry measured from it, so that paint uses the very image
// the layout allowed for.
struct Planned {
    CodeParts parts;
    Geometry geometry;
    Image text;
    std::string problem;
};

Planned plan(const Item& item) {
    Planned planned{encode_item(item), {}, {}, {}};
    planned.problem = planned.parts.problem();
    // Returning here leaves the geometry and text empty, so callers must look at `problem` first.
    if (!planned.problem.empty()) return planned;
    const CodeParts& parts = planned.parts;
    // A QR code is left out because the "module" in its parts is only the default; geometry works
    // out the real one from the size.
    if (!parts.is_qr()) planned.text = human_text_image(parts, parts.module);
    planned.geometry = geometry(parts, parts.module, item.size, planned.text);
    planned.problem = planned.geometry.problem;
    return planned;
}

KindSprite draw_code(const Item& item, RenderContext&) {
    // An item that cannot be drawn still yields a sprite, the crossed box, along with the reason.
    Planned planned = plan(item);
    if (!planned.problem.empty()) return {placeholder(item, planned.parts), planned.problem};
    return {paint(planned.parts, planned.geometry, planned.text), {}};
}

// Height of the turned rectangle's bounding box. Quarter turns are answered in whole numbers
// without trigonometry. Otherwise 100 by 50 at 30 degrees gives 50 + 43.3, rounded up to 94; the
// tiny subtraction stops floating-point noise just above a whole number from adding a pixel.
std::int64_t extent_across(std::int64_t width, std::int64_t height, int angle) {
    const int turn = angle_mod_360(angle);
    if (turn == 0 || turn == 180) return height;
    if (turn == 90 || turn == 270) return width;
    const double radians = turn * std::numbers::pi / 180.0;
    return static_cast<std::int64_t>(
        std::ceil(std::abs(width * std::sin(radians)) + std::abs(height * std::cos(radians)) - 1e-9));
}

std::vector<std::string> warnings_for(const Item& item, const CodeLayout& layout, int tape_width_px) {
    // A layout with a problem has all measures at zero, and its module of 0 would otherwise raise
    // the small-module warning.
    if (!layout.problem.empty()) return {};
    std::vector<std::string> warnings;
    if (layout.module_px < 2) warnings.emplace_back(CODE_SMALL_MODULE_WARNING);
    if (angle_mod_360(item.angle) % 90 != 0) warnings.emplace_back(CODE_ODD_ANGLE_WARNING);
    if (extent_across(layout.symbol_width, layout.symbol_height, item.angle) > tape_width_px)
        warnings.emplace_back(CODE_TOO_WIDE_WARNING);
    return warnings;
}

// Trailing zeros go, so 0.250 becomes 0.25. Printing always with decimals protects the whole part:
// the separator ends the stripping before it could reach the zero of 10.
std::string millimetres(int pixels) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(pixels) / PX_PER_MM);
    std::string result = text;
    while (result.back() == '0') result.pop_back();
    if (result.back() == '.') result.pop_back();
    return result;
}

// A new code centred on the label, as large as the tape takes in whole modules.
template <const ItemKind& Kind>
Item new_code(const Design& design, const std::string& data) {
    // `h` is the extent across the tape, so it is the one the code is fitted to; `w` only centres
    // it.
    const auto [w, h] = design.size_px();
    return code_sized_to_fit(Item::of_kind(std::string(Kind.name), data, w / 2, h / 2), h);
}

KindNote note_of_code(const Item& item, int tape_width_px) {
    // A warning or a problem stands out from the plain measure.
    return {code_note(item, tape_width_px),
            !code_warnings(item, tape_width_px).empty() || !code_layout(item).problem.empty()};
}

constexpr std::array<AddEntry, 1> QR_ADDS{{
    {.id = "qr", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "+ QR"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add QR Code"), .make = new_code<QR_KIND>},
}};
constexpr std::array<AddEntry, 1> BARCODE_ADDS{{
    {.id = "barcode", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "+ Barcode"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Barcode"), .make = new_code<BARCODE_KIND>},
}};

}  // namespace

// Both kinds share the same drawing, fitting and note functions; encode_item tells them apart by
// the item's kind name.
const ItemKind QR_KIND{
    .name = "qr", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "QR code"),
    .keys = QR_KEYS,
    .takes_fields = true,
    .text = ItemText::edited,
    .text_step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Edit Data"),
    .sample = "https://example.com",
    .adds = QR_ADDS,
    .draw = draw_code,
    .sized_to_fit = code_sized_to_fit,
    .note = note_of_code,
};

const ItemKind BARCODE_KIND{
    .name = "barcode", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Barcode"),
    .keys = BARCODE_KEYS,
    .takes_fields = true,
    .text = ItemText::edited,
    .text_step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Edit Data"),
    .sample = "12345678",
    .adds = BARCODE_ADDS,
    .draw = draw_code,
    .sized_to_fit = code_sized_to_fit,
    .note = note_of_code,
};

CodeLayout code_layout(const Item& item) {
    const Planned planned = plan(item);
    // Every measure is zero alongside a problem, so callers must not read a zero extent as a code
    // that fits.
    if (!planned.problem.empty()) return CodeLayout{0, 0, 0, 0, 0, planned.problem};
    const Geometry& g = planned.geometry;
    // geometry() refused anything beyond max_pixels, so every extent fits an int.
    return {g.module,
            static_cast<int>(g.content_width),
            static_cast<int>(g.content_height),
            static_cast<int>(g.sprite_width),
            static_cast<int>(g.sprite_height),
            {}};
}

// Gives 0 for a code that cannot be drawn; code_fits_height tests the problem itself for that
// reason.
int code_extent_across(const Item& item) {
    const CodeLayout layout = code_layout(item);
    return static_cast<int>(extent_across(layout.symbol_width, layout.symbol_height, item.angle));
}

bool code_fits_height(const Item& item, int height_px) {
    const CodeLayout layout = code_layout(item);
    return layout.problem.empty() && extent_across(layout.symbol_width, layout.symbol_height, item.angle) <= height_px;
}

// Encodes only once, because the module matrix does not change with the module width or the size;
// only the geometry is tried again. An item that cannot be encoded comes back unchanged.
Item code_sized_to_fit(const Item& item, int height_px) {
    const CodeParts parts = encode_item(item);
    if (!parts.problem().empty()) return item;
    const int columns = parts.encoded.symbol.columns;
    std::map<int, Image> texts;  // the human-readable line depends on the module alone
    // The search below may try one module at many sizes, so each module's text is rendered once
    // and kept in `texts`.
    const auto fits = [&](int module, int size) {
        auto text = texts.find(module);
        if (text == texts.end()) text = texts.emplace(module, human_text_image(parts, module)).first;
        const Geometry g = geometry(parts, module, size, text->second);
        return g.problem.empty() && extent_across(g.content_width, g.content_height, item.angle) <= height_px;
    };

    Item fitted = item;
    if (parts.is_qr()) {
        // Starts at the largest module allowed and steps down, so the first fit is the largest.
        // Module 1 is accepted even if it does not fit.
        int module = std::max(1, MAX_CODE_SIZE / columns);
        while (module > 1 && !fits(module, module * columns)) --module;
        // An exact multiple of the columns makes geometry's division give back this same module.
        fitted.size = module * columns;
        return fitted;
    }
    const int turn = angle_mod_360(item.angle);
    // Whether a larger size makes the code reach further across the tape. It does not for Data
    // Matrix, whose height follows the module, nor for a code turned sideways, where the extent is
    // the content's width.
    const bool follows_size = parts.info->symbology != Symbology::DataMatrix && turn != 90 && turn != 270;
    if (follows_size) {
        // Keeps the item's module if it fits with the lowest bars and narrows it only when it does
        // not; the size is then raised as far as the height allows.
        for (int module = parts.module; module >= 1; --module) {
            if (!fits(module, MIN_BAR_HEIGHT)) continue;
            int low = MIN_BAR_HEIGHT, high = MAX_CODE_SIZE;
            // Binary search for the largest size that fits; it works because the extent never
            // shrinks as the size grows. `low` always fits. The middle is rounded up so that the
            // search ends: between 8 and 9 it tries 9, where rounding down would try 8 forever.
            while (low < high) {
                const int middle = low + (high - low + 1) / 2;
                if (fits(module, middle)) low = middle; else high = middle - 1;
            }
            fitted.options["module"] = module;
            fitted.size = low;
            return fitted;
        }
        // Nothing fits even at module 1, so the smallest code is returned and the caller may still
        // find it too wide.
        fitted.options["module"] = 1;
        fitted.size = MIN_BAR_HEIGHT;
        return fitted;
    }
    // The extent grows with the module alone; no module larger than this can fit.
    int module = std::clamp(height_px / columns, 1, MAX_CODE_MODULE);
    while (module > 1 && !fits(module, item.size)) --module;
    // The size is left alone, since it does not affect the extent here; for a bar code turned
    // sideways it still sets how long the bars are along the tape.
    fitted.options["module"] = module;
    return fitted;
}

std::vector<std::string> code_warnings(const Item& item, int tape_width_px) {
    return warnings_for(item, code_layout(item), tape_width_px);
}

std::string code_note(const Item& item, int tape_width_px) {
    const CodeLayout layout = code_layout(item);
    if (!layout.problem.empty()) return layout.problem;
    std::string note = "Module: " + std::to_string(layout.module_px) + (layout.module_px == 1 ? " dot (" : " dots (") +
                       millimetres(layout.module_px) + " mm)";
    // Reuses the layout already at hand, where code_warnings would encode the item again.
    const std::vector<std::string> warnings = warnings_for(item, layout, tape_width_px);
    // The first warning follows a dash and later ones a semicolon, giving one line such as
    // "Module: 1 dot (...) — first; second".
    for (std::size_t i = 0; i < warnings.size(); ++i) note += (i == 0 ? " — " : "; ") + warnings[i];
    return note;
}

}  // namespace tagforge
