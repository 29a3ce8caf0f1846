// Checking the batch options and loading their data.

#include "batch_data.h"

#include "errors.h"
#include "row_selection.h"

namespace tagforge::cli {

// Turns the batch options into a data source and a list of row indices, in stages: conflicts
// between options, parsing of the option texts, opening the data, then applying the selection to
// its row count. Failures caught along the way are rethrown as BatchDataError, with a prefix
// naming the option or data at fault.
std::optional<BatchData> load_batch_data(const BatchArguments& arguments, const std::optional<DataSetting>& attached,
                                         const std::string& design_path) {
    if (arguments.csv && arguments.serial) throw BatchDataError("--csv and --serial cannot be used together");
    // Either option overrides the design's own data, which is then not opened at all.
    const bool own_data = attached && !arguments.csv && !arguments.serial;
    if (!arguments.csv && !arguments.serial && !attached) {
        if (arguments.rows) throw BatchDataError("--rows needs --csv or --serial (the design has no data)");
        return std::nullopt;
    }
    std::optional<SerialNumbers> serial;
    try {
        if (arguments.serial) serial = parse_serial_numbers(*arguments.serial);
    } catch (const InvalidValueError& e) {
        throw BatchDataError(std::string("--serial: ") + e.what());
    }
    // Without --rows the selection stays at all rows; it becomes concrete indices only once the
    // row count is known.
    RowSelection selection = RowSelection::all();
    try {
        if (arguments.rows) selection = RowSelection::parse(*arguments.rows);
    } catch (const InvalidValueError& e) {
        throw BatchDataError(std::string("--rows: ") + e.what());
    }

    BatchData batch;
    try {
        if (own_data)
            batch.data = std::make_shared<const DataSource>(DataSource::open(*attached, design_path));
        else
            batch.data = std::make_shared<const DataSource>(serial ? DataSource::running_number(*serial)
                                                                   : DataSource::from_table(read_csv_file(*arguments.csv)));
    } catch (const std::exception& e) {
        // Catches every standard exception, not just InvalidValueError, because opening a source
        // can also fail while reading a file.
        throw BatchDataError(std::string(own_data ? "Cannot read the design's data: " : "Cannot read data: ") + e.what());
    }
    if (batch.data->row_count() == 0) {
        const auto* attached_csv = own_data ? std::get_if<CsvDataSetting>(&*attached) : nullptr;
        // For the design's own CSV, the message shows the path resolved against the design file.
        const std::string csv = attached_csv ? resolve_data_path(design_path, attached_csv->path) : arguments.csv.value_or("");
        throw BatchDataError("Cannot read data: " + csv + " has a header but no rows");
    }
    try {
        batch.rows = selection.indices(batch.data->row_count());
    } catch (const InvalidValueError& e) {
        throw BatchDataError(std::string("--rows: ") + e.what());
    }
    return batch;
}

}  // namespace tagforge::cli
