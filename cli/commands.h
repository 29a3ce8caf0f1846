#pragma once
// The subcommands of tagforge-cli. Each takes the arguments after its name and returns the
// process exit status.

#include <optional>
#include <string>
#include <vector>

namespace tagforge {
class PlaceholderError;
}

namespace tagforge::cli {

using Args = std::vector<std::string>;

int render_command(const Args& args);
int print_command(const Args& args);
int info_command(const Args& args);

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

}  // namespace tagforge::cli
