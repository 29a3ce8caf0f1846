#pragma once
// The packaged build's resources: the fonts and their licence texts travel inside the
// executable and are unpacked once per version into the user's cache, which then serves as the
// resource base directory (fonts in "{base}/assets/fonts").

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tagforge {

struct EmbeddedFile {
    std::string_view name;
    std::span<const unsigned char> bytes;
};

// The files carried by the executable; empty in the development build.
const std::vector<EmbeddedFile>& embedded_asset_files();

// Writes each file into `dir` (created if needed), each atomically; a file already there with
// the right size is reused. Throws IOError.
void unpack_files(const std::vector<EmbeddedFile>& files, const std::string& dir);

// "{cache}/tagforge/{APP_VERSION}", the cache being $XDG_CACHE_HOME when it is an absolute
// path, else "~/.cache". Throws IOError when there is no home directory.
std::string resource_cache_dir();

// In the packaged build: unpacks the embedded files into "{resource_cache_dir()}/assets/fonts"
// and returns resource_cache_dir(), to be given to set_resource_base_dir before locate_fonts.
// In the development build: nothing (the executable's directory stays the base). Throws IOError.
std::optional<std::string> prepare_packaged_resources();

}  // namespace tagforge
