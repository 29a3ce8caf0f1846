#pragma once
// The rows of a batch: the records of a CSV file, or a running number alone. Rows are
// counted from 0 here; people count them from 1 ("row 3 of 120", OUT-3.png, --rows 3).

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "csv_reader.h"
#include "data_setting.h"
#include "fields.h"

namespace tagforge {

class DataSource {
public:
    // The rows of a CSV table; {#} is the row's number from 1.
    static DataSource from_table(CsvTable table);
    // count rows without columns; {#} of row i is start + i × step. InvalidValueError for
    // settings check_serial_numbers refuses.
    static DataSource running_number(const SerialNumbers& serial);
    // The source a design remembers, for a design file at `design_path`: reads the CSV file
    // (FileNotFoundError, IOError, InvalidValueError). An UnreadDataSetting gives
    // InvalidValueError with its problem.
    static DataSource open(const DataSetting& setting, const std::string& design_path);

    std::size_t row_count() const { return row_count_; }
    // The column names in file order; empty for a running number.
    const std::vector<std::string>& columns() const { return table_.header; }
    const ColumnIndex& column_index() const { return index_; }
    // The values of row `index`, one per column (none for a running number).
    std::span<const std::string> values(std::size_t index) const;
    // What {#} shows in row `index`.
    long long number(std::size_t index) const;

private:
    DataSource() = default;

    CsvTable table_;
    ColumnIndex index_;
    std::size_t row_count_ = 0;
    bool serial_ = false;
    SerialNumbers numbers_;
};

}  // namespace tagforge
