#include "atomic_file.h"

#include "errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tagforge {

namespace {

[[noreturn]] void fail(const std::string& path, int error) {
    throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot write %1: %2"), path,
                          std::strerror(error != 0 ? error : EIO)));
}

[[noreturn]] void fail(const std::string& path, Message reason) {
    throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot write %1: %2"), path, std::move(reason)));
}

std::string directory_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save to `path` must replace: a symbolic link is followed to its target (which
// may not exist yet), so that the link stays and what it points at gets the new content.
std::string resolve_links(const std::string& path) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        if (hops == 40) fail(path, ELOOP);
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) fail(path, errno);
        target.resize(static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : directory_of(current) + "/" + target;
    }
}

const char* kind_of(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// A temporary name beside `target` that stays within the file system's name length, however
// long the target's own name is: ".{name, cut if needed}.tmp-XXXXXX".
std::string temporary_pattern(const std::string& target) {
    const std::string directory = directory_of(target);
    long name_max = ::pathconf(directory.c_str(), _PC_NAME_MAX);
    if (name_max <= 0) name_max = NAME_MAX;
    static constexpr std::string_view suffix = ".tmp-XXXXXX";
    std::string name = name_of(target);
    const std::size_t room = static_cast<std::size_t>(name_max) - suffix.size() - 1;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
        name.resize(cut);
    }
    return directory + "/." + name + std::string(suffix);
}

// Makes the rename itself durable. The new content is already in place when this runs, so a
// file system that cannot sync directories is not a failure of the save.
void sync_directory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// The process's file-creation mask, read without changing it: umask() can only be queried by
// setting it, which would race with other threads creating files.
mode_t current_umask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            try {
                return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
            } catch (const std::exception&) {
                break;
            }
        }
    }
    return 022;
}

// Owns the temporary file until it has been renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string name) : name_(std::move(name)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (stream_) std::fclose(stream_);
        if (!kept_) ::unlink(name_.c_str());
    }

    void attach(std::FILE* stream) { stream_ = stream; }
    std::FILE* stream() const { return stream_; }
    // Closes the stream; returns 0 or the errno of the failure.
    int close() {
        std::FILE* stream = stream_;
        stream_ = nullptr;
        return std::fclose(stream) == 0 ? 0 : errno;
    }
    const std::string& name() const { return name_; }
    void keep() { kept_ = true; }

private:
    std::string name_;
    std::FILE* stream_ = nullptr;
    bool kept_ = false;
};

}  // namespace

void write_file_atomically(const std::string& path, const std::function<void(std::FILE*)>& write,
                           SymlinkPolicy links) {
    if (links == SymlinkPolicy::Refuse) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            fail(path,
                 Message(QT_TRANSLATE_NOOP(
                     "tagforge::Error", "it is a symbolic link, and numbered outputs are not written through links")));
    }
    // Refused links were caught above; one planted after that is replaced by the rename,
    // never written through, since rename does not follow a link at its target name.
    const std::string target = links == SymlinkPolicy::Refuse ? path : resolve_links(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) fail(path, EISDIR);
    // Renaming over a pipe or a device would replace it with a plain file; writing into it
    // could block for ever. Neither is a save.
    if (exists && !S_ISREG(existing.st_mode))
        fail(path,
             Message(QT_TRANSLATE_NOOP("tagforge::Error", "it is %1, not a regular file"), kind_of(existing.st_mode)));

    std::string temp_name = temporary_pattern(target);
    const int fd = ::mkostemp(temp_name.data(), O_CLOEXEC);
    if (fd < 0) fail(path, errno);
    TemporaryFile temp(temp_name);

    if (exists) {
        // The new file takes the place of the old one: same permissions, and the same owner
        // and group where this process may set them.
        // Set-id bits only travel with the owner they were meant for.
        const bool same_owner = ::fchown(fd, existing.st_uid, existing.st_gid) == 0;
        (void)::fchmod(fd, existing.st_mode & (same_owner ? 07777 : 0777));
    } else {
        // mkstemp creates the file private (0600); a new saved file gets the usual mode.
        (void)::fchmod(fd, 0666 & ~current_umask());
    }

    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
        const int error = errno;
        ::close(fd);
        fail(path, error);
    }
    temp.attach(stream);

    write(stream);  // an exception leaves through ~TemporaryFile, which removes the file

    if (std::fflush(stream) != 0) fail(path, errno);
    // A failed write may have been reported to the writer and ignored; the stream remembers.
    if (std::ferror(stream)) fail(path, EIO);
    if (::fsync(::fileno(stream)) != 0) fail(path, errno);
    if (const int error = temp.close(); error != 0) fail(path, error);
    if (std::rename(temp.name().c_str(), target.c_str()) != 0) fail(path, errno);
    temp.keep();
    sync_directory(directory_of(target));
}

void write_text_atomically(const std::string& path, const std::string& text) {
    write_file_atomically(path, [&](std::FILE* stream) {
        if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) fail(path, errno);
    });
}

}  // namespace tagforge
