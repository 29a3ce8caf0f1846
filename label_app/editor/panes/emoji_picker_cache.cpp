/*
 * Turns a set of drawn thumbnails into one byte string and back, and works out which font file and
 * cache path go with it. Nothing here opens or writes the cache file: callers pass bytes in and
 * get bytes or views out. The writer and the parser must agree field by field on order, width and
 * padding, so a change to one needs the same change in the other and a new format version. Parsing
 * checks the size, then the checksum, then the header and font, then each entry, and gives up on
 * the whole content at the first mismatch.
 */
#include "emoji_picker_cache.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace tagforge {
namespace {

constexpr std::string_view MAGIC = "TFTHUMBS";
constexpr std::uint32_t FORMAT_VERSION = 1;
constexpr std::size_t MAX_PATH_BYTES = 4096;

// Pixels start on a 4-byte boundary of the file, so that they can be painted where they lie.
std::size_t padding(std::size_t offset) { return (4 - offset % 4) % 4; }

// Appends the lowest `bytes` bytes of `value`, least significant first: 300 in 2 bytes becomes
// 0x2C, 0x01. Higher bits are dropped without notice, so a value must fit its field.
void put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t checksum(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB per call; the file is far below that.
    return static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Reads little-endian fields and byte runs, refusing to go past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool number(std::uint64_t& value, int bytes) {
        // `pos_` moves only after this test succeeds, so it never passes the end and the
        // subtraction in `remaining` cannot wrap.
        if (remaining() < static_cast<std::size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) value |= std::uint64_t{static_cast<unsigned char>(bytes_[pos_ + i])} << (8 * i);
        pos_ += static_cast<std::size_t>(bytes);
        return true;
    }
    bool run(std::string_view& out, std::size_t length) {
        if (remaining() < length) return false;
        out = bytes_.substr(pos_, length);
        pos_ += length;
        return true;
    }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<FontIdentity> font_identity(const std::string& path) {
    struct stat info {};
    // `stat` follows symbolic links, so size and time are those of the target while the path stays
    // as given. Directories and devices are refused.
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // Seconds and nanoseconds are joined into one number: 5 s and 20 ns give 5000000020.
    return FontIdentity{path, static_cast<std::uint64_t>(info.st_size),
                        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::string thumbnail_cache_dir() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is invalid by the base-directory rules and is ignored.
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/tagforge";
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.cache/tagforge";
}

std::string thumbnail_cache_path() { return thumbnail_cache_dir() + "/picker-thumbnails.bin"; }

std::string serialise_thumbnails(const FontIdentity& font, const std::vector<CachedThumbnail>& thumbnails) {
    // The views borrow from `thumbnails`, which outlives the call; the returned string owns its
    // own copy.
    std::vector<ThumbnailView> views;
    views.reserve(thumbnails.size());
    for (const CachedThumbnail& t : thumbnails) views.push_back(t.view());
    return serialise_thumbnails(font, views);
}

std::string serialise_thumbnails(const FontIdentity& font, const std::vector<ThumbnailView>& thumbnails) {
    std::string out(MAGIC);
    put(out, FORMAT_VERSION, 4);
    put(out, font.path.size(), 4);
    out += font.path;
    put(out, font.size, 8);
    put(out, static_cast<std::uint64_t>(font.mtime_ns), 8);
    put(out, thumbnails.size(), 4);
    for (const ThumbnailView& t : thumbnails) {
        put(out, static_cast<std::uint64_t>(t.px), 2);
        put(out, static_cast<std::uint64_t>(t.width), 2);
        put(out, static_cast<std::uint64_t>(t.height), 2);
        put(out, t.emoji.size(), 2);
        out += t.emoji;
        // The padding counts from the start of the file, magic included: at size 45 it adds 3
        // bytes and the pixels start at 48.
        out.append(padding(out.size()), '\0');
        out += t.rgba;
    }
    // The checksum is computed before its own 4 bytes are appended, so it covers everything ahead
    // of them.
    put(out, checksum(out), 4);
    return out;
}

std::optional<std::vector<ThumbnailView>> parse_thumbnails(std::string_view bytes, const FontIdentity& font) {
    // The lower bound also keeps the `size() - 4` below from wrapping.
    if (bytes.size() < MAGIC.size() + 4 || bytes.size() > MAX_THUMBNAIL_CACHE_BYTES) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader tail(bytes.substr(body.size()));
    std::uint64_t stored_crc = 0;
    if (!tail.number(stored_crc, 4) || stored_crc != checksum(body)) return std::nullopt;

    Reader in(body);
    std::string_view magic, path;
    std::uint64_t version = 0, path_size = 0, font_size = 0, mtime = 0, count = 0;
    if (!in.run(magic, MAGIC.size()) || magic != MAGIC || !in.number(version, 4) || version != FORMAT_VERSION) return std::nullopt;
    if (!in.number(path_size, 4) || path_size > MAX_PATH_BYTES || !in.run(path, path_size)) return std::nullopt;
    if (!in.number(font_size, 8) || !in.number(mtime, 8) || !in.number(count, 4)) return std::nullopt;
    // The cast back to signed restores a time before 1970, which was written as its unsigned bit
    // pattern.
    if (path != font.path || font_size != font.size || static_cast<std::int64_t>(mtime) != font.mtime_ns) return std::nullopt;
    // Each entry takes at least 9 bytes: a count the file cannot hold is refused before
    // anything is reserved for it.
    if (count > MAX_CACHED_THUMBNAILS || count > in.remaining() / 9) return std::nullopt;

    std::vector<ThumbnailView> thumbnails;
    thumbnails.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t px = 0, width = 0, height = 0, emoji_size = 0;
        std::string_view emoji, pixels;
        if (!in.number(px, 2) || !in.number(width, 2) || !in.number(height, 2) || !in.number(emoji_size, 2)) return std::nullopt;
        // With both sides at most `px`, and that at most 256, the pixel run below is at most 256 ×
        // 256 × 4 = 262144 bytes, so the product cannot overflow.
        if (px < 1 || px > MAX_CACHED_PX || width < 1 || width > px || height < 1 || height > px) return std::nullopt;
        if (emoji_size < 1 || emoji_size > MAX_CACHED_EMOJI_BYTES || !in.run(emoji, emoji_size)) return std::nullopt;
        std::string_view pad;
        if (!in.run(pad, padding(in.position())) || !in.run(pixels, width * height * 4)) return std::nullopt;
        thumbnails.push_back({emoji, static_cast<int>(px), static_cast<int>(width), static_cast<int>(height), pixels});
    }
    // Bytes left over mean that the count and the content disagree.
    if (in.remaining() != 0) return std::nullopt;
    return thumbnails;
}

}  // namespace tagforge
