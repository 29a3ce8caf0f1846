/*
 * Replaces the running program through a generated script that outlives it. The download is copied
 * beside the executable, the script is written there and started, and only then is the download
 * discarded; a failure before that point removes the copy and the script and surfaces as
 * HandOverError. The script waits for the given process id to disappear, so the caller has to end
 * the program after the hand-over returns. A failed move travels back through the log file, which
 * take_update_failure_note reads and removes in a later run.
 */
#include "hand_over.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>

// POSIX leaves this declaration to the program; posix_spawn gets it so that the script, and the
// program it starts, inherit this environment.
extern char** environ;
#endif

#include "download.h"
#include "posix_file.h"
#include "release_text.h"

namespace tagforge {

namespace {

// Works in one pass and never looks at inserted text again, so a replacement may itself contain
// the character being replaced, as the one in _sh_escape does.
std::string replace_all(std::string_view text, char from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == from) {
            out += to;
        } else {
            out += c;
        }
    }
    return out;
}

std::string script_path_beside(const std::string& exe, ScriptPlatform platform) {
    return (std::filesystem::path(exe).parent_path() / update_script_name(platform)).string();
}

// The swap and the later reading of the note both derive the path here from the executable's
// directory, which is how they agree on one file.
std::string log_path_beside(const std::string& exe, ScriptPlatform platform) {
    return (std::filesystem::path(exe).parent_path() / update_log_name(platform)).string();
}

// How much of the log is read back: the script's notes are short lines, so this holds dozens
// of them; only the start of a larger file, which the script did not write, is read.
constexpr std::size_t MAX_NOTE_BYTES = 4096;
constexpr std::size_t MAX_NOTE_CHARS = 300;

void copy_contents(int from, int to, const std::string& from_path, const std::string& to_path) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0) {
            // A signal interrupted the read before any data came; trying again loses nothing.
            if (errno == EINTR) continue;
            throw IOError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not read %1: %2"), from_path, errno_text(errno)));
        }
        if (got == 0) return;
        // Only the bytes just read are passed on, since a read may return less than the buffer
        // holds.
        write_all(to, std::string_view(buffer.data(), static_cast<std::size_t>(got)), to_path);
    }
}

// Removes what an earlier attempt left, because the exclusive creation needs a free name. The file
// is complete and closed before start_script runs it.
void write_script(const std::string& path, const std::string& text) {
    remove_existing(path);
    UniqueFd file = create_exclusive(path, 0700);
    write_all(file.get(), text, path);
    file.close_checked(path);
}

#ifdef _WIN32

