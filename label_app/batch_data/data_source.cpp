// The rows of a batch.

#include "data_source.h"

#include "errors.h"

namespace tagforge {

// Gives CSV records and running numbers one row interface. Factory functions fill in the row count
// and either the table with its column index or the checked number settings, and a flag then
// decides how the accessors answer.
DataSource DataSource::from_table(CsvTable table) {
    DataSource source;
    source.row_count_ = table.rows.size();
    source.index_ = index_columns(table.header);
    source.table_ = std::move(table);
    return source;
}

DataSource DataSource::running_number(const SerialNumbers& serial) {
    check_serial_numbers(serial);
    DataSource source;
    source.serial_ = true;
    source.numbers_ = serial;
    source.row_count_ = static_cast<std::size_t>(serial.count);
    return source;
}

DataSource DataSource::open(const DataSetting& setting, const std::string& design_path) {
    if (const auto* csv = std::get_if<CsvDataSetting>(&setting))
        return from_table(read_csv_file(resolve_data_path(design_path, csv->path)));
    if (const auto* serial = std::get_if<SerialNumbers>(&setting)) return running_number(*serial);
    throw InvalidValueError(std::get<UnreadDataSetting>(setting).problem_message);
}

// The span points into the table held here, so it must not outlive it. An index past the end gives
// an empty span.
std::span<const std::string> DataSource::values(std::size_t index) const {
    if (serial_ || index >= table_.rows.size()) return {};
    return table_.rows[index];
}

// The index is not checked. For 10:5:3, index 2 gives 20.
long long DataSource::number(std::size_t index) const {
    // check_serial_numbers made sure the whole run fits.
    if (serial_) return numbers_.start + static_cast<long long>(index) * numbers_.step;
    return static_cast<long long>(index) + 1;
}

}  // namespace tagforge
