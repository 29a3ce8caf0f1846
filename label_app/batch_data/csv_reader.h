#pragma once
// Reading the data of batch labels from CSV text: a header line naming the columns, then one
// record per label. Records follow RFC 4180 (values in double quotes may hold the delimiter,
// line breaks and doubled quotes; lines end in CRLF or LF) and may start with a UTF-8
// byte-order mark. The delimiter (comma, semicolon or tab) is the one the header line uses
// most, so files from spreadsheets set to any locale read alike.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tagforge {

// More rows than this are refused; no batch of labels is that long, and it bounds memory.
inline constexpr std::size_t MAX_DATA_ROWS = 1'000'000;
inline constexpr std::size_t MAX_CSV_FILE_BYTES = 64u << 20;

struct CsvTable {
    char delimiter = ',';
    std::vector<std::string> header;
    // One entry per record after the header, each exactly as long as the header: short
    // records are filled with empty values.
    std::vector<std::vector<std::string>> rows;
};

// The delimiter the first line of `text` uses most outside quotes: ',' on a tie or when it
// uses none.
char detect_delimiter(std::string_view text);

// Parses CSV text. Line breaks inside quoted values come out as "\n". Empty lines are
// skipped. Throws InvalidValueError naming the line for text without a header, an unclosed
// quote, text after a closing quote, a record with more values than the header has columns,
// or more than MAX_DATA_ROWS rows.
CsvTable parse_csv(std::string_view text);

// Reads and parses a CSV file: FileNotFoundError / IOError when it cannot be read,
// InvalidValueError (the message starting with the path) when its content is refused.
CsvTable read_csv_file(const std::string& path);

}  // namespace tagforge
