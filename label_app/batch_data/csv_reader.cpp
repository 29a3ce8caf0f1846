// A small RFC 4180 reader: one pass over the text, one record at a time.

#include "csv_reader.h"

#include <algorithm>
#include <array>

#include "errors.h"
#include "file_read.h"

namespace tagforge {
namespace {

// Turns CSV text into a header and rows of equal length. The text first loses a byte-order mark,
// the delimiter is counted on its first line, and then a reader object walks forward through the
// text, handing out one record per call until it reports the end. The reader keeps a position and
// a line counter between calls, so records must be taken in order. The parsing loop around it
// decides what a record means: blank, header or row.
constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Without this the three mark bytes would become part of the first column's name, and a quote
// right after them would not be seen as opening a value.
std::string_view without_bom(std::string_view text) {
    if (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());
    return text;
}

// Holds a view, not a copy, so the text must outlive the reader. Both the position and the line
// counter are shared by next and read_quoted, and each line break has to be counted by whichever
// of the two consumes it.
class RecordReader {
public:
    RecordReader(std::string_view text, char delimiter)
        : text_(text), delimiter_(delimiter), stops_{delimiter, '\r', '\n'} {}

    // The next record into `fields`; false at the end of the text. `blank` tells a line with
    // nothing on it (not even "") apart from a record of one empty value.
    bool next(std::vector<std::string>& fields, bool& blank) {
        fields.clear();
        // A line break at the very end of the text has already been consumed with its record, so
        // it does not yield an extra blank one.
        if (pos_ >= text_.size()) return false;
        record_line_ = line_;
        blank = true;
        for (;;) {
            std::string& field = fields.emplace_back();
            // A quote opens a quoted value when it is the first character of the value. In ab"c
            // the quote is kept as ordinary text.
            if (pos_ < text_.size() && text_[pos_] == '"') {
                blank = false;
                read_quoted(field, fields.size());
            } else {
                // find_first_of gives npos for the last value of a text without a final line
                // break, and min turns that into the end of the text. For "a," this second pass
                // starts at the end and adds an empty value, so the record has two.
                const std::size_t end = std::min(text_.find_first_of(stops(), pos_), text_.size());
                field.assign(text_.substr(pos_, end - pos_));
                if (!field.empty()) blank = false;
                pos_ = end;
            }
            if (pos_ >= text_.size()) return true;
            const char c = text_[pos_++];
            if (c == delimiter_) {
                blank = false;
                continue;
            }
            // A line break: CRLF, LF or a lone CR.
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            ++line_;
            return true;
        }
    }

    int record_line() const { return record_line_; }

private:
    // What ends an unquoted value.
    std::string_view stops() const { return {stops_.data(), stops_.size()}; }

    // Starts on the opening quote and leaves pos_ on the delimiter, line break or end of text that
    // follows the closing quote. The value is built from chunks between quotes and line breaks, so
    // "a""b" gives a, then one quote, then b.
    void read_quoted(std::string& field, std::size_t number) {
        // An unclosed quote runs to the end of the text, so the error names the line where it was
        // opened rather than the last line.
        const int opened_on = line_;
        ++pos_;
        for (;;) {
            const std::size_t stop = text_.find_first_of("\"\r\n", pos_);
            if (stop == std::string_view::npos) {
                throw InvalidValueError(
                    Message(QT_TRANSLATE_NOOP("tagforge::Error", "Line %1: the quoted value %2 is not closed"),
                            opened_on, number));
            }
            field.append(text_.substr(pos_, stop - pos_));
            pos_ = stop + 1;
            const char c = text_[stop];
            if (c == '"') {
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    field += '"';
                    ++pos_;
                    continue;
                }
                break;
            }
            // A line break inside the value becomes "\n", as text items write their lines.
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            field += '\n';
            ++line_;
        }
        // next() takes one character after the value and treats anything but the delimiter as a
        // line break, so other text must be refused here.
        if (pos_ < text_.size() && text_[pos_] != delimiter_ && text_[pos_] != '\r' && text_[pos_] != '\n') {
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                          "Line %1: unexpected text after the closing quote of value %2 (a quote "
                                          "inside a quoted value is written twice)"),
                        line_, number));
        }
    }

    std::string_view text_;
    char delimiter_;
    std::array<char, 3> stops_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int record_line_ = 1;
};


}  // namespace

// Delimiters inside quotes are not counted, and a line break inside quotes does not end the count,
// so a header spread over two lines is counted whole. With a;b;"c,d,e" the count is two semicolons
// and no commas, giving ';'.
char detect_delimiter(std::string_view text) {
    text = without_bom(text);
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;  // a doubled quote toggles twice
        } else if (!quoted) {
            if (c == '\n' || c == '\r') break;
            commas += c == ',';
            semicolons += c == ';';
            tabs += c == '\t';
        }
    }
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

CsvTable parse_csv(std::string_view text) {
    text = without_bom(text);
    CsvTable table;
    table.delimiter = detect_delimiter(text);
    RecordReader reader(text, table.delimiter);
    std::vector<std::string> fields;
    bool blank = false;
    bool have_header = false;
    while (reader.next(fields, blank)) {
        // A line holding just "" is not blank, so in a one-column table it stays a row with an
        // empty value.
        if (blank) continue;
        if (!have_header) {
            table.header = std::move(fields);
            have_header = true;
            continue;
        }
        const std::size_t columns = table.header.size();
        if (fields.size() > columns) {
            // Spreadsheets sometimes end rows with empty cells past the last column.
            const bool extra_empty =
                std::all_of(fields.begin() + static_cast<std::ptrdiff_t>(columns), fields.end(),
                            [](const std::string& value) { return value.empty(); });
            if (!extra_empty) {
                throw InvalidValueError(
                    columns == 1 ? Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                                             "Line %1: %2 values, but the header names %3 column"),
                                           reader.record_line(), fields.size(), columns)
                                 : Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                                             "Line %1: %2 values, but the header names %3 columns"),
                                           reader.record_line(), fields.size(), columns));
            }
        }
        // Fills short records with empty values and cuts off the empty extras accepted above. With
        // three columns, a,b becomes a, b and an empty value, while a,b,c,, loses its last two.
        fields.resize(columns);
        // Tested before adding, so exactly MAX_DATA_ROWS rows are accepted and the next non-blank
        // record is refused.
        if (table.rows.size() == MAX_DATA_ROWS) {
            throw InvalidValueError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "More than %1 rows of data"), MAX_DATA_ROWS));
        }
        table.rows.push_back(std::move(fields));
        fields = {};
    }
    if (!have_header)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The data has no header line naming its columns")));
    return table;
}

CsvTable read_csv_file(const std::string& path) {
    // The size text is written out by hand and has to follow MAX_CSV_FILE_BYTES when that changes.
    // Reading stays outside the try block, so the path is put in front of parsing errors alone.
    const std::string content = read_regular_file(path, MAX_CSV_FILE_BYTES, "64 MiB", "a data file");
    try {
        return parse_csv(content);
    } catch (const InvalidValueError& error) {
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "%1: %2"), path, error.message()));
    }
}

}  // namespace tagforge
