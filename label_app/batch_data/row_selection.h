#pragma once
// Which rows of a batch to use, as typed: "2-5,9" — row numbers from 1 and ranges N-M,
// separated by commas, spaces allowed around each; "N-" runs to the last row.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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

// Rows (0-based) as people number them and RowSelection::parse takes them, in the given
// order, runs of consecutive rows joined: {1, 2, 3, 4, 8} → "2-5,9". So a message can say
// which rows are left, ready to be chosen again.
std::string row_list(std::span<const std::size_t> rows);

// What became of a batch that stopped early, `rows` being the rows it was to print in order
// and `labels_printed` the copies the printer completed: which row failed (when `failed`),
// which rows were printed and which are left. "Row 3 failed; printed rows: 1-2; not printed:
// 3-5", or without a failure "Printed rows: 1-2; not printed: 3-5". A row of which only some
// copies printed is named with them: "Row 1 stopped after 4 of 20 copies; no row was printed
// in full; not printed: 1-30".
std::string batch_stop_text(std::span<const std::size_t> rows, std::int64_t labels_printed, int copies, bool failed);

}  // namespace tagforge
