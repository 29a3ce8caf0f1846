// tagforge-cli: render designs and talk to printers from the command line.

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "commands.h"

namespace {

constexpr const char* USAGE =
    "usage:\n"
    "  tagforge-cli render DESIGN.json OUT.png [--grey] [--boxes]\n"
    "                      [--csv DATA.csv | --serial START:STEP:COUNT] [--rows 2-5,9]\n"
    "  tagforge-cli print DESIGN.json --model NAME [--via bluetooth|usb] [--addr ADDR]\n"
    "                     [--density N] [--copies N]\n"
    "  tagforge-cli info [--via bluetooth|usb] [--addr ADDR] [--json]\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs(USAGE, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    const std::string command = argv[1];
    const tagforge::cli::Args args(argv + 2, argv + argc);
    try {
        if (command == "render") return tagforge::cli::render_command(args);
        if (command == "print") return tagforge::cli::print_command(args);
        if (command == "info") return tagforge::cli::info_command(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tagforge-cli: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "tagforge-cli: unknown command '%s'\n%s", command.c_str(), USAGE);
    return 2;
}
