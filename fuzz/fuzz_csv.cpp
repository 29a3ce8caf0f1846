// CSV text of any bytes: read as a table or refused with InvalidValueError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "csv_reader.h"
#include "errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)tagforge::detect_delimiter(text);
        (void)tagforge::parse_csv(text);
    } catch (const tagforge::Error&) {
    }
    return 0;
}
