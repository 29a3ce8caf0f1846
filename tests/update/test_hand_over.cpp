#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "hand_over.h"
#include "temp_dir.h"

extern char** environ;

namespace tagforge {
namespace {

using namespace tagforge::testing;
namespace fs = std::filesystem;

TEST(UpdateScripts, ShellScriptQuotesEveryPathLiterally) {
    const std::string dir = "/home/a b/it's 100%";
    EXPECT_EQ(shell_update_script(4242, "/tmp/Tagforge.new", dir + "/Tagforge", dir + "/.tagforge-update.sh"),
              "#!/bin/sh\n"
              "while kill -0 4242 2>/dev/null; do sleep 0.5; done\n"
              "mv -f '/tmp/Tagforge.new' '/home/a b/it'\\''s 100%/Tagforge' && chmod +x '/home/a b/it'\\''s 100%/Tagforge'\n"
              "rm -f '/home/a b/it'\\''s 100%/.tagforge-update.sh'\n"
              "exec '/home/a b/it'\\''s 100%/Tagforge'\n");
}

TEST(UpdateScripts, BatchFileDoublesPercentSigns) {
    EXPECT_EQ(batch_update_script(4242, "C:\\Users\\A B\\AppData\\Local\\Temp\\Tagforge.exe.new",
                                  "C:\\Program Files\\100% Tag's\\Tagforge.exe"),
              "@echo off\r\n"
              ":wait\r\n"
              "tasklist /FI \"PID eq 4242\" | find \"4242\" >nul && (timeout /t 1 /nobreak >nul & goto wait)\r\n"
              "move /y \"C:\\Users\\A B\\AppData\\Local\\Temp\\Tagforge.exe.new\" "
              "\"C:\\Program Files\\100%% Tag's\\Tagforge.exe\" >nul\r\n"
              "start \"\" \"C:\\Program Files\\100%% Tag's\\Tagforge.exe\"\r\n"
              "del \"%~f0\"\r\n");
}

TEST(UpdateScripts, NamesPerPlatform) {
    EXPECT_EQ(update_script_name(ScriptPlatform::windows), "Tagforge-update.bat");
    EXPECT_EQ(update_script_name(ScriptPlatform::posix), ".tagforge-update.sh");
    EXPECT_EQ(current_script_platform(), ScriptPlatform::posix);
    EXPECT_EQ(fs::path(running_executable_path()), fs::read_symlink("/proc/self/exe"));
}

// The fields of /proc/{pid}/stat after the command name: state, ppid, pgrp, session, ...
std::vector<std::string> stat_fields_after_name(const std::string& stat) {
    std::istringstream rest(stat.substr(stat.rfind(')') + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
}

pid_t start_process(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

TEST(HandOver, ReplacesTheExecutableAndStartsIt) {
    TempDir temp;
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
    const std::string new_program = "#!/bin/sh\n{ echo new program; cat /proc/$$/stat; [ -e /proc/$$/fd/" +
                                    std::to_string(LEAK_FD) + " ] && echo leaked; [ -e '" + ended +
                                    "' ] || echo too early; } > '" + marker + ".part'\nmv '" + marker + ".part' '" +
                                    marker + "'\n";
    write_file(new_file, new_program);
    fs::permissions(new_file, fs::perms(0644));

    const int leak = ::open("/dev/null", O_RDONLY);
    ASSERT_EQ(::dup2(leak, LEAK_FD), LEAK_FD);
    ::close(leak);

    // Stands in for the running program: the script waits until it has ended.
    const pid_t program = start_process({"/bin/sh", "-c", "sleep 0.5; : > '" + ended + "'"});
    ASSERT_GT(program, 0);
    swap_executable_and_restart(new_file, exe, program);
    ::close(LEAK_FD);
    int status = 0;
    ::waitpid(program, &status, 0);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(marker) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(marker)) << "the new program did not start";

    const std::string report = read_file(marker);
    ASSERT_TRUE(report.starts_with("new program\n")) << report;
    const std::string stat = report.substr(report.find('\n') + 1);
    const std::string pid = stat.substr(0, stat.find(' '));
    const auto fields = stat_fields_after_name(stat);
    ASSERT_GE(fields.size(), 4u) << stat;
    EXPECT_EQ(fields[3], pid) << "not the leader of a new session: " << stat;
    EXPECT_EQ(report.find("leaked"), std::string::npos) << "a descriptor beyond the standard three was inherited";
    EXPECT_EQ(report.find("too early"), std::string::npos) << "started before the old program had ended";

    EXPECT_EQ(read_file(exe), new_program);
    EXPECT_EQ(file_mode(exe) & 0111u, 0111u);
    EXPECT_FALSE(fs::exists(new_file));
    EXPECT_FALSE(fs::exists(program_dir / ".tagforge-update.sh"));
}

TEST(HandOver, AScriptThatCannotBeWrittenIsReportedWithTheDestination) {
    TempDir temp;
    const std::string new_file = temp.file("Tagforge.new");
    write_file(new_file, "verified program");
    const std::string not_a_directory = temp.file("plain-file");
    write_file(not_a_directory, "");

    // Running as root, directory permissions would not stop the write, so the executable's
    // directory is made impossible instead: a plain file, or missing.
    for (const std::string& exe : {not_a_directory + "/Tagforge", temp.file("missing/Tagforge")}) {
        try {
            swap_executable_and_restart(new_file, exe, ::getpid());
            ADD_FAILURE() << "no failure for " << exe;
        } catch (const HandOverError& e) {
            const std::string box = e.box_message();
            EXPECT_TRUE(box.starts_with("Downloaded to " + new_file + " but could not replace the program:\n")) << box;
            EXPECT_NE(box.find(".tagforge-update.sh"), std::string::npos) << box;
        }
        EXPECT_EQ(read_file(new_file), "verified program");
    }
}

}  // namespace
}  // namespace tagforge
