#pragma once
// The data of a batch as the commands take it: --csv DATA.csv or --serial START:STEP:COUNT,
// else the data the design file names, and --rows 2-5,9. Shared by the commands that render
// or print one label per row.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_source.h"

namespace tagforge::cli {

// The texts given for the batch options; absent when not given.
struct BatchArguments {
    std::optional<std::string> csv;
    std::optional<std::string> serial;
    std::optional<std::string> rows;

    bool any() const { return csv || serial || rows; }
};

// A batch option or its data refused; the message is the whole line to show, and the
// command exits with status 2.
class BatchDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BatchData {
    std::shared_ptr<const DataSource> data;
    std::vector<std::size_t> rows;  // the chosen rows, 0-based, in the order to use them
};

// The data and the chosen rows: from --csv or --serial when given, else from the design's
// own "data" (`attached`; a CSV path there is relative to the design file at `design_path`,
// as the editor takes it). Nothing when there is neither (and no --rows). Option texts are
// checked before any file is read; BatchDataError otherwise.
std::optional<BatchData> load_batch_data(const BatchArguments& arguments, const std::optional<DataSetting>& attached = {},
                                         const std::string& design_path = {});

}  // namespace tagforge::cli
