#pragma once
// Handing the program over to its new version: the verified download is first copied into a
// fresh file beside the executable, so that the script's move is a rename within one file
// system and a half-copied program never stands at the executable's path. A small script
// beside the executable then waits for this process to end, moves that file over the
// executable and starts it; when the move fails it notes so in a log beside the executable
// and starts the old program, which shows the note at its next start.

#include <optional>
#include <string>
#include <string_view>

#include "errors.h"

namespace tagforge {

enum class ScriptPlatform { windows, posix };

// The platform whose script this run uses (Windows: the batch file; elsewhere: the shell script).
ScriptPlatform current_script_platform();

// "Tagforge-update.bat" on Windows, ".tagforge-update.sh" elsewhere.
std::string update_script_name(ScriptPlatform platform);

// "Tagforge-update.log" on Windows, ".tagforge-update.log" elsewhere: where the script notes a
// failed replacement.
std::string update_log_name(ScriptPlatform platform);

// The line the script adds to the log when the new version could not be put in place.
inline constexpr std::string_view UPDATE_FAILED_NOTE =
    "Update failed: the new version could not be put in place, so the previous version was started again.";

// A path for the inside of single quotes: every ' becomes '\''.
std::string _sh_escape(std::string_view path);
// A path for the inside of double quotes in a batch file: every % is doubled.
std::string _bat_escape(std::string_view path);

// The five LF-terminated lines of the shell script; a failed move appends UPDATE_FAILED_NOTE
// to `log`.
std::string shell_update_script(long long pid, std::string_view new_file, std::string_view exe,
                                std::string_view script, std::string_view log);
// The six CR LF-terminated lines of the batch file, with the same note on a failed move.
std::string batch_update_script(long long pid, std::string_view new_file, std::string_view exe,
                                std::string_view log);

// A failure of the hand-over. what() is the reason; box_message() is the whole text of the
// "Update failed" box, naming where the verified download stays.
class HandOverError : public IOError {
public:
    HandOverError(std::string new_file, const std::string& reason) : IOError(reason), new_file_(std::move(new_file)) {}
    HandOverError(std::string new_file, Message reason) : IOError(std::move(reason)), new_file_(std::move(new_file)) {}

    const std::string& new_file() const { return new_file_; }
    // "Downloaded to {dest} but could not replace the program:\n{reason}"
    std::string box_message() const {
        return "Downloaded to " + new_file_ + " but could not replace the program:\n" + what();
    }

private:
    std::string new_file_;
};

// The full path of the running executable. Never a path ending in the " (deleted)" that Linux
// shows once the file has been removed or replaced since the program started: that throws
// IOError instead (unless a file of that very name is the running program).
std::string running_executable_path();

// The same, read from a /proc/{pid}/exe link.
std::string _executable_path_from_link(const std::string& proc_exe_link);

// Copies the verified `new_file` into a new file beside `exe` (".{name}.new-XXXXXX", mode
// 0755, synced to disk) and returns its path. Throws IOError, saying when `new_file` has
// vanished; nothing is left beside `exe` then.
std::string stage_beside_executable(const std::string& new_file, const std::string& exe);

// Stages `new_file` beside the running executable, writes the replacement script there and
// starts it detached, then returns at once: the caller ends the program next. Once the script
// is running, the download and its private directory are removed (discard_download). Throws
// HandOverError when the file cannot be staged (it has vanished, say) or the script cannot be
// written or started; `new_file` then stays where it is and nothing is left beside the
// executable.
void swap_executable_and_restart(const std::string& new_file);

// The same for a given executable and process id (the process the script waits for).
void swap_executable_and_restart(const std::string& new_file, const std::string& exe, long long pid);

// The note a failed replacement left in the log beside the running executable (its last line,
// at most a few hundred characters of plain text), removing the log; nothing when there is
// none. Meant for start-up, so that a failed update is shown once. Never throws.
std::optional<std::string> take_update_failure_note();

// The same for a given executable.
std::optional<std::string> take_update_failure_note(const std::string& exe);

}  // namespace tagforge
