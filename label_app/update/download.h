#pragma once
// Streaming a release asset into a private file, with progress after every chunk.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tagforge {

// Called after every chunk with the bytes written so far and the expected total (the
// Content-Length, 0 when unknown).
using DownloadProgress = std::function<void(std::uint64_t written, std::uint64_t total)>;

inline constexpr std::size_t DOWNLOAD_CHUNK_BYTES = 262144;

// Fetches `url` (User-Agent "Tagforge/{APP_VERSION}", 30 s time-outs, redirects followed) into
// `dest`: whatever is at `dest` is removed first (a link itself, not its target), then the file
// is created new and exclusively with mode 0600 and the body written in chunks of
// DOWNLOAD_CHUNK_BYTES. The byte count is not checked against the total; verification catches a
// short file. Throws IOError; a failed download may leave a partial file. Blocks.
void download(const std::string& url, const std::string& dest, const DownloadProgress& progress = {});

// "Downloading v{version}…" followed by " {pct}%" when `total` is above 0 (rounded down).
std::string download_progress_text(std::string_view version, std::uint64_t written, std::uint64_t total);

// "{UPDATE_ASSET}.new" in the temporary directory. Throws IOError when there is none.
std::string update_destination();

}  // namespace tagforge
