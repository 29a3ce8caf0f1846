// Date and time fields: parsing their names, moving dates, writing them in a form.

#include "date_fields.h"

#include <chrono>
#include <ctime>

namespace tagforge {
namespace {

namespace chr = std::chrono;

// The longest offset count: 9999 years from the year 9999 still fits a calendar year.
constexpr int MAX_OFFSET = 9999;

// Parses date and time field names and produces their text for a given moment. A name is split
// into a kind, an optional offset and an optional form; producing the value first moves the date
// by the offset, then expands the form's percent conversions. Calendar arithmetic goes through
// std::chrono dates, while day and month names come from the C library. The arithmetic expects a
// real calendar date, which parse_local_time checks for typed times.
chr::year_month_day ymd_of(const LocalTime& time) {
    return chr::year_month_day{chr::year{time.year}, chr::month{static_cast<unsigned>(time.month)},
                               chr::day{static_cast<unsigned>(time.day)}};
}

// The limit of four digits keeps the value at 9999 or below, so the int cannot overflow. Signs and
// blanks are refused. On failure value may hold a partial result.
bool read_number(std::string_view text, int& value) {
    if (text.empty() || text.size() > 4) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string_view trim_leading_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trim_trailing_blanks(std::string_view text) {
    const auto last = text.find_last_not_of(" \t");
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// The width counts digits without the sign, so -5 at width 2 gives -05. Negating as long long
// keeps the smallest int from overflowing.
std::string padded(int value, int width, char pad, bool no_padding) {
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (!no_padding && static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), pad);
    return value < 0 ? "-" + digits : digits;
}

// The day of the year, 1 for 1 January.
int day_of_year(const chr::year_month_day& date) {
    return static_cast<int>((chr::sys_days{date} - chr::sys_days{date.year() / chr::January / 1}).count()) + 1;
}

// The ISO 8601 week: weeks start on Monday, and week 1 holds the year's first Thursday.
int iso_week(const chr::year_month_day& date) {
    const auto thursday_of_week = [](chr::sys_days day) {
        const unsigned iso_day = chr::weekday{day}.iso_encoding();  // Monday 1 … Sunday 7
        return day + chr::days{4 - static_cast<int>(iso_day)};
    };
    // A week belongs to the year of its Thursday. Friday 1 January 2021 moves back to Thursday 31
    // December 2020, day 366, and (366 - 1) / 7 + 1 gives week 53.
    const chr::sys_days thursday = thursday_of_week(chr::sys_days{date});
    const chr::year_month_day thursday_date{thursday};
    return (day_of_year(thursday_date) - 1) / 7 + 1;
}

// A name as the C library gives it for the process's locale: "%a", "%A", "%b", "%B", "%p".
std::string c_library_name(const LocalTime& time, char conversion) {
    const chr::year_month_day date = ymd_of(time);
    std::tm broken{};
    // tm counts years from 1900 and months from 0. strftime takes the weekday name from tm_wday
    // without working it out from the date, so that member has to be set as well.
    broken.tm_year = time.year - 1900;
    broken.tm_mon = time.month - 1;
    broken.tm_mday = time.day;
    broken.tm_hour = time.hour;
    broken.tm_min = time.minute;
    broken.tm_sec = time.second;
    broken.tm_wday = static_cast<int>(chr::weekday{chr::sys_days{date}}.c_encoding());
    broken.tm_yday = day_of_year(date) - 1;
    const char format[] = {'%', conversion, '\0'};
    char buffer[128];
    // strftime returns 0 when the locale has no such text, for example no AM/PM marks, and the
    // result is then an empty string.
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &broken);
    return std::string(buffer, length);
}

}  // namespace

LocalTime LocalTime::now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_sec can be 60 in a leap second. It is lowered to 59, the highest second parse_local_time
    // accepts.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

// The length test comes first, so the fixed positions below can be read without further bounds
// checks. Seconds are optional and stay at the default of LocalTime when absent.
std::optional<LocalTime> parse_local_time(std::string_view text) {
    // Positions of the fixed separators in "YYYY-MM-DDTHH:MM[:SS]".
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') || text[13] != ':') return std::nullopt;
    if (text.size() == 19 && text[16] != ':') return std::nullopt;
    LocalTime time;
    if (!read_number(text.substr(0, 4), time.year) || !read_number(text.substr(5, 2), time.month) ||
        !read_number(text.substr(8, 2), time.day) || !read_number(text.substr(11, 2), time.hour) ||
        !read_number(text.substr(14, 2), time.minute))
        return std::nullopt;
    if (text.size() == 19 && !read_number(text.substr(17, 2), time.second)) return std::nullopt;
    // The year, month and day may each be in range and still form no date: ok() refuses 30
    // February, and 29 February outside leap years.
    if (time.year < 1 || time.month < 1 || time.month > 12 || time.day < 1 || !ymd_of(time).ok()) return std::nullopt;
    if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
    return time;
}

// The time of day is carried over unchanged. Units other than 'd', 'w' and 'm' count as years, so
// callers must check the unit, as DateField::parse does.
LocalTime shift_local_time(const LocalTime& time, int count, char unit) {
    LocalTime shifted = time;
    chr::year_month_day date = ymd_of(time);
    if (unit == 'd' || unit == 'w') {
        // Going through a day count carries over month and year ends: 30 December plus one week
        // becomes 6 January.
        date = chr::year_month_day{chr::sys_days{date} + chr::days{unit == 'w' ? 7 * count : count}};
    } else {
        // The month is moved without the day, because the target month may be shorter. The day is
        // then limited to that month's last: 31 January 2024 plus one month gives 29 February, and
        // 29 February 2024 plus one year gives 28 February 2025.
        chr::year_month month = date.year() / date.month();
        month = unit == 'm' ? month + chr::months{count} : month + chr::years{count};
        const chr::day last = (month / chr::last).day();
        date = month / (date.day() > last ? last : date.day());
    }
    shifted.year = static_cast<int>(date.year());
    shifted.month = static_cast<int>(static_cast<unsigned>(date.month()));
    shifted.day = static_cast<int>(static_cast<unsigned>(date.day()));
    return shifted;
}

// Copies plain text up to each percent sign, then expands one conversion. A '-' after the percent
// sign drops the padding, so on 5 March %d gives 05 and %-d gives 5.
std::string format_local_time(const LocalTime& time, std::string_view format) {
    const chr::year_month_day date = ymd_of(time);
    std::string text;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t percent = format.find('%', i);
        if (percent == std::string_view::npos) {
            text.append(format.substr(i));
            break;
        }
        text.append(format.substr(i, percent - i));
        std::size_t at = percent + 1;
        const bool no_padding = at < format.size() && format[at] == '-';
        if (no_padding) ++at;
        if (at >= format.size()) {  // a "%" at the end stays
            text.append(format.substr(percent));
            break;
        }
        const char conversion = format[at];
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
        switch (conversion) {
            case 'Y': text += std::to_string(time.year); break;
            // The added 100 keeps the result in 0 to 99 for negative years too, where % alone
            // gives a negative remainder.
            case 'y': text += padded(((time.year % 100) + 100) % 100, 2, '0', no_padding); break;
            case 'm': text += padded(time.month, 2, '0', no_padding); break;
            case 'd': text += padded(time.day, 2, '0', no_padding); break;
            case 'e': text += padded(time.day, 2, ' ', no_padding); break;
            case 'H': text += padded(time.hour, 2, '0', no_padding); break;
            case 'I': text += padded(hour12, 2, '0', no_padding); break;
            case 'M': text += padded(time.minute, 2, '0', no_padding); break;
            case 'S': text += padded(time.second, 2, '0', no_padding); break;
            case 'j': text += padded(day_of_year(date), 3, '0', no_padding); break;
            case 'V': text += padded(iso_week(date), 2, '0', no_padding); break;
            case 'a':
            case 'A':
            case 'b':
            case 'B':
            case 'p': text += c_library_name(time, conversion); break;
            case '%': text += '%'; break;
            // An unknown conversion is copied from its percent sign on, including a '-', so %-q
            // stays %-q.
            default: text.append(format.substr(percent, at - percent + 1)); break;
        }
        i = at + 1;
    }
    return text;
}

