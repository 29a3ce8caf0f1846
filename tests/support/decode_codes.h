#pragma once
// Reading QR codes and barcodes back from label images with zxing-cpp, a decoder none of
// this code wrote. Header-only: a test that includes it links ZXing::ZXing and defines
// ZX_USE_UTF8.

#include <ostream>
#include <string>
#include <vector>

#include <ZXing/ReadBarcode.h>

#include "image.h"

namespace tagforge::code_reading {

struct Decoded {
    std::string format;  // as zxing-cpp names it
    std::string text;
    bool operator==(const Decoded&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Decoded& d) {
    return out << d.format << " '" << d.text << "'";
}

// Every code zxing-cpp finds in a grey image, in any orientation.
inline std::vector<Decoded> decode_all(const Image& grey) {
    const ZXing::ImageView view(grey.data(), grey.width(), grey.height(), ZXing::ImageFormat::Lum);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    std::vector<Decoded> found;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        found.push_back({ZXing::ToString(result.format()), result.text()});
    return found;
}

}  // namespace tagforge::code_reading
