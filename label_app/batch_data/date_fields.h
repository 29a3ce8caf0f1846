#pragma once
// Date and time fields in the text of an item: "@" names, apart from data columns.
//   {@date}  {@time}           the date or time in the caller's short form
//   {@date:%d.%m.%Y}           a strftime-style form (see format_local_time)
//   {@date+3d} {@date-1w}      an offset in days, weeks, months or years (d w m y, up to
//   {@date+2m:%d.%m.%Y}        9999); a month or year offset keeps the day, clamped to the
//                              last day of the month it lands in (Jan 31 + 1m = Feb 28)
// Values come from one LabelTime: the instant a label (or a whole batch) is printed or
// exported, taken once by the caller, so that every label of a job shows the same time.

#include <optional>
#include <string>
#include <string_view>

namespace tagforge {

// A wall-clock time in the user's time zone: what a label shows, no zone attached.
struct LocalTime {
    int year = 2000;
    int month = 1;  // 1–12
    int day = 1;    // 1–31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime&) const = default;

    // The system clock now, in the local time zone.
    static LocalTime now();
};

// "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for the "T"), a real date
// of the years 1 to 9999 and a time of day; none otherwise.
std::optional<LocalTime> parse_local_time(std::string_view text);

// The fixed short forms for callers without a locale of their own (the command-line tool).
inline constexpr const char* ISO_DATE_FORM = "%Y-%m-%d";
inline constexpr const char* ISO_TIME_FORM = "%H:%M";

// The instant date fields show, and the forms {@date} and {@time} take without a format.
struct LabelTime {
    LocalTime at;
    std::string date_form = ISO_DATE_FORM;
    std::string time_form = ISO_TIME_FORM;

    bool operator==(const LabelTime&) const = default;
};

// `time` written in `format`, strftime style: %Y %m %d %H %M %S %a %A %b %B %j %V %y %e
// %I %p %%; a "-" after the "%" drops the padding of a number (%-d gives "5", not "05").
// Names (%a %A %b %B %p) are the C library's for the process's LC_TIME. Any other
// conversion is kept as typed.
std::string format_local_time(const LocalTime& time, std::string_view format);

// `time` moved by `count` units of 'd', 'w', 'm' or 'y'; the time of day stays.
LocalTime shift_local_time(const LocalTime& time, int count, char unit);

// One date or time field, parsed from the name between the braces ("@date+3d:%d.%m").
class DateField {
public:
    // The field `name` stands for, or none when it is not one: a name that does not start
    // with "@" (after blanks), or an "@" name that is not a date field as described above.
    static std::optional<DateField> parse(std::string_view name);
    // True when `name` is meant as a date field: it starts with "@" (after blanks).
    static bool is_date_name(std::string_view name);

    std::string value(const LabelTime& time) const;

private:
    bool time_ = false;  // {@time…}, else {@date…}
    int count_ = 0;      // the offset; 0 for none
    char unit_ = 'd';
    std::optional<std::string> format_;  // none: the caller's short form
};

// The warning for an "@" name that is no date field.
std::string unknown_date_field_warning(std::string_view name);

}  // namespace tagforge
