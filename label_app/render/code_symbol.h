#pragma once
// The symbologies code items offer and their encoding into a matrix of modules (by zint).
// Nothing here knows pixels: the module matrix is what a code item scales by whole numbers.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tagforge {

enum class Symbology { QR, Code128, EAN13, UPCA, Code39, ITF14, DataMatrix, PDF417 };

// White space a reader needs around a symbol, in modules.
struct QuietZone {
    int left = 0, right = 0, top = 0, bottom = 0;
};

struct SymbologyInfo {
    Symbology symbology;
    std::string_view name;   // as a design file holds it: "code128", "ean13", …
    std::string_view title;  // as people call it: "Code 128", "EAN-13", …
    // Bars of one row that a human-readable line may follow; otherwise a 2-D matrix or a
    // stack of rows.
    bool linear;
    QuietZone quiet;
};

// Every symbology of the "barcode" kind, in the order the editor offers them.
std::span<const SymbologyInfo> barcode_symbologies();
const SymbologyInfo& symbology_info(Symbology symbology);
// The barcode symbology of that design-file name.
std::optional<Symbology> find_barcode_symbology(std::string_view name);

// QR error correction levels as design files hold them.
inline constexpr std::string_view QR_ECC_LEVELS = "LMQH";

// An encoded symbol: `columns` × `rows` modules, without quiet zone.
struct CodeSymbol {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> dark;  // row by row, 1 for a dark module
    // The line printed under linear codes, check digits included ("5901234123457").
    std::string human_text;

    bool dark_at(int column, int row) const {
        return dark[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + column] != 0;
    }
};

struct EncodedSymbol {
    CodeSymbol symbol;
    // Why the data cannot be encoded, in plain words; empty when it was.
    std::string problem;
};

// Encodes `data` (UTF-8 text; QR, Data Matrix and PDF417 take its bytes as they are, the
// linear codes its characters). `qr_ecc` is one of QR_ECC_LEVELS and only counts for QR.
EncodedSymbol encode_symbol(Symbology symbology, std::string_view data, char qr_ecc = 'M');

}  // namespace tagforge
