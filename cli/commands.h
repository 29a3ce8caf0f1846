#pragma once
// The subcommands of tagforge-cli. Each takes the arguments after its name and returns the
// process exit status.

#include <optional>
#include <string>
#include <vector>

#include "date_fields.h"

namespace tagforge {
class PlaceholderError;
}

namespace tagforge::cli {

using Args = std::vector<std::string>;

int render_command(const Args& args);
int print_command(const Args& args);
int info_command(const Args& args);
int templates_command(const Args& args);

// A label with an item drawn as a placeholder (a code its symbology refuses, a broken
// picture) is worth neither a file nor paper: prints each line of the refusal on standard
// error, "{prefix}Render error: Item N: {reason}".
void report_placeholders(const PlaceholderError& refused, const std::string& prefix);

// "--name=value": leaves "--name" in `arg` and returns the value. Any other argument is left
// as it is and has no value.
inline std::optional<std::string> take_inline_value(std::string& arg) {
    const auto equals = arg.find('=');
    if (!arg.starts_with("--") || equals == std::string::npos) return std::nullopt;
    std::string value = arg.substr(equals + 1);
    arg.erase(equals);
    return value;
}

// The instant the date fields of a job show: --now "YYYY-MM-DDTHH:MM[:SS]" when given, else
// the local time, taken once; {@date} and {@time} take the ISO forms. None when the --now
// text is malformed (NOW_OPTION_ERROR says so).
inline std::optional<LabelTime> job_time(const std::optional<std::string>& now_option) {
    if (!now_option) return LabelTime{LocalTime::now()};
    const std::optional<LocalTime> at = parse_local_time(*now_option);
    if (!at) return std::nullopt;
    return LabelTime{*at};
}
inline std::string now_option_error(const std::string& text) {
    return "--now: '" + text + "' is not a date and time like 2026-03-01T14:30 or 2026-03-01T14:30:15";
}

}  // namespace tagforge::cli
