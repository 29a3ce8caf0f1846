/*
 * Wraps descriptors and system calls so that a failure becomes an IOError carrying the path and
 * the errno text. A file is made with create_exclusive, filled by write_all through the
 * descriptor, and finished with close_checked where a late write error matters; the destructor
 * also closes, but ignores the result.
 */
#include "posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "errors.h"

namespace tagforge {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its dead number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void UniqueFd::close_checked(const std::string& path) {
    // Ownership ends before the close, so the destructor cannot close the same number again when
    // this throws.
    const int fd = release();
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not write %1: %2"), path, errno_text(errno)));
}

std::string errno_text(int error) {
    char buffer[256] = {};
    // The GNU strerror_r may return a static text instead of filling the buffer.
    return ::strerror_r(error, buffer, sizeof buffer);
}

void remove_existing(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not remove %1: %2"), path, errno_text(errno)));
}

UniqueFd create_exclusive(const std::string& path, unsigned mode) {
    // O_EXCL makes an existing name an error, and O_CLOEXEC keeps the descriptor out of programs
    // started by exec.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0)
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not create %1: %2"), path, errno_text(errno)));
    return UniqueFd(fd);
}

void write_all(int fd, std::string_view data, const std::string& path) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw IOError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not write %1: %2"), path, errno_text(errno)));
        }
        // After a short write only the rest is tried again: 10 bytes with 4 written leave 6 for
        // the next round.
        data.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace tagforge
