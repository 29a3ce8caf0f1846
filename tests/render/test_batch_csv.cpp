/*
 * Feeds CSV text to parse_csv and files to read_csv_file, then checks the table or the exception
 * that comes back. Two table-driven tests cover the parser alone, one with text it accepts and one
 * with text it refuses. The third test writes real files, a directory and a pipe under a scratch
 * directory and checks how the reader tells these apart. Refusals are matched by a piece of the
 * message, which pins the line number and the reason but leaves the remaining wording free.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "csv_reader.h"
#include "errors.h"

namespace tagforge {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// One input text with everything it must parse to. The delimiter is an expected result, not an
// argument.
struct CsvCase {
    const char* name;
    std::string text;
    char delimiter;
    std::vector<std::string> header;
    Rows rows;
};

TEST(CsvReader, ReadsEachFormOfRecord) {
    const std::vector<CsvCase> cases = {
        {"comma, LF", "a,b\n1,2\n", ',', {"a", "b"}, {{"1", "2"}}},
        {"CRLF", "a,b\r\n1,2\r\n3,4\r\n", ',', {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        {"no line break at the end", "a,b\n1,2", ',', {"a", "b"}, {{"1", "2"}}},
        {"byte-order mark", "\xEF\xBB\xBFName\nAlice\n", ',', {"Name"}, {{"Alice"}}},
        {"delimiter inside quotes", "a,b\n\"x,y\",2\n", ',', {"a", "b"}, {{"x,y", "2"}}},
        {"doubled quotes", "a\n\"say \"\"hi\"\"\"\n", ',', {"a"}, {{"say \"hi\""}}},
        {"LF inside quotes", "a,b\n\"l1\nl2\",2\n", ',', {"a", "b"}, {{"l1\nl2", "2"}}},
        {"CRLF inside quotes becomes LF", "a,b\r\n\"l1\r\nl2\",2\r\n", ',', {"a", "b"}, {{"l1\nl2", "2"}}},
        {"quoted header", "\"First name\",\"a,b\"\nA,B\n", ',', {"First name", "a,b"}, {{"A", "B"}}},
        {"semicolon", "a;b\n1,5;2\n", ';', {"a", "b"}, {{"1,5", "2"}}},
        {"tab", "a\tb\n1, 2\t3; 4\n", '\t', {"a", "b"}, {{"1, 2", "3; 4"}}},
        {"commas in a quoted header do not count", "\"x,y,z\";b\n1;2\n", ';', {"x,y,z", "b"}, {{"1", "2"}}},
        {"one column, no delimiter", "Name\nAlice\nBob\n", ',', {"Name"}, {{"Alice"}, {"Bob"}}},
        {"short records are filled", "a,b,c\n1,,\n2\n", ',', {"a", "b", "c"}, {{"1", "", ""}, {"2", "", ""}}},
        {"empty cells past the last column", "a,b\n1,2,,\n", ',', {"a", "b"}, {{"1", "2"}}},
        {"empty lines are skipped", "a\n\n1\r\n\r\n2\n\n", ',', {"a"}, {{"1"}, {"2"}}},
        {"a quoted empty value is a row", "a\n\"\"\n", ',', {"a"}, {{""}}},
        {"delimiters alone make a row", "a,b\n,\n", ',', {"a", "b"}, {{"", ""}}},
        {"a quote inside an unquoted value is kept", "a\n5\" screen\n", ',', {"a"}, {{"5\" screen"}}},
        {"spaces are part of values", "a,b\n 1 , 2 \n", ',', {"a", "b"}, {{" 1 ", " 2 "}}},
        {"UTF-8 values", "Name\nJ\xC3\xBCrgen \xF0\x9F\x91\x8B\n", ',', {"Name"}, {{"J\xC3\xBCrgen \xF0\x9F\x91\x8B"}}},
        {"header only", "a,b\r\n", ',', {"a", "b"}, {}},
    };
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No delimiter is passed, so the parser works it out from the text. For "a;b\n1,5;2\n" the
        // comma in the record must not sway it: the result is ';' with the cells "1,5" and "2".
        const CsvTable table = parse_csv(c.text);
        EXPECT_EQ(table.delimiter, c.delimiter);
        EXPECT_EQ(table.header, c.header);
        EXPECT_EQ(table.rows, c.rows);
    }
}

TEST(CsvReader, RefusesBrokenTextNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no header line"},
        {"\xEF\xBB\xBF\r\n\n", "no header line"},
        {"a\n\"open\n", "Line 2: the quoted value 1 is not closed"},
        {"a,b\n1,\"x\"y\n", "Line 2: unexpected text after the closing quote of value 2"},
        {"a,b\n1,2,3\n", "Line 2: 3 values, but the header names 2 columns"},
        // Lines are counted in the file, so a value over two lines moves the count on.
        {"a,b\n\"l1\nl2\",2\n1,2,3\n", "Line 4: 3 values"},
    };
    // ADD_FAILURE does not leave the test, so one wrongly accepted text does not hide the results
    // of the cases after it.
    for (const auto& [text, expected] : cases) {
        try {
            parse_csv(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const InvalidValueError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST(CsvReader, FilesReportTheirPath) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("tagforge_csv_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path good = dir / "good.csv", bad = dir / "bad.csv";
    // The unnamed stream is destroyed at the end of the statement, so the file is flushed and
    // closed before the reader opens it. Binary mode rules out line-end translation.
    std::ofstream(good, std::ios::binary) << "Name;Code\r\nAlice;7\r\n";
    std::ofstream(bad, std::ios::binary) << "a\n\"x\n";

    const CsvTable table = read_csv_file(good.string());
    EXPECT_EQ(table.header, (std::vector<std::string>{"Name", "Code"}));
    EXPECT_EQ(table.rows, (Rows{{"Alice", "7"}}));

    EXPECT_THROW(read_csv_file((dir / "absent.csv").string()), FileNotFoundError);
    // The path exists but is a directory, so opening it must fail as a read error.
    EXPECT_THROW(read_csv_file(dir.string()), IOError);
    // A pipe with no writer would block a plain open() for ever: refused at once.
    const fs::path pipe = dir / "pipe.csv";
    // Without the pipe the next check would meet an absent path instead, hence ASSERT.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(read_csv_file(pipe.string()), IOError);
    try {
        read_csv_file(bad.string());
        ADD_FAILURE() << "accepted an unclosed quote";
    } catch (const InvalidValueError& error) {
        // rfind with position 0 is a starts-with test: the path must come first, directly followed
        // by the line.
        EXPECT_EQ(std::string(error.what()).rfind(bad.string() + ": Line 2", 0), 0u) << error.what();
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tagforge