std::wstring widen(const std::string& text) {
    // The first call only measures: it returns the number of wide characters, which sizes the
    // string the second call fills. The length is passed explicitly, so no terminator is counted.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

void start_script(const std::string& script) {
    // Kept in a modifiable string because CreateProcessW may write to its command line.
    std::wstring command = L"cmd /c \"" + widen(script) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    constexpr DWORD flags = 0x208;  // DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup, &process))
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not start %1: error %2"), script, GetLastError()));
    // Closing the handles only gives up this process's references; the script keeps running.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

#else

// Starts "/bin/sh {script}" in a new session with default signal handling and only the standard
// descriptors open; the script outlives this process.
void start_script(const std::string& script) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    sigset_t no_signals;
    sigset_t all_signals;
    sigemptyset(&no_signals);
    sigfillset(&all_signals);
    // Blocked signals would otherwise be inherited by the shell and by the program it finally
    // executes.
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    // Ignored signals stay ignored across an exec, so they are reset as well.
    posix_spawnattr_setsigdefault(&attributes, &all_signals);
    // The mask and the default set above take effect only with their flags here. The new session
    // detaches the script from this program's terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string shell = "/bin/sh";
    // argv needs modifiable char pointers, hence the local copies.
    std::string argument = script;
    char* argv[] = {shell.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number instead of setting errno. Success means that the shell
    // was started, not that the script's commands work.
    const int error = posix_spawn(&child, shell.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not start /bin/sh %1: %2"), script, errno_text(error)));
}

#endif

}  // namespace

ScriptPlatform current_script_platform() {
#ifdef _WIN32
    return ScriptPlatform::windows;
#else
    return ScriptPlatform::posix;
#endif
}

std::string update_script_name(ScriptPlatform platform) {
    return platform == ScriptPlatform::windows ? "Tagforge-update.bat" : ".tagforge-update.sh";
}

std::string update_log_name(ScriptPlatform platform) {
    return platform == ScriptPlatform::windows ? "Tagforge-update.log" : ".tagforge-update.log";
}

// Closes the quoted string, adds an escaped quote and opens it again: it's becomes it'\''s.
std::string _sh_escape(std::string_view path) { return replace_all(path, '\'', "'\\''"); }

// A batch file expands % even between double quotes, so 100% has to be written as 100%%.
std::string _bat_escape(std::string_view path) { return replace_all(path, '%', "%%"); }

// Builds the text on any platform, without touching the file system. The paths are escaped here,
// so callers pass them raw; UPDATE_FAILED_NOTE is placed between single quotes unescaped and must
// therefore contain none.
std::string shell_update_script(long long pid, std::string_view new_file, std::string_view exe,
                                std::string_view script, std::string_view log) {
    const std::string id = std::to_string(pid);
    const std::string new_q = _sh_escape(new_file);
    const std::string exe_q = _sh_escape(exe);
    // kill -0 sends no signal and only tests whether the process can still be signalled, here
    // every half second. The note is written when either mv or chmod fails. The script deletes
    // itself before the last line because exec replaces the shell, and that line runs whichever
    // program stands at the path, new or old.
    return "#!/bin/sh\n"
           "while kill -0 " + id + " 2>/dev/null; do sleep 0.5; done\n"
           "mv -f '" + new_q + "' '" + exe_q + "' && chmod +x '" + exe_q + "' || echo '" +
           std::string(UPDATE_FAILED_NOTE) + "' >> '" + _sh_escape(log) + "'\n"
           "rm -f '" + _sh_escape(script) + "'\n"
           "exec '" + exe_q + "'\n";
}

// Takes no script path because the batch file finds its own through %~f0. The note is echoed
// without quotes, so characters special to cmd, such as & or >, must stay out of it.
std::string batch_update_script(long long pid, std::string_view new_file, std::string_view exe,
                                std::string_view log) {
    const std::string id = std::to_string(pid);
    const std::string new_q = _bat_escape(new_file);
    const std::string exe_q = _bat_escape(exe);
    // find succeeds while tasklist still lists the id, which leads to a pause of one second and
    // back to the label. The empty quotes after start are the window title; without them the
    // quoted path would be taken for it. The deletion comes last because cmd reads a batch file as
    // it runs it.
    return "@echo off\r\n"
           ":wait\r\n"
           "tasklist /FI \"PID eq " + id + "\" | find \"" + id + "\" >nul && (timeout /t 1 /nobreak >nul & goto wait)\r\n"
           "move /y \"" + new_q + "\" \"" + exe_q + "\" >nul || echo " + std::string(UPDATE_FAILED_NOTE) + ">>\"" +
           _bat_escape(log) + "\"\r\n"
           "start \"\" \"" + exe_q + "\"\r\n"
           "del \"%~f0\"\r\n";
}

std::string running_executable_path() {
#ifdef _WIN32
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not find the running program's path")));
    // The returned length leaves out the terminator, so this cuts the buffer to the path itself.
    path.resize(length);
    return std::filesystem::path(path).string();
#else
    return _executable_path_from_link("/proc/self/exe");
#endif
}

// Reads the link's text and trusts it unless it ends in the marker Linux appends. Then device and
// inode numbers decide whether a file really bears that name.
std::string _executable_path_from_link(const std::string& proc_exe_link) {
    std::error_code error;
    // On failure read_symlink returns an empty path and sets error, which is tested next.
    const std::string path = std::filesystem::read_symlink(proc_exe_link, error).string();
    if (error)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not find the running program's path: %1"),
                              error.message()));
    constexpr std::string_view DELETED = " (deleted)";
    if (!path.ends_with(DELETED)) return path;
    // The link itself still reaches the running file; a file of that name that is the same
    // file is a real name, anything else means the program's file is gone.
    struct stat running {};
    struct stat named {};
    if (::stat(proc_exe_link.c_str(), &running) == 0 && ::stat(path.c_str(), &named) == 0 &&
        running.st_dev == named.st_dev && running.st_ino == named.st_ino)
        return path;
    // Cutting the marker lets the message name the original file: "/opt/app (deleted)" is shown as
    // "/opt/app".
    throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                            "The program's file %1 has been removed or replaced since the program "
                                            "started; start it again to update it"),
                          path.substr(0, path.size() - DELETED.size())));
}

