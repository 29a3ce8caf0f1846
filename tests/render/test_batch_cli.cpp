// tagforge-cli render with data: one PNG per row.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fonts.h"
#include "image.h"
#include "model.h"
#include "picture_codec.h"
#include "support/cli_run.h"

namespace tagforge {
namespace {

namespace fs = std::filesystem;

using Outcome = testing::CliOutcome;
using testing::read_file;

// Counts overlapping matches too, since the search resumes one character after the last hit: "aa"
// is found twice in "aaa". The searched texts here have no such overlaps.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Runs `tagforge-cli render` (built beside this test) in a scratch directory.
class CliBatchTest : public testing::CliRenderFixture {
protected:
    // Fonts are needed in this process as well as in the program under test, because expected_png
    // renders its reference label here.
    static void SetUpTestSuite() { locate_fonts(); }

    // The PNG the editor's export writes for `design` with its text typed as `text`.
    std::string expected_png(const std::string& text) const {
        // `text` is what the label should show once its fields are filled in, so the reference
        // comes from the plain render path without any data. Callers compare whole files byte for
        // byte, so both the dots and the PNG encoding have to agree.
        Design design = design_with(text);
        // The reference lands in the same scratch directory that pngs() lists, so a test has to
        // check pngs() before its first call to this method, or "expected.png" shows up among the
        // outputs.
        const fs::path path = dir_ / "expected.png";
        write_png_1bit(to_1bit(design.render().image), path.string());
        return read_file(path);
    }

    // The PNGs in the scratch directory, by name.
    std::vector<std::string> pngs() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order. The row numbers in the names are zero-padded,
        // so sorting by name also gives row order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Both the design file handed to the program and the reference picture are built from this one
    // design, so they can differ only in the text.
    static Design design_with(const std::string& text) {
        Design design;
        design.items = {Item("text", text, 160, 48, 28)};
        return design;
    }

