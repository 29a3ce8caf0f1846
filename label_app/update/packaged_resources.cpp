/*
 * Copies files carried in the executable out to a per-version cache directory and hands that
 * directory back as the resource base. prepare_packaged_resources drives it: it works out the
 * directory from the environment or the user database, then gives the embedded list to
 * unpack_files. A development build returns before any path is looked up, so an unknown home
 * directory cannot fail there.
 */
#include "packaged_resources.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "atomic_file.h"
#include "build_settings.h"
#include "errors.h"

namespace tagforge {

namespace fs = std::filesystem;

#ifndef TAGFORGE_EMBEDS_ASSETS
// Defined only when TAGFORGE_EMBEDS_ASSETS is not set, leaving room for another definition when it
// is. The static keeps the returned reference valid after the call.
const std::vector<EmbeddedFile>& embedded_asset_files() {
    static const std::vector<EmbeddedFile> none;
    return none;
}
#endif

namespace {

std::string home_directory() {
    // A relative HOME counts as unset, since it would tie the cache to the working directory.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    struct passwd entry {};
    struct passwd* found = nullptr;
    // getpwuid_r stores the strings that `entry` points to in here, so pw_dir is copied into the
    // returned string before the buffer goes away.
    std::vector<char> buffer(16384);
    if (getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    throw IOError(Message(QT_TRANSLATE_NOOP(
        "tagforge::Error", "The home directory is unknown, so the program's fonts cannot be unpacked")));
}

bool has_size(const fs::path& path, std::size_t size) {
    std::error_code error;
    // Does not follow links, so a link at the path fails the test even when its target has the
    // right size.
    const auto status = fs::symlink_status(path, error);
    return !error && fs::is_regular_file(status) && fs::file_size(path, error) == size && !error;
}

}  // namespace

void unpack_files(const std::vector<EmbeddedFile>& files, const std::string& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not create %1: %2"), dir, error.message()));
    for (const EmbeddedFile& file : files) {
        const fs::path target = fs::path(dir) / file.name;
        if (has_size(target, file.bytes.size())) continue;
        write_file_atomically(target.string(), [&](std::FILE* stream) {
            if (!file.bytes.empty() && std::fwrite(file.bytes.data(), 1, file.bytes.size(), stream) != file.bytes.size())
                throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not write %1"), target.string()));

        });
    }
}

std::string resource_cache_dir() {
    fs::path cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
        cache = xdg;
    } else {
        cache = fs::path(home_directory()) / ".cache";
    }
    // With the version as a path component, files left by another version are never measured by
    // has_size.
    return (cache / "tagforge" / std::string(APP_VERSION)).string();
}

std::optional<std::string> prepare_packaged_resources() {
    if (!FROZEN) return std::nullopt;
    const std::string base = resource_cache_dir();
    unpack_files(embedded_asset_files(), (fs::path(base) / "assets" / "fonts").string());
    return base;
}

}  // namespace tagforge
