// Checking the batch options and loading their data.

#include "batch_data.h"

#include "errors.h"
#include "row_selection.h"

namespace tagforge::cli {

std::optional<BatchData> load_batch_data(const BatchArguments& arguments) {
    if (arguments.csv && arguments.serial) throw BatchDataError("--csv and --serial cannot be used together");
    if (!arguments.csv && !arguments.serial) {
        if (arguments.rows) throw BatchDataError("--rows needs --csv or --serial");
        return std::nullopt;
    }
    std::optional<SerialNumbers> serial;
    try {
        if (arguments.serial) serial = parse_serial_numbers(*arguments.serial);
    } catch (const InvalidValueError& e) {
        throw BatchDataError(std::string("--serial: ") + e.what());
    }
    RowSelection selection = RowSelection::all();
    try {
        if (arguments.rows) selection = RowSelection::parse(*arguments.rows);
    } catch (const InvalidValueError& e) {
        throw BatchDataError(std::string("--rows: ") + e.what());
    }

    BatchData batch;
    try {
        batch.data = std::make_shared<const DataSource>(serial ? DataSource::running_number(*serial)
                                                               : DataSource::from_table(read_csv_file(*arguments.csv)));
    } catch (const std::exception& e) {
        throw BatchDataError(std::string("Cannot read data: ") + e.what());
    }
    if (batch.data->row_count() == 0) throw BatchDataError("Cannot read data: " + *arguments.csv + " has a header but no rows");
    try {
        batch.rows = selection.indices(batch.data->row_count());
    } catch (const InvalidValueError& e) {
        throw BatchDataError(std::string("--rows: ") + e.what());
    }
    return batch;
}

}  // namespace tagforge::cli
