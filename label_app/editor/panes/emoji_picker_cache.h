#pragma once
// The picker's thumbnails kept on disk between runs, so that a start finds them drawn.
//
// One file holds every thumbnail. It names the emoji font it was drawn from (path, size and
// modification time) and, for each thumbnail, its size; a file drawn from another font, or
// damaged in any way (short, too long, counts or sizes out of range, a wrong checksum), is
// not used at all. Pixels are premultiplied RGBA, 8 bits per channel, each thumbnail's
// starting on a 4-byte boundary of the file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagforge {

// Which emoji font file the thumbnails were drawn from.
struct FontIdentity {
    std::string path;
    std::uint64_t size = 0;
    std::int64_t mtime_ns = 0;
    bool operator==(const FontIdentity&) const = default;
};

// The identity of the font file at `path`; nullopt when it cannot be examined.
std::optional<FontIdentity> font_identity(const std::string& path);

// One thumbnail as the file holds it; the views point into the file's bytes (or into a
// CachedThumbnail) and live as long as those.
struct ThumbnailView {
    std::string_view emoji;
    int px = 0;  // the square it was made to fit
    int width = 0;
    int height = 0;
    std::string_view rgba;  // premultiplied, width × height × 4 bytes
};

struct CachedThumbnail {
    std::string emoji;
    int px = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool operator==(const CachedThumbnail&) const = default;
    ThumbnailView view() const {
        return {emoji, px, width, height, {reinterpret_cast<const char*>(rgba.data()), rgba.size()}};
    }
};

// Limits a file must keep to: beyond them it is not from this program.
inline constexpr int MAX_CACHED_PX = 256;
inline constexpr std::size_t MAX_CACHED_THUMBNAILS = 20000;
inline constexpr std::size_t MAX_CACHED_EMOJI_BYTES = 256;
inline constexpr std::size_t MAX_THUMBNAIL_CACHE_BYTES = std::size_t{128} << 20;

// "$XDG_CACHE_HOME/tagforge" when that is set to an absolute path, else "$HOME/.cache/tagforge".
std::string thumbnail_cache_dir();
// The file in that directory.
std::string thumbnail_cache_path();

// The file's content for these thumbnails drawn from `font`.
std::string serialise_thumbnails(const FontIdentity& font, const std::vector<ThumbnailView>& thumbnails);
std::string serialise_thumbnails(const FontIdentity& font, const std::vector<CachedThumbnail>& thumbnails);
// The thumbnails a file's content holds, when it was written for `font` and is whole;
// nullopt otherwise. They point into `bytes`; when those start on a 4-byte boundary, so do
// the pixels.
std::optional<std::vector<ThumbnailView>> parse_thumbnails(std::string_view bytes, const FontIdentity& font);

}  // namespace tagforge
