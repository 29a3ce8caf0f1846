#include "hand_over.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;
#endif

#include "posix_file.h"

namespace tagforge {

namespace {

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

void write_script(const std::string& path, const std::string& text) {
    remove_existing(path);
    UniqueFd file = create_exclusive(path, 0700);
    write_all(file.get(), text, path);
    file.close_checked(path);
}

#ifdef _WIN32

std::wstring widen(const std::string& text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

void start_script(const std::string& script) {
    std::wstring command = L"cmd /c \"" + widen(script) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    constexpr DWORD flags = 0x208;  // DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup, &process))
        throw IOError("Could not start " + script + ": error " + std::to_string(GetLastError()));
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
    posix_spawnattr_setsigmask(&attributes, &no_signals);
    posix_spawnattr_setsigdefault(&attributes, &all_signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string shell = "/bin/sh";
    std::string argument = script;
    char* argv[] = {shell.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, shell.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw IOError("Could not start /bin/sh " + script + ": " + errno_text(error));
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

std::string _sh_escape(std::string_view path) { return replace_all(path, '\'', "'\\''"); }

std::string _bat_escape(std::string_view path) { return replace_all(path, '%', "%%"); }

std::string shell_update_script(long long pid, std::string_view new_file, std::string_view exe,
                                std::string_view script) {
    const std::string id = std::to_string(pid);
    const std::string new_q = _sh_escape(new_file);
    const std::string exe_q = _sh_escape(exe);
    return "#!/bin/sh\n"
           "while kill -0 " + id + " 2>/dev/null; do sleep 0.5; done\n"
           "mv -f '" + new_q + "' '" + exe_q + "' && chmod +x '" + exe_q + "'\n"
           "rm -f '" + _sh_escape(script) + "'\n"
           "exec '" + exe_q + "'\n";
}

std::string batch_update_script(long long pid, std::string_view new_file, std::string_view exe) {
    const std::string id = std::to_string(pid);
    const std::string new_q = _bat_escape(new_file);
    const std::string exe_q = _bat_escape(exe);
    return "@echo off\r\n"
           ":wait\r\n"
           "tasklist /FI \"PID eq " + id + "\" | find \"" + id + "\" >nul && (timeout /t 1 /nobreak >nul & goto wait)\r\n"
           "move /y \"" + new_q + "\" \"" + exe_q + "\" >nul\r\n"
           "start \"\" \"" + exe_q + "\"\r\n"
           "del \"%~f0\"\r\n";
}

std::string running_executable_path() {
#ifdef _WIN32
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) throw IOError("Could not find the running program's path");
    path.resize(length);
    return std::filesystem::path(path).string();
#else
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw IOError("Could not find the running program's path: " + error.message());
    return path.string();
#endif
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
        throw HandOverError(new_file, e.what());
    }
    swap_executable_and_restart(new_file, exe, pid);
}

void swap_executable_and_restart(const std::string& new_file, const std::string& exe, long long pid) {
    const ScriptPlatform platform = current_script_platform();
    const std::string script = script_path_beside(exe, platform);
    try {
        if (platform == ScriptPlatform::windows) {
            write_script(script, batch_update_script(pid, new_file, exe));
        } else {
            write_script(script, shell_update_script(pid, new_file, exe, script));
#ifndef _WIN32
            if (::chmod(script.c_str(), 0755) != 0) throw IOError("Could not make " + script + " executable: " + errno_text(errno));
#endif
        }
    } catch (const std::exception& e) {
        throw HandOverError(new_file, e.what());
    }
    try {
        start_script(script);
    } catch (const std::exception& e) {
        std::error_code ignored;
        std::filesystem::remove(script, ignored);
        throw HandOverError(new_file, e.what());
    }
}

}  // namespace tagforge
