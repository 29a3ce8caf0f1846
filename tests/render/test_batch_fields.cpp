// Fields in item text, row selection, running numbers and the data source a design file
// remembers.

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_source.h"
#include "errors.h"
#include "fields.h"
#include "model.h"
#include "row_selection.h"

namespace tagforge {
namespace {

// The third name carries spaces on purpose: {Code} must still find it.
const std::vector<std::string> COLUMNS{"Name", "Price", " Code "};
// Matched to COLUMNS by position.
const std::vector<std::string> VALUES{"Alice", "1,50", "X7"};

// A text, its expansion for VALUES with running number 7, and the names that match no column,
// listed once in order of first appearance.
struct FieldCase {
    const char* text;
    const char* expected;
    std::vector<std::string> unknown;
};

// Each text goes through both routes, a FieldTemplate that is cut once and then expanded, and the
// one-call substitute_fields, and both must give the same string. Text that is not a valid field,
// such as a lone brace, an unclosed one or one with a line break inside, stays as typed without
// being reported as unknown.
TEST(Fields, FillInValuesNumbersAndEscapes) {
    const std::vector<FieldCase> cases = {
        {"Hi {Name}", "Hi Alice", {}},
        {"{Name}{Price}", "Alice1,50", {}},
        {"{Name}\n{Price} \xE2\x82\xAC", "Alice\n1,50 \xE2\x82\xAC", {}},
        {"\xF0\x9F\x91\x8B {Name}", "\xF0\x9F\x91\x8B Alice", {}},
        {"{ Name }/{Code}", "Alice/X7", {}},  // names compare without surrounding spaces
        {"No. {#}", "No. 7", {}},
        {"{#:3}", "007", {}},
        {"{#:1}", "7", {}},
        {"{{Name}}", "{Name}", {}},
        {"{{{Name}}}", "{Alice}", {}},
        {"{{", "{", {}},
        {"a}b", "a}b", {}},
        {"a{b", "a{b", {}},
        {"{Name", "{Name", {}},
        {"{a{Name}", "{aAlice", {}},
        {"{Na\nme}", "{Na\nme}", {}},
        {"{Nmae}", "{Nmae}", {"Nmae"}},
        {"{Nmae} {Name} {Nmae} {x}", "{Nmae} Alice {Nmae} {x}", {"Nmae", "x"}},
        {"{}", "{}", {""}},
        {"{#:0}{#:33}{#:x}{#:}", "{#:0}{#:33}{#:x}{#:}", {"#:0", "#:33", "#:x", "#:"}},
        {"{name}", "{name}", {"name"}},  // names are case-sensitive
    };
    // Built once and used for each template, as a batch would do for many items.
    const ColumnIndex index = index_columns(COLUMNS);
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.text);
        const FieldTemplate cut(c.text, index);
        EXPECT_EQ(cut.expand(VALUES, 7, LabelTime{}), c.expected);
        EXPECT_EQ(cut.unknown_names(), c.unknown);
        // A template is plain exactly when expansion changes nothing. "{Nmae}" is plain because
        // unknown fields stay, while "{{" is not, since it becomes "{". The std::string on one
        // side makes this compare characters rather than pointers.
        EXPECT_EQ(cut.is_plain(), c.text == std::string(c.expected));
        EXPECT_EQ(substitute_fields(c.text, COLUMNS, VALUES, 7, LabelTime{}), c.expected);
    }
}

// The width is a minimum count of digits, with the sign outside it: -7 at width 3 gives "-007",
// and 12345 at width 3 is not cut.
TEST(Fields, RunningNumberPadding) {
    EXPECT_EQ(format_running_number(7, 0), "7");
    EXPECT_EQ(format_running_number(12345, 3), "12345");
    EXPECT_EQ(format_running_number(-7, 3), "-007");
    EXPECT_EQ(format_running_number(0, 2), "00");
    // The magnitude of LLONG_MIN does not fit in a long long, so a formatter that simply negated
    // the number would overflow here.
    EXPECT_EQ(format_running_number(LLONG_MIN, 0), "-9223372036854775808");
}

