#pragma once
// Running tagforge-cli from a test: its exit status and what it printed.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fonts.h"

namespace tagforge::testing {

struct CliOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `arg` as one word for /bin/sh.
inline std::string shell_quoted(const std::string& arg) {
    std::string result = "'";
    for (char c : arg) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Runs `program` with `args`, its output captured through files in `scratch`.
inline CliOutcome run_cli(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch) {
    std::string command = shell_quoted(program.string());
    for (const std::string& arg : args) command += " " + shell_quoted(arg);
    const std::filesystem::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    command += " >" + shell_quoted(out.string()) + " 2>" + shell_quoted(err.string());
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(out), read_file(err)};
}

// A test of `tagforge-cli render` (built beside the test) in a scratch folder of its own:
// `file` writes inputs there and `run` starts the program there.
class CliRenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("tagforge_cli_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path file(const std::string& name, const std::string& content) const {
        const std::filesystem::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    CliOutcome run(std::vector<std::string> args) const {
        args.insert(args.begin(), "render");
        return run_cli(std::filesystem::path(resource_base_dir()) / "tagforge-cli", args, dir_);
    }

    std::filesystem::path dir_;
};

}  // namespace tagforge::testing
