/*
 * Checks that saving a file either replaces it completely or leaves the old one as it was, and
 * that reading a whole file respects a size limit. Each test works in a fresh directory, saves
 * through write_text_atomically() or write_file_atomically(), then looks at the content and, in
 * most cases, at the full directory listing, because a leftover temporary file would show up
 * there. Umask, signal handler and file-size limit belong to the whole process, so the tests that
 * change them put them back for those that follow.
 */
#include "atomic_file.h"
#include "errors.h"
#include "file_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tagforge {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() replaces the X characters in place, so it needs a writable buffer, and the
        // string holds the real directory name afterwards.
        std::string pattern = (fs::temp_directory_path() / "tagforge-atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A file that cannot be opened also reads as an empty string, so a comparison with "" does not
    // prove that the file exists.
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // Writes directly, not through the code under test. The temporary stream is closed at the end
    // of the statement, so the content is in the file when put() returns.
    static void put(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    // Directory iteration has no fixed order, hence the sorting. It does list names that begin
    // with a dot, so a hidden temporary file would be noticed as well.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(AtomicFileTest, WritesANewFileWithTheUsualMode) {
    // A new file should get the mode that an ordinary open would give it: 0666 without the umask
    // bits, so 0644 under 022 and 0600 under 077. A temporary file made with mkstemp() would have
    // 0600 in both cases.
    const mode_t saved = ::umask(022);
    write_text_atomically(path("new.json"), "{\n  \"a\": 1\n}");
    ::umask(077);
    write_text_atomically(path("private.json"), "");
    ::umask(saved);

    EXPECT_EQ(read(path("new.json")), "{\n  \"a\": 1\n}");
    EXPECT_EQ(read(path("private.json")), "");
    struct stat info {};
    ASSERT_EQ(::stat(path("new.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    // This also proves that the empty file was really made, which reading it back as "" cannot.
    ASSERT_EQ(::stat(path("private.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(entries(), (std::vector<std::string>{"new.json", "private.json"}));
}

TEST_F(AtomicFileTest, ReplacesExistingContentAndLeavesNoTemporaryFile) {
    put(path("design.json"), "a much longer old content that must not survive as a tail");
    // The new text is much shorter than the old one, so writing over the file without truncating
    // it would leave a tail.
    write_file_atomically(path("design.json"), [](std::FILE* out) { std::fputs("new", out); });
    EXPECT_EQ(read(path("design.json")), "new");
    EXPECT_EQ(entries(), std::vector<std::string>{"design.json"});
}

TEST_F(AtomicFileTest, WriterExceptionPassesThroughAndKeepsTheOldFile) {
    put(path("design.json"), "old");
    // A local type with no base class: it arrives here only if the writer's own exception is
    // passed on, not wrapped or turned into an IOError.
    struct WriterFailed {};
    EXPECT_THROW(write_file_atomically(path("design.json"),
                                       [](std::FILE* out) {
                                           // Something is written before the throw, so there is
                                           // partial content that must reach neither the target
                                           // nor the directory.
                                           std::fputs("half written", out);
                                           throw WriterFailed{};
                                       }),
                 WriterFailed);
    EXPECT_EQ(read(path("design.json")), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"design.json"});
}

TEST_F(AtomicFileTest, UnwritableTargetsRaiseIOErrorNamingPathAndReason) {
    put(path("plain-file"), "x");
    fs::create_directory(path("a-directory"));
    struct Case { std::string target, reason; };
    // Three different system errors: a missing parent, a parent that is a file, and a target that
    // is a directory. The whole message is compared, so the path must be the one the caller gave.
    const std::vector<Case> cases = {
        {path("missing-dir/out.json"), "No such file or directory"},
        {path("plain-file/out.json"), "Not a directory"},
        {path("a-directory"), "Is a directory"},
    };
    for (const Case& c : cases) {
        try {
            write_text_atomically(c.target, "content");
            ADD_FAILURE() << "no error for " << c.target;
        } catch (const IOError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot write " + c.target + ": " + c.reason);
        }
    }
    EXPECT_TRUE(fs::is_directory(path("a-directory")));
    // A temporary file could also have been left inside the directory that was named as the
    // target, so it is checked too.
    EXPECT_TRUE(fs::is_empty(path("a-directory")));
    EXPECT_EQ(entries(), (std::vector<std::string>{"a-directory", "plain-file"}));
}

TEST_F(AtomicFileTest, AFullDiskKeepsTheOldFile) {
    put(path("design.json"), "old");
    // A file-size limit makes writes fail as a full disk would (EFBIG instead of ENOSPC).
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write returns
    // an error instead, which is what the test needs.
    auto* const saved_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        // 100000 bytes are far beyond the limit of 1024, so the write must fail after part of the
        // data has gone out. If nothing is thrown, message stays empty and the comparison below
        // fails.
        write_text_atomically(path("design.json"), std::string(100000, 'x'));
    } catch (const IOError& error) {
        message = error.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, saved_handler);

    EXPECT_EQ(message, "Cannot write " + path("design.json") + ": File too large");
    EXPECT_EQ(read(path("design.json")), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"design.json"});
}

TEST_F(AtomicFileTest, SavingThroughASymlinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directory(path("real"));
    put(path("real/design.json"), "old");
    struct Case { std::string link, target; };
    // The order matters: chained.json points to absolute.json, which the first case creates. Three
    // of the links end at real/design.json, so it holds the text of the last of them at the end.
    const std::vector<Case> cases = {
        {"absolute.json", path("real/design.json")},
        {"relative.json", "real/design.json"},
        {"chained.json", "absolute.json"},
        {"dangling.json", "real/new.json"},  // the target does not exist yet
    };
    for (const Case& c : cases) {
        // The link text is stored as given. A relative target is resolved from the directory of
        // the link, not from the working directory of the process.
        fs::create_symlink(c.target, path(c.link));
        write_text_atomically(path(c.link), "via " + c.link);
        EXPECT_TRUE(fs::is_symlink(path(c.link))) << c.link;
        // read_symlink() returns the stored text, so this notices a link that was replaced by
        // another one with the same destination written differently.
        EXPECT_EQ(fs::read_symlink(path(c.link)), fs::path(c.target)) << c.link;
        EXPECT_EQ(read(path(c.link)), "via " + c.link);
    }
    EXPECT_EQ(read(path("real/design.json")), "via chained.json");
    EXPECT_EQ(read(path("real/new.json")), "via dangling.json");
    // No temporary file is left beside the links or the targets.
    EXPECT_EQ(entries(), (std::vector<std::string>{"absolute.json", "chained.json", "dangling.json", "real", "relative.json"}));
    std::vector<std::string> in_real;
    for (const auto& entry : fs::directory_iterator(path("real"))) in_real.push_back(entry.path().filename().string());
    std::sort(in_real.begin(), in_real.end());
    EXPECT_EQ(in_real, (std::vector<std::string>{"design.json", "new.json"}));
}

TEST_F(AtomicFileTest, RefusingLinksLeavesTheLinkAndItsTargetUntouched) {
    put(path("precious.txt"), "keep me");
    struct Case {
        std::string link, target;
    };
    // Each link would be followed under the default policy. With Refuse, an existing target must
    // keep its content and a missing one must not be created, whether the link is absolute or
    // relative.
    for (const Case& c : std::vector<Case>{{"to-file.png", path("precious.txt")},
                                           {"dangling.png", path("made-up.txt")},
                                           {"relative.png", "precious.txt"}}) {
        fs::create_symlink(c.target, path(c.link));
        try {
            write_file_atomically(path(c.link), [](std::FILE* stream) { std::fputs("new", stream); },
                                  SymlinkPolicy::Refuse);
            ADD_FAILURE() << c.link << " was written through";
        } catch (const IOError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(path(c.link)), std::string::npos) << message;
            // Only a part of the message is checked, but it has to name the link as well as the
            // reason.
            EXPECT_NE(message.find("symbolic link"), std::string::npos) << message;
        }
        EXPECT_TRUE(fs::is_symlink(path(c.link))) << c.link;
    }
    EXPECT_EQ(read(path("precious.txt")), "keep me");
    EXPECT_FALSE(fs::exists(path("made-up.txt")));
    // A plain name is written as ever.
    write_file_atomically(path("plain.png"), [](std::FILE* stream) { std::fputs("new", stream); },
                          SymlinkPolicy::Refuse);
    EXPECT_EQ(read(path("plain.png")), "new");
    EXPECT_EQ(entries(), (std::vector<std::string>{"dangling.png", "plain.png", "precious.txt", "relative.png", "to-file.png"}));
}

TEST_F(AtomicFileTest, TargetsThatAreNotRegularFilesAreRefusedUntouched) {
    // Opening a pipe for writing waits until a reader appears, and there is none here. The type
    // has to be found out before the target is opened.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // Following a link does not get round the check: the type of the file at its end counts, while
    // the message still names the link.
    fs::create_symlink(path("pipe"), path("link-to-pipe"));
    struct Case { std::string target, reason; };
    const std::vector<Case> cases = {
        {path("pipe"), "it is a named pipe, not a regular file"},
        {path("link-to-pipe"), "it is a named pipe, not a regular file"},
        {"/dev/null", "it is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        try {
            write_text_atomically(c.target, "content");  // would block for ever if it opened the pipe
            ADD_FAILURE() << "no error for " << c.target;
        } catch (const IOError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot write " + c.target + ": " + c.reason);
        }
    }
    EXPECT_TRUE(fs::is_fifo(path("pipe")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"link-to-pipe", "pipe"}));
}

TEST_F(AtomicFileTest, AnExistingFileKeepsItsPermissions) {
    // The umask is fixed so that it would matter: a file created with 0664 under 022 would end up
    // as 0644. chmod() below is not affected by it, so the old file really has each mode.
    const mode_t saved = ::umask(022);
    for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}, mode_t{0755}}) {
        // The number in the name is the mode in decimal, so 0600 gives mode-384; it only has to
        // differ between the cases.
        const std::string file = path("mode-" + std::to_string(mode));
        put(file, "old");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        write_text_atomically(file, "new");
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        // The mask 07777 also covers the set-user-ID, set-group-ID and sticky bits, which must not
        // appear after saving.
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(read(file), "new");
    }
    ::umask(saved);
}