    fs::path design_file(const std::string& text) const {
        return file("label.json", json_text(design_with(text).to_dict()));
    }
};

TEST_F(CliBatchTest, CsvWritesOneLabelPerRowNumberedFromOne) {
    // {#:2} is the row number padded to two digits, and {Nmae} matches no column, so it must
    // survive as typed: row 1 becomes "Alice 01 {Nmae}".
    const fs::path design = design_file("{Name} {#:2} {Nmae}");
    // One file covers several CSV variations: a byte order mark, semicolons as separators, CRLF
    // line ends and doubled quotes inside a quoted value. If the mark stayed glued to the first
    // header, {Name} would find no column.
    const fs::path data = file("names.csv", "\xEF\xBB\xBFName;City\r\nAlice;Oslo\r\n\"Bob \"\"B\"\"\";Rome\r\nCy;Bern\r\n");
    const Outcome outcome = run({design.string(), (dir_ / "out.png").string(), "--csv", data.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(pngs(), (std::vector<std::string>{"out-001.png", "out-002.png", "out-003.png"}));
    EXPECT_EQ(read_file(dir_ / "out-001.png"), expected_png("Alice 01 {Nmae}"));
    EXPECT_EQ(read_file(dir_ / "out-002.png"), expected_png("Bob \"B\" 02 {Nmae}"));
    EXPECT_EQ(read_file(dir_ / "out-003.png"), expected_png("Cy 03 {Nmae}"));
    // The unknown column is reported once for the whole batch.
    EXPECT_EQ(count_of(outcome.err, "{Nmae}"), 1u) << outcome.err;
    EXPECT_EQ(outcome.out, "");
}

TEST_F(CliBatchTest, AutomaticLengthGivesEveryRowItsOwnLength) {
    Design design = design_with("{Name}");
    design.preset = AUTO_PRESET;
    // The 4 mm minimum is 32 dots, less than the 48 dots the two 3 mm margins take by themselves,
    // so each length is decided by the row's text and not by the minimum.
    design.auto_length = AutoLength{3, 4};
    const fs::path design_path = file("label.json", json_text(design.to_dict()));
    const fs::path data = file("names.csv", "Name\nLi\nMargaret\nBartholomew\n");
    const Outcome outcome = run({design_path.string(), (dir_ / "tag.png").string(), "--csv", data.string()});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // This has to be an ASSERT: the comparisons at the end index three lengths, which exist only
    // if three files were found.
    ASSERT_EQ(pngs(), (std::vector<std::string>{"tag-001.png", "tag-002.png", "tag-003.png"}));
    std::vector<int> lengths;
    for (const std::string& name : pngs()) {
        SCOPED_TRACE(name);
        const Image dots = decode_picture(read_file(dir_ / name)).grey;
        lengths.push_back(dots.width());
        EXPECT_EQ(dots.height(), 96);
        // Each row's ink starts and ends 3 mm (24 dots) from its own label's ends.
        int first = dots.width(), last = -1;
        // The comma joins both updates into one statement under the `if`. On a label without ink,
        // `first` would stay at the width and `last` at -1, so both gaps would come out as the
        // full width instead of 24.
        for (int y = 0; y < dots.height(); ++y)
            for (int x = 0; x < dots.width(); ++x)
                if (dots.at(x, y) < 128) first = std::min(first, x), last = std::max(last, x);
        EXPECT_NEAR(first, 24, 1);
        EXPECT_NEAR(dots.width() - 1 - last, 24, 1);
    }
    // The names grow from row to row, so a length measured once and reused for the whole batch
    // would fail here.
    EXPECT_LT(lengths[0], lengths[1]);
    EXPECT_LT(lengths[1], lengths[2]);
}

TEST_F(CliBatchTest, RowsPickWhichLabelsAreWritten) {
    const fs::path design = design_file("{Name}");
    const fs::path data = file("names.csv", "Name\nA\nB\nC\nD\nE\n");
    // "4-" runs to the last row, so with five rows "4-,2" selects 4, 5 and 2. Files keep the row's
    // number in the data, not its place in the selection. This run also uses the --csv=FILE
    // spelling, where other tests pass the value as a separate argument.
    const Outcome outcome =
        run({design.string(), (dir_ / "tag.png").string(), "--csv=" + data.string(), "--rows", "4-,2", "--boxes"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(pngs(), (std::vector<std::string>{"tag-002.png", "tag-004.png", "tag-005.png"}));
    EXPECT_EQ(read_file(dir_ / "tag-004.png"), expected_png("D"));
    EXPECT_EQ(read_file(dir_ / "tag-002.png"), expected_png("B"));
    EXPECT_EQ(count_of(outcome.out, "\n"), 3u) << "one line of boxes per label: " << outcome.out;
}

TEST_F(CliBatchTest, SerialGivesARunningNumberOnly) {
    const fs::path design = design_file("No. {#:4}");
    // START:STEP:COUNT of 95:5:3 gives 95, 100 and 105. Rows 2-3 therefore show 0100 and 0105,
    // while the file names carry the row numbers 002 and 003.
    const Outcome outcome = run({design.string(), (dir_ / "n.png").string(), "--serial", "95:5:3", "--rows", "2-3"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(pngs(), (std::vector<std::string>{"n-002.png", "n-003.png"}));
    EXPECT_EQ(read_file(dir_ / "n-002.png"), expected_png("No. 0100"));
    EXPECT_EQ(read_file(dir_ / "n-003.png"), expected_png("No. 0105"));
}

TEST_F(CliBatchTest, NumberedOutputsRefuseAPlantedLinkWhileANamedOutputFollowsIt) {
    const fs::path design = design_file("No. {#}");
    const fs::path victim = file("victim.txt", "keep me");
    // The link sits where row 2 will be written, so the failure has to name that row.
    fs::create_symlink(victim, dir_ / "n-002.png");
    const Outcome batch = run({design.string(), (dir_ / "n.png").string(), "--serial", "1:1:3"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(batch.err.find("Row 2: Cannot write " + (dir_ / "n-002.png").string() + ": it is a symbolic link"),
              std::string::npos)
        << batch.err;
    // Both halves matter: the link's target keeps its content, and the link itself is not replaced
    // by a regular file.
    EXPECT_EQ(read_file(victim), "keep me");
    EXPECT_TRUE(fs::is_symlink(dir_ / "n-002.png"));
    // The one file of a single render is the user's own choice, link or not.
    fs::create_symlink(victim, dir_ / "single.png");
    ASSERT_EQ(run({design.string(), (dir_ / "single.png").string()}).status, 0);
    EXPECT_TRUE(fs::is_symlink(dir_ / "single.png"));
    // The PNG arrived in the link's target. Without data there is no row number, so {#} stays on
    // the label as typed.
    EXPECT_EQ(read_file(victim), expected_png("No. {#}"));
}

TEST_F(CliBatchTest, MoreThanTenThousandFilesNeedYes) {
    const fs::path design = design_file("No. {#}");
    // Start and step of zero are accepted; only the count of 1000000 triggers the refusal, which
    // comes before any file is written.
    const Outcome refused = run({design.string(), (dir_ / "n.png").string(), "--serial", "0:0:1000000"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("this would write 1000000 files (more than 10000); add --yes"), std::string::npos)
        << refused.err;
    EXPECT_TRUE(pngs().empty());
    // The rows chosen count, not the rows of the data.
    const Outcome few = run({design.string(), (dir_ / "n.png").string(), "--serial", "0:0:1000000", "--rows", "5,9"});
    ASSERT_EQ(few.status, 0) << few.err;
    // The number in the name is as wide as the data's row count, not the selection: 1000000 has
    // seven digits, so row 5 becomes 0000005.
    EXPECT_EQ(pngs(), (std::vector<std::string>{"n-0000005.png", "n-0000009.png"}));
    // --yes is also accepted when the batch is too small to need it.
    const Outcome yes = run({design.string(), (dir_ / "m.png").string(), "--serial", "1:1:3", "--yes"});
    EXPECT_EQ(yes.status, 0) << yes.err;
}

TEST_F(CliBatchTest, OutputDashIsRefusedNotWrittenAsAFile) {
    const Outcome outcome = run({design_file("Hi").string(), "-"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.err.find("OUT.png must be a file name"), std::string::npos) << outcome.err;
    // Looks in the scratch directory and in this test's working directory, as a relative "-" could
    // end up in either.
    EXPECT_FALSE(fs::exists(dir_ / "-"));
    EXPECT_FALSE(fs::exists("-"));
}

TEST_F(CliBatchTest, RowSelectionErrorsExitTwoSayingWhatIsWrong) {
    const fs::path design = design_file("{Name}");
    const fs::path data = file("names.csv", "Name\nA\nB\nC\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2-x", "--rows: \"2-x\" is not a row number or a range"},
        {"5-2", "--rows: \"5-2\" runs backwards"},
        {"0", "--rows: rows are counted from 1"},
        {"1,,2", "--rows: an empty entry between commas"},
        {"2-9", "--rows: row 9 is beyond the last row (3)"},
    };
    for (const auto& [rows, expected] : cases) {
        const Outcome outcome = run({design.string(), (dir_ / "o.png").string(), "--csv", data.string(), "--rows", rows});
        EXPECT_EQ(outcome.status, 2) << rows;
        EXPECT_NE(outcome.err.find(expected), std::string::npos) << rows << ": " << outcome.err;
        // Nothing is written even when part of the selection is valid: "2-9" includes rows 2 and
        // 3, which exist.
        EXPECT_TRUE(pngs().empty()) << rows;
    }
}

TEST_F(CliBatchTest, BadDataOrOptionsExitTwo) {
    const fs::path design = design_file("{Name}");
    const fs::path data = file("names.csv", "Name\nA\n");
    const std::string out = (dir_ / "o.png").string();
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--csv", (dir_ / "absent.csv").string()}, "Cannot read data: "},
        {{"--csv", file("broken.csv", "Name\n\"open\n").string()}, "Line 2: the quoted value 1 is not closed"},
        {{"--csv", file("empty.csv", "Name\n").string()}, "has a header but no rows"},
        {{"--csv"}, "--csv needs a value"},
        {{"--csv", data.string(), "--serial", "1:1:3"}, "cannot be used together"},
        {{"--rows", "1"}, "--rows needs --csv or --serial"},
        {{"--serial", "1:1"}, "--serial: expected START:STEP:COUNT"},
        {{"--serial", "1:1:0"}, "--serial: the count"},
        {{"--csv", data.string(), "--csv", data.string()}, "--csv is given twice"},
    };
    for (const auto& [options, expected] : cases) {
        std::vector<std::string> args{design.string(), out};
        args.insert(args.end(), options.begin(), options.end());
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 2) << expected;
        EXPECT_NE(outcome.err.find(expected), std::string::npos) << expected << ": " << outcome.err;
        EXPECT_TRUE(pngs().empty()) << expected;
    }
}

TEST_F(CliBatchTest, RenderFailureNamesTheRowAndExitsOne) {
    Design huge = design_with("{#}");
    huge.preset = "Custom";
    // At 8 dots per mm this is 8000000 dots long. The options and the data are valid, so the
    // failure appears only while rendering and the exit status is 1, not 2.
    huge.length_mm = 1000000;
    const fs::path design = file("huge.json", json_text(huge.to_dict()));
    const Outcome outcome = run({design.string(), (dir_ / "h.png").string(), "--serial", "1:1:2"});
    EXPECT_EQ(outcome.status, 1);
    // Searching backwards from position 0 can match only at the very start, so the row must open
    // the error output.
    EXPECT_EQ(outcome.err.rfind("Row 1: ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find("too large to render"), std::string::npos) << outcome.err;
}

// --now fixes the instant the date fields show, for the single label and for every row.
TEST_F(CliBatchTest, NowFixesTheDateFieldsOfEveryLabel) {
    // 2024 is a leap year, so three days after 27 February is 1 March, shown as "01.03.".
    const fs::path design = design_file("{@date+3d:%d.%m.} {@time} {#}");
    const Outcome single = run({design.string(), (dir_ / "one.png").string(), "--now", "2024-02-27T08:30"});
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(read_file(dir_ / "one.png"), expected_png("01.03. 08:30 {#}"));

    // The seconds are optional in --now, and {@time} still shows 08:30 when 59 seconds are given.
    // The serial starts at 7, yet the files are numbered from 001.
    const Outcome batch = run({design.string(), (dir_ / "out.png").string(), "--serial", "7:1:2", "--now=2024-02-27T08:30:59"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(read_file(dir_ / "out-001.png"), expected_png("01.03. 08:30 7"));
    EXPECT_EQ(read_file(dir_ / "out-002.png"), expected_png("01.03. 08:30 8"));
}

TEST_F(CliBatchTest, MalformedNowExitsTwoNamingTheOption) {
    const fs::path design = design_file("{@date}");
    // In turn: a day that does not exist, a word, and a date without a time.
    for (const char* bad : {"2024-02-30T08:30", "yesterday", "2024-02-27"}) {
        const Outcome outcome = run({design.string(), (dir_ / "out.png").string(), "--now", bad});
        EXPECT_EQ(outcome.status, 2) << bad;
        EXPECT_NE(outcome.err.find("--now"), std::string::npos) << outcome.err;
        EXPECT_FALSE(fs::exists(dir_ / "out.png"));
    }
    // As the last argument, --now has no value to take, which must be an error too.
    const Outcome missing = run({design.string(), (dir_ / "out.png").string(), "--now"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("--now"), std::string::npos) << missing.err;
}

TEST_F(CliBatchTest, UnknownDateFieldIsWarnedOnceAndKeptAsTyped) {
    const fs::path design = design_file("{@dat} {@dat}");
    const Outcome outcome = run({design.string(), (dir_ / "out.png").string(), "--now", "2024-02-27T08:30"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The field stands twice in the text but is reported once, and the warning leaves the exit
    // status at 0.
    EXPECT_EQ(count_of(outcome.err, "{@dat}"), 1u) << outcome.err;
    EXPECT_EQ(read_file(dir_ / "out.png"), expected_png("{@dat} {@dat}"));
}

}  // namespace
}  // namespace tagforge
