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

    // Read straight into a string of the size fstat gave, so that a large file is neither
    // copied nor grown in steps; then on through a small buffer, for a file that grew since.
    std::string content(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    const auto read_some = [&](char* into, std::size_t room) {
        for (;;) {
            const ssize_t got = ::read(fd, into, room);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) throw_read_error(path, errno);
        }
    };
    while (filled < content.size()) {
        const std::size_t got = read_some(content.data() + filled, content.size() - filled);
        if (got == 0) break;
        filled += got;
    }
    content.resize(filled);
    std::array<char, 16 * 1024> buffer{};
    while (const std::size_t got = read_some(buffer.data(), buffer.size())) {
        content.append(buffer.data(), got);
        if (content.size() > max_bytes) throw too_large();
    }
    return content;
}

}  // namespace tagforge