std::string stage_beside_executable(const std::string& new_file, const std::string& exe) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link; that ends
    // in the general message below, not in the one for a vanished file.
    const int source_fd = ::open(new_file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source_fd < 0) {
        if (errno == ENOENT)
            throw IOError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "The verified update %1 has vanished"), new_file));
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not read %1: %2"), new_file, errno_text(errno)));
    }
    UniqueFd source(source_fd);
    struct stat info {};
    // Checks the opened descriptor and not the path again, so the file examined is the very file
    // that is copied.
    if (::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The verified update %1 is not a regular file"), new_file));

    const std::filesystem::path exe_path(exe);
    // For an executable named app the pattern is ".app.new-XXXXXX". It has to lie in the same
    // directory for the later move to be a plain rename.
    std::string staged_name = ".";
    staged_name += exe_path.filename().string();
    staged_name += ".new-XXXXXX";
    std::string staged = (exe_path.parent_path() / staged_name).string();
    // Fills in the X in place, so staged is the real name from here on and serves for messages,
    // clean-up and the return value.
    const int staged_fd = ::mkostemp(staged.data(), O_CLOEXEC);
    if (staged_fd < 0)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not create a file beside %1: %2"), exe,
                              errno_text(errno)));
    UniqueFd target(staged_fd);
    // The staged file exists now, so each failure up to the close has to remove it before passing
    // the exception on.
    try {
        copy_contents(source.get(), target.get(), new_file, staged);
        // On disk before the script renames it over the program.
        if (::fsync(target.get()) != 0)
            throw IOError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not write %1: %2"), staged, errno_text(errno)));
        // mkostemp creates the file with mode 0600, which could not be executed.
        if (::fchmod(target.get(), 0755) != 0)
            throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not make %1 executable: %2"), staged,
                                  errno_text(errno)));

        // Closed inside the try block so that an error reported by the close also removes the
        // file.
        target.close_checked(staged);
    } catch (...) {
        ::unlink(staged.c_str());
        throw;
    }
    return staged;
}

void swap_executable_and_restart(const std::string& new_file) {
    long long pid = 0;
    std::string exe;
    try {
        exe = running_executable_path();
#ifdef _WIN32
        pid = static_cast<long long>(GetCurrentProcessId());
#else
        pid = static_cast<long long>(::getpid());
#endif
    } catch (const std::exception& e) {
        throw HandOverError(new_file, message_of(e));
    }
    // Outside the try block, because this overload already throws HandOverError itself.
    swap_executable_and_restart(new_file, exe, pid);
}

void swap_executable_and_restart(const std::string& new_file, const std::string& exe, long long pid) {
    const ScriptPlatform platform = current_script_platform();
    const std::string script = script_path_beside(exe, platform);
    const std::string log = log_path_beside(exe, platform);
    // Declared before both try blocks because the second one's clean-up needs the name.
    std::string staged;
    try {
        staged = stage_beside_executable(new_file, exe);
    } catch (const std::exception& e) {
        // Nothing to remove here: stage_beside_executable deletes its own file when it fails.
        throw HandOverError(new_file, message_of(e));
    }
    try {
        if (platform == ScriptPlatform::windows) {
            // The script gets the staged copy as its source, not the download, which is deleted at
            // the end of this function.
            write_script(script, batch_update_script(pid, staged, exe, log));
        } else {
            write_script(script, shell_update_script(pid, staged, exe, script, log));
            if (::chmod(script.c_str(), 0755) != 0)
                throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not make %1 executable: %2"), script,
                                      errno_text(errno)));
        }
        // The last step that may fail into the clean-up below; once the script runs, it needs both
        // files.
        start_script(script);
    } catch (const std::exception& e) {
        ::unlink(script.c_str());
        ::unlink(staged.c_str());
        throw HandOverError(new_file, message_of(e));
    }
    // The script owns the staged copy now; the download has served its purpose.
    discard_download(new_file);
}

// Turns a failure to find the executable into "no note", so start-up goes on regardless.
std::optional<std::string> take_update_failure_note() {
    try {
        return take_update_failure_note(running_executable_path());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> take_update_failure_note(const std::string& exe) {
    const std::string log = log_path_beside(exe, current_script_platform());
    // O_NONBLOCK keeps start-up from hanging if a named pipe has this name, and a symbolic link is
    // not followed. A log that does not exist, the normal case, fails here too.
    const int fd = ::open(log.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    UniqueFd file(fd);
    std::string text;
    struct stat info {};
    // For anything but a regular file text stays empty, yet the removal below is still attempted.
    if (::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode)) {
        text.resize(MAX_NOTE_BYTES);
        const ssize_t got = ::read(file.get(), text.data(), text.size());
        // Shrinks to what was read; an error counts as an empty log.
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    ::unlink(log.c_str());

    // The last line that says anything, as one line of plain text.
    std::string_view rest(text);
    // Views into text, which must not change until the result has been built.
    std::string_view last;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // Blank lines do not replace an earlier find: "failed\r\n  \r\n" still yields the first
        // line. As the script appends, the last line is the latest note.
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) last = line;
        // Steps past the line feed, or consumes everything when the final line has none, so the
        // loop ends.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    if (last.empty()) return std::nullopt;
    return plain_line(last, MAX_NOTE_CHARS);
}

}  // namespace tagforge
