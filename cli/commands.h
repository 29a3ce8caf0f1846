#pragma once
// The subcommands of tagforge-cli. Each takes the arguments after its name and returns the
// process exit status.

#include <string>
#include <vector>

namespace tagforge::cli {

using Args = std::vector<std::string>;

int render_command(const Args& args);
int print_command(const Args& args);
int info_command(const Args& args);

}  // namespace tagforge::cli
