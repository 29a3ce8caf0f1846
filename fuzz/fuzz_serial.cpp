// START:STEP:COUNT of any bytes: parsed into a running number whose every value fits, or refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data_source.h"
#include "data_setting.h"
#include "errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const tagforge::DataSource source = tagforge::DataSource::running_number(tagforge::parse_serial_numbers(text));
        (void)source.number(0);
        (void)source.number(source.row_count() - 1);
    } catch (const tagforge::InvalidValueError&) {
    }
    return 0;
}
