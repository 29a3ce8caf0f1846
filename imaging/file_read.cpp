#include "file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "errors.h"

namespace tagforge {

namespace {

[[noreturn]] void throw_read_error(const std::string& path, int error) {
    Message message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot read %1: %2"), path, std::strerror(error));
    if (error == ENOENT) throw FileNotFoundError(std::move(message));
    throw IOError(std::move(message));
}

}  // namespace

std::string read_regular_file(const std::string& path, std::size_t max_bytes, const std::string& limit_text,
                              const std::string& what) {
    // Non-blocking, so that a named pipe with no writer cannot hang the caller in open();
    // anything but a regular file is then refused before it is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw_read_error(path, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    const auto too_large = [&] {
        return InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "%1 is larger than %2, too large for %3"),
                                         path, limit_text, what));
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw_read_error(path, errno);
    if (S_ISDIR(info.st_mode)) throw_read_error(path, EISDIR);
    if (!S_ISREG(info.st_mode)) {
        const char* kind = S_ISFIFO(info.st_mode)                          ? "a named pipe"
                           : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                           : S_ISSOCK(info.st_mode)                         ? "a socket"
                                                                            : "a special file";
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot read %1: it is %2, not a regular file"), path, kind));
    }
    if (info.st_size > static_cast<off_t>(max_bytes)) throw too_large();

    std::string content;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw_read_error(path, errno);
        }
        if (got == 0) break;
        content.append(buffer.data(), static_cast<std::size_t>(got));
        // The file may have grown since fstat.
        if (content.size() > max_bytes) throw too_large();
    }
    return content;
}

}  // namespace tagforge
