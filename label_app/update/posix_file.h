#pragma once
// Small helpers over POSIX file descriptors for the update steps, which need exact control of
// how files are created (exclusive, no link following, private modes).

#include <string>
#include <string_view>

namespace tagforge {

// Owns one open file descriptor.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int get() const { return fd_; }
    int release();
    // Closes now, so that a failing close (a late write error) is reported. Throws IOError.
    void close_checked(const std::string& path);

private:
    int fd_ = -1;
};

// The text of errno `error`, e.g. "No such file or directory".
std::string errno_text(int error);

// Removes whatever is at `path` (a link itself, never its target); nothing there is fine.
// Throws IOError when something is there and cannot be removed.
void remove_existing(const std::string& path);

// Creates `path` new and exclusively with `mode`, refusing to follow a link. Throws IOError.
UniqueFd create_exclusive(const std::string& path, unsigned mode);

// Writes all of `data`, retrying short writes. Throws IOError naming `path`.
void write_all(int fd, std::string_view data, const std::string& path);

}  // namespace tagforge
