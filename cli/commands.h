#pragma once
// The subcommands of tagforge-cli. Each takes the arguments after its name and returns the
// process exit status.

#include <string>
#include <vector>

namespace tagforge {
struct RenderResult;
}

namespace tagforge::cli {

using Args = std::vector<std::string>;

int render_command(const Args& args);
int print_command(const Args& args);
int info_command(const Args& args);

// A label with an item drawn as a placeholder (a code its symbology refuses, a broken
// picture) is worth neither a file nor paper: prints "{prefix}Render error: {problem}" for
// each problem on standard error and tells whether there was any.
bool report_render_problems(const RenderResult& rendered, const std::string& prefix);

}  // namespace tagforge::cli
