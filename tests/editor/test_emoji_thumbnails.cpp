// The picker's thumbnails: made on a worker, kept in a disk cache that is used only when it
// is whole and drawn from the same emoji font, and the same with or without that cache.

#include <filesystem>
#include <string>
#include <vector>

#include <QTest>

#include <zlib.h>

#include "editor_fixture.h"
#include "emoji_grid_thumbnails.h"
#include "emoji_picker_cache.h"
#include "fonts.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;

// A flag, a joiner sequence, a keycap, a sequence with U+FE0F, a plain one, and a tab icon.
const std::vector<ThumbnailRequest> WANTED{
    {"\U0001F1EF\U0001F1F5", 26}, {"\U0001F469\u200D\U0001F4BB", 26}, {"1\uFE0F\u20E3", 26},
    {"\u2764\uFE0F", 26},         {"\U0001F600", 26},                 {"\U0001F600", 22},
};

// What the cache hands over for every wanted thumbnail, once it has finished.
std::vector<QImage> images_of(ThumbnailCache& cache) {
    // The macro leaves its function with a plain return when time runs out, which a function
    // returning a value does not allow. The lambda takes that return. After a timeout the loop
    // below still runs, and expect_same reports the images that are missing.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(cache.finished(), 60000); }();
    std::vector<QImage> images;
    for (const ThumbnailRequest& r : WANTED) images.push_back(cache.get(r.emoji, r.px).toImage());
    return images;
}

// The reference for the comparisons: the same requests drawn directly, without the cache or its
// worker, in the order of WANTED.
std::vector<QImage> drawn_here() {
    std::vector<QImage> images;
    for (const ThumbnailRequest& r : WANTED) images.push_back(emoji_thumbnail_image(r.emoji, r.px));
    return images;
}

void expect_same(const std::vector<QImage>& got, const std::vector<QImage>& expected) {
    // Stops before the loop when the lengths differ, since one index is used for both lists and
    // for WANTED.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(WANTED[i].emoji + " at " + std::to_string(WANTED[i].px));
        ASSERT_FALSE(got[i].isNull());
        // An image taken back from a pixmap may have another pixel format, and images of different
        // formats do not compare equal even when they look the same.
        EXPECT_EQ(got[i].convertToFormat(QImage::Format_ARGB32_Premultiplied), expected[i]);
    }
}

// The thumbnails of a cache file's bytes, copied out of them; none when it is refused.
std::vector<CachedThumbnail> owned(const std::string& bytes, const FontIdentity& font) {
    std::vector<CachedThumbnail> out;
    const auto parsed = parse_thumbnails(bytes, font);
    for (const ThumbnailView& t : parsed ? *parsed : std::vector<ThumbnailView>{}) {
        // The parsed entries refer to the bytes passed in. stored() passes a temporary string, so
        // views kept beyond this call would point at freed memory.
        out.push_back({std::string(t.emoji), t.px, t.width, t.height, std::vector<std::uint8_t>(t.rgba.begin(), t.rgba.end())});
    }
    return out;
}

class ThumbnailCacheTest : public EditorTest {
protected:
    fs::path cache_file() const { return fs::path(home_.path().toStdString()) / "cache/thumbs.bin"; }
    FontIdentity font() const { return *font_identity(EMOJI_FONT); }
    std::vector<CachedThumbnail> stored() const { return owned(read_file(cache_file()), font()); }
};

TEST_F(ThumbnailCacheTest, DrawnThumbnailsAreWrittenAndReadBackUnchanged) {
    const std::vector<QImage> expected = drawn_here();
    {
        // The block ends the first cache before its file is read, so the second one below can get
        // the thumbnails from the disk alone.
        ThumbnailCache fresh(WANTED, cache_file().string());
        expect_same(images_of(fresh), expected);
    }
    ASSERT_EQ(stored().size(), WANTED.size()) << "every thumbnail drawn is kept on disk";
    // The file keeps the order of the requests, so entry 5 is the tab icon, the only one at 22
    // pixels.
    EXPECT_EQ(stored()[5].px, 22);

    // Taken before the second cache starts. An unchanged time afterwards shows that it did not
    // write the file again.
    const auto written = fs::last_write_time(cache_file());
    ThumbnailCache warm(WANTED, cache_file().string());
    expect_same(images_of(warm), expected);
    EXPECT_EQ(fs::last_write_time(cache_file()), written) << "a whole cache is read, not rewritten";
}

