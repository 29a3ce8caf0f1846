// Parsing "2-5,9" into row ranges and resolving them against a row count.

#include "row_selection.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "csv_reader.h"
#include "errors.h"

namespace tagforge {
namespace {

// Turns typed row lists into row indices and back, and words the report on a batch that stopped
// early. RowSelection::parse checks the syntax and stores 1-based ranges without knowing how many
// rows there are; indices later checks them against the real count and yields 0-based rows in
// typed order, without repeats. row_list goes the other way, from 0-based rows to the typed form,
// and batch_stop_text uses it so that the rows left over can be typed in again.
std::string_view trim_spaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void refuse(Message why) {
    throw InvalidValueError(
        Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                  "%1 (rows are written like 2-5,9: numbers from 1 and ranges, separated by commas)"),
                std::move(why)));
}

// A row number from 1; `entry` is the whole entry, for the message.
std::size_t row_number(std::string_view digits, std::string_view entry) {
    // Trimmed again because the halves of "2 - 5" still carry the blanks around the dash.
    digits = trim_spaces(digits);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        refuse(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" is not a row number or a range"), entry));
    std::size_t number = 0;
    for (char c : digits) {
        number = number * 10 + static_cast<std::size_t>(c - '0');
        // Checked after every digit, so a very long entry is refused before the number can grow
        // far past the limit and wrap round.
        if (number > MAX_DATA_ROWS)
            refuse(Message(QT_TRANSLATE_NOOP("tagforge::Error", "row %1 is beyond any batch"), digits));
    }
    if (number == 0)
        refuse(Message(QT_TRANSLATE_NOOP("tagforge::Error", "rows are counted from 1, so \"%1\" names no row"), entry));
    return number;
}

}  // namespace

RowSelection RowSelection::parse(std::string_view text) {
    RowSelection selection;
    if (trim_spaces(text).empty()) refuse(Message(QT_TRANSLATE_NOOP("tagforge::Error", "no rows given")));
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // After a trailing comma, from equals the length of the text; substr then gives an empty
        // entry, which is refused below.
        const std::string_view entry = trim_spaces(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (entry.empty())
            refuse(Message(QT_TRANSLATE_NOOP("tagforge::Error", "an empty entry between commas in \"%1\""), text));
        // Split at the first dash only: "2-3-4" leaves "3-4" as the end, which row_number refuses
        // because of its dash.
        const std::size_t dash = entry.find('-');
        Range range;
        if (dash == std::string_view::npos) {
            range.first = range.last = row_number(entry, entry);
        } else {
            if (dash == 0) refuse(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" has no first row"), entry));
            range.first = row_number(entry.substr(0, dash), entry);
            const std::string_view rest = trim_spaces(entry.substr(dash + 1));
            // 0 can stand for an open end because row_number refuses a typed 0.
            range.last = rest.empty() ? 0 : row_number(rest, entry);
            if (range.last != 0 && range.last < range.first)
                refuse(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" runs backwards; write %2-%3"), entry,
                               range.last, range.first));
        }
        selection.ranges_.push_back(range);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return selection;
}

RowSelection RowSelection::all() {
    RowSelection selection;
    // The same range that "1-" parses to.
    selection.ranges_.push_back({1, 0});
    return selection;
}

std::vector<std::size_t> RowSelection::indices(std::size_t row_count) const {
    std::vector<std::size_t> chosen;
    // The rows chosen so far as disjoint ranges (first → last, 1-based): each entry adds the
    // rows of its range that none before it chose, so a row list costs its entries and rows
    // once each however its ranges overlap.
    std::map<std::size_t, std::size_t> taken;
    for (const Range& range : ranges_) {
        // "1-" of a batch without rows chooses nothing rather than a row beyond it.
        if (range.last == 0 && range.first == 1 && row_count == 0) continue;
        const std::size_t last = range.last == 0 ? row_count : range.last;
        // An open range can fail here too: "5-" with 3 rows has last = 3 but first = 5, and the
        // message names row 5.
        if (range.first > row_count || last > row_count) {
            throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "row %1 is beyond the last row (%2)"),
                                            std::max(range.first, last), row_count));
        }
        std::size_t merged_first = range.first, merged_last = last;
        std::size_t next = range.first;  // the first row not yet looked at
        // The ranges in taken neither overlap nor touch. So only the one starting at or before
        // range.first can reach it from the left, and the step back takes it in if it covers or
        // adjoins that row: with 2-4 taken, "5-6" merges into 2-6.
        auto it = taken.upper_bound(range.first);
        if (it != taken.begin() && std::prev(it)->second + 1 >= range.first) --it;
        // Adds the gap before each taken range, then jumps past that range. For "4-5,2-6" the
        // first entry gives indices 3, 4; the second adds 1, 2 before the taken 4-5 and, after the
        // loop, 5.
        while (it != taken.end() && it->first <= last + 1) {
            for (; next < it->first && next <= last; ++next) chosen.push_back(next - 1);
            next = std::max(next, it->second + 1);
            merged_first = std::min(merged_first, it->first);
            merged_last = std::max(merged_last, it->second);
            it = taken.erase(it);
        }
        for (; next <= last; ++next) chosen.push_back(next - 1);
        taken.emplace(merged_first, merged_last);
    }
    return chosen;
}

std::string row_list(std::span<const std::size_t> rows) {
    std::string text;
    for (std::size_t i = 0; i < rows.size();) {
        // A run grows only while each row is one above the last, so rows 4, 3 (0-based) come out
        // as "5,4".
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
        if (!text.empty()) text += ',';
        text += std::to_string(rows[i] + 1);
        if (end - i > 1) text += '-' + std::to_string(rows[end - 1] + 1);
        i = end;
    }
    return text;
}

std::string batch_stop_text(std::span<const std::size_t> rows, std::int64_t labels_printed, int copies, bool failed) {
    // At least 1, as the count is divided by below.
    copies = std::max(1, copies);
    labels_printed = std::max<std::int64_t>(0, labels_printed);
    // Counts a row as done only when all its copies are out, taking the copies of a row to be
    // printed together. With 45 labels at 20 copies, done is 2 and copies_done is 5, so the third
    // row is the one that stopped.
    const std::size_t done = std::min(rows.size(), static_cast<std::size_t>(labels_printed / copies));
    // Copies of the row that stopped may have printed, though not all of them.
    const std::int64_t copies_done = done < rows.size() ? labels_printed % copies : 0;
    const std::string printed = done > 0            ? "printed rows: " + row_list(rows.first(done))
                                : copies_done > 0   ? "no row was printed in full"
                                                    : "no rows were printed";
    const std::string left = done == rows.size() ? "" : "; not printed: " + row_list(rows.subspan(done));
    // When every row is done, no row is named even if failed is set; rows[done] would lie past the
    // end.
    if (done < rows.size() && (failed || copies_done > 0)) {
        std::string stopped = "Row " + std::to_string(rows[done] + 1) + (failed ? " failed" : " stopped");
        if (copies_done > 0)
            stopped += " after " + std::to_string(copies_done) + " of " + std::to_string(copies) + " copies";
        return stopped + "; " + printed + left;
    }
    std::string line = printed + left;
    line[0] = static_cast<char>(line[0] - 'a' + 'A');  // "printed …" or "no rows …"
    return line;
}

}  // namespace tagforge
