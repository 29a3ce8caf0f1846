#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <filesystem>
#include <sstream>
#include <thread>

#include "hand_over.h"
#include "temp_dir.h"

// posix_spawn takes the environment explicitly; passing this one gives children the environment of
// the test.
extern char** environ;

namespace tagforge {
namespace {

using namespace tagforge::testing;
namespace fs = std::filesystem;

// Inside single quotes the shell leaves spaces and percent signs alone, so only the quote itself
// needs work: it becomes '\'', which closes the string, adds an escaped quote and opens it again.
// kill -0 sends no signal and only tells whether the process exists. The echo runs if either mv or
// chmod fails. The script removes itself before exec, because nothing after a successful exec
// would run.
TEST(UpdateScripts, ShellScriptQuotesEveryPathLiterally) {
    const std::string dir = "/home/a b/it's 100%";
    EXPECT_EQ(shell_update_script(4242, dir + "/.Tagforge.new-Ab12Cd", dir + "/Tagforge", dir + "/.tagforge-update.sh",
                                  dir + "/.tagforge-update.log"),
              "#!/bin/sh\n"
              "while kill -0 4242 2>/dev/null; do sleep 0.5; done\n"
              "mv -f '/home/a b/it'\\''s 100%/.Tagforge.new-Ab12Cd' '/home/a b/it'\\''s 100%/Tagforge' && "
              "chmod +x '/home/a b/it'\\''s 100%/Tagforge' || echo 'Update failed: the new version could not be put in "
              "place, so the previous version was started again.' >> '/home/a b/it'\\''s 100%/.tagforge-update.log'\n"
              "rm -f '/home/a b/it'\\''s 100%/.tagforge-update.sh'\n"
              "exec '/home/a b/it'\\''s 100%/Tagforge'\n");
}

// In a batch file %% stands for one percent sign, so "100%" is written "100%%"; the apostrophe
// needs nothing inside double quotes. The wait loop goes on while find sees the process id in the
// task list. start takes its first quoted argument as a window title, so the empty pair keeps the
// program path from being read as one. The del comes last because the script is still being read
// until then.
TEST(UpdateScripts, BatchFileDoublesPercentSigns) {
    EXPECT_EQ(batch_update_script(4242, "C:\\Program Files\\100% Tag's\\.Tagforge.exe.new-Ab12Cd",
                                  "C:\\Program Files\\100% Tag's\\Tagforge.exe",
                                  "C:\\Program Files\\100% Tag's\\Tagforge-update.log"),
              "@echo off\r\n"
              ":wait\r\n"
              "tasklist /FI \"PID eq 4242\" | find \"4242\" >nul && (timeout /t 1 /nobreak >nul & goto wait)\r\n"
              "move /y \"C:\\Program Files\\100%% Tag's\\.Tagforge.exe.new-Ab12Cd\" "
              "\"C:\\Program Files\\100%% Tag's\\Tagforge.exe\" >nul || echo Update failed: the new version could not "
              "be put in place, so the previous version was started again.>>\"C:\\Program Files\\100%% "
              "Tag's\\Tagforge-update.log\"\r\n"
              "start \"\" \"C:\\Program Files\\100%% Tag's\\Tagforge.exe\"\r\n"
              "del \"%~f0\"\r\n");
}

TEST(UpdateScripts, NamesPerPlatform) {
    EXPECT_EQ(update_script_name(ScriptPlatform::windows), "Tagforge-update.bat");
    EXPECT_EQ(update_script_name(ScriptPlatform::posix), ".tagforge-update.sh");
    EXPECT_EQ(update_log_name(ScriptPlatform::windows), "Tagforge-update.log");
    EXPECT_EQ(update_log_name(ScriptPlatform::posix), ".tagforge-update.log");
    // The tests below run the shell script for real and read /proc, so they depend on a Linux
    // system.
    EXPECT_EQ(current_script_platform(), ScriptPlatform::posix);
    EXPECT_EQ(fs::path(running_executable_path()), fs::read_symlink("/proc/self/exe"));
}

// The fields of /proc/{pid}/stat after the command name: state, ppid, pgrp, session, ...
std::vector<std::string> stat_fields_after_name(const std::string& stat) {
    // The command name stands in parentheses and may itself hold spaces or parentheses, so
    // splitting starts after the last ")". "42 (a b) S 1 42 42" gives S, 1, 42, 42, with the
    // session at index 3.
    std::istringstream rest(stat.substr(stat.rfind(')') + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
}

// Starts a child without waiting for it; the caller has to reap it with waitpid. The arguments are
// taken by value because argv points into these strings, which must be writable and stay alive
// during the call. No search path is used, so args[0] must be a path. A failed start gives -1.
pid_t start_process(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    // The argument array must end with a null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

std::vector<std::string> entries_of(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to be comparable with a
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// Polls for up to 30 seconds. The final check decides the result, so a file that appears just at
// the deadline still counts. steady_clock keeps the wait unaffected by changes to the system time.
bool wait_for(const fs::path& path) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(path) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(path);
}

TEST(HandOver, ReplacesTheExecutableAndStartsIt) {
    TempDir temp;
    // The quote, spaces and percent sign put the script's quoting to a real test in the shell.
    const fs::path program_dir = temp.path() / "it's a 100% dir";
    fs::create_directory(program_dir);
    const std::string exe = (program_dir / "Tagforge").string();
    write_file(exe, "#!/bin/sh\necho old program\n");
    fs::permissions(exe, fs::perms(0755));

    // The new program reports itself, its process facts and a descriptor that must not leak.
    constexpr int LEAK_FD = 63;
    const std::string marker = temp.file("marker");
    const std::string new_file = temp.file("Tagforge.new");
    const std::string ended = temp.file("ended");
    // The report is its first line, then the stat line, then "leaked" or "too early" if those
    // apply. It is written to a .part file and renamed, so the polling below never sees half a
    // report. $$ is the process id of the shell running this program.
    const std::string new_program = "#!/bin/sh\n{ echo new program; cat /proc/$$/stat; [ -e /proc/$$/fd/" +
                                    std::to_string(LEAK_FD) + " ] && echo leaked; [ -e '" + ended +
                                    "' ] || echo too early; } > '" + marker + ".part'\nmv '" + marker + ".part' '" +
                                    marker + "'\n";
    write_file(new_file, new_program);
    // Not executable, so the execute bits checked at the end must come from the hand-over.
    fs::permissions(new_file, fs::perms(0644));

    const int leak = ::open("/dev/null", O_RDONLY);
    // dup2 gives a descriptor without the close-on-exec flag, so a child inherits it unless the
    // hand-over prevents that.
    ASSERT_EQ(::dup2(leak, LEAK_FD), LEAK_FD);
    ::close(leak);

    // Stands in for the running program: the script waits until it has ended.
    const pid_t program = start_process({"/bin/sh", "-c", "sleep 0.5; : > '" + ended + "'"});
    ASSERT_GT(program, 0);
    swap_executable_and_restart(new_file, exe, program);
    ::close(LEAK_FD);
    // An ended child still answers kill -0 until its parent reaps it, so without this waitpid the
    // script would wait forever.
    int status = 0;
    ::waitpid(program, &status, 0);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(marker)) << "the new program did not start";

    const std::string report = read_file(marker);
    ASSERT_TRUE(report.starts_with("new program\n")) << report;
    // Skips the "new program" line; the stat line after it starts with the process id.
    const std::string stat = report.substr(report.find('\n') + 1);
    const std::string pid = stat.substr(0, stat.find(' '));
    const auto fields = stat_fields_after_name(stat);
    ASSERT_GE(fields.size(), 4u) << stat;
    // A process whose session id equals its own id leads that session. The script's exec keeps the
    // process id, so this also shows that the script was started in a new session.
    EXPECT_EQ(fields[3], pid) << "not the leader of a new session: " << stat;
    EXPECT_EQ(report.find("leaked"), std::string::npos) << "a descriptor beyond the standard three was inherited";
    EXPECT_EQ(report.find("too early"), std::string::npos) << "started before the old program had ended";

    EXPECT_EQ(read_file(exe), new_program);
    // Masks out the read and write bits: the owner, the group and others must all be able to
    // execute the program.
    EXPECT_EQ(file_mode(exe) & 0111u, 0111u);
    // The download itself is gone too, not just the staged copy.
    EXPECT_FALSE(fs::exists(new_file));
    // Only the program is left: no script, no staged copy, no failure note.
    EXPECT_EQ(entries_of(program_dir), std::vector<std::string>{"Tagforge"});
    EXPECT_EQ(take_update_failure_note(exe), std::nullopt);
}

TEST(HandOver, AScriptThatCannotBeWrittenIsReportedWithTheDestination) {
    TempDir temp;
    const std::string new_file = temp.file("Tagforge.new");
    write_file(new_file, "verified program");
    const std::string not_a_directory = temp.file("plain-file");
    write_file(not_a_directory, "");

    // The staged copy is written first, then the script: a failure of either names the place
    // beside the executable. A directory in the script's place stops only the script; the
    // staged copy made before it is taken back.
    const fs::path blocked_dir = temp.path() / "blocked";
    // A directory with the script's name cannot be opened for writing, even by root.
    fs::create_directories(blocked_dir / ".tagforge-update.sh");
    write_file(blocked_dir / "Tagforge", "old program");
    struct Case {
        std::string exe;
        // Text the message must contain, so that the user learns which place failed.
        std::string named;
    };
    // Running as root, directory permissions would not stop the write, so the executable's
    // directory is made impossible instead: a plain file, or missing.
    const std::vector<Case> cases = {
        {not_a_directory + "/Tagforge", not_a_directory + "/Tagforge"},
        {temp.file("missing/Tagforge"), temp.file("missing/Tagforge")},
        {(blocked_dir / "Tagforge").string(), ".tagforge-update.sh"},
    };
    for (const Case& c : cases) {
        try {
            // This process is alive throughout, so a script started by mistake would wait and
            // replace nothing during the test.
            swap_executable_and_restart(new_file, c.exe, ::getpid());
            ADD_FAILURE() << "no failure for " << c.exe;
        } catch (const HandOverError& e) {
            const std::string box = e.box_message();
            EXPECT_TRUE(box.starts_with("Downloaded to " + new_file + " but could not replace the program:\n")) << box;
            EXPECT_NE(box.find(c.named), std::string::npos) << box;
        }
        // The message tells the user where the download is, so a failed hand-over must leave it
        // there unchanged. The later cases also reuse it.
        EXPECT_EQ(read_file(new_file), "verified program");
    }
    // A staged copy left behind would show up here as a third entry with a random suffix.
    EXPECT_EQ(entries_of(blocked_dir), (std::vector<std::string>{".tagforge-update.sh", "Tagforge"}));
}

TEST(HandOver, AVanishedDownloadIsReportedAndNothingIsLeftBesideTheProgram) {
    TempDir temp;
    const fs::path program_dir = temp.path() / "bin";
    fs::create_directory(program_dir);
    const std::string exe = (program_dir / "Tagforge").string();
    write_file(exe, "old program");
    // Neither the file nor its directory was ever created, which looks the same as a download
    // cleaned away before the hand-over.
    const std::string gone = temp.file("tagforge-download-x1y2z3/Tagforge.new");

    try {
        swap_executable_and_restart(gone, exe, ::getpid());
        ADD_FAILURE() << "a vanished download was handed over";
    } catch (const HandOverError& e) {
        EXPECT_EQ(e.box_message(),
                  "Downloaded to " + gone + " but could not replace the program:\nThe verified update " + gone +
                      " has vanished");
    }
    // The failure comes before anything remains beside the program: neither a staged copy nor a
    // script is left.
    EXPECT_EQ(entries_of(program_dir), std::vector<std::string>{"Tagforge"});
    EXPECT_EQ(read_file(exe), "old program");
}

// The staged copy disappears after the program has ended but before the script moves it: the
// old program starts, and the note of the failure is there for it to show, once.
TEST(HandOver, WhenTheNewFileIsGoneTheOldProgramStartsAndTheFailureIsNoted) {
    TempDir temp;
    const fs::path program_dir = temp.path() / "bin";
    fs::create_directory(program_dir);
    const std::string exe = (program_dir / "Tagforge").string();
    const std::string started = temp.file("started");
    // Both programs write to the same file, so its text tells which one was started. The rename
    // keeps the wait below from seeing it empty.
    write_file(exe, "#!/bin/sh\necho old program > '" + started + ".part'\nmv '" + started + ".part' '" + started +
                        "'\n");
    fs::permissions(exe, fs::perms(0755));
    const std::string new_file = temp.file("Tagforge.new");
    write_file(new_file, "#!/bin/sh\necho new program > '" + started + "'\n");

    // Stands in for the running program: it ends only when told to.
    const std::string go = temp.file("go");
    // The loop holds the script back until the staged copy has been taken away, so the outcome
    // does not hang on timing.
    const pid_t program = start_process({"/bin/sh", "-c", "while [ ! -e '" + go + "' ]; do sleep 0.05; done"});
    ASSERT_GT(program, 0);
    swap_executable_and_restart(new_file, exe, program);

    // The staged name ends in a random suffix, as in ".Tagforge.new-Ab12Cd", so it is found by its
    // prefix.
    std::vector<std::string> staged;
    for (const auto& name : entries_of(program_dir))
        if (name.starts_with(".Tagforge.new-")) staged.push_back(name);
    ASSERT_EQ(staged.size(), 1u);
    // The copy is executable before it is moved, although the download was written without execute
    // bits.
    EXPECT_EQ(file_mode(program_dir / staged[0]), 0755u);
    // With the copy gone, mv fails and the script takes its failure branch.
    fs::remove(program_dir / staged[0]);
    write_file(go, "");
    // Reaping the child is what lets the script's kill -0 loop end.
    int status = 0;
    ::waitpid(program, &status, 0);

    ASSERT_TRUE(wait_for(started)) << "no program was started";
    EXPECT_EQ(read_file(started), "old program\n");
    // The script appends the note before it starts the program, so the log is already there once
    // "started" exists.
    ASSERT_TRUE(wait_for(program_dir / ".tagforge-update.log"));
    EXPECT_EQ(take_update_failure_note(exe), std::string(UPDATE_FAILED_NOTE));
    EXPECT_EQ(take_update_failure_note(exe), std::nullopt) << "the note is shown once";
    // Taking the note removed the log, and the script had deleted itself before its exec.
    EXPECT_EQ(entries_of(program_dir), std::vector<std::string>{"Tagforge"});
}

TEST(HandOver, TheFailureNoteIsReadAsOnePlainLine) {
    TempDir temp;
    const std::string exe = temp.file("Tagforge");
    const std::string log = temp.file(".tagforge-update.log");
    struct Case {
        std::string name;
        // Written to the log before the call; an empty string makes an empty log, which is a
        // different case from no log.
        std::optional<std::string> log;  // none: no log file
        std::optional<std::string> note;
    };
    // Blank lines are skipped and the last line with text wins. Of "\x1b[31m" only the escape
    // character goes, which leaves "[31m". The 100000 characters come back as 300 plus an
    // ellipsis.
    const std::vector<Case> cases = {
        {"no log", std::nullopt, std::nullopt},
        {"empty log", "", std::nullopt},
        {"blank lines", "\n  \n", std::nullopt},
        {"the last of several notes", "first\nsecond\n\n", "second"},
        {"control characters dropped", "Update\x1b[31m failed\r\n", "Update[31m failed"},
        {"a huge log is cut", std::string(100000, 'x'), std::string(300, 'x') + "\u2026"},
    };
    for (const auto& c : cases) {
        if (c.log) write_file(log, *c.log);
        EXPECT_EQ(take_update_failure_note(exe), c.note) << c.name;
        // The log is removed even when it gives no note, so the next case starts without one.
        EXPECT_FALSE(fs::exists(log)) << c.name;
    }

    // Something that is not a file is passed over without blocking, and removed.
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, and here none ever does.
    EXPECT_EQ(take_update_failure_note(exe), std::nullopt);
    EXPECT_FALSE(fs::exists(fs::symlink_status(log)));
}

// Linux shows "{path} (deleted)" for a program whose file has been removed or replaced since
// it started; that is never a path to write the script beside or to move a file to.
TEST(RunningExecutable, NeverAPathEndingInDeleted) {
    // The suffix alone does not decide: a file may really be named "sleeper (deleted)". Its link
    // text is the same as that of a removed "sleeper", so the cases cover both names, with the
    // file present and removed.
    TempDir temp;
    struct Case {
        std::string name;
        std::string file_name;
        bool remove_after_start;
        bool found;
    };
    const std::vector<Case> cases = {
        {"a plain program", "sleeper", false, true},
        {"a program really named so", "sleeper (deleted)", false, true},
        {"a removed program", "sleeper", true, false},
        {"a removed program named so", "sleeper (deleted)", true, false},
    };
    for (const auto& c : cases) {
        const fs::path program = temp.path() / c.file_name;
        // A real binary is needed: for a shell script /proc/{pid}/exe would point to the shell.
        fs::copy_file("/bin/sleep", program, fs::copy_options::overwrite_existing);
        fs::permissions(program, fs::perms(0755));
        const pid_t pid = start_process({program.string(), "30"});
        ASSERT_GT(pid, 0) << c.name;
        // Wait until the process runs the copy rather than the test binary it forked from.
        const std::string link = "/proc/" + std::to_string(pid) + "/exe";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (fs::read_symlink(link).filename() != program.filename() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // From here on the kernel appends " (deleted)" to the link text; the process keeps running
        // from the removed file.
        if (c.remove_after_start) fs::remove(program);

        try {
            const std::string path = _executable_path_from_link(link);
            EXPECT_TRUE(c.found) << c.name << ": " << path;
            EXPECT_EQ(path, program.string()) << c.name;
        } catch (const IOError& e) {
            EXPECT_FALSE(c.found) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("has been removed or replaced since the program started"),
                      std::string::npos)
                << c.name << ": " << e.what();
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // The third case's link reads exactly like the second case's path, so a file left from the
        // second would make a removed program look present. Removing a file that is already gone
        // is no error.
        fs::remove(program);
    }
    EXPECT_FALSE(running_executable_path().ends_with(" (deleted)"));
}

}  // namespace
}  // namespace tagforge