TEST_F(ThumbnailCacheTest, ThumbnailsInTheCacheAreUsedAsStored) {
    {
        ThumbnailCache fresh(WANTED, cache_file().string());
        images_of(fresh);
    }
    // One thumbnail replaced by a red square: what comes back shows it was read, not drawn.
    std::vector<CachedThumbnail> thumbnails = stored();
    ASSERT_EQ(thumbnails.size(), WANTED.size());
    thumbnails[0].width = thumbnails[0].height = 2;
    // Four pixels of four bytes each, red, green, blue and opacity, which matches the 2 by 2 size
    // set above. A length that did not fit would be another kind of damage.
    thumbnails[0].rgba = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    // Written with the current font's identity, so the altered file is still accepted as whole and
    // up to date.
    write_file(cache_file(), serialise_thumbnails(font(), thumbnails));

    ThumbnailCache warm(WANTED, cache_file().string());
    const std::vector<QImage> images = images_of(warm);
    EXPECT_EQ(images[0].size(), QSize(2, 2));
    EXPECT_EQ(images[0].pixel(1, 1), qRgb(255, 0, 0));
}

TEST_F(ThumbnailCacheTest, DamagedOrForeignCacheIsIgnoredAndRebuilt) {
    {
        ThumbnailCache fresh(WANTED, cache_file().string());
        images_of(fresh);
    }
    const std::string whole = read_file(cache_file());
    // Each copy differs from the real identity in one field only, so each of the three has to be
    // enough to refuse the file.
    FontIdentity other_path = font(), other_size = font(), other_time = font();
    other_path.path += ".old";
    other_size.size += 1;
    other_time.mtime_ns -= 1;
    std::string flipped = whole;
    // Changes a single bit in the middle of the file and keeps the length, so the size alone
    // cannot give the damage away.
    flipped[whole.size() / 2] ^= 0x01;
    std::vector<CachedThumbnail> oversized = stored();
    oversized[0].width = 27;  // wider than its 26 px square
    // The pixel data grows along with the width, to 27 times the height times 4 bytes. The entry
    // is consistent in itself, and only its size is wrong.
    oversized[0].rgba.resize(27 * static_cast<std::size_t>(oversized[0].height) * 4);

    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"truncated in the pixels", whole.substr(0, whole.size() * 2 / 3)},
        {"truncated in the header", whole.substr(0, 12)},
        {"empty", ""},
        {"one byte flipped", flipped},
        {"bytes after the end", whole + "x"},
        {"drawn from a font elsewhere", serialise_thumbnails(other_path, stored())},
        {"drawn from a font of another size", serialise_thumbnails(other_size, stored())},
        {"drawn from an older font", serialise_thumbnails(other_time, stored())},
        {"a thumbnail larger than its square", serialise_thumbnails(font(), oversized)},
        {"not a cache at all", std::string(4096, 'T')},
    };
    const std::vector<QImage> expected = drawn_here();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parser is tried on the bytes first, so a failure here is told apart from one in the
        // rebuilding that follows.
        EXPECT_FALSE(parse_thumbnails(c.bytes, font()));
        write_file(cache_file(), c.bytes);
        {
            ThumbnailCache cache(WANTED, cache_file().string());
            expect_same(images_of(cache), expected);
        }
        // Read after the cache has gone out of scope: the refused file must have been replaced by
        // one with all six thumbnails.
        EXPECT_EQ(stored().size(), WANTED.size()) << "rebuilt whole";
    }
}

