#pragma once
// The "qr" and "barcode" item kinds: their own keys, their sprites, and the measures the
// editor shows and fits them by.
//
// A code sprite holds only black (0) and white (255), every module exactly a whole number of
// pixels, with the symbology's quiet zone in white around the symbol, so the label's 1-bit
// conversion leaves it as drawn.
//   qr:      "size" is the wanted side of the symbol (quiet zone not counted); the module is
//            the largest whole number of pixels, at least 1, that keeps the symbol within it.
//   barcode: "module" is the narrow bar (or 2-D module) width in pixels. "size" is the bar
//            height of linear codes (at least 8) and the height of a PDF417's stack of rows
//            (each row at least three modules); a Data Matrix is square and ignores it.
//            "show_text" prints the human-readable line under linear codes.

#include <string>
#include <vector>

#include "item_kinds.h"
#include "model.h"

namespace tagforge {

extern const ItemKind QR_KIND;
extern const ItemKind BARCODE_KIND;

// Bounds that keep a hand-typed value from asking for gigabytes.
inline constexpr int MAX_CODE_SIZE = 2000;   // "size" of either kind, in pixels
inline constexpr int MAX_CODE_MODULE = 100;  // "module", in pixels

// Where a code item's pixels go, before its angle is applied.
struct CodeLayout {
    int module_px = 0;  // 0 when the item cannot be drawn
    // The symbol with its human-readable line, without quiet zone: what has to fit the tape.
    int symbol_width = 0;
    int symbol_height = 0;
    // The whole sprite, quiet zone included.
    int sprite_width = 0;
    int sprite_height = 0;
    // Why the item cannot be drawn, in plain words (the render problem); empty when it can.
    std::string problem;
};

// The layout of a code item; for other items a layout with a problem.
CodeLayout code_layout(const Item& item);

// The symbol's extent across the tape (along label y) once turned by the item's angle.
int code_extent_across(const Item& item);
// Whether the symbol, turned by the item's angle, fits within `height_px` across the tape.
// False for an item that cannot be drawn.
bool code_fits_height(const Item& item, int height_px);
// The item resized to fit `height_px` across the tape, keeping whole modules: a QR code gets
// the largest size that is a whole number of modules; a barcode whose height follows "size"
// keeps its module and gets the largest bar height (a smaller module only when even the
// lowest bars do not fit), one whose extent does not follow "size" (Data Matrix, bars turned
// a quarter) gets the largest module. An item that cannot be drawn comes back unchanged.
Item code_sized_to_fit(const Item& item, int height_px);

// Warnings the properties panel shows under a code item's controls.
inline constexpr const char* CODE_SMALL_MODULE_WARNING = "module smaller than 2 dots: may not scan";
inline constexpr const char* CODE_ODD_ANGLE_WARNING = "not a quarter turn: may not scan";
inline constexpr const char* CODE_TOO_WIDE_WARNING = "does not fit the tape width";
// The warnings that apply to the item on a tape `tape_width_px` pixels wide, in the order
// above; none for an item that cannot be drawn (its problem says why).
std::vector<std::string> code_warnings(const Item& item, int tape_width_px);
// The line under the controls: "Module: 2 dots (0.25 mm)", then " — " and the warnings
// joined by "; "; or the problem when the item cannot be drawn.
std::string code_note(const Item& item, int tape_width_px);

}  // namespace tagforge
