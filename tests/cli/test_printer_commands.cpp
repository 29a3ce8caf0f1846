// tagforge-cli print and info, run as the user runs them, against the fake printer on a
// pseudo-terminal.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fake_printer.h"
#include "fonts.h"
#include "image.h"
#include "model.h"
#include "models.h"
#include "printer.h"

namespace {

namespace fs = std::filesystem;
using tapelink::testing::FakePrinter;
using testing::HasSubstr;

// What one finished run left behind. The status stays -1 when there was no normal exit, so it
// cannot be mistaken for an exit code of the tool.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Returns the whole file, or an empty string when it cannot be opened, so a caller that polls for
// text simply finds nothing yet.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test a scratch directory and two ways to start the tool. run() goes through the shell
// and waits for the end; spawn() returns at once, for tests that send a signal or watch a
// terminal, and its pid must later be passed to exit_status(). Both ways can leave the error text
// in dir_/err, where the tests read it.
class CliTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests in one process
        // reuse the same name one after another, which works because TearDown removes the
        // directory with everything in it.
        dir_ = fs::temp_directory_path() / ("tagforge-cli-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    CliRun run(const std::vector<std::string>& args) {
        // The single quotes keep the shell away from spaces, braces and # in arguments such as
        // "No. {#}". An argument must therefore not contain a single quote itself.
        std::string command = "'" TAGFORGE_CLI "'";
        for (const std::string& arg : args) command += " '" + arg + "'";
        // Standard input is /dev/null, so a tool that tried to read it would see end of file
        // instead of hanging the test. Each run truncates out and err, so the result holds this
        // run's text only.
        command += " >'" + (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "' </dev/null";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir_ / "out"), slurp(dir_ / "err")};
    }

    // Starts the tool with its standard error on `err_fd` (a file or a terminal); its pid.
    pid_t spawn(const std::vector<std::string>& args, int err_fd) {
        // `words` owns the characters that argv points into, so it must not grow or be reassigned
        // between the loop below and the spawn.
        std::vector<std::string> words = {TAGFORGE_CLI};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        // posix_spawn finds the end of the argument list by this null pointer.
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // The copy made by dup2 does not inherit close-on-exec, so a descriptor opened with
        // O_CLOEXEC still reaches the tool as its standard error, while the original number is
        // closed there.
        posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
        pid_t pid = -1;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns a pid.
        EXPECT_EQ(posix_spawn(&pid, TAGFORGE_CLI, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Blocks until the tool ends and reaps it, so it can be called only once per pid. Death by a
    // signal gives -1, which lets the Ctrl+C tests tell a tool that handled SIGINT and exited with
    // 130 from one that SIGINT killed.
    static int exit_status(pid_t pid) {
        int raw = 0;
        if (::waitpid(pid, &raw, 0) != pid) return -1;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

    static tagforge::Design design_with(const std::string& text) {
        tagforge::Design design;
        design.width_mm = 12;
        design.length_mm = 22;
        design.preset = "12 x 22 mm";
        // At 8 dots per millimetre, the scale the widths checked in these tests follow, the label
        // is 176 x 96 dots, and 88, 48 is its middle.
        design.items.push_back(tagforge::Item("text", text, 88, 48, 40));
        return design;
    }

    // Every call writes the same label.json, so a second design replaces the first; a test that
    // needs both must finish with the first one before writing again.
    std::string write_design(const std::string& text = "Hi") { return write_design(design_with(text)); }
    std::string write_design(const tagforge::Design& design) {
        const fs::path path = dir_ / "label.json";
        std::ofstream(path) << tagforge::json_text(design.to_dict());
        return path.string();
    }

    // Writes the bytes exactly as given, which matters to callers that pass a byte order mark or
    // CRLF line ends. The temporary stream is closed at the end of its statement, so the content
    // is on disk before the path is returned.
    std::string write_file(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // The page a printer prints for `design` drawn with `text` typed in: the 1-bit label
    // turned a quarter turn, so that the tape's width runs along the print head.
    static tagforge::Image page_with(const std::string& text) {
        // The page is drawn in the test's own process, not by the tool, so the fonts have to be
        // located here before render().
        tagforge::locate_fonts();
        // The conversion to one bit comes before the turn, and Nearest only moves dots, so no grey
        // values can arise. The 176 x 96 label becomes a page 96 dots wide and 176 long.
        const tagforge::Image label = tagforge::to_1bit(design_with(text).render().image);
        return tagforge::rotate(label, 90, tagforge::Resample::Nearest, 0);
    }

    // Waits until the tool has written `text` to the standard error file.
    bool wait_for_err(const std::string& text) {
        // The limit only bounds a failing test, as the loop returns within milliseconds of the
        // text appearing. A timeout is returned and not asserted, so that the caller can still
        // stop the tool before it fails.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (slurp(dir_ / "err").find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Runs the tool on a pseudo-terminal as its standard error and returns all it showed
    // there, once it has exited and the terminal hangs up. `seen` is called with the text so
    // far after each read.
    std::string run_on_terminal(const std::vector<std::string>& args, pid_t& pid,
                                const std::function<void(const std::string&)>& seen = {}) {
        int master = -1, slave = -1;
        if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return {};
        // The test's own copy of the slave end is closed right after the spawn. While it stayed
        // open, the terminal would not hang up when the tool exits, and the loop below would sit
        // out its full poll timeout.
        pid = spawn(args, slave);
        ::close(slave);
        std::string shown;
        char buffer[4096];
        for (;;) {
            pollfd pfd{master, POLLIN, 0};
            // A minute without output, or a poll error, ends the reading with the text gathered so
            // far; the caller's checks then show what is absent.
            if (::poll(&pfd, 1, 60000) <= 0) break;
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            // On Linux, reading the master fails with EIO once the last slave end is closed. That
            // is the normal end here, so an error and end of file are treated alike.
            if (n <= 0) break;
            shown.append(buffer, static_cast<std::size_t>(n));
            // Passes everything shown so far and not just the new piece, so a phrase split over
            // two reads is still found. It also means the callback can see the same phrase many
            // times.
            if (seen) seen(shown);
        }
        ::close(master);
        return shown;
    }

    fs::path dir_;
};

// Reads the values back through the JSON parser, so versions are compared as numbers and the
// serial as text. The remaining count is the roll's 200 labels less the 42 used.
TEST_F(CliTest, InfoAsJson) {
    FakePrinter printer;
    const CliRun r = run({"info", "--via", "usb", "--addr", printer.device_path(), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto info = nlohmann::json::parse(r.out);
    EXPECT_EQ(info["device_type"], 512);
    EXPECT_EQ(info["software_version"], 2.1);
    EXPECT_EQ(info["hardware_version"], 3.0);
    EXPECT_EQ(info["serial"], "01ab5c7f");
    EXPECT_EQ(info["battery"], 4);
    EXPECT_EQ(info["heartbeat"], nlohmann::json({{"closingstate", 0}, {"powerlevel", 4}, {"paperstate", 0}, {"rfidreadstate", 1}}));
    EXPECT_EQ(info["rfid"]["barcode"], "6972842743589");
    EXPECT_EQ(info["rfid"]["used_len"], 42);
    EXPECT_EQ(info["rfid"]["total_len"], 200);
    EXPECT_EQ(info["rfid"]["remaining"], 158);
}

TEST_F(CliTest, InfoAsText) {
    FakePrinter printer;
    // No --via is given: a device path as the address is enough to reach the printer.
    const CliRun r = run({"info", "--addr", printer.device_path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("Software version: 2.1\n"));
    EXPECT_THAT(r.out, HasSubstr("Hardware version: 3.0\n"));
    EXPECT_THAT(r.out, HasSubstr("Labels left:      158 of 200 (42 used)\n"));
}

TEST_F(CliTest, PrintSendsThePreparedLabelForEveryCopyOnOneConnection) {
    const std::string design_path = write_design();
    FakePrinter printer;
    // Density 5 is above what the D11 takes, so this run also covers the lowering to 3: the tool
    // warns, carries on and still exits with 0.
    const CliRun r = run({"print", design_path, "--model", "D11", "--addr", printer.device_path(), "--copies", "2",
                       "--density", "5"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, HasSubstr("Printing 1/2…\n"));
    EXPECT_THAT(r.err, HasSubstr("Printing 2/2…\n"));
    EXPECT_THAT(r.err, HasSubstr("D11 only supports density up to 3"));

    // The expected page is built from the same design file through the library, with the lowered
    // density 3 and the quarter turn, so the test compares dots and not a stored picture.
    tagforge::Design design = tagforge::read_design_file(design_path);
    tagforge::apply_preset_size(design);
    tagforge::locate_fonts();
    const tagforge::Image expected =
        tapelink::prepare_print(std::string("d11"), tagforge::to_1bit(design.render().image), 3, 90).image;
    // 12 mm at 8 dots each. Checked on its own so that a wrong size is reported plainly before
    // whole images are compared.
    ASSERT_EQ(expected.width(), 96);
    EXPECT_EQ(printer.pages(), (std::vector<tagforge::Image>{expected, expected}));
    // Both copies must travel over one opening of the port; reopening between copies would count
    // 2.
    EXPECT_EQ(printer.open_count(), 1);
    // The payload is 3, the density after lowering, and not the 5 from the command line.
    EXPECT_EQ(printer.requests().front(), tapelink::NiimbotPacket(0x21, {0x03}));
}

// Pins the exit status next to the message. Most mistakes in the arguments give 2, while a
// malformed Bluetooth address, a port that cannot be opened and an unreadable design give 1. No
// fake printer is needed, because every case fails before it could reach one.
TEST_F(CliTest, FailuresNameTheirKind) {
    const std::string design_path = write_design();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Messages are matched as substrings, so short entries such as "--model" only require that the
    // option at fault is named.
    const std::vector<Case> cases = {
        {{"print", design_path, "--model", "x9"}, 2, "tagforge-cli: --model: Unknown printer model: 'x9'\n"},
        {{"print", design_path, "--model", "b21", "--via", "bluetooth", "--addr", "AA-BB-CC-DD-EE-FF"},
         1, "Invalid value: Enter the printer's Bluetooth MAC address\n"},
        {{"print", design_path, "--model", "b21", "--addr", "/dev/tagforge-no-such-port"}, 1, "I/O error: could not open port"},
        {{"print", (dir_ / "missing.json").string(), "--model", "b21"}, 1, "missing.json"},
        {{"print", design_path}, 2, "--model"},
        {{"print", design_path, "--model", "b21", "--density", "three"}, 2, "--density"},
        {{"print", design_path, "--model", "b21", "--now", "2024-13-01T00:00"}, 2, "--now"},
        {{"info", "--via", "serial"}, 2, "--via"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
}

TEST_F(CliTest, PrinterFaultEndsThePrint) {
    const std::string design_path = write_design();
    FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
    // The first of three copies fails, which leaves two more that the tool would print if it
    // ignored the fault. The checks below see neither a second progress line nor a finished page.
    behaviour.fail_page = 1;
    behaviour.page_failure = FakePrinter::PageFailure::StatusError;
    FakePrinter printer(behaviour);
    const CliRun r = run({"print", design_path, "--model", "b21", "--addr", printer.device_path(), "--copies", "3"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("Printer error: Printer reported an error during printing\n"));
    EXPECT_THAT(r.err, testing::Not(HasSubstr("Printing 2/3")));
    EXPECT_TRUE(printer.pages().empty());
}

// Interrupts the tool while it waits for a page to finish, then prints again on the same fake
// printer. The second print can only succeed if the cancelled job was ended properly.
TEST_F(CliTest, CtrlCCancelsThePrintAndLeavesThePrinterReady) {
    const std::string design_path = write_design();
    FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
    behaviour.status_polls_before_done = 100000;  // the page never finishes by itself
    // Makes the cleanup observable: without an END_PRINT from the cancelled run, the printer would
    // still be busy for the next one.
    behaviour.busy_until_end_print = true;
    FakePrinter printer(behaviour);
    // The file is created here, before the tool starts, so it can be read from the first moment
    // on. O_CLOEXEC keeps this extra descriptor out of the tool, which gets its own copy as
    // standard error.
    const int err = ::open((dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(err, 0);
    const pid_t pid = spawn({"print", design_path, "--model", "d110", "--addr", printer.device_path(), "--copies", "2"}, err);
    ::close(err);

    // Interrupt once the printer is busy with the page.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // A status request shows that the page data has been sent and the tool is now waiting, which
    // is the state the signal has to hit. Sleeping for a fixed time could land before or after it.
    const auto polling = [&] {
        const auto codes = printer.request_codes();
        return std::count(codes.begin(), codes.end(), tapelink::RequestCodeEnum::GET_PRINT_STATUS) > 0;
    };
    while (!polling() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(polling());
    ::kill(pid, SIGINT);

    // 130 is 128 plus 2, the number of SIGINT. It has to be a normal exit, as exit_status() gives
    // -1 for a process that the signal killed.
    EXPECT_EQ(exit_status(pid), 130);
    EXPECT_THAT(slurp(dir_ / "err"), HasSubstr("Print cancelled\n"));
    // END_PRINT has to be the very last request: anything sent after it would mean the tool went
    // on with the job.
    EXPECT_EQ(printer.requests().back().type, tapelink::RequestCodeEnum::END_PRINT);
    EXPECT_EQ(printer.start_print_count(), 1);  // the second copy never started

    // The next print goes through: the cancelled job was closed.
    printer.set_behaviour(FakePrinter::default_behaviour());
    // The same FakePrinter object serves this run, so it keeps whatever state the cancelled job
    // left and also its list of pages.
    const CliRun again = run({"print", design_path, "--model", "d110", "--addr", printer.device_path()});
    EXPECT_EQ(again.status, 0) << again.err;
    // The interrupted page had already gone out whole before the wait for it was cut short.
    ASSERT_EQ(printer.pages().size(), 2u);
    // Page 0 is from the interrupted run and page 1 from this one. Both come from the same design,
    // so they must match dot for dot.
    EXPECT_EQ(printer.pages()[1], printer.pages()[0]);
}

// With a terminal as standard error the tool redraws one line, starting each time with a carriage
// return, instead of writing a line per label. The last check makes sure the two styles are not
// mixed.
TEST_F(CliTest, OnATerminalTheProgressIsABar) {
    const std::string design_path = write_design();
    FakePrinter printer;
    pid_t pid = -1;
    const std::string shown = run_on_terminal({"print", design_path, "--model", "d11", "--addr", printer.device_path()}, pid);
    EXPECT_EQ(exit_status(pid), 0) << shown;
    // The bar has 30 cells and the percentage is padded to three places, so 0% and 100% take the
    // same width and a redraw covers the previous text completely.
    EXPECT_THAT(shown, HasSubstr("\rPrinting 1/1 [" + std::string(30, '.') + "]   0%"));
    EXPECT_THAT(shown, HasSubstr("\rPrinting 1/1 [" + std::string(30, '#') + "] 100%"));
    EXPECT_THAT(shown, HasSubstr("Printed"));
    EXPECT_THAT(shown, testing::Not(HasSubstr("Printing 1/1…")));
}

// Asks for 3000 files so that the signal, sent after the third one begins, arrives long before the
// work is done. The count in the final message must then agree with the files found on disk.
TEST_F(CliTest, ABatchRenderShowsItsProgressAndCtrlCStopsItBetweenWholeFiles) {
    const std::string design_path = write_design("No. {#}");
    pid_t pid = -1;
    bool interrupted = false;
    const std::string shown = run_on_terminal(
        {"render", design_path, (dir_ / "n.png").string(), "--serial", "1:1:3000"}, pid, [&](const std::string& so_far) {
            // Interrupt once a few files are written.
            if (!interrupted && so_far.find("Rendering 3/3000") != std::string::npos) {
                ::kill(pid, SIGINT);
                // The text passed in keeps growing and goes on containing the phrase, so this flag
                // is what limits the test to a single signal.
                interrupted = true;
            }
        });
    ASSERT_TRUE(interrupted) << shown;
    EXPECT_EQ(exit_status(pid), 130) << shown;
    EXPECT_THAT(shown, HasSubstr("\rRendering 1/3000 [" + std::string(30, '.') + "]   0%"));

    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        // The design file shares the directory, so only names starting with "n-" count. A partly
        // written file under such a name with another ending would fail the check below.
        if (name.starts_with("n-")) {
            EXPECT_TRUE(name.ends_with(".png")) << name << ": only whole files are left";
            ++files;
        }
    }
    // "Rendering 3/3000" appears when the third file begins, so at least the first two must exist.
    // The upper bound proves that the run was really cut short.
    EXPECT_GE(files, 2u);
    EXPECT_LT(files, 3000u);
    EXPECT_THAT(shown, HasSubstr("Render cancelled; wrote " + std::to_string(files) + " of 3000 files"));
}

// Compares the error and the advice as one string, so the advice has to follow directly on the
// next line. The model case also fixes the list of names that the tool offers.
TEST_F(CliTest, ErrorsComeWithALineOfAdvice) {
    const std::string design_path = write_design();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"print", design_path, "--model", "b21", "--addr", "/dev/tagforge-no-such-port"}, 1,
         "I/O error: could not open port /dev/tagforge-no-such-port: No such file or directory\n"
         "Plug the printer in and switch it on, or check the port name.\n"},
        // A model not in the table is a wrong argument like any other.
        {{"print", design_path, "--model", "x9"}, 2,
         "--model: Unknown printer model: 'x9'\nChoose one of b1, b18, b21, d11, d101 or d110.\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
}

// ---------------------------------------------------------------------------------------
// Batches: one label per data row.

TEST_F(CliTest, PrintWithDataPrintsOneLabelPerRowOverOneConnection) {
    // The file combines three things a CSV reader can trip over: a byte order mark before the
    // header, CRLF line ends, and a quoted value with a comma in it. The mark must not become part
    // of the column name, or {Name} would find no column.
    const std::string data = write_file("names.csv", "\xEF\xBB\xBFName\r\nAda\r\n\"B, o\"\r\nCyd\r\n");
    struct Case {
        std::string text;  // the design's
        std::vector<std::string> options;
        std::vector<std::string> labels;  // each label's text as it is printed, in order
    };
    // Rows print in the order written, so "3,1" gives Cyd before Ada, and the copies of a row stay
    // together. {#} keeps the row's own number: Cyd is still 3 although printed first. The running
    // number 7:3:2 starts at 7, steps by 3 and makes two labels, 7 and 10.
    const std::vector<Case> cases = {
        {"{Name} {#}", {"--csv", data}, {"Ada 1", "B, o 2", "Cyd 3"}},
        {"{Name} {#}", {"--csv=" + data, "--rows", "3,1", "--copies", "2"}, {"Cyd 3", "Cyd 3", "Ada 1", "Ada 1"}},
        {"No. {#}", {"--serial", "7:3:2"}, {"No. 7", "No. 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options));
        const std::string design_path = write_design(c.text);
        // A new fake printer per case lets the page, connection and job counts below start from
        // zero.
        FakePrinter printer;
        std::vector<std::string> args = {"print", design_path, "--model", "d11", "--addr", printer.device_path()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;

        std::vector<tagforge::Image> expected;
        for (const std::string& text : c.labels) expected.push_back(page_with(text));
        ASSERT_EQ(expected.front().width(), 96);
        EXPECT_EQ(printer.pages(), expected);
        EXPECT_EQ(printer.open_count(), 1);
        // Each label, copies included, is a print job of its own, while the connection is opened
        // once for the whole batch.
        EXPECT_EQ(printer.start_print_count(), static_cast<int>(c.labels.size()));
        const std::string n = std::to_string(c.labels.size());
        for (std::size_t label = 1; label <= c.labels.size(); ++label)
            EXPECT_THAT(r.err, HasSubstr("Printing " + std::to_string(label) + "/" + n + "…\n"));
        // The success line must come last, so no warning or progress may follow it.
        EXPECT_THAT(r.err, testing::EndsWith("Printed\n"));
    }
}

TEST_F(CliTest, CtrlCCancelsABatchMidwaySayingWhichRowsWerePrinted) {
    const std::string design_path = write_design("No. {#}");
    FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
    behaviour.status_polls_before_done = 30;  // every page takes seconds: Ctrl+C lands inside page 2
    FakePrinter printer(behaviour);
    const int err = ::open((dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(err, 0);
    const pid_t pid =
        spawn({"print", design_path, "--model", "d11", "--addr", printer.device_path(), "--serial", "1:1:3"}, err);
    ::close(err);

    // The signal is sent whether or not the text was found, and the result is asserted only
    // afterwards. A test that fails here thus does not leave a tool printing in the background.
    const bool second_started = wait_for_err("Printing 2/3…\n");
    ::kill(pid, SIGINT);
    ASSERT_TRUE(second_started) << slurp(dir_ / "err");

    EXPECT_EQ(exit_status(pid), 130);
    const std::string shown = slurp(dir_ / "err");
    // Row 2 was in progress when the signal came, so it is listed as not printed together with row
    // 3, and the count stays at 1.
    EXPECT_THAT(shown, HasSubstr("Print cancelled\nPrinted 1 of 3\nPrinted rows: 1; not printed: 2-3\n"));
    EXPECT_THAT(shown, testing::Not(HasSubstr("Printing 3/3")));
    EXPECT_EQ(printer.start_print_count(), 2);  // the third label never started
    EXPECT_EQ(printer.requests().back().type, tapelink::RequestCodeEnum::END_PRINT);
    ASSERT_FALSE(printer.pages().empty());
    // Only the first page is compared: the interrupted second one may already have been sent whole
    // by the time the signal arrives.
    EXPECT_EQ(printer.pages().front(), page_with("No. 1"));
}

TEST_F(CliTest, AFailedLabelStopsTheBatchNamingTheRowAndThoseLeft) {
    const std::string design_path = write_design("No. {#}");
    FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
    // Pages count what is sent, not data rows. With rows 2-5 selected, the third page is row 4, so
    // a message that confused the two would name row 3.
    behaviour.fail_page = 3;
    behaviour.page_failure = FakePrinter::PageFailure::StatusError;
    FakePrinter printer(behaviour);
    const CliRun r =
        run({"print", design_path, "--model", "b21", "--addr", printer.device_path(), "--serial", "1:1:5", "--rows", "2-5"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("Printer error: Printer reported an error during printing\n"));
    // The failed row appears twice, as the one that failed and as the first of those not printed,
    // so "4-5" is exactly what is left to print again.
    EXPECT_THAT(r.err, HasSubstr("Printed 2 of 4\nRow 4 failed; printed rows: 2-3; not printed: 4-5\n"));
    EXPECT_THAT(r.err, testing::Not(HasSubstr("Printing 4/4")));
    // The newline matters: the summary "Printed 2 of 4" is expected, and only the bare success
    // line is ruled out.
    EXPECT_THAT(r.err, testing::Not(HasSubstr("Printed\n")));
    EXPECT_EQ(printer.pages().size(), 2u);
}

TEST_F(CliTest, ALabelThatCannotBeDrawnIsNotPrinted) {
    tagforge::Design design = design_with("{Code}");
    design.items[0] = tagforge::Item::of_kind("barcode", "{Code}", 88, 48, 40);
    // An EAN-13 code takes digits only, so a row with other text cannot be drawn. The data below
    // has such a row between two good ones.
    design.items[0].options["symbology"] = "ean13";
    const std::string design_path = write_design(design);
    const std::string data = write_file("codes.csv", "Code\n4006381333931\nnot digits\n5901234123457\n");
    FakePrinter printer;
    const CliRun r = run({"print", design_path, "--model", "d11", "--addr", printer.device_path(), "--csv", data});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("Row 2: Render error: "));
    EXPECT_THAT(r.err, testing::Not(HasSubstr("Row 1:")));
    // Row 1 could have been printed, yet the port was never opened: the rows are checked before
    // the job starts, so a bad row costs no labels.
    EXPECT_EQ(printer.open_count(), 0);

    // Without data the design itself is refused the same way.
    design.items[0].text = "not digits";
    const CliRun single = run({"print", write_design(design), "--model", "d11", "--addr", printer.device_path()});
    EXPECT_EQ(single.status, 1);
    // The message starts with the error itself, without a row number, as there are no rows here.
    EXPECT_THAT(single.err, testing::StartsWith("Render error: "));
    EXPECT_EQ(printer.open_count(), 0);
}

// Covers mistakes in the batch options, from malformed rows to options that exclude each other.
// The one printer is shared by all cases, so the final open count of 0 holds for every one of
// them.
TEST_F(CliTest, BadBatchOptionsExitTwoBeforeThePrinterIsOpened) {
    const std::string design_path = write_design("{Name}");
    const std::string data = write_file("names.csv", "Name\nA\nB\nC\n");
    // "2-9" is well formed and fails only against the three rows in the file, so the range check
    // needs the data to be read first. The huge copy count must be refused by the limit itself;
    // two labels times 2147483647 would not fit an int.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--csv", data, "--rows", "2-x"},
         "tagforge-cli print: --rows: \"2-x\" is not a row number or a range (rows are written like 2-5,9"},
        {{"--csv", data, "--rows", "5-2"}, "--rows: \"5-2\" runs backwards"},
        {{"--csv", data, "--rows", "0"}, "--rows: rows are counted from 1"},
        {{"--csv", data, "--rows", "1,,2"}, "--rows: an empty entry between commas"},
        {{"--csv", data, "--rows", "2-9"}, "--rows: row 9 is beyond the last row (3)"},
        {{"--serial", "1:1:2", "--rows", "3"}, "--rows: row 3 is beyond the last row (2)"},
        {{"--rows", "1"}, "--rows needs --csv or --serial"},
        {{"--csv", data, "--serial", "1:1:3"}, "cannot be used together"},
        {{"--serial", "1:1"}, "--serial: expected START:STEP:COUNT"},
        {{"--csv", (dir_ / "absent.csv").string()}, "Cannot read data: "},
        {{"--csv", data, "--csv", data}, "--csv is given twice"},
        {{"--csv"}, "--csv needs a value"},
        {{"--serial", "1:1:2", "--copies", "2147483647"}, "--copies: at most 1000 copies of each label"},
        {{"--copies", "1001"}, "--copies: at most 1000 copies of each label"},
    };
    FakePrinter printer;
    for (const auto& [options, message] : cases) {
        std::vector<std::string> args = {"print", design_path, "--model", "d11", "--addr", printer.device_path()};
        // The case's options go last, so that in the case of a lone "--csv" nothing follows that
        // could be taken as its value.
        args.insert(args.end(), options.begin(), options.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_THAT(r.err, HasSubstr(message));
    }
    EXPECT_EQ(printer.open_count(), 0);
}

// ---------------------------------------------------------------------------------------
// Data the design file names, fields no data fills, wide stock, counts and arguments.

// A design whose "data" names `data` (a CSV path relative to the design, or a running number),
// written in a folder of its own so that its paths cannot resolve from the working directory.
class AttachedDataTest : public CliTest {
protected:
    // Only creates the folders and the design. The CSV file itself is left to the test, which may
    // write it afterwards or leave it out on purpose.
    std::string write_attached(const std::string& text, const tagforge::DataSetting& data) {
        fs::create_directories(dir_ / "designs" / "data");
        tagforge::Design design = design_with(text);
        design.data = data;
        const fs::path path = dir_ / "designs" / "label.json";
        std::ofstream(path) << tagforge::json_text(design.to_dict());
        return path.string();
    }
};

// Shows the order of precedence for data: the design's own source is used by default, --rows
// selects from it, and --csv replaces it.
TEST_F(AttachedDataTest, PrintAndRenderUseTheDataTheDesignNamesUnlessOptionsOverrideIt) {
    // The path is relative to dir_/designs, where the design lies. The tool runs in another
    // working directory, so it finds the file only if it resolves the path against the design.
    const std::string design_path = write_attached("Hi {Name}", tagforge::CsvDataSetting{"data/names.csv"});
    std::ofstream(dir_ / "designs" / "data" / "names.csv") << "Name\nAda\nBo\n";
    const std::string other = write_file("other.csv", "Name\nZed\n");
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {{}, {"Hi Ada", "Hi Bo"}},
        {{"--rows", "2"}, {"Hi Bo"}},
        {{"--csv", other}, {"Hi Zed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options));
        FakePrinter printer;
        std::vector<std::string> args = {"print", design_path, "--model", "d11", "--addr", printer.device_path()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<tagforge::Image> expected;
        for (const std::string& text : c.labels) expected.push_back(page_with(text));
        EXPECT_EQ(printer.pages(), expected);
    }

    // render writes what --csv with the same file writes, one file per row.
    fs::create_directories(dir_ / "given");
    fs::create_directories(dir_ / "own");
    const std::string csv = (dir_ / "designs" / "data" / "names.csv").string();
    // The reference run names the file explicitly, which overrides the design's setting. Its
    // output is what the run without the option has to reproduce byte for byte.
    ASSERT_EQ(run({"render", design_path, (dir_ / "given" / "n.png").string(), "--csv", csv}).status, 0);
    const CliRun own = run({"render", design_path, (dir_ / "own" / "n.png").string()});
    ASSERT_EQ(own.status, 0) << own.err;
    // Nothing at all may be written to standard error, neither a warning about unfilled fields nor
    // progress lines.
    EXPECT_EQ(own.err, "");
    // The row number goes between the name and its ending, padded to three digits even for two
    // rows: n.png becomes n-001.png and n-002.png.
    for (const std::string name : {"n-001.png", "n-002.png"}) {
        ASSERT_TRUE(fs::exists(dir_ / "own" / name)) << name;
        EXPECT_EQ(slurp(dir_ / "own" / name), slurp(dir_ / "given" / name)) << name;
    }
    // Guards the comparison above, which would also pass if both runs had drawn the same unfilled
    // label for every row.
    EXPECT_NE(slurp(dir_ / "own" / "n-001.png"), slurp(dir_ / "own" / "n-002.png"));
}

TEST_F(AttachedDataTest, ARunningNumberTheDesignNamesIsPrinted) {
    // Start 5, step 5, two labels, hence "No. 5" and "No. 10".
    const std::string design_path = write_attached("No. {#}", tagforge::SerialNumbers{5, 5, 2});
    FakePrinter printer;
    const CliRun r = run({"print", design_path, "--model", "d11", "--addr", printer.device_path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(printer.pages(), (std::vector<tagforge::Image>{page_with("No. 5"), page_with("No. 10")}));
}

// The design names a file that is never created. Both commands must treat this like a wrong
// argument and exit with 2, and print must do so before it opens the port.
TEST_F(AttachedDataTest, DataTheDesignNamesThatCannotBeReadExitsTwo) {
    const std::string design_path = write_attached("Hi {Name}", tagforge::CsvDataSetting{"data/gone.csv"});
    FakePrinter printer;
    for (const std::string command : {"print", "render"}) {
        std::vector<std::string> args = {command, design_path};
        // The commands differ in what they need besides the design: print takes a model and an
        // address, render an output path.
        if (command == "print") args.insert(args.end(), {"--model", "d11", "--addr", printer.device_path()});
        else args.push_back((dir_ / "n.png").string());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_THAT(r.err, HasSubstr("Cannot read the design's data: ")) << command;
        EXPECT_THAT(r.err, HasSubstr("gone.csv")) << command;
    }
    EXPECT_EQ(printer.open_count(), 0);
}

// The same unfilled field is handled in two ways: print refuses it with status 2 before opening
// the port, while render draws the field as typed, warns and succeeds.
TEST_F(CliTest, AFieldNoDataFillsIsRefusedByPrintAndWarnedByRender) {
    const std::string data = write_file("names.csv", "Name\nAda\n");
    struct Case {
        std::string text;
        std::vector<std::string> options;
        std::string refusal;  // print's line naming the field
    };
    // The first two cases have no data at all. The other two have data that does not fit the
    // field: a misspelt column, and a number field with a suffix that is not understood.
    const std::vector<Case> cases = {
        {"Hi {Name}", {}, "tagforge-cli print: field {Name} has no data to fill it"},
        {"No. {#}", {}, "tagforge-cli print: field {#} has no data to fill it"},
        {"Hi {Nmae}", {"--csv", data}, "tagforge-cli print: field {Nmae} names no column of the data\n"},
        {"{Name} {#:x}", {"--csv", data}, "tagforge-cli print: field {#:x} is neither a column nor a running number\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string design_path = write_design(c.text);
        FakePrinter printer;
        std::vector<std::string> args = {"print", design_path, "--model", "d11", "--addr", printer.device_path()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun printed = run(args);
        EXPECT_EQ(printed.status, 2);
        EXPECT_THAT(printed.err, HasSubstr(c.refusal));
        EXPECT_EQ(printer.open_count(), 0);

        // render draws it as typed, saying so once.
        const fs::path out = dir_ / "out.png";
        args = {"render", design_path, out.string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun rendered = run(args);
        EXPECT_EQ(rendered.status, 0) << rendered.err;
        // Cuts the field out of the expected refusal, braces included, so "field {Nmae} names no
        // column" yields {Nmae} and the warning can be checked for the same text.
        const std::string field = c.refusal.substr(c.refusal.find('{'), c.refusal.find('}') - c.refusal.find('{') + 1);
        EXPECT_THAT(rendered.err, testing::StartsWith("Warning: "));
        EXPECT_THAT(rendered.err, HasSubstr(field));
        // The first and the last occurrence being at the same place means that the field is
        // mentioned exactly once.
        EXPECT_EQ(rendered.err.find(field), rendered.err.rfind(field)) << "warned once: " << rendered.err;
    }
}

TEST_F(CliTest, StockUpToTwoMillimetresWiderThanTheHeadPrintsCentred) {
    tagforge::locate_fonts();
    // A 50 x 30 mm label on the B21's 48 mm head: 400 dots across, the middle 384 printed.
    tagforge::Design design;
    design.width_mm = 50;
    design.length_mm = 30;
    design.preset = "Custom";
    struct Case {
        int y;         // where the text sits across the label
        bool warned;   // ink in the 8 dots at either edge
    };
    // 200 is the middle of the 400 dots, well inside the printed part. 4 and 396 lie within 8 dots
    // of an edge, so their ink is partly cut and the warning is due.
    for (const Case& c : std::vector<Case>{{200, false}, {4, true}, {396, true}}) {
        SCOPED_TRACE(c.y);
        design.items = {tagforge::Item("text", "Wide", 120, c.y, 40)};
        const std::string design_path = write_design(design);
        FakePrinter printer;
        const CliRun r = run({"print", design_path, "--model", "b21", "--addr", printer.device_path()});
        ASSERT_EQ(r.status, 0) << r.err;
        const tagforge::Image turned =
            tagforge::rotate(tagforge::to_1bit(design.render().image), 90, tagforge::Resample::Nearest, 0);
        // 50 mm at 8 dots each. The head covers 384 of them, which leaves 16, or 8 on either side.
        ASSERT_EQ(turned.width(), 400);
        ASSERT_EQ(printer.pages().size(), 1u);
        // Columns 8 up to 392 are the middle 384 dots. Shrinking the label or cutting one side
        // only would fail this comparison.
        EXPECT_EQ(printer.pages()[0], tagforge::crop(turned, 8, 0, 392, turned.height()));
        if (c.warned)
            EXPECT_THAT(r.err, HasSubstr("Warning: B21 prints the middle 384px of this 400px label; ink in the 16px "
                                         "beyond its print head is cut\n"));
        else
            EXPECT_THAT(r.err, testing::Not(HasSubstr("Warning")));
    }

    // More than 2 mm wider is refused before the printer is opened.
    design.width_mm = 51;
    FakePrinter printer;
    const CliRun r = run({"print", write_design(design), "--model", "b21", "--addr", printer.device_path()});
    EXPECT_EQ(r.status, 1);
    // 51 mm gives 408 dots, 24 more than the head has, where 2 mm allows only 16.
    EXPECT_THAT(r.err, HasSubstr("Image width 408px too big for B21 (max 384px)"));
    EXPECT_EQ(printer.open_count(), 0);
}

TEST_F(CliTest, AJobStoppedMidwaySaysHowManyOfItsLabelsPrinted) {
    const std::string design_path = write_design("No. {#}");
    // A failure: the second copy of row 1 fails, after its first printed.
    FakePrinter::Behaviour failing = FakePrinter::default_behaviour();
    // With three copies per row, page 2 is the second copy of row 1, so the failure falls inside a
    // row and not between rows.
    failing.fail_page = 2;
    failing.page_failure = FakePrinter::PageFailure::StatusError;
    FakePrinter printer(failing);
    const CliRun r = run(
        {"print", design_path, "--model", "d11", "--addr", printer.device_path(), "--serial", "1:1:10", "--copies", "3"});
    EXPECT_EQ(r.status, 1);
    // Ten rows of three copies make 30 labels. One label came out, but row 1 is incomplete, so it
    // still counts as not printed and the list starts at 1.
    EXPECT_THAT(r.err, HasSubstr("Printed 1 of 30\n"
                                 "Row 1 failed after 1 of 3 copies; no row was printed in full; not printed: 1-10\n"));

    // A cancel: Ctrl+C while the fifth label (row 2, copy 2) prints.
    FakePrinter::Behaviour slow = FakePrinter::default_behaviour();
    // Thirty polls per page slow the printer down, so the signal can arrive while the fifth label
    // is still in progress.
    slow.status_polls_before_done = 30;
    FakePrinter slow_printer(slow);
    const int err = ::open((dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(err, 0);
    const pid_t pid = spawn({"print", design_path, "--model", "d11", "--addr", slow_printer.device_path(), "--serial",
                             "1:1:10", "--copies", "3"},
                            err);
    ::close(err);
    // Labels 1 to 3 belong to row 1, and 4 and 5 to row 2. At the signal four labels are done: row
    // 1 in full and one copy of row 2, which is what the summary below must say.
    const bool fifth_started = wait_for_err("Printing 5/30…\n");
    ::kill(pid, SIGINT);
    ASSERT_TRUE(fifth_started) << slurp(dir_ / "err");
    EXPECT_EQ(exit_status(pid), 130);
    EXPECT_THAT(slurp(dir_ / "err"),
                HasSubstr("Print cancelled\nPrinted 4 of 30\n"
                          "Row 2 stopped after 1 of 3 copies; printed rows: 1; not printed: 2-10\n"));
}

TEST_F(CliTest, OnATerminalOneBarRunsOverTheWholeJob) {
    const std::string design_path = write_design();
    FakePrinter printer;
    pid_t pid = -1;
    const std::string shown = run_on_terminal(
        {"print", design_path, "--model", "d11", "--addr", printer.device_path(), "--copies", "2"}, pid);
    EXPECT_EQ(exit_status(pid), 0) << shown;
    // The second copy starts half-way along, and the bar never runs back.
    EXPECT_THAT(shown, HasSubstr("\rPrinting 2/2 [" + std::string(15, '#') + std::string(15, '.') + "]  50%"));
    EXPECT_THAT(shown, HasSubstr("\rPrinting 2/2 [" + std::string(30, '#') + "] 100%"));
    // An empty bar next to "2/2" would mean that it started again from zero for the second copy.
    EXPECT_THAT(shown, testing::Not(HasSubstr("\rPrinting 2/2 [" + std::string(30, '.') + "]")));
}

TEST_F(CliTest, BadArgumentsExitTwoNamingTheOptionBeforeAnythingIsSent) {
    const std::string design_path = write_design();
    FakePrinter printer;
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--copies", "0"}, "--copies: at least 1 copy of each label, not '0'"},
        {{"--copies", "-2"}, "--copies: at least 1 copy of each label, not '-2'"},
        {{"--copies=-2"}, "--copies: at least 1 copy"},
        {{"--density", "0"}, "--density: at least 1, not '0'"},
        {{"--density", "-1"}, "--density: at least 1"},
        {{"--model", "b99"}, "--model: Unknown printer model: 'b99'"},
    };
    for (const auto& [options, message] : cases) {
        std::vector<std::string> args = {"print", design_path, "--addr", printer.device_path()};
        // The case that tests --model brings its own, so the valid one is left out there and the
        // option is not given twice.
        if (options.front() != "--model") args.insert(args.end(), {"--model", "d11"});
        args.insert(args.end(), options.begin(), options.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_THAT(r.err, HasSubstr(message));
        EXPECT_THAT(r.err, HasSubstr("usage: tagforge-cli print"));
    }
    // One printer serves all the cases, so this shows that none of the refused commands opened the
    // port.
    EXPECT_EQ(printer.open_count(), 0);

    const CliRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // Help is written to standard output with status 0, unlike the usage text above, which comes
    // on standard error with status 2.
    EXPECT_THAT(help.out, HasSubstr("exit status:\n  0    success\n"));
    EXPECT_THAT(help.out, HasSubstr("  2    a wrong command line"));
    EXPECT_THAT(help.out, HasSubstr("  130  cancelled with Ctrl+C\n"));
}

TEST_F(CliTest, MediaIsTheLabelTypeAndTheOffsetMovesThePage) {
    const std::string design_path = write_design();
    tagforge::Design design = tagforge::read_design_file(design_path);
    tagforge::apply_preset_size(design);
    tagforge::locate_fonts();
    const tagforge::Image label = tagforge::to_1bit(design.render().image);
    // The model is looked up once, and the tool's pages are then compared with what prepare_print
    // makes for the same label and offset.
    const tapelink::PrinterModel d11 = tapelink::get_model("d11");
    struct Case {
        std::vector<std::string> options;
        std::uint8_t label_type;
        tapelink::PrintOffset offset;
    };
    // Without --media the label type is 1; marks and continuous give 2 and 3. The offsets include
    // both ends of the allowed range, -32 and 32, which must still be accepted.
    const std::vector<Case> cases = {
        {{}, 1, {}},
        {{"--media", "marks"}, 2, {}},
        {{"--media=continuous", "--offset", "2,-3"}, 3, {2, -3}},
        {{"--offset=-32,32"}, 1, {-32, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options));
        FakePrinter printer;
        std::vector<std::string> args = {"print", design_path, "--model", "d11", "--addr", printer.device_path()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<tapelink::Bytes> label_types;
        for (const tapelink::NiimbotPacket& request : printer.requests())
            if (request.type == tapelink::RequestCodeEnum::SET_LABEL_TYPE) label_types.push_back(request.data);
        // Compares the whole list, so the request must be sent exactly once and carry a single
        // byte.
        EXPECT_EQ(label_types, std::vector<tapelink::Bytes>{{c.label_type}});
        EXPECT_EQ(printer.pages(), std::vector<tagforge::Image>{
                                       tapelink::prepare_print(d11, label, 3, 90, c.offset).image});
    }
}

TEST_F(CliTest, BadMediaOrOffsetExitsTwoNamingTheOption) {
    const std::string design_path = write_design();
    // Two kinds of refusal are told apart: text that is not two numbers, and numbers out of range,
    // with 33 the first value beyond the limit. The very long number is expected to fail as
    // malformed and not to wrap round into a valid offset.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--media", "tape"}, "--media takes gaps, marks or continuous, not 'tape'"},
        {{"--offset", "3"}, "--offset needs ACROSS,ALONG in dots"},
        {{"--offset", "1,x"}, "--offset needs ACROSS,ALONG in dots"},
        {{"--offset", ",2"}, "--offset needs ACROSS,ALONG in dots"},
        {{"--offset", "33,0"}, "--offset: each part must lie from -32 to 32 dots"},
        {{"--offset", "0,-99999999999"}, "--offset needs ACROSS,ALONG"},
    };
    FakePrinter printer;
    for (const auto& [options, message] : cases) {
        std::vector<std::string> args = {"print", design_path, "--model", "d11", "--addr", printer.device_path()};
        args.insert(args.end(), options.begin(), options.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << message;
        EXPECT_THAT(r.err, HasSubstr(message));
    }
    // Checked after the loop because the printer is shared: not one of the refused commands may
    // have opened it.
    EXPECT_EQ(printer.open_count(), 0);
}

}  // namespace
