// Cutting item text into literal runs and fields, and filling the fields in.

#include "fields.h"

#include <algorithm>
#include <unordered_set>

namespace tagforge {
namespace {

// Cuts item text at its braces into literal runs and fields, then joins the pieces again for each
// row. The FieldTemplate constructor does the parsing: it settles every column name to a position
// through a ColumnIndex and gathers the names it cannot place, so expand only walks the parts in
// order. The values given to expand must therefore be in the column order the index was built
// from. The warning functions turn the gathered names into messages, and substitute_fields runs
// index, parse and expand in one go.
std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The padding width of "#" (0) or "#:N" (N), or -1 when `name` is neither.
int number_field_digits(std::string_view name) {
    if (name == "#") return 0;
    if (!name.starts_with("#:")) return -1;
    const std::string_view digits = name.substr(2);
    // At most two digits, which also keeps the sum below from overflowing. "#:08" gives 8, while
    // "#:0", "#:33" and "#:" give -1 and are then looked up as column names.
    if (digits.empty() || digits.size() > 2) return -1;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= MAX_NUMBER_DIGITS ? value : -1;
}

}  // namespace

ColumnIndex index_columns(std::span<const std::string> columns) {
    ColumnIndex index;
    // emplace leaves an existing key alone, so of the columns "A" and " A " the first keeps the
    // name.
    for (std::size_t i = 0; i < columns.size(); ++i) index.emplace(std::string(trim_blanks(columns[i])), i);
    return index;
}

FieldTemplate::FieldTemplate(std::string_view text, const ColumnIndex& columns)
    : FieldTemplate(text, columns, true) {}

// The empty index is never consulted when with_data is false, and no part refers to an index once
// it is built, so a temporary will do.
FieldTemplate FieldTemplate::dates_only(std::string_view text) { return FieldTemplate(text, {}, false); }

FieldTemplate::FieldTemplate(std::string_view text, const ColumnIndex& columns, bool with_data) {
    std::string literal;
    const auto flush = [&] {
        if (literal.empty()) return;
        // Empty runs add no part. The clear below is needed because a moved-from string has no
        // specified content.
        parts_.push_back({Part::Kind::Literal, std::move(literal), 0, 0, std::nullopt});
        literal.clear();
    };
    std::unordered_set<std::string_view> seen;    // unknown names, as views into `text`
    std::unordered_set<std::string_view> named;  // every field's name, likewise
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t brace = text.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            literal.append(text.substr(i));
            break;
        }
        literal.append(text.substr(i, brace - i));
        i = brace;
        // A doubled brace is tested before a field is looked for, so with data "{{{Name}}}"
        // becomes "{", the field Name, then "}".
        const bool doubled = i + 1 < text.size() && text[i + 1] == text[i];
        if (doubled) {
            literal += text[i];
            if (!with_data) literal += text[i];  // drawn as typed
            i += 2;
            plain_ = plain_ && !with_data;
            continue;
        }
        if (text[i] == '}') {
            literal += '}';
            ++i;
            continue;
        }
        // The search also stops at "{" and at line breaks. In "{a{b}" it stops at the second "{",
        // so the first one becomes literal text, and as i moves on by just one character, {b} is
        // still found as a field.
        const std::size_t close = text.find_first_of("{}\r\n", i + 1);
        if (close == std::string_view::npos || text[close] != '}') {
            literal += '{';
            ++i;
            continue;
        }
        const std::string_view name = text.substr(i + 1, close - i - 1);
        const bool date_name = DateField::is_date_name(name);
        // Date fields are filled by the clock, never by data.
        if (!date_name && named.emplace(name).second) names_.emplace_back(name);
        std::optional<DateField> date = date_name ? DateField::parse(name) : std::nullopt;
        int digits = -1;
        std::optional<ColumnIndex::const_iterator> column;
        if (!date_name && with_data) {
            digits = number_field_digits(name);
            // The number form is matched on the untrimmed name, the column on the trimmed one.
            // "{#}" is therefore the running number even if a column is called "#", while "{ # }"
            // reaches that column.
            if (const auto found = columns.find(trim_blanks(name)); found != columns.end()) column = found;
        }
        if (date) {
            flush();
            parts_.push_back({Part::Kind::Date, {}, 0, 0, std::move(date)});
            plain_ = false;
        } else if (digits >= 0) {
            flush();
            parts_.push_back({Part::Kind::Number, {}, 0, digits, std::nullopt});
            plain_ = false;
        } else if (column) {
            flush();
            parts_.push_back({Part::Kind::Column, {}, (*column)->second, 0, std::nullopt});
            plain_ = false;
        } else {
            // An unknown field goes into the literal run with its braces and leaves plain_ as it
            // was, since filling in does not change it.
            literal.append(text.substr(i, close - i + 1));
            // Without data only "@" names are meant as fields.
            if ((with_data || date_name) && seen.emplace(name).second) unknown_.emplace_back(name);
        }
        i = close + 1;
    }
    // The text after the last field is still in the buffer here.
    flush();
}

std::string FieldTemplate::expand(std::span<const std::string> values, long long number,
                                  const LabelTime& time) const {
    std::string text;
    for (const Part& part : parts_) {
        switch (part.kind) {
            case Part::Kind::Literal: text += part.literal; break;
            case Part::Kind::Column:
                // A row may have fewer values than there are columns; the field then adds nothing.
                if (part.column < values.size()) text += values[part.column];
                break;
            case Part::Kind::Number: text += format_running_number(number, part.digits); break;
            case Part::Kind::Date: text += part.date->value(time); break;
        }
    }
    return text;
}

std::string format_running_number(long long number, int digits) {
    // The magnitude as unsigned, so the most negative number has one too.
    const unsigned long long magnitude =
        number < 0 ? 0ull - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    std::string text = std::to_string(magnitude);
    // The width counts digits without the sign, so -7 with 3 digits gives "-007". A longer number
    // is never cut.
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return number < 0 ? "-" + text : text;
}

std::string substitute_fields(std::string_view text, std::span<const std::string> columns,
                              std::span<const std::string> values, long long number, const LabelTime& time) {
    // Index and template are built afresh on each call; for many rows, keep one FieldTemplate and
    // call expand.
    return FieldTemplate(text, index_columns(columns)).expand(values, number, time);
}

std::string unknown_field_warning(std::string_view name) {
    if (DateField::is_date_name(name)) return unknown_date_field_warning(name);
    // Appended piece by piece: GCC 12 misreads chained temporaries here (-Wrestrict).
    std::string warning = "Field {";
    warning.append(name);
    warning += '}';
    // Names such as "#:40" come here: they look like a running number, but their width is out of
    // range.
    if (name.starts_with("#")) {
        warning += " is neither a column nor a running number ({#} or {#:N} with N from 1 to ";
        warning += std::to_string(MAX_NUMBER_DIGITS);
        warning += "); it is left as typed";
    } else {
        warning += " names no column of the data; it is left as typed";
    }
    return warning;
}

std::vector<std::string> unknown_field_warnings(std::span<const std::string> names) {
    std::vector<std::string> warnings;
    // With seven names this gives five single warnings and a last line counting 2 more.
    const std::size_t named = std::min(names.size(), MAX_NAMED_UNKNOWN_FIELDS);
    for (std::size_t i = 0; i < named; ++i) warnings.push_back(unknown_field_warning(names[i]));
    if (names.size() > named)
        warnings.push_back("And " + std::to_string(names.size() - named) +
                           " more fields that name no column of the data; they are left as typed");
    return warnings;
}

}  // namespace tagforge