// Looks at the '@' alone, so a misspelled name such as @dat is still a date name here while parse
// refuses it.
bool DateField::is_date_name(std::string_view name) { return trim_leading_blanks(name).starts_with('@'); }

std::optional<DateField> DateField::parse(std::string_view name) {
    name = trim_leading_blanks(name);
    if (!name.starts_with('@')) return std::nullopt;
    name.remove_prefix(1);
    DateField field;
    // The first colon ends the head, so later ones belong to the form: @time:%H:%M has the form
    // %H:%M. Blanks before that colon are dropped, but those in the form are kept.
    const std::size_t colon = name.find(':');
    std::string_view head = trim_trailing_blanks(name.substr(0, colon));
    if (colon != std::string_view::npos) {
        field.format_ = std::string(name.substr(colon + 1));
        // A colon with nothing after it is refused, whereas a name without a colon uses the
        // default form.
        if (field.format_->empty()) return std::nullopt;
    }
    if (head.starts_with("date")) {
        head.remove_prefix(4);
    } else if (head.starts_with("time")) {
        field.time_ = true;
        head.remove_prefix(4);
    } else {
        return std::nullopt;
    }
    if (head.empty()) return field;
    // One offset: a sign, 1 to 4 digits, a unit.
    if (head.size() < 3 || (head[0] != '+' && head[0] != '-')) return std::nullopt;
    const char unit = head.back();
    if (unit != 'd' && unit != 'w' && unit != 'm' && unit != 'y') return std::nullopt;
    int count = 0;
    // The digits lie between the sign and the unit. For -12w the substring is 12, and the sign is
    // applied afterwards, giving a count of -12.
    if (!read_number(head.substr(1, head.size() - 2), count) || count > MAX_OFFSET) return std::nullopt;
    field.count_ = head[0] == '-' ? -count : count;
    field.unit_ = unit;
    return field;
}

// A form in the name goes before the label's time or date form. The offset moves the date for both
// kinds, so {@time+1d:%d} shows tomorrow's day.
std::string DateField::value(const LabelTime& time) const {
    const LocalTime at = count_ == 0 ? time.at : shift_local_time(time.at, count_, unit_);
    return format_local_time(at, format_ ? *format_ : time_ ? time.time_form : time.date_form);
}

// The name is put back between braces as given, so the warning shows the field the way it stands
// in the text.
std::string unknown_date_field_warning(std::string_view name) {
    std::string warning = "Field {";
    warning.append(name);
    warning +=
        "} is not a date or time field ({@date} or {@time}, with an offset like +3d, -1w, +2m or +1y and a "
        "form like :%d.%m.%Y); it is left as typed";
    return warning;
}

}  // namespace tagforge
