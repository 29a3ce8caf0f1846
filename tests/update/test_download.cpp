/*
 * Runs download against a local ReleaseService and checks the file it leaves, the progress it
 * reports and the ways it fails. The fixture gives each test a new service and a new directory; a
 * test routes a response, downloads it to a path in that directory and reads the result back.
 * ProgressLog records the progress calls, which also shows the chunk size. The last tests cover
 * the directory made for a download and its removal, and need no server.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "download.h"
#include "errors.h"
#include "support/release_service.h"
#include "temp_dir.h"

namespace tagforge {
namespace {

using namespace tagforge::testing;

// 131 is odd, so the product alone repeats every 256 bytes and would look the same in each
// 262144-byte chunk. The i / 997 term breaks that: byte 0 is 0, while byte 262144 is 262 & 0xff =
// 6. A repeated or swapped chunk therefore changes the content.
std::string patterned_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 997) & 0xff);
    return bytes;
}

struct ProgressLog {
    std::vector<std::string> texts;
    std::vector<std::uint64_t> counts;
    // The returned callback holds a pointer to this log and its own copy of the version, so the
    // log must outlive the download.
    DownloadProgress action(const std::string& version) {
        return [this, version](std::uint64_t written, std::uint64_t total) {
            counts.push_back(written);
            texts.push_back(download_progress_text(version, written, total));
        };
    }
};

class Download : public ::testing::Test {
protected:
    ReleaseService service;
    TempDir dir;
};

TEST_F(Download, StreamsInChunksWithRoundedDownPercentages) {
    const std::string body = patterned_bytes(1000000);
    service.route("/asset", Response{200, body, {}, true});
    const std::string dest = dir.file("Tagforge.new");
    ProgressLog log;

    download(service.url("/asset"), dest, log.action("0.3.0"));

    // Progress comes once per 262144 bytes and once for the rest. Percentages are cut, not
    // rounded: 786432 of 1000000 is 78.6 and shows as 78%.
    EXPECT_EQ(log.counts, (std::vector<std::uint64_t>{262144, 524288, 786432, 1000000}));
    EXPECT_EQ(log.texts, (std::vector<std::string>{"Downloading v0.3.0\u2026 26%", "Downloading v0.3.0\u2026 52%",
                                                   "Downloading v0.3.0\u2026 78%", "Downloading v0.3.0\u2026 100%"}));
    EXPECT_EQ(read_file(dest), body);
    // Readable and writable by the owner alone, and not executable.
    EXPECT_EQ(file_mode(dest), 0600u);
}

// The line break and the right-to-left override are dropped, while the markup stays as literal
// characters. 1 of 2 bytes gives 50%.
TEST(DownloadProgressText, ShowsTheVersionAsOnePlainLine) {
    EXPECT_EQ(download_progress_text("9.9.9\n<b>x</b>\u202E", 1, 2), "Downloading v9.9.9<b>x</b>\u2026 50%");
}

// 300000 bytes arrive as 262144 and 37856, hence two calls. With no total to divide by, both texts
// are the same.
TEST_F(Download, WithoutContentLengthShowsNoPercentage) {
    const std::string body = patterned_bytes(300000);
    service.route("/asset", Response{200, body, {}, false});
    const std::string dest = dir.file("Tagforge.new");
    ProgressLog log;

    download(service.url("/asset"), dest, log.action("1.0"));

    EXPECT_EQ(log.texts, (std::vector<std::string>{"Downloading v1.0\u2026", "Downloading v1.0\u2026"}));
    EXPECT_EQ(log.counts.back(), 300000u);
    EXPECT_EQ(read_file(dest), body);
}

TEST_F(Download, ReplacesALinkAtTheDestinationWithoutFollowingIt) {
    const std::string victim = dir.file("victim");
    write_file(victim, "keep me");
    const std::string dest = dir.file("Tagforge.new");
    // Opening the destination for writing through this link would overwrite the victim, so the
    // link itself has to give way to a new file.
    std::filesystem::create_symlink(victim, dest);
    service.route("/asset", Response{200, "new program", {}, true});

    download(service.url("/asset"), dest);

    EXPECT_FALSE(std::filesystem::is_symlink(dest));
    EXPECT_EQ(read_file(dest), "new program");
    EXPECT_EQ(read_file(victim), "keep me");
}

TEST_F(Download, ReplacesAnOldPartialFile) {
    const std::string dest = dir.file("Tagforge.new");
    // Longer than the new body on purpose: without truncation or replacement, 4995 old bytes would
    // follow "short".
    write_file(dest, std::string(5000, 'x'));
    service.route("/asset", Response{200, "short", {}, true});
    download(service.url("/asset"), dest);
    EXPECT_EQ(read_file(dest), "short");
}

TEST_F(Download, FailuresAreReported) {
    service.route("/broken", Response{500, "oops", {}, true});
    service.route("/bad-length", Response{200, "body", {{"Content-Length", "lots"}}, false});
    const std::string dest = dir.file("Tagforge.new");

    // No route is set for this path, so the service has nothing to serve there.
    EXPECT_THROW(download(service.url("/missing"), dest), IOError);
    EXPECT_THROW(download(service.url("/broken"), dest), IOError);
    EXPECT_THROW(download(service.url("/bad-length"), dest), IOError);
    // read_file also gives "" for a missing file, so this holds whether an empty file or none is
    // left.
    EXPECT_EQ(read_file(dest), "");

    // The destination's directory does not exist: nothing can be created there.
    EXPECT_THROW(download(service.url("/broken"), dir.file("no/such/dir/Tagforge.new")), IOError);
}

TEST_F(Download, StopsAtTheSizeCap) {
    struct Case {
        std::string name;
        std::size_t size;
        bool content_length;
        bool refused;
    };
    // Larger than one 262144-byte chunk, so the cap is reached in the second chunk and not at a
    // chunk boundary.
    constexpr std::uint64_t CAP = 300000;
    const std::vector<Case> cases = {
        {"exactly the cap", CAP, true, false},
        {"exactly the cap, length unknown", CAP, false, false},
        {"announced beyond the cap", CAP + 1, true, true},
        {"beyond the cap, length unknown", CAP + 1, false, true},
        {"far beyond the cap, length unknown", 4 * CAP, false, true},
    };
    for (const auto& c : cases) {
        // Setting the route again replaces the answer of the case before, and the destination is
        // reused as well.
        service.route("/asset", Response{200, patterned_bytes(c.size), {}, c.content_length});
        const std::string dest = dir.file("Tagforge.new");
        ProgressLog log;
        try {
            // The second limit is the deadline in milliseconds. With 0 the cases within the cap
            // still run to their end.
            download(service.url("/asset"), dest, log.action("1.0"), DownloadLimits{CAP, 0});
            EXPECT_FALSE(c.refused) << c.name;
            EXPECT_EQ(std::filesystem::file_size(dest), c.size) << c.name;
        } catch (const IOError& e) {
            EXPECT_TRUE(c.refused) << c.name << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("is larger than the 300000 bytes an update may have"),
                      std::string::npos)
                << c.name << ": " << e.what();
            // What was written before the refusal may stay on disk, but never more than the cap.
            EXPECT_LE(std::filesystem::file_size(dest), CAP) << c.name;
            // An announced size beyond the cap is refused before anything is written.
            if (c.content_length) {
                EXPECT_TRUE(log.counts.empty()) << c.name;
            }
        }
    }
    EXPECT_EQ(DownloadLimits{}.max_bytes, 256u * 1024 * 1024);
}

TEST_F(Download, ADribblingServerRunsIntoTheDeadline) {
    // 100000 bytes at 10 per 100 ms would take about 1000 seconds, while bytes keep arriving all
    // the time. Only a limit on the whole download, here 1000 ms, ends it early.
    Response dribble{200, patterned_bytes(100000), {}, true};
    dribble.dribble_bytes = 10;
    dribble.dribble_interval_ms = 100;
    service.route("/asset", dribble);
    try {
        download(service.url("/asset"), dir.file("Tagforge.new"), {}, DownloadLimits{MAX_UPDATE_BYTES, 1000});
        ADD_FAILURE() << "the download outlived its deadline";
    } catch (const IOError& e) {
        EXPECT_NE(std::string(e.what()).find("did not finish within 1 s"), std::string::npos) << e.what();
    }
}

TEST(DownloadDestination, IsAFreshPrivateDirectoryInTheTemporaryDirectory) {
    namespace fs = std::filesystem;
    // Each call creates a directory of its own but not the file in it, so two downloads cannot
    // collide.
    const fs::path first = update_destination();
    const fs::path second = update_destination();

    for (const fs::path& dest : {first, second}) {
        EXPECT_EQ(dest.filename(), "Tagforge.new");
        EXPECT_EQ(dest.parent_path().parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(dest.parent_path().filename().string().starts_with("tagforge-download-")) << dest;
        // symlink_status looks at the entry itself, so a link to a directory would not pass.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(dest.parent_path()))) << dest;
        EXPECT_EQ(file_mode(dest.parent_path()), 0700u) << dest;
        EXPECT_FALSE(fs::exists(fs::symlink_status(dest))) << dest;
    }
    EXPECT_NE(first.parent_path(), second.parent_path());

    // Discarding removes the file and the directory made for it.
    write_file(first, "partial");
    // The first directory holds a file and the second is still empty; discarding has to cope with
    // both.
    discard_download(first.string());
    discard_download(second.string());
    EXPECT_FALSE(fs::exists(first.parent_path()));
    EXPECT_FALSE(fs::exists(second.parent_path()));
}

// TempDir names its directory "tagforge-update-test-...", without the "tagforge-download-" prefix
// that update_destination uses. The file goes, but a directory not made for a download stays.
TEST(DownloadDestination, DiscardingLeavesOtherDirectoriesAlone) {
    TempDir dir;
    const std::string dest = dir.file("Tagforge.new");
    write_file(dest, "partial");
    discard_download(dest);
    EXPECT_FALSE(std::filesystem::exists(dest));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path()));
}

}  // namespace
}  // namespace tagforge
