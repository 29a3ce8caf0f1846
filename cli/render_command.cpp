#include "commands.h"
namespace tagforge::cli {
int render_command(const Args&) { return 1; }
}  // namespace tagforge::cli
