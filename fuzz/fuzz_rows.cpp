// A row list of any bytes: parsed and resolved against a few sizes of data, or refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "errors.h"
#include "row_selection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const tagforge::RowSelection rows = tagforge::RowSelection::parse(text);
        for (std::size_t count : {0u, 1u, 10u, 1000u}) {
            try {
                (void)tagforge::row_list(rows.indices(count));
            } catch (const tagforge::InvalidValueError&) {
            }
        }
    } catch (const tagforge::InvalidValueError&) {
    }
    return 0;
}