TEST_F(AtomicFileTest, LongestValidNameCanBeSaved) {
    const long name_max = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
    // pathconf() returns -1 if there is no limit or the query fails, and then the constant is
    // used. With a limit of 255, 250 bytes remain in front of ".json", which is 125 two-byte
    // characters in the accented name.
    const std::size_t longest = name_max > 0 ? static_cast<std::size_t>(name_max) : NAME_MAX;
    // ASCII, and multi-byte characters whose cut must not fall inside one.
    std::string accented;
    while (accented.size() + 2 <= longest - 5) accented += "é";
    for (const std::string& name : {std::string(longest - 5, 'n') + ".json", accented + ".json"}) {
        ASSERT_LE(name.size(), longest);
        write_text_atomically(path(name), "content");
        EXPECT_EQ(read(path(name)), "content");
        // Saved twice, because creating a file and replacing one are different cases, and the name
        // leaves no room for a suffix in either.
        write_text_atomically(path(name), "again");
        EXPECT_EQ(read(path(name)), "again");
        fs::remove(path(name));
    }
    EXPECT_TRUE(entries().empty());
}


TEST_F(AtomicFileTest, ReadingAWholeFileTakesEveryByteUpToTheLimit) {
    // 71683 bytes, not a multiple of any usual block size. The values repeat every 251 bytes, so a
    // block that is lost, doubled or swapped changes the content, and zero bytes occur throughout.
    std::string big(70 * 1024 + 3, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    put(path("empty"), "");
    put(path("big"), big);
    EXPECT_EQ(read_regular_file(path("empty"), 10, "10 bytes", "a test"), "");
    // The limit is inclusive: a file of exactly that size is read, and a limit one byte lower is
    // refused.
    EXPECT_EQ(read_regular_file(path("big"), big.size(), "the limit", "a test"), big);
    EXPECT_THROW(read_regular_file(path("big"), big.size() - 1, "the limit", "a test"), InvalidValueError);
    // A file whose size the system reports as 0 is still read to its end, and still limited.
    const std::string status = read_regular_file("/proc/self/status", 1 << 20, "1 MiB", "a test");
    EXPECT_EQ(status.rfind("Name:", 0), 0u) << status.substr(0, 40);
    // This field stands well below the first line, so finding it shows that reading went on past
    // the start.
    EXPECT_NE(status.find("VmRSS:"), std::string::npos);
    // The reported size of 0 is below the limit, so only counting the bytes actually read can
    // refuse this file.
    EXPECT_THROW(read_regular_file("/proc/self/status", 16, "16 bytes", "a test"), InvalidValueError);
}

}  // namespace
}  // namespace tagforge
