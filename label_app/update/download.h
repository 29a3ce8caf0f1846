#pragma once
// Streaming a release asset into a private file, with progress after every chunk.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "update_settings.h"

namespace tagforge {

// Called after every chunk with the bytes written so far and the expected total (the
// Content-Length, 0 when unknown).
using DownloadProgress = std::function<void(std::uint64_t written, std::uint64_t total)>;

inline constexpr std::size_t DOWNLOAD_CHUNK_BYTES = 262144;

struct DownloadLimits {
    // A body announced or grown beyond this is refused.
    std::uint64_t max_bytes = MAX_UPDATE_BYTES;
    // The whole transfer; 0: no overall limit.
    long deadline_ms = DOWNLOAD_DEADLINE_MS;
};

// Fetches `url` (User-Agent "Tagforge/{APP_VERSION}", 30 s time-outs, redirects followed) into
// `dest`: whatever is at `dest` is removed first (a link itself, not its target), then the file
// is created new and exclusively with mode 0600 and the body written in chunks of
// DOWNLOAD_CHUNK_BYTES. The byte count is not checked against the total; verification catches a
// short file. Throws IOError, also when the body is larger than limits.max_bytes (refused at
// the Content-Length when one is given) or the transfer outlasts limits.deadline_ms; a failed
// download may leave a partial file. Blocks.
void download(const std::string& url, const std::string& dest, const DownloadProgress& progress = {},
              const DownloadLimits& limits = {});

// "Downloading v{version}…" followed by " {pct}%" when `total` is above 0 (rounded down); the
// version as release_version_text gives it.
std::string download_progress_text(std::string_view version, std::uint64_t written, std::uint64_t total);

// Makes a fresh private directory (mode 0700, unique name "tagforge-download-XXXXXX") in the
// temporary directory and returns the path "{that directory}/{UPDATE_ASSET}.new" in it; the
// file itself does not exist yet. Nobody else can place or swap a file there. Throws IOError.
std::string update_destination();

// Removes the download at `dest` and, when `dest` lies in a directory made by
// update_destination, that directory if it is then empty. Never throws.
void discard_download(const std::string& dest);

}  // namespace tagforge
