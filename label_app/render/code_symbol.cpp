// Encoding with zint. Only zint's module matrix is used (never its raster output), so the
// caller can scale every module by a whole number of pixels.

#include "code_symbol.h"

#include <zint.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace tagforge {
namespace {

constexpr std::array<SymbologyInfo, 8> SYMBOLOGIES{{
    {Symbology::Code128, "code128", "Code 128", true, {10, 10, 0, 0}},
    {Symbology::EAN13, "ean13", "EAN-13", true, {11, 7, 0, 0}},
    {Symbology::UPCA, "upca", "UPC-A", true, {9, 9, 0, 0}},
    {Symbology::Code39, "code39", "Code 39", true, {10, 10, 0, 0}},
    {Symbology::ITF14, "itf14", "ITF-14", true, {10, 10, 0, 0}},
    {Symbology::DataMatrix, "datamatrix", "Data Matrix", false, {1, 1, 1, 1}},
    {Symbology::PDF417, "pdf417", "PDF417", false, {2, 2, 2, 2}},
    // Last: not a "barcode" symbology but a kind of its own.
    {Symbology::QR, "qr", "QR code", false, {4, 4, 4, 4}},
}};

int zint_symbology(Symbology symbology) {
    switch (symbology) {
        case Symbology::QR: return BARCODE_QRCODE;
        case Symbology::Code128: return BARCODE_CODE128;
        case Symbology::EAN13: return BARCODE_EANX;
        case Symbology::UPCA: return BARCODE_UPCA;
        case Symbology::Code39: return BARCODE_CODE39;
        case Symbology::ITF14: return BARCODE_ITF14;
        case Symbology::DataMatrix: return BARCODE_DATAMATRIX;
        case Symbology::PDF417: return BARCODE_PDF417;
    }
    return BARCODE_CODE128;
}

bool all_digits(std::string_view data) {
    return std::all_of(data.begin(), data.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// zint says "Error 275: Invalid check digit '8', expecting '7'"; the number means nothing
// to a user, and an empty input is named the same way whatever the symbology.
std::string plain_reason(const char* errtxt) {
    std::string reason = errtxt;
    if (reason.starts_with("Error ") || reason.starts_with("Warning ")) {
        if (const auto colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    }
    if (reason.starts_with("No input data")) return "No data to encode";
    if (reason.empty()) return "The data cannot be encoded";
    return reason;
}

// Checks zint would not make, or would make by quietly changing the data: a short EAN
// input becomes an EAN-8 or an add-on, short UPC input is padded with zeros, lower-case
// Code 39 letters become capitals.
std::string check_before_encoding(Symbology symbology, std::string_view data) {
    switch (symbology) {
        case Symbology::EAN13:
            if (!all_digits(data) || (data.size() != 12 && data.size() != 13))
                return "Takes 12 digits, or 13 with the check digit";
            break;
        case Symbology::UPCA:
            if (!all_digits(data) || (data.size() != 11 && data.size() != 12))
                return "Takes 11 digits, or 12 with the check digit";
            break;
        case Symbology::ITF14:
            if (!all_digits(data) || (data.size() != 13 && data.size() != 14))
                return "Takes 13 digits, or 14 with the check digit";
            break;
        case Symbology::Code39:
            if (std::any_of(data.begin(), data.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                return "Takes capital letters, digits, space and - . $ / + % only";
            break;
        default:
            break;
    }
    return {};
}

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

}  // namespace

std::span<const SymbologyInfo> barcode_symbologies() {
    return std::span<const SymbologyInfo>(SYMBOLOGIES).first(SYMBOLOGIES.size() - 1);
}

const SymbologyInfo& symbology_info(Symbology symbology) {
    for (const SymbologyInfo& info : SYMBOLOGIES) {
        if (info.symbology == symbology) return info;
    }
    return SYMBOLOGIES.front();
}

std::optional<Symbology> find_barcode_symbology(std::string_view name) {
    for (const SymbologyInfo& info : barcode_symbologies()) {
        if (info.name == name) return info.symbology;
    }
    return std::nullopt;
}

EncodedSymbol encode_symbol(Symbology symbology, std::string_view data, char qr_ecc) {
    const std::string title(symbology_info(symbology).title);
    const auto refused = [&title](const std::string& reason) {
        return EncodedSymbol{{}, title + ": " + reason};
    };
    if (std::string reason = check_before_encoding(symbology, data); !reason.empty()) return refused(reason);
    if (data.size() > ZINT_MAX_DATA_LEN) return refused("Input too long");

    // zint checks an ITF-14 check digit only by computing it, so a given one is compared
    // with the computed one.
    std::string_view encoded = data;
    if (symbology == Symbology::ITF14 && data.size() == 14) encoded = data.substr(0, 13);

    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) return refused("Out of memory");
    symbol->symbology = zint_symbology(symbology);
    const bool bytes = symbology == Symbology::QR || symbology == Symbology::DataMatrix ||
                       symbology == Symbology::PDF417;
    symbol->input_mode = bytes ? DATA_MODE : UNICODE_MODE;
    if (symbology == Symbology::QR) {
        const auto level = QR_ECC_LEVELS.find(qr_ecc);
        symbol->option_1 = level == std::string_view::npos ? 2 : static_cast<int>(level) + 1;
    }
    const int status = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(encoded.data()),
                                       static_cast<int>(encoded.size()));
    if (status >= ZINT_ERROR) return refused(plain_reason(symbol->errtxt));
    if (symbol->rows < 1 || symbol->width < 1) return refused("The data cannot be encoded");

    EncodedSymbol result;
    result.symbol.human_text = reinterpret_cast<const char*>(symbol->text);
    if (encoded.size() != data.size() && result.symbol.human_text != data) {
        return refused("Invalid check digit '" + std::string(1, data.back()) + "', expecting '" +
                       result.symbol.human_text.substr(result.symbol.human_text.size() - 1) + "'");
    }
    CodeSymbol& out = result.symbol;
    out.columns = symbol->width;
    out.rows = symbol->rows;
    out.dark.resize(static_cast<std::size_t>(out.columns) * static_cast<std::size_t>(out.rows));
    // zint keeps eight modules to a byte, the first module in the lowest bit.
    for (int row = 0; row < out.rows; ++row) {
        for (int column = 0; column < out.columns; ++column) {
            out.dark[static_cast<std::size_t>(row) * out.columns + column] =
                (symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;
        }
    }
    return result;
}

}  // namespace tagforge