// With two columns called A the first one wins, so {A} gives "1" and not "3". A row that ends
// before column B gives an empty string there instead of an error.
TEST(Fields, MissingValuesAndFirstOfDuplicateColumns) {
    const std::vector<std::string> columns{"A", "B", "A"};
    const FieldTemplate cut("{A}|{B}", index_columns(columns));
    EXPECT_EQ(cut.expand(std::vector<std::string>{"1", "2", "3"}, 1, LabelTime{}), "1|2");
    EXPECT_EQ(cut.expand(std::vector<std::string>{"1"}, 1, LabelTime{}), "1|");
}

// Names that start with # are mistaken number fields, so their warning shows the {#:N} form; other
// names are described as missing columns.
TEST(Fields, UnknownFieldWarningSaysWhatHappens) {
    const std::string column = unknown_field_warning("Nmae");
    EXPECT_NE(column.find("{Nmae}"), std::string::npos);
    EXPECT_NE(column.find("left as typed"), std::string::npos);
    EXPECT_NE(unknown_field_warning("#:x").find("{#:N}"), std::string::npos);
}

// Up to five unknown names get a line of their own and one last line counts the rest. With 100,000
// names that makes 5 + 1 = 6 lines, the last one counting 100,000 - 5 = 99,995.
TEST(Fields, ManyUnknownFieldsAreNamedAFewAtATimeThenCounted) {
    struct Case {
        // How many different unknown names the text holds.
        int count;
        // How many warning lines they must produce.
        std::size_t lines;
        std::string last;  // a piece of the last warning
    };
    for (const Case& c : std::vector<Case>{{0, 0, ""},
                                           {1, 1, "{u1} names no column"},
                                           {5, 5, "{u5} names no column"},
                                           {6, 6, "And 1 more fields"},
                                           {100'000, 6, "And 99995 more fields that name no column"}}) {
        // The loop adds {u1} again, so a count of 1 gives "{u1}{u1}", which must still be one
        // unknown name.
        std::string text = "{u1}";  // repeated names count once
        for (int i = 1; i <= c.count; ++i) text += "{u" + std::to_string(i) + "}";
        // Removes the leading {u1}, which would otherwise count as an unknown field in the case
        // without any.
        if (c.count == 0) text.clear();
        const FieldTemplate cut(text, index_columns(std::vector<std::string>{"Name"}));
        // An ASSERT, because the call to back() below needs a list that is not empty.
        ASSERT_EQ(cut.unknown_names().size(), static_cast<std::size_t>(c.count));
        if (c.count > 0) {
            EXPECT_EQ(cut.unknown_names().back(), "u" + std::to_string(c.count));
        }
        // Unknown fields are left as typed, so here expansion must give the whole text back.
        EXPECT_EQ(cut.expand(std::vector<std::string>{"x"}, 1, LabelTime{}), text);
        const std::vector<std::string> warnings = unknown_field_warnings(cut.unknown_names());
        ASSERT_EQ(warnings.size(), c.lines) << c.count;
        if (c.lines > 0) {
            EXPECT_NE(warnings.back().find(c.last), std::string::npos) << warnings.back();
        }
    }
}

// Typed row numbers count from 1 and the indices from 0. A row takes its place from the first
// entry that names it, and later mentions are dropped. For "9,3-4,2-,1" over 10 rows: 9 gives 8,
// 3-4 gives 2 and 3, 2- adds what is left of it (1, 4, 5, 6, 7, 9), and 1 gives 0.
TEST(RowSelection, ChoosesRowsInTheOrderTypedEachOnce) {
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> cases = {
        {"2-5,9", {1, 2, 3, 4, 8}},
        {" 3 , 1 - 2 ", {2, 0, 1}},
        {"2-4,3-5", {1, 2, 3, 4}},
        {"8-", {7, 8, 9}},
        {"5-5", {4}},
        {"10", {9}},
        {"5-6,1-10", {4, 5, 0, 1, 2, 3, 6, 7, 8, 9}},
        {"9,3-4,2-,1", {8, 2, 3, 1, 4, 5, 6, 7, 9, 0}},
        {"4,6,5,3-7", {3, 5, 4, 2, 6}},
        {"1-2,4-5,3", {0, 1, 3, 4, 2}},
        {"1-,1-,5", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(RowSelection::parse(text).indices(10), expected) << text;
    }
    // Tens of thousands of open-ended entries over a million rows choose each row once.
    std::string many = "7,1-";
    // Walking the million rows again for each entry would take some 43 billion steps, so this case
    // finishes in reasonable time only if rows already chosen are skipped in bulk.
    for (int i = 0; i < 43'000; ++i) many += ",1-";
    const std::vector<std::size_t> rows = RowSelection::parse(many).indices(1'000'000);
    ASSERT_EQ(rows.size(), 1'000'000u);
    EXPECT_EQ(rows[0], 6u);
    // Row 7 comes first, then 1- fills in around it: the indices run 6, 0, 1, 2, 3, 4, 5, 7 and so
    // on. Position 6 therefore holds 5, and from position 7 on index and position agree.
    EXPECT_EQ(rows[6], 5u);
    EXPECT_EQ(rows[7], 7u);
    EXPECT_EQ(rows.back(), 999'999u);
    // The selection of all rows fits whatever number of rows there is. With no rows it is empty
    // rather than an error.
    EXPECT_EQ(RowSelection::all().indices(3), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(RowSelection::all().indices(0).empty());
}

// Besides naming the faulty entry, each message must show "2-5,9" as an example of the right form.
// "-3" is taken as a range that lacks its start, not as a negative number.
TEST(RowSelection, SyntaxErrorsSayWhichEntryIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no rows given"},
        {"  ", "no rows given"},
        {"2-5,,9", "an empty entry between commas"},
        {"2,", "an empty entry between commas"},
        {"a", "\"a\" is not a row number or a range"},
        {"2-x", "\"2-x\" is not a row number or a range"},
        {"1.5", "\"1.5\" is not a row number or a range"},
        {"2--5", "\"2--5\" is not a row number or a range"},
        {"-3", "\"-3\" has no first row"},
        {"0", "rows are counted from 1"},
        {"0-3", "rows are counted from 1"},
        {"5-2", "\"5-2\" runs backwards; write 2-5"},
        {"99999999999999999999999", "beyond any batch"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            RowSelection::parse(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const InvalidValueError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(expected), std::string::npos) << message;
            EXPECT_NE(message.find("2-5,9"), std::string::npos) << "no example in: " << message;
        }
    }
}

// parse() does not know how many rows there are, so the upper bound is checked in indices(). A
// range that runs past the end, such as 2-12 over 10 rows, is refused as a whole and not shortened
// to 2-10.
TEST(RowSelection, RowsBeyondTheDataAreRefused) {
    for (const char* text : {"2-12", "12", "11-"}) {
        try {
            RowSelection::parse(text).indices(10);
            ADD_FAILURE() << "accepted " << text;
        } catch (const InvalidValueError& error) {
            EXPECT_NE(std::string(error.what()).find("beyond the last row (10)"), std::string::npos) << error.what();
        }
    }
}

// The three parts are whole numbers with an optional sign. START and STEP may be negative and STEP
// may be 0, which repeats one number, but COUNT must be at least 1.
TEST(RunningNumber, ParsesStartStepCount) {
    EXPECT_EQ(parse_serial_numbers("1:1:100"), (SerialNumbers{1, 1, 100}));
    EXPECT_EQ(parse_serial_numbers("-5:-2:3"), (SerialNumbers{-5, -2, 3}));
    EXPECT_EQ(parse_serial_numbers("+3:0:2"), (SerialNumbers{3, 0, 2}));

    // Row i gets start + i * step, here 5, 3, 1. There are no columns, so such a source can fill
    // number fields but no named ones.
    const DataSource source = DataSource::running_number({5, -2, 3});
    ASSERT_EQ(source.row_count(), 3u);
    EXPECT_TRUE(source.columns().empty());
    EXPECT_EQ(source.number(0), 5);
    EXPECT_EQ(source.number(2), 1);

    // The last two cases are about the final number of the run, not the parts typed. Start
    // 9223372036854775807 has no room for one more step of 1, and 0 + 2 * -5000000000000000000
    // lies below the 64-bit range although the first step still fits.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"1:1", "expected START:STEP:COUNT"},
        {"1:1:1:1", "expected START:STEP:COUNT"},
        {"a:1:1", "START \"a\" is not a whole number"},
        {"1:1:99999999999999999999", "COUNT \"99999999999999999999\" is too large"},
        {"-99999999999999999999:1:1", "START \"-99999999999999999999\" is too small"},
        {"1::3", "STEP \"\" is not a whole number"},
        {"1:1:0", "count of a running number must be from 1"},
        {"1:1:5000000", "count of a running number must be from 1"},
        {"9223372036854775807:1:2", "beyond the largest number"},
        {"0:-5000000000000000000:3", "beyond the largest number"},
    };
    for (const auto& [text, expected] : bad) {
        try {
            parse_serial_numbers(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const InvalidValueError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

// A data source is stored under "data" after the items, and the key is left out when there is
// none. Reading the text back must give an equal design, and writing that design again must give
// the same text.
TEST(DesignData, RememberedAfterItemsAndReadBack) {
    Design design;
    design.items.push_back(Item("text", "{Name}", 160, 48));
    const std::string without = json_text(design.to_dict());
    EXPECT_EQ(without.find("\"data\""), std::string::npos);

    // One setting of each kind, so both forms go through the whole round trip.
    for (const DataSetting& setting : {DataSetting(CsvDataSetting{"lists/names.csv"}), DataSetting(SerialNumbers{-3, 2, 40})}) {
        design.data = setting;
        const std::string text = json_text(design.to_dict());
        EXPECT_GT(text.find("\"data\""), text.find("\"items\""));
        const Design read = design_from_text(text);
        EXPECT_EQ(read, design);
        EXPECT_EQ(json_text(read.to_dict()), text);
    }
    design.data = CsvDataSetting{"names.csv"};
    EXPECT_EQ(design.to_dict()["data"], ordered_json::parse(R"({"kind": "csv", "path": "names.csv"})"));
    design.data = SerialNumbers{1, 1, 100};
    EXPECT_EQ(design.to_dict()["data"],
              ordered_json::parse(R"({"kind": "serial", "start": 1, "step": 1, "count": 100})"));
}

// A "data" value that cannot be understood does not stop the design from being read. It is held as
// an UnreadDataSetting with the reason, written back unchanged when the design is saved, and
// refused with that same reason once somebody tries to open it as a source.
TEST(DesignData, ValuesNotUnderstoodAreKeptAsStored) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"kind": "database", "url": "x"})", "unknown kind \"database\""},
        {R"(5)", "must be an object"},
        {R"({"path": "a.csv"})", "needs a \"kind\""},
        {R"({"kind": "csv", "path": ""})", "needs a \"path\""},
        {R"({"kind": "csv", "path": "a.csv", "sheet": 2})", "unknown key \"sheet\""},
        {R"({"kind": "serial", "start": 1, "step": 1, "count": 0})", "from 1 to"},
        {R"({"kind": "serial", "start": 1.5, "count": 3})", "\"start\" must be a whole number"},
        {R"({"kind": "serial", "start": 1})", "needs \"count\""},
    };
    for (const auto& [stored, problem] : cases) {
        SCOPED_TRACE(stored);
        // The rest of the design is valid, so the stored data value is the one thing that can
        // cause a problem.
        const std::string text = R"({"width_mm": 12, "length_mm": 40, "preset": "12 x 40 mm", "items": [], "data": )" +
                                 stored + "}";
        const Design design = design_from_text(text);
        ASSERT_TRUE(design.data.has_value());
        const auto* unread = std::get_if<UnreadDataSetting>(&*design.data);
        ASSERT_NE(unread, nullptr);
        EXPECT_NE(unread->problem.find(problem), std::string::npos) << unread->problem;
        // Saving must not lose or tidy up the stored value, even one that is not an object, such
        // as 5.
        EXPECT_EQ(design.to_dict()["data"], ordered_json::parse(stored));
        try {
            // The design path names no file made here. The reason checked below shows that the
            // open is refused because of the setting.
            DataSource::open(*design.data, "/tmp/design.json");
            ADD_FAILURE() << "opened a source that was not understood";
        } catch (const InvalidValueError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos);
        }
    }
}

// The text names rows counted from 1 and shortens runs to ranges, so that the part after "not
// printed:" can be typed in again as a row selection.
TEST(RowSelection, AStoppedBatchSaysWhichRowsWerePrintedInTheFormRowsAreTyped) {
    struct Case {
        std::vector<std::size_t> rows;  // 0-based, in printing order
        // Counts labels over all rows, copies included. Dividing by copies gives the finished rows
        // and the remainder the copies of the row in progress: 5 labels at 2 copies are 2 full
        // rows and 1 copy of the third.
        int labels_printed;
        int copies;
        // Tells a failure from a cancelled batch. A failure names its row even when no copy of it
        // printed; a cancelled batch names a row only when it was left partly printed.
        bool failed;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{0, 1, 2}, 1, 1, true, "Row 2 failed; printed rows: 1; not printed: 2-3"},
        {{0, 1, 2}, 0, 1, true, "Row 1 failed; no rows were printed; not printed: 1-3"},
        {{0, 1, 2}, 0, 1, false, "No rows were printed; not printed: 1-3"},
        {{1, 2, 3, 4, 8}, 2, 1, false, "Printed rows: 2-3; not printed: 4-5,9"},
        // Copies: a row counts as printed once all its copies are.
        {{4, 5, 6}, 5, 2, true, "Row 7 failed after 1 of 2 copies; printed rows: 5-6; not printed: 7"},
        {{8, 2, 3}, 4, 2, false, "Printed rows: 9,3; not printed: 4"},
        // A row of which only some copies printed says so, cancelled or failed.
        {{0, 1, 2}, 4, 20, false, "Row 1 stopped after 4 of 20 copies; no row was printed in full; not printed: 1-3"},
        {{0, 1, 2}, 4, 20, true, "Row 1 failed after 4 of 20 copies; no row was printed in full; not printed: 1-3"},
        {{0, 1, 2}, 21, 20, false, "Row 2 stopped after 1 of 20 copies; printed rows: 1; not printed: 2-3"},
        // Rows out of order stay in the order printed; a finished batch has none left.
        {{5, 4, 3}, 3, 1, false, "Printed rows: 6,5,4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(batch_stop_text(c.rows, c.labels_printed, c.copies, c.failed), c.expected) << c.expected;
    }
    // The reverse of RowSelection: these indices are what "2-5,9" parses to.
    EXPECT_EQ(row_list(std::vector<std::size_t>{1, 2, 3, 4, 8}), "2-5,9");
}

// Data paths are stored relative to the directory of the design file, so the two can move
// together. An absolute path is used as it stands.
TEST(DesignData, CsvPathIsRelativeToTheDesignFile) {
    EXPECT_EQ(relative_data_path("/a/b/d.json", "/a/b/data/x.csv"), "data/x.csv");
    EXPECT_EQ(relative_data_path("/a/b/d.json", "/a/c/x.csv"), "../c/x.csv");
    EXPECT_EQ(resolve_data_path("/a/b/d.json", "data/x.csv"), "/a/b/data/x.csv");
    EXPECT_EQ(resolve_data_path("/a/b/d.json", "/elsewhere/x.csv"), "/elsewhere/x.csv");

    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tagforge_data_" + std::to_string(::getpid()));
    fs::create_directories(dir / "lists");
    std::ofstream(dir / "lists" / "names.csv", std::ios::binary) << "Name\nAlice\nBob\n";
    // label.json is not created: its directory is what the relative path starts from.
    const DataSource source = DataSource::open(CsvDataSetting{"lists/names.csv"}, (dir / "label.json").string());
    ASSERT_EQ(source.row_count(), 2u);
    EXPECT_EQ(source.values(1)[0], "Bob");
    // A CSV source numbers its rows from 1, so index 1 has number 2.
    EXPECT_EQ(source.number(1), 2);
    // names.csv lies in lists/ and not beside the design file, so the same name without its
    // directory must not be found.
    EXPECT_THROW(DataSource::open(CsvDataSetting{"names.csv"}, (dir / "label.json").string()), FileNotFoundError);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tagforge
