// Item text of any bytes cut into fields against two columns and filled in for a row.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> columns{"Name", " Code "};
    const tagforge::FieldTemplate cut(text, tagforge::index_columns(columns));
    (void)cut.expand(std::vector<std::string>{"Ada", "42"}, -7, tagforge::LabelTime{});
    (void)tagforge::unknown_field_warnings(cut.unknown_names());
    return 0;
}
