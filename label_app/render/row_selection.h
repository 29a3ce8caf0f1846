#pragma once
// Which rows of a batch to use, as typed: "2-5,9" — row numbers from 1 and ranges N-M,
// separated by commas, spaces allowed around each; "N-" runs to the last row.

#include <cstddef>
#include <string_view>
#include <vector>

namespace tagforge {

class RowSelection {
public:
    // Throws InvalidValueError saying which entry is wrong and how rows are written.
    static RowSelection parse(std::string_view text);
    // Every row.
    static RowSelection all();

    // The chosen rows as 0-based indices, in the order typed, each once. InvalidValueError
    // when an entry names a row beyond `row_count`.
    std::vector<std::size_t> indices(std::size_t row_count) const;

private:
    struct Range {
        std::size_t first = 1;  // 1-based, inclusive
        std::size_t last = 0;   // 0: to the last row
    };
    std::vector<Range> ranges_;
};

}  // namespace tagforge
