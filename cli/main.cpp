// tagforge-cli: render designs and talk to printers from the command line.

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "commands.h"

namespace {

// Printed alone on standard error when no command is given, below the message for an unknown
// command, and on standard output as the head of the full help. It ends with a newline, so OPTIONS
// can follow it directly.
constexpr const char* USAGE =
    "usage:\n"
    "  tagforge-cli render DESIGN.json OUT.png [--grey] [--boxes]\n"
    "                      [--csv DATA.csv | --serial START:STEP:COUNT] [--rows 2-5,9] [--yes]\n"
    "                      [--now YYYY-MM-DDTHH:MM[:SS]]\n"
    "  tagforge-cli print DESIGN.json --model NAME [--via bluetooth|usb] [--addr ADDR]\n"
    "                     [--density N] [--copies N]\n"
    "                     [--csv DATA.csv | --serial START:STEP:COUNT] [--rows 2-5,9]\n"
    "                     [--now YYYY-MM-DDTHH:MM[:SS]]\n"
    "  tagforge-cli render --template NAME OUT.png [--now YYYY-MM-DDTHH:MM[:SS]]\n"
    "  tagforge-cli templates [--json]\n"
    "  tagforge-cli info [--via bluetooth|usb] [--addr ADDR] [--json]\n"
    "  tagforge-cli --help | --version\n";

// The full help: the usage lines, then every option. data/man/tagforge-cli.1 describes the
// same options; a test checks that it names each one printed here.
constexpr const char* OPTIONS =
    "\n"
    "commands:\n"
    "  render     write the label image of DESIGN.json to OUT.png (1-bit)\n"
    "  print      print DESIGN.json on a printer (one label per data row with --csv/--serial)\n"
    "  info       show what the printer reports about itself\n"
    "  templates  list the label templates: name, width x length, file (one a line)\n"
    "\n"
    "options:\n"
    "  --grey              render: write the 8-bit grey label image instead\n"
    "  --boxes             render: print the item boxes as JSON [[x0, y0, x1, y1], ...]\n"
    "  --model NAME        print: b1, b18, b21, d11, d101 or d110\n"
    "  --via KIND          bluetooth or usb (default usb)\n"
    "  --addr ADDR         Bluetooth MAC address or serial port (empty: auto-detect)\n"
    "  --density N         print: 1 to the model's maximum (default 3; more is lowered)\n"
    "  --copies N          print: number of copies of each label, 1 to 1000 (default 1)\n"
    "  --csv DATA.csv      render, print: one label per row of the CSV file, its {Column}\n"
    "                      fields filled in; render writes OUT-001.png, OUT-002.png, ...\n"
    "                      (default: the data the design file names, if any)\n"
    "  --serial START:STEP:COUNT\n"
    "                      render, print: COUNT labels whose {#} runs START, START+STEP, ...\n"
    "  --rows LIST         render, print: only these rows, counted from 1 (2-5,9; 4- to the end)\n"
    "  --yes               render: write more than 10000 files (refused without it)\n"
    "  --now YYYY-MM-DDTHH:MM[:SS]\n"
    "                      render, print: the time {@date} and {@time} fields show\n"
    "                      (default: now, local time)\n"
    "  --template NAME     render: the built-in or own template NAME instead of DESIGN.json\n"
    "  --json              info, templates: print the answers as JSON\n"
    "  -h, --help          show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "exit status:\n"
    "  0    success\n"
    "  1    the render, the output file or the printer failed\n"
    "  2    a wrong command line (an unknown option or model, a value out of range), data\n"
    "       that cannot be read or does not fit, a field no data fills (print), or a design\n"
    "       file that cannot be read (render)\n"
    "  130  cancelled with Ctrl+C\n";

}  // namespace

// Picks the subcommand by an exact match on the first argument and hands it the rest; what the
// subcommand returns becomes the exit status unchanged.
int main(int argc, char** argv) {
    // This check must come first, since argv[1] is read right after it.
    if (argc < 2) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const std::string command = argv[1];
    // Help is recognised only in first place: "print --help" goes to print_command, whose parser
    // refuses --help as an unknown option and gives status 2. Help that was asked for goes to
    // standard output, so it can be piped.
    if (command == "--help" || command == "-h") {
        std::fputs(USAGE, stdout);
        std::fputs(OPTIONS, stdout);
        return 0;
    }
    if (command == "--version") {
        // TAGFORGE_VERSION must expand to a string literal, because it is joined to the text
        // before it at compile time.
        std::puts("tagforge-cli " TAGFORGE_VERSION);
        return 0;
    }
    // Skips the program name and the command: "tagforge-cli print a.json --model b1" leaves
    // a.json, --model and b1. With a command alone, both ends of the range meet and the list is
    // empty.
    const tagforge::cli::Args args(argv + 2, argv + argc);
    // The last stop for exceptions a command lets through. print and info must turn their own
    // UsageError into status 2 themselves: it does not derive from std::exception, so it would
    // pass this handler and terminate the program.
    try {
        if (command == "render") return tagforge::cli::render_command(args);
        if (command == "print") return tagforge::cli::print_command(args);
        if (command == "info") return tagforge::cli::info_command(args);
        if (command == "templates") return tagforge::cli::templates_command(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tagforge-cli: %s\n", e.what());
        return 1;
    }
    // Reached only when no name matched, as every branch above returns. A leading option that is
    // not help or version, such as "--json", also ends here and is reported as an unknown command.
    std::fprintf(stderr, "tagforge-cli: unknown command '%s'\n%s", command.c_str(), USAGE);
    return 2;
}
