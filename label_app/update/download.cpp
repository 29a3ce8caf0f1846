/*
 * Streams a web response into a newly created file through a fixed-size buffer, and manages the
 * private temporary directory for it. http_get drives download through two callbacks: header lines
 * leave the latest Content-Length behind, and body pieces fill the buffer, which flush writes out
 * and reports. The size cap is tested before a piece is buffered, so the file cannot outgrow it.
 * discard_download recognises a directory made by update_destination by its name alone.
 */
#include "download.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "build_settings.h"
#include "errors.h"
#include "http.h"
#include "posix_file.h"
#include "release_text.h"

namespace tagforge {

namespace {

constexpr long DOWNLOAD_TIMEOUT_S = 30;

// The length test comes first because std::equal reads as many characters from text as prefix has.
bool iequals_prefix(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative values other than EOF, which a non-ASCII byte
               // in a signed char would be.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The Content-Length of the final response as a whole number; 0 when absent or empty.
std::uint64_t expected_total(const std::optional<std::string>& header) {
    if (!header || header->empty()) return 0;
    std::uint64_t total = 0;
    for (const char c : *header) {
        // Testing before the multiplication keeps total * 10 + 9 within 64 bits, so a huge number
        // is refused instead of wrapping to a small one that passes the cap.
        if (c < '0' || c > '9' || total > (std::numeric_limits<std::uint64_t>::max() - 9) / 10)
            throw IOError(Message(
                QT_TRANSLATE_NOOP("tagforge::Error", "The download's Content-Length \"%1\" is not a whole number"),
                *header));
        total = total * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return total;
}

std::string size_text(std::uint64_t bytes) {
    constexpr std::uint64_t MIB = 1024 * 1024;
    // 3145728 gives "3 MiB" and 3145729 gives "3145729 bytes": the text is never rounded.
    return bytes % MIB == 0 ? std::to_string(bytes / MIB) + " MiB" : std::to_string(bytes) + " bytes";
}

constexpr std::string_view PRIVATE_DIR_PREFIX = "tagforge-download-";

}  // namespace

void download(const std::string& url, const std::string& dest, const DownloadProgress& progress,
              const DownloadLimits& limits) {
    remove_existing(dest);
    UniqueFd file = create_exclusive(dest, 0600);

    std::optional<std::string> content_length;
    // Empty until the body starts; a 0 inside means the length is unknown.
    std::optional<std::uint64_t> total;
    std::uint64_t written = 0;
    std::vector<char> chunk;
    chunk.reserve(DOWNLOAD_CHUNK_BYTES);

    const auto too_large = [&] {
        return IOError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "The download from %1 is larger than the %2 an update may have"), url,
            size_text(limits.max_bytes)));
    };
    // The total is read once the final response's body starts: refused at once when announced
    // beyond the cap, so nothing of such a file is written.
    const auto take_total = [&] {
        if (total) return;
        total = expected_total(content_length);
        if (*total > limits.max_bytes) throw too_large();
    };
    const auto flush = [&] {
        // With an empty body on_data may never run, so the final flush is then the first to check
        // the announced length.
        take_total();
        if (chunk.empty()) return;
        write_all(file.get(), std::string_view(chunk.data(), chunk.size()), dest);
        written += chunk.size();
        chunk.clear();
        if (progress) progress(written, *total);
    };

    HttpGet request;
    request.url = url;
    request.timeout_s = DOWNLOAD_TIMEOUT_S;
    request.deadline_ms = limits.deadline_ms;
    request.on_header = [&](std::string_view line) {
        if (line.starts_with("HTTP/")) {
            content_length.reset();  // a new response: a redirect's headers do not count
        } else if (iequals_prefix(line, "content-length:")) {
            // 15 is the length of "content-length:". The value is copied because line only views
            // the callback's data.
            content_length = std::string(trimmed(line.substr(15)));
        }
    };
    request.on_data = [&](std::string_view data) {
        take_total();
        // Earlier checks keep written plus the buffered bytes within max_bytes, so the subtraction
        // cannot wrap. With a cap of 100 and 90 bytes received, a piece of 10 passes and one of 11
        // throws.
        if (data.size() > limits.max_bytes - written - chunk.size()) throw too_large();
        while (!data.empty()) {
            // A piece of 300000 bytes meeting an empty buffer fills it with 262144, which are
            // flushed, and leaves 37856 waiting.
            const std::size_t take = std::min(data.size(), DOWNLOAD_CHUNK_BYTES - chunk.size());
            chunk.insert(chunk.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(take));
            data.remove_prefix(take);
            if (chunk.size() == DOWNLOAD_CHUNK_BYTES) flush();
        }
    };
    http_get(request);
    // Writes the last, partly filled chunk.
    flush();
    file.close_checked(dest);
}

std::string download_progress_text(std::string_view version, std::uint64_t written, std::uint64_t total) {
    std::string text = "Downloading v";
    text.append(release_version_text(version)).append("\u2026");
    // Multiplying before dividing keeps the fraction: 1 of 3 bytes gives 33, not 0.
    if (total > 0) text.append(" ").append(std::to_string(written * 100 / total)).append("%");
    return text;
}

std::string update_destination() {
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error)
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The temporary directory is unknown: %1"), error.message()));
    // mkdtemp makes the directory with mode 0700 under a name nobody could have prepared.
    std::string pattern = (temp / (std::string(PRIVATE_DIR_PREFIX) + "XXXXXX")).string();
    // mkdtemp replaces the six X in place, so pattern holds the real directory name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not create a private directory in %1: %2"),
                              temp.string(), errno_text(errno)));

    return (std::filesystem::path(pattern) / (std::string(UPDATE_ASSET) + ".new")).string();
}

void discard_download(const std::string& dest) {
    ::unlink(dest.c_str());
    const std::filesystem::path dir = std::filesystem::path(dest).parent_path();
    // Only a directory of our own making goes, and only when nothing else is left in it.
    const std::string name = dir.filename().string();
    // The 6 stands for the characters mkdtemp filled in; rmdir itself refuses a directory that is
    // not empty.
    if (name.size() == PRIVATE_DIR_PREFIX.size() + 6 && name.starts_with(PRIVATE_DIR_PREFIX)) ::rmdir(dir.c_str());
}

}  // namespace tagforge
