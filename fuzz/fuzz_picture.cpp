// Picture bytes of any kind: header read and decoded (whole and reduced), or refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "errors.h"
#include "picture_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto [width, height] = tagforge::picture_dimensions(bytes);
        // Keeps each run small: the limit on pixels is tested elsewhere.
        if (static_cast<long long>(width) * height > 4'000'000) return 0;
        (void)tagforge::decode_picture(bytes);
        (void)tagforge::decode_picture(bytes, 8);
    } catch (const tagforge::Error&) {
    }
    return 0;
}
