#include "atomic_file.h"

#include "errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace tagforge {

namespace {

[[noreturn]] void fail(const std::string& path, int error) {
    throw IOError("Cannot write " + path + ": " + std::strerror(error != 0 ? error : EIO));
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

void write_file_atomically(const std::string& path, const std::function<void(std::FILE*)>& write) {
    std::string temp_name = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp_name.data());
    if (fd < 0) fail(path, errno);
    TemporaryFile temp(temp_name);

    // mkstemp creates the file private (0600); a saved file should get the usual mode.
    (void)::fchmod(fd, 0666 & ~current_umask());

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
    if (std::rename(temp.name().c_str(), path.c_str()) != 0) fail(path, errno);
    temp.keep();
}

void write_text_atomically(const std::string& path, const std::string& text) {
    write_file_atomically(path, [&](std::FILE* stream) {
        if (!text.empty() && std::fwrite(text.data(), 1, text.size(), stream) != text.size()) fail(path, errno);
    });
}

}  // namespace tagforge
