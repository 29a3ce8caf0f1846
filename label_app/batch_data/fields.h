#pragma once
// Fields in the text of an item, filled in from one data row of a batch:
//   {Name}   the value of the column "Name" (names compare without surrounding spaces)
//   {#}      the row's running number
//   {#:N}    the running number zero-padded to N digits (N from 1 to 32)
//   {{  }}   a literal brace
//   {@date}, {@time}, …   the date or time a label is printed (date_fields.h)
// A field that names no column is left as typed, braces included. A "{" that is never
// closed, or closed only after a line break or another "{", is plain text, as is a lone "}".
// Without data only the date fields are filled in; the rest of the text, braces included,
// is drawn as typed.

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "date_fields.h"

namespace tagforge {

// Column name → position of the first column of that name.
using ColumnIndex = std::map<std::string, std::size_t, std::less<>>;
ColumnIndex index_columns(std::span<const std::string> columns);

inline constexpr int MAX_NUMBER_DIGITS = 32;

// A text cut once into literal runs and fields, then filled in for any number of rows.
class FieldTemplate {
public:
    FieldTemplate(std::string_view text, const ColumnIndex& columns);
    // The text of a label without data: only its date fields are fields.
    static FieldTemplate dates_only(std::string_view text);

    // The text with its fields filled in from one row (`values` in column order; missing
    // values count as empty), its running number and the time of the label.
    std::string expand(std::span<const std::string> values, long long number, const LabelTime& time) const;

    // True when filling in changes nothing (no field, no escaped brace): the text can be
    // drawn as it is.
    bool is_plain() const { return plain_; }

    // The names of the fields that name no column (or, starting with "@", no date field),
    // each once, in the order they appear.
    const std::vector<std::string>& unknown_names() const { return unknown_; }
    // The names of all fields, {#} ones included, each once, in the order they appear.
    const std::vector<std::string>& field_names() const { return names_; }

private:
    FieldTemplate(std::string_view text, const ColumnIndex& columns, bool with_data);

    struct Part {
        enum class Kind { Literal, Column, Number, Date } kind;
        std::string literal;     // Literal
        std::size_t column = 0;  // Column
        int digits = 0;          // Number: the padding width, 0 for none
        std::optional<DateField> date;  // Date
    };
    std::vector<Part> parts_;
    std::vector<std::string> unknown_;
    std::vector<std::string> names_;
    bool plain_ = true;
};

// The running number as {#:digits} shows it: at least `digits` digits after any minus sign.
std::string format_running_number(long long number, int digits);

// One-off filling in of `text` for one row, for callers that do not repeat it.
std::string substitute_fields(std::string_view text, std::span<const std::string> columns,
                              std::span<const std::string> values, long long number, const LabelTime& time);

// The warning for a field that names no column, or for an "@" name that is no date field.
std::string unknown_field_warning(std::string_view name);

// How many unknown fields unknown_field_warnings names one by one.
inline constexpr std::size_t MAX_NAMED_UNKNOWN_FIELDS = 5;
// The warnings for fields that name no column: the first MAX_NAMED_UNKNOWN_FIELDS each on
// its own, then one line counting the rest ("And N more fields …").
std::vector<std::string> unknown_field_warnings(std::span<const std::string> names);

}  // namespace tagforge