// Counts far beyond what the file holds, in a file whose checksum is right, are refused
// before anything is reserved for them.
TEST(ThumbnailCacheFile, CountsThatDoNotMatchTheEntriesAreRefused) {
    const FontIdentity font{"/fonts/NotoColorEmoji.ttf", 10, 20};
    const std::vector<CachedThumbnail> one{{"\U0001F600", 26, 1, 1, {1, 2, 3, 4}}};
    const std::string good = serialise_thumbnails(font, one);
    // The unaltered file must be accepted and give back its entry. Without this, the refusals
    // below could have some other cause.
    ASSERT_EQ(owned(good, font), one);

    for (const std::uint32_t count : {0u, 2u, 20001u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(count);
        // Cuts off the last four bytes, which hold the checksum, as a new one is added once the
        // count has been changed.
        std::string body = good.substr(0, good.size() - 4);
        // The count lies behind the font's identity, so its place depends on the path's length.
        // With these 25 characters it is 8 + 4 + 4 + 25 + 8 + 8 = 57.
        const std::size_t at = 8 + 4 + 4 + font.path.size() + 8 + 8;
        // The lowest byte goes first: 20001 is 0x4E21 and is stored as 21 4E 00 00.
        for (int i = 0; i < 4; ++i) body[at + i] = static_cast<char>((count >> (8 * i)) & 0xFF);
        // Computed over the altered bytes, so the checksum fits and the refusal has to come from
        // the count itself.
        const auto crc = static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>((crc >> (8 * i)) & 0xFF));
        EXPECT_FALSE(parse_thumbnails(body, font));
    }
}

TEST(ThumbnailCacheFile, LivesInTheUsersCacheDirectory) {
    // The environment belongs to the whole process, so both values are kept for the end. The
    // checks between use EXPECT, which carries on after a failure and so still reaches the
    // restoring lines.
    const QByteArray saved_home = qgetenv("HOME"), saved_xdg = qgetenv("XDG_CACHE_HOME");
    qputenv("HOME", "/home/someone");
    qunsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(thumbnail_cache_dir(), "/home/someone/.cache/tagforge");
    qputenv("XDG_CACHE_HOME", "/var/cache/someone");
    EXPECT_EQ(thumbnail_cache_dir(), "/var/cache/someone/tagforge");
    qputenv("XDG_CACHE_HOME", "relative/cache");  // not absolute: ignored
    EXPECT_EQ(thumbnail_cache_dir(), "/home/someone/.cache/tagforge");
    EXPECT_EQ(fs::path(thumbnail_cache_path()).parent_path(), "/home/someone/.cache/tagforge");
    qputenv("HOME", saved_home);
    // A null value means the variable was not set. Writing it back would leave it set but empty,
    // so it is removed instead.
    if (saved_xdg.isNull()) {
        qunsetenv("XDG_CACHE_HOME");
    } else {
        qputenv("XDG_CACHE_HOME", saved_xdg);
    }
}

TEST_F(EditorTest, AThumbnailAskedForIsMadeBeforeTheRest) {
    std::vector<ThumbnailRequest> many;
    // Sixty code points in a row, from U+1F600 to U+1F63B, give the worker a queue long enough for
    // the order to show.
    for (char32_t c = 0x1F600; c < 0x1F600 + 60; ++c) many.push_back({QString::fromUcs4(&c, 1).toStdString(), 26});
    ThumbnailCache cache(many, "");
    // Nothing has been drawn yet, so the result is null, but asking is also what moves this last
    // request ahead of the others.
    EXPECT_TRUE(cache.get(many.back().emoji, 26).isNull());
    // How many of the others were there when the one asked for arrived.
    int others_before = -1;
    QObject::connect(&cache, &ThumbnailCache::arrived, [&] {
        if (others_before >= 0 || !cache.has(many.back().emoji, 26)) return;
        others_before = 0;
        for (std::size_t i = 0; i + 1 < many.size(); ++i) others_before += cache.has(many[i].emoji, 26) ? 1 : 0;
    });
    QTRY_VERIFY_WITH_TIMEOUT(cache.finished(), 60000);
    // Fails if the slot never saw the thumbnail arrive, in which case -1 would pass the next
    // check. That one allows at most 29 of the other 59.
    EXPECT_GE(others_before, 0);
    EXPECT_LT(others_before, static_cast<int>(many.size()) / 2) << "the one asked for comes before the rest";
}

}  // namespace
}  // namespace tagforge::testing
