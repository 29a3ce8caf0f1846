#include <gtest/gtest.h>

#include <filesystem>

#include "download.h"
#include "errors.h"
#include "support/release_service.h"
#include "temp_dir.h"

namespace tagforge {
namespace {

using namespace tagforge::testing;

std::string patterned_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 997) & 0xff);
    return bytes;
}

struct ProgressLog {
    std::vector<std::string> texts;
    std::vector<std::uint64_t> counts;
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

    EXPECT_EQ(log.counts, (std::vector<std::uint64_t>{262144, 524288, 786432, 1000000}));
    EXPECT_EQ(log.texts, (std::vector<std::string>{"Downloading v0.3.0\u2026 26%", "Downloading v0.3.0\u2026 52%",
                                                   "Downloading v0.3.0\u2026 78%", "Downloading v0.3.0\u2026 100%"}));
    EXPECT_EQ(read_file(dest), body);
    EXPECT_EQ(file_mode(dest), 0600u);
}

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
    std::filesystem::create_symlink(victim, dest);
    service.route("/asset", Response{200, "new program", {}, true});

    download(service.url("/asset"), dest);

    EXPECT_FALSE(std::filesystem::is_symlink(dest));
    EXPECT_EQ(read_file(dest), "new program");
    EXPECT_EQ(read_file(victim), "keep me");
}

TEST_F(Download, ReplacesAnOldPartialFile) {
    const std::string dest = dir.file("Tagforge.new");
    write_file(dest, std::string(5000, 'x'));
    service.route("/asset", Response{200, "short", {}, true});
    download(service.url("/asset"), dest);
    EXPECT_EQ(read_file(dest), "short");
}

TEST_F(Download, FailuresAreReported) {
    service.route("/broken", Response{500, "oops", {}, true});
    service.route("/bad-length", Response{200, "body", {{"Content-Length", "lots"}}, false});
    const std::string dest = dir.file("Tagforge.new");

    EXPECT_THROW(download(service.url("/missing"), dest), IOError);
    EXPECT_THROW(download(service.url("/broken"), dest), IOError);
    EXPECT_THROW(download(service.url("/bad-length"), dest), IOError);
    EXPECT_EQ(read_file(dest), "");

    // The destination's directory does not exist: nothing can be created there.
    EXPECT_THROW(download(service.url("/broken"), dir.file("no/such/dir/Tagforge.new")), IOError);
}

TEST(DownloadDestination, IsTheAssetNameWithNewInTheTemporaryDirectory) {
    EXPECT_EQ(update_destination(), (std::filesystem::temp_directory_path() / "Tagforge.new").string());
}

}  // namespace
}  // namespace tagforge
