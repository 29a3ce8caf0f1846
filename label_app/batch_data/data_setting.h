#pragma once
// The data source a design remembers for its batch labels, kept in the design file under
// "data" after "items":
//   {"kind": "csv", "path": "names.csv"}                            a CSV file, its path
//                                                                   relative to the design's folder
//   {"kind": "serial", "start": 1, "step": 1, "count": 100}         a running number only
// A design without the key has no data and is written without it.

#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "message.h"

namespace tagforge {

using ordered_json = nlohmann::ordered_json;

// A running number: start, start + step, … , count numbers in all.
struct SerialNumbers {
    long long start = 1;
    long long step = 1;
    long long count = 1;
    bool operator==(const SerialNumbers&) const = default;
};

struct CsvDataSetting {
    std::string path;  // as stored: relative to the design file's folder, '/' between parts
    bool operator==(const CsvDataSetting&) const = default;
};

// A "data" value this version does not understand (a newer kind, a broken value): written
// back exactly as stored, and treated as no data.
struct UnreadDataSetting {
    ordered_json stored;
    std::string problem;  // why it was not understood
    Message problem_message;  // the same, as the window shows it translated

    bool operator==(const UnreadDataSetting& other) const { return stored == other.stored; }
};

using DataSetting = std::variant<CsvDataSetting, SerialNumbers, UnreadDataSetting>;

// Never throws: what cannot be understood becomes an UnreadDataSetting.
DataSetting read_data_setting(const ordered_json& value);
ordered_json data_setting_to_json(const DataSetting& setting);

// Throws InvalidValueError unless count is 1..MAX_DATA_ROWS and every number of the run
// fits in a long long.
void check_serial_numbers(const SerialNumbers& serial);
// "START:STEP:COUNT", whole numbers (START and STEP may be negative); InvalidValueError
// saying what is wrong.
SerialNumbers parse_serial_numbers(std::string_view text);

// The CSV file a stored path points to, for a design file at `design_path` (an absolute
// stored path is taken as it is).
std::string resolve_data_path(const std::string& design_path, const std::string& stored);
// The path to store for `csv_path` in a design saved at `design_path`: relative to the
// design's folder, '/' between parts.
std::string relative_data_path(const std::string& design_path, const std::string& csv_path);

}  // namespace tagforge
