#include "commands.h"
namespace tagforge::cli {
int print_command(const Args&) { return 1; }
int info_command(const Args&) { return 1; }
}  // namespace tagforge::cli
