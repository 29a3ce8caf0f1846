#pragma once
// Handing the program over to its new version: a small script beside the executable waits for
// this process to end, moves the new file over the executable and starts it.

#include <string>
#include <string_view>

#include "errors.h"

namespace tagforge {

enum class ScriptPlatform { windows, posix };

// The platform whose script this run uses (Windows: the batch file; elsewhere: the shell script).
ScriptPlatform current_script_platform();

// "Tagforge-update.bat" on Windows, ".tagforge-update.sh" elsewhere.
std::string update_script_name(ScriptPlatform platform);

// A path for the inside of single quotes: every ' becomes '\''.
std::string _sh_escape(std::string_view path);
// A path for the inside of double quotes in a batch file: every % is doubled.
std::string _bat_escape(std::string_view path);

// The five LF-terminated lines of the shell script.
std::string shell_update_script(long long pid, std::string_view new_file, std::string_view exe,
                                std::string_view script);
// The six CR LF-terminated lines of the batch file.
std::string batch_update_script(long long pid, std::string_view new_file, std::string_view exe);

// A failure of the hand-over. what() is the reason; box_message() is the whole text of the
// "Update failed" box, naming where the verified download stays.
class HandOverError : public IOError {
public:
    HandOverError(std::string new_file, const std::string& reason) : IOError(reason), new_file_(std::move(new_file)) {}
    const std::string& new_file() const { return new_file_; }
    // "Downloaded to {dest} but could not replace the program:\n{reason}"
    std::string box_message() const {
        return "Downloaded to " + new_file_ + " but could not replace the program:\n" + what();
    }

private:
    std::string new_file_;
};

// The full path of the running executable. Throws IOError.
std::string running_executable_path();

// Writes the replacement script beside the running executable and starts it detached, for the
// new executable `new_file`, then returns at once: the caller ends the program next. Throws
// HandOverError when the script cannot be written or started.
void swap_executable_and_restart(const std::string& new_file);

// The same for a given executable and process id (the process the script waits for).
void swap_executable_and_restart(const std::string& new_file, const std::string& exe, long long pid);

}  // namespace tagforge
