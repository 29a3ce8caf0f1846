/*
 * Follows designs from JSON text to Design objects and back, comparing whole objects, exact output
 * text or exact error messages. Reading has two manners: a design's sizes and the kinds' own keys
 * are refused when they do not fit, while an item's basic fields are coerced and the value as
 * stored is kept in `unusual`, so that writing gives it back unchanged. Later groups cover pixel
 * sizes and presets, design files on disk, and the table of item kinds. The table tests build
 * their cases from item_kinds() itself, so a kind or key added there is tested without further
 * work here.
 */
#include "errors.h"
#include "item_kinds.h"
#include "kind_values.h"
#include "model.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace tagforge {
namespace {

namespace fs = std::filesystem;

constexpr int INT_MAXIMUM = std::numeric_limits<int>::max();
constexpr int INT_MINIMUM = std::numeric_limits<int>::min();

Design design_of(int width_mm, int length_mm, std::string preset, std::vector<Item> items = {}) {
    Design design;
    design.width_mm = width_mm;
    design.length_mm = length_mm;
    design.preset = std::move(preset);
    design.items = std::move(items);
    return design;
}

// The message of the InvalidValueError that reading `text` raises, or "" when it reads.
std::string refusal_of(const std::string& text) {
    // Other exception types pass through and fail the calling test, so a refusal has to arrive as
    // InvalidValueError.
    try {
        design_from_text(text);
    } catch (const InvalidValueError& error) {
        return error.what();
    }
    return {};
}

// ---- writing -------------------------------------------------------------------------------

TEST(DesignText, IsByteExact) {
    // The items are chosen for awkward values: an emoji beyond the 16-bit range, a negative x, an
    // angle over 360 that must stay 450, and text with quotes, a backslash and control characters.
    // The first item gives only four arguments and so shows the defaults of the rest: size 40,
    // angle 0, bold, centred.
    const Design design = design_of(
        15, 30, "15 x 30 mm",
        {Item("text", "Hello \xF0\x9F\x91\x8B", 120, 60),
         Item("emoji", "\xE2\x9D\xA4\xEF\xB8\x8F", -5, 300, 32, 450, false, "left"),
         Item("text", "Caf\xC3\xA9 \"quoted\" \\ back\nline\ttab\x01", 0, 0, 12, -90, true, "right")});

    const std::string expected = R"({
  "width_mm": 15,
  "length_mm": 30,
  "preset": "15 x 30 mm",
  "items": [
    {
      "kind": "text",
      "text": "Hello \ud83d\udc4b",
      "x": 120,
      "y": 60,
      "size": 40,
      "angle": 0,
      "bold": true,
      "align": "center"
    },
    {
      "kind": "emoji",
      "text": "\u2764\ufe0f",
      "x": -5,
      "y": 300,
      "size": 32,
      "angle": 450,
      "bold": false,
      "align": "left"
    },
    {
      "kind": "text",
      "text": "Caf\u00e9 \"quoted\" \\ back\nline\ttab\u0001",
      "x": 0,
      "y": 0,
      "size": 12,
      "angle": -90,
      "bold": true,
      "align": "right"
    }
  ]
})";
    EXPECT_EQ(json_text(design.to_dict()), expected);
    EXPECT_EQ(design_from_text(expected), design);
}

TEST(DesignText, EmptyDesignWritesAnEmptyItemsArray) {
    EXPECT_EQ(json_text(Design{}.to_dict()),
              "{\n  \"width_mm\": 12,\n  \"length_mm\": 40,\n  \"preset\": \"12 x 40 mm\",\n"
              "  \"items\": []\n}");
}

TEST(DesignText, InvalidUtf8IsReplacedNotThrown) {
    Design design;
    // The literal is split because a hex escape takes in all hex digits that follow, and `b` is
    // one. 0xFF can never occur in UTF-8, and 0xC3 at the end lacks its second byte; each becomes
    // one U+FFFD.
    design.items.push_back(Item("text", "a\xFF" "b\xC3", 1, 2));
    std::string text;
    ASSERT_NO_THROW(text = json_text(design.to_dict()));
    EXPECT_NE(text.find(R"("text": "a\ufffdb\ufffd")"), std::string::npos) << text;
}

// ---- reading: accepted ---------------------------------------------------------------------

struct Accepted {
    std::string text;
    Design expected;
};

TEST(DesignReading, AcceptsAndCoerces) {
    // Built from the four required values only, so the cases below that give just those keys must
    // fill in the same defaults as the constructor.
    const Item minimal("emoji", "x", 3, -4);
    // An empty object is the default design with its preset "12 x 40 mm", but a single key, even
    // an unknown one, makes a missing preset "Custom". Sizes are cut towards zero, 15.9 to 15 and
    // -1.5 to -1, unlike item fields, which are rounded. Quoted sizes may have a sign and
    // surrounding white space, and values beyond the int range stop at its ends.
    const std::vector<Accepted> cases{
        {"{}", Design{}},
        {R"({"items": []})", design_of(12, 40, "Custom")},
        {R"({"version": 7, "comment": [1, 2]})", design_of(12, 40, "Custom")},
        {R"({"width_mm": 15.9, "length_mm": -1.5, "preset": "x"})", design_of(15, -1, "x")},
        {R"({"width_mm": "15", "length_mm": " -7 "})", design_of(15, -7, "Custom")},
        {R"({"width_mm": "+30", "length_mm": "\t22\n"})", design_of(30, 22, "Custom")},
        {R"({"width_mm": true, "length_mm": false})", design_of(1, 0, "Custom")},
        {R"({"width_mm": 0, "length_mm": -3})", design_of(0, -3, "Custom")},
        {R"({"width_mm": 1e20, "length_mm": -1e20})", design_of(INT_MAXIMUM, INT_MINIMUM, "Custom")},
        {R"({"width_mm": 18446744073709551615, "length_mm": -9223372036854775808})",
         design_of(INT_MAXIMUM, INT_MINIMUM, "Custom")},
        {R"({"width_mm": "99999999999999999999", "length_mm": "-2147483649"})",
         design_of(INT_MAXIMUM, INT_MINIMUM, "Custom")},
        // The preset is taken as stored and does not change the size while reading.
        {R"({"width_mm": 20, "preset": "12 x 30 mm"})", design_of(20, 40, "12 x 30 mm")},
        {R"({"items": [{"kind": "emoji", "text": "x", "x": 3, "y": -4}]})",
         design_of(12, 40, "Custom", {minimal})},
        {R"({"items": [{"y": 2, "align": "left", "bold": false, "angle": 15, "size": 9,
                        "x": 1, "text": "a", "kind": "text"},
                       {"kind": "emoji", "text": "x", "x": 3, "y": -4}]})",
         design_of(12, 40, "Custom", {Item("text", "a", 1, 2, 9, 15, false, "left"), minimal})},
        // A byte order mark in front is tolerated.
        {"\xEF\xBB\xBF{\"width_mm\": 9}", design_of(9, 40, "Custom")},
    };
    for (const auto& [text, expected] : cases) {
        Design read;
        ASSERT_NO_THROW(read = design_from_text(text)) << text;
        EXPECT_EQ(read, expected) << text;
        // A coerced size leaves no trace: after 15.9 the design simply holds 15, with no stored
        // value kept for writing back.
        EXPECT_TRUE(read.unusual.empty()) << text;
        for (const auto& item : read.items) EXPECT_TRUE(item.unusual.empty()) << text;
    }
}

// ---- reading: refused ----------------------------------------------------------------------

struct Refused {
    std::string text;
    std::string message_part;
};

std::string repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// Each case gives a part that the message must contain. Items are counted from 1 in messages, as a
// user would count them.
TEST(DesignReading, RefusesWithAMessageSayingWhatAndWhere) {
    // A value nested 100 levels deep, to be put where a plain number belongs.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Quoted sizes must be whole, so "15.5" is refused although the bare number 15.9 is read.
    // Strings with a NUL inside are built with an explicit length, since a plain literal would end
    // at the NUL: 13 bytes of JSON, the NUL and 8 more bytes make 22. The last case ends in an
    // item without its required keys, yet the message is about the count, so the count is checked
    // before that item is read.
    const std::vector<Refused> cases{
        {"[]", "A design must be a JSON object, not an array"},
        {"\"design\"", "A design must be a JSON object, not \"design\""},
        {R"({"width_mm": null})", "\"width_mm\" must be a whole number, not null"},
        {R"({"width_mm": "15.5"})", "\"width_mm\" must be a whole number, not \"15.5\""},
        {R"({"width_mm": ""})", "\"width_mm\" must be a whole number, not \"\""},
        {R"({"width_mm": "1 2"})", "\"width_mm\" must be a whole number"},
        {R"({"width_mm": "0x10"})", "\"width_mm\" must be a whole number"},
        {R"({"width_mm": [12]})", "\"width_mm\" must be a whole number, not an array"},
        {R"({"length_mm": {}})", "\"length_mm\" must be a whole number, not an object"},
        {R"({"items": {}})", "\"items\" must be an array, not an object"},
        {R"({"items": null})", "\"items\" must be an array, not null"},
        {R"({"items": [{"kind": "text", "text": "", "x": 0, "y": 0}, 5]})",
         "Item 2 must be an object, not 5"},
        {R"({"items": [{"kind": "text", "text": "", "x": 0, "y": 0},
                       {"kind": "text", "text": "", "x": 0, "y": 0, "colour": "red"}]})",
         "Item 2: unknown key \"colour\""},
        {R"({"items": [{"kind": "text", "text": "", "x": 0}]})", "Item 1: missing key \"y\""},
        {R"({"items": [{"text": "", "x": 0, "y": 0}]})", "Item 1: missing key \"kind\""},
        // Deep nesting is refused while parsing, before anything walks the value.
        {R"({"items": [{"kind": "text", "text": "", "x": )" + deep + R"(, "y": 0}]})",
         "nested too deeply"},
        {std::string(150000, '['), "nested too deeply"},
        {std::string(65, '[') + std::string(65, ']'), "nested too deeply"},
        {repeated(R"({"a": )", 70) + "1" + std::string(70, '}'), "nested too deeply"},
        {"{\n  \"width_mm\": 12,\n  oops\n}", "Not a JSON file: "},
        {"{\n  \"width_mm\": 12,\n  oops\n}", "at line 3, column"},
        {"", "Not a JSON file: "},
        {"{\"text\": \"\xFF\"}", "Not a JSON file: "},
        {"{\"width_mm\": 1e400}", "Not a JSON file: "},
        // Bytes after the value: a NUL would otherwise end the text for the parser.
        {std::string("{}\0", 3), "Not a JSON file: "},
        {std::string("{\"items\": []}\0{\"x\": 1}", 22), "Not a JSON file: "},
        {"{\"items\": [" + repeated(R"({"kind": "text", "text": "", "x": 0, "y": 0},)", 100'000) + "{}]}",
         "The design has 100001 items; at most 10000 are allowed"},
    };
    for (const auto& [text, message_part] : cases) {
        // When the text is read after all, the message is empty and the search below fails, so a
        // wrongly accepted case cannot slip through.
        const std::string message = refusal_of(text);
        EXPECT_NE(message.find(message_part), std::string::npos)
            << "input: " << text << "\nmessage: " << message;
    }
}

TEST(DesignReading, NestingUpToTheLimitIsStillRead) {
    // 63 arrays inside the design object: 64 levels in all, the most a file may hold.
    const std::string text = R"({"preset": )" + std::string(63, '[') + std::string(63, ']') + "}";
    // The array is no proper preset either, but the preset is read forgivingly, so only the depth
    // could cause a refusal here.
    EXPECT_EQ(refusal_of(text), "");
    // Brackets inside strings, escaped quotes among them, are text and nest nothing.
    const std::string brackets = std::string(100, '[') + "\\\"" + std::string(100, '{');
    // In the file the quote is written as a backslash and a quote. A depth check that took it for
    // the end of the string would count the 100 braces after it and refuse the design.
    const Design read = design_from_text(R"({"items": [{"kind": "text", "text": ")" + brackets +
                                         R"(", "x": 0, "y": 0}]})");
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(read.items[0].text, std::string(100, '[') + "\"" + std::string(100, '{'));
}

TEST(DesignReading, ParseErrorMessageIsPlainText) {
    // The parser echoes the bytes it read; they must not reach the user raw.
    const std::string message = refusal_of("{\"a\": \"\xC3\x28\"}");
    // An empty message would pass the loop below without a single check. The input is malformed
    // because 0xC3 needs a following byte from 0x80 to 0xBF and gets 0x28.
    ASSERT_FALSE(message.empty());
    for (char c : message) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << message;
}

// ---- unusual item values -------------------------------------------------------------------

TEST(UnusualValues, AreCoercedAndSurviveARoundTripByteForByte) {
    // Nearly every field of the first item has the wrong type. The second mixes ordinary values
    // with near misses: x is one more than the largest int, 5.0 is whole but not written as an
    // integer, and bold is a number. The layout is exactly that of json_text, since the test
    // compares the text byte for byte.
    const std::string stored = R"({
  "width_mm": 12,
  "length_mm": 40,
  "preset": null,
  "items": [
    {
      "kind": null,
      "text": 42,
      "x": 12.5,
      "y": " 7.5 ",
      "size": "big",
      "angle": true,
      "bold": "",
      "align": [
        "left"
      ]
    },
    {
      "kind": "text",
      "text": "plain",
      "x": 2147483648,
      "y": 5.0,
      "size": 30,
      "angle": 0,
      "bold": 1,
      "align": "center"
    }
  ]
})";
    const Design design = design_from_text(stored);
    EXPECT_EQ(design.preset, "");
    ASSERT_EQ(design.items.size(), 2u);
    const Item& first = design.items[0];
    EXPECT_EQ(first.kind, "");
    EXPECT_EQ(first.text, "42");
    EXPECT_EQ(first.x, 12);  // ties go to the even neighbour
    EXPECT_EQ(first.y, 8);
    // "big" is no number, so the size falls back to its default of 40, not to 0.
    EXPECT_EQ(first.size, 40);
    EXPECT_EQ(first.angle, 1);
    EXPECT_FALSE(first.bold);
    // An array where text belongs becomes its compact JSON text, so the field still shows what was
    // stored.
    EXPECT_EQ(first.align, "[\"left\"]");
    const Item& second = design.items[1];
    EXPECT_EQ(second.x, INT_MAXIMUM);
    EXPECT_EQ(second.y, 5);
    EXPECT_TRUE(second.bold);
    // Only values that needed coercion are recorded; "plain" was already a string.
    EXPECT_EQ(second.unusual.count("text"), 0u);

    // The fields hold coerced values such as 12 for 12.5, so this text can only come from the
    // stored values kept beside them.
    EXPECT_EQ(json_text(design.to_dict()), stored);
    EXPECT_EQ(design_from_text(json_text(design.to_dict())), design);
}

TEST(UnusualValues, AreReplacedOnceTheFieldChanges) {
    Design design = design_from_text(
        R"({"preset": 5, "items": [{"kind": "text", "text": 42, "x": "10", "y": 2.5}]})");
    // The preset was read from 5, the text from 42 and x from "10". Each now differs from what its
    // stored value was coerced to, and that is what makes the stored value obsolete.
    design.preset = "Custom";
    design.items[0].text = "new";
    design.items[0].x = 11;

    const ordered_json written = design.to_dict();
    EXPECT_EQ(written["preset"], "Custom");
    EXPECT_EQ(written["items"][0]["text"], "new");
    EXPECT_EQ(written["items"][0]["x"], 11);
    // The field y holds 2, the rounded value, and nobody changed it, so the original 2.5 is
    // written instead of 2.
    EXPECT_EQ(written["items"][0]["y"], 2.5);  // untouched, still as stored
}

// One stored value is read into both x and size, because the two differ only in what they fall
// back to when it is no number: 0 for x and 40 for size.
struct WholeCase {
    std::string stored;
    int x;
    int size;
};

TEST(UnusualValues, WholeNumberFieldsFollowTheForgivingRule) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Strings count
    // when they hold a complete decimal number, so "-.5" and "2." are read, but "0x10", "inf" and
    // "1e" are not. A quoted "1e999" stops at the int limit, whereas a bare number too large for a
    // double is already refused by the JSON parser.
    const std::vector<WholeCase> cases{
        {"2.5", 2, 2},         {"3.5", 4, 4},           {"-2.5", -2, -2},
        {"-0.4", 0, 0},        {"\" 12 \"", 12, 12},    {"\"1e3\"", 1000, 1000},
        {"\"-.5\"", 0, 0},     {"\"2.\"", 2, 2},        {"\"abc\"", 0, 40},
        {"\"0x10\"", 0, 40},   {"\"inf\"", 0, 40},      {"\"1e\"", 0, 40},
        {"null", 0, 40},       {"[]", 0, 40},           {"{}", 0, 40},
        {"false", 0, 0},       {"true", 1, 1},          {"1e300", INT_MAXIMUM, INT_MAXIMUM},
        {"-1e300", INT_MINIMUM, INT_MINIMUM},           {"\"1e999\"", INT_MAXIMUM, INT_MAXIMUM},
        {"\"-1e999\"", INT_MINIMUM, INT_MINIMUM},       {"\"1e-999\"", 0, 0},
        {"-9223372036854775808", INT_MINIMUM, INT_MINIMUM},
    };
    for (const auto& [stored, x, size] : cases) {
        const Design design = design_from_text(R"({"items": [{"kind": "text", "text": "", "x": )" +
                                               stored + R"(, "y": 0, "size": )" + stored + "}]}");
        const Item& item = design.items.at(0);
        EXPECT_EQ(item.x, x) << stored;
        EXPECT_EQ(item.size, size) << stored;
        // Even " 12 " and "1e3" are recorded although they yield whole numbers, because writing
        // back 12 or 1000 would change the file.
        ASSERT_EQ(item.unusual.count("x"), 1u) << stored;
        EXPECT_EQ(item.unusual.at("x").stored, ordered_json::parse(stored)) << stored;
        EXPECT_EQ(item.unusual.at("x").coerced, ordered_json(x)) << stored;
    }
}

// Zero, empty and null are false, anything else is true. The content of a string or array does not
// matter: "no" and [0] are true because they are not empty.
TEST(UnusualValues, BoldIsTheTruthOfTheStoredValue) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"0", false},  {"2", true},    {"0.0", false}, {"-0.5", true}, {"\"\"", false},
        {"\"no\"", true}, {"[]", false}, {"[0]", true},  {"{}", false},  {"null", false},
    };
    for (const auto& [stored, bold] : cases) {
        const Design design = design_from_text(
            R"({"items": [{"kind": "text", "text": "", "x": 0, "y": 0, "bold": )" + stored + "}]}");
        EXPECT_EQ(design.items.at(0).bold, bold) << stored;
    }
}

// ---- geometry and presets ------------------------------------------------------------------

TEST(DesignGeometry, SizeInPixelsIsLengthByWidthTimesEight) {
    // The length comes first, as the horizontal side: 40 mm × 8 gives 320 and 12 mm × 8 gives 96.
    // Products beyond the int range stop at its ends instead of wrapping round, which the extreme
    // sizes below check.
    EXPECT_EQ(Design{}.size_px(), (std::pair{320, 96}));
    EXPECT_EQ(design_of(15, 30, "15 x 30 mm").size_px(), (std::pair{240, 120}));
    EXPECT_EQ(design_of(INT_MAXIMUM, INT_MINIMUM, "Custom").size_px(),
              (std::pair{INT_MINIMUM, INT_MAXIMUM}));
}

TEST(DesignGeometry, ApplyPresetSize) {
    struct Case {
        Design design;
        int width_mm;
        int length_mm;
    };
    // A known preset name overrides whatever size is there, so 0 × 99 becomes 15 × 30. With
    // "Custom" or an unknown name the size stays, except that each side is raised to at least 1: 0
    // and -5 both become 1.
    const std::vector<Case> cases{
        {design_of(0, 99, "15 x 30 mm"), 15, 30},
        {design_of(50, 50, "12 x 22 mm"), 12, 22},
        {design_of(0, -5, "Custom"), 1, 1},
        {design_of(20, 50, "my own"), 20, 50},
        {design_of(-2, 7, "Custom"), 1, 7},
    };
    // Bound by value on purpose: apply_preset_size changes the design in place, and the cases are
    // const.
    for (auto [design, width_mm, length_mm] : cases) {
        const std::string preset = design.preset;
        apply_preset_size(design);
        EXPECT_EQ(design.width_mm, width_mm) << preset;
        EXPECT_EQ(design.length_mm, length_mm) << preset;
        EXPECT_EQ(design.preset, preset);
    }
    EXPECT_EQ(find_fixed_preset("Custom"), nullptr);
    // Compares addresses: the result points into the table itself, and "12 x 40 mm", the preset of
    // a default design, is its first entry.
    EXPECT_EQ(find_fixed_preset("12 x 40 mm"), &LABEL_PRESETS[0]);
}

// ---- design files --------------------------------------------------------------------------

class DesignFile : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) /
               ("tagforge_model_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left, so "missing.json" is really missing and
        // mkfifo does not meet an existing file.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode keeps the bytes as given, and the stream is closed before the path is returned,
    // so the reader sees the whole content.
    std::string write(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    fs::path dir_;
};

TEST_F(DesignFile, ReadsWhatWasWritten) {
    const Design design = design_of(12, 22, "12 x 22 mm", {Item("text", "Hi", 1, 2)});
    EXPECT_EQ(read_design_file(write("label.json", json_text(design.to_dict()))), design);
}

TEST_F(DesignFile, ReportsFilesThatCannotBeRead) {
    const std::string missing = (dir_ / "missing.json").string();
    try {
        read_design_file(missing);
        FAIL() << "expected an I/O error";
    } catch (const IOError& error) {
        // The message names the path as passed in and ends with the system's own reason for the
        // failure.
        EXPECT_EQ(std::string(error.what()), "Cannot read " + missing + ": No such file or directory");
    }
    EXPECT_THROW(read_design_file(dir_.string()), IOError);
    // A file that can be read but holds broken JSON raises the other error type, so callers can
    // tell an unreadable file from a bad design.
    EXPECT_THROW(read_design_file(write("broken.json", "{\"items\": [")), InvalidValueError);
}

TEST_F(DesignFile, RefusesPipesAndDevicesWithoutWaiting) {
    const std::string pipe = (dir_ / "pipe.json").string();
    // Without the pipe the read below would fail as a missing file, so a failed mkfifo has to end
    // the test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case { std::string path, reason; };
    // A pipe with no writer would block a plain open() for ever.
    const std::vector<Case> cases = {
        {pipe, "it is a named pipe, not a regular file"},
        {"/dev/zero", "it is a device, not a regular file"},
    };
    // The exact reason matters: it shows that the file's type was looked at, not that some later
    // read happened to fail. /dev/zero would otherwise deliver bytes without end.
    for (const Case& c : cases) {
        try {
            read_design_file(c.path);
            ADD_FAILURE() << "read " << c.path;
        } catch (const IOError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot read " + c.path + ": " + c.reason);
        }
    }
}

TEST_F(DesignFile, RefusesHugeFiles) {
    const std::string path = write("huge.json", "{}");
    // Grows the two-byte file with zero bytes to 16,777,217, one more than 16 MiB.
    fs::resize_file(path, (16u << 20) + 1);
    EXPECT_THROW(read_design_file(path), InvalidValueError);
}

}  // namespace
}  // namespace tagforge

namespace tagforge {
namespace {

// Every kind of the table writes the six common keys and then its declared keys in their
// order, holding their declared defaults, and reads back what it wrote, byte for byte.
TEST(KindsTable, EveryKindWritesItsDeclaredKeysAndReadsThemBack) {
    for (const ItemKind* kind : item_kinds()) {
        SCOPED_TRACE(std::string(kind->name));
        // Both lookups must return the table's own entry and not a copy, hence the comparison of
        // addresses.
        EXPECT_EQ(find_item_kind(kind->name), kind);
        EXPECT_EQ(&kind_of(kind->name), kind);
        const Item item = Item::of_kind(std::string(kind->name), std::string(kind->sample), 10, 20);
        const ordered_json written = item.to_dict();
        std::vector<std::string> keys;
        // The JSON type keeps keys in the order of insertion, so the collected names show the
        // order in the file.
        for (const auto& entry : written.items()) keys.push_back(entry.key());
        std::vector<std::string> expected{"kind", "text", "x", "y", "size", "angle"};
        for (const KeySpec& spec : kind->keys) {
            const std::string key(spec.key);
            // Keys written only when they differ from their default are not written here.
            if (!spec.omitted_at_default) {
                expected.push_back(key);
                EXPECT_EQ(written[key], spec.default_value()) << key;
            }
            // Asked for each key, including those left out of the output: an option that is not
            // stored answers with its declared default.
            EXPECT_EQ(item.option(key), spec.default_value()) << key;
        }
        EXPECT_EQ(keys, expected);
        const Design read = Design::from_dict(ordered_json{{"items", ordered_json::array({written})}});
        ASSERT_EQ(read.items.size(), 1u);
        EXPECT_EQ(read.items[0], item);
        // Equal items could still be written differently, for instance with the keys in another
        // order, so the text is compared as well.
        EXPECT_EQ(json_text(read.items[0].to_dict()), json_text(written));
    }
}

// A value outside a strictly read key's declared type or range refuses the design, saying
// which item and key; the declared bounds themselves are read.
TEST(KindsTable, OwnKeysAreReadByTheirDeclaration) {
    // The cases come from each key's own declaration, so a changed range or a new choice moves its
    // tests along with it.
    for (const ItemKind* kind : item_kinds()) {
        for (const KeySpec& spec : kind->keys) {
            if (spec.in_item_fields) continue;  // read by the forgiving rules
            const std::string key(spec.key);
            SCOPED_TRACE(std::string(kind->name) + " " + key);
            std::vector<ordered_json> good, bad;
            // Each type supplies values that must be read and values that must be refused. Strict
            // reading converts nothing: a number in quotes, or 1 for true, is refused here
            // although the basic fields would accept it.
            switch (spec.type) {
                case KeyType::whole:
                    good = {spec.low, spec.high};
                    // One step outside either bound, then the lowest allowed number as a string,
                    // then a boolean.
                    bad = {spec.low - 1, spec.high + 1, std::to_string(spec.low), true};
                    break;
                case KeyType::flag:
                    good = {true, false};
                    bad = {1, "true", nullptr};
                    break;
                case KeyType::choice:
                    for (const KeyChoice& choice : spec.choices()) good.emplace_back(std::string(choice.value));
                    // The last value wraps a valid choice in an array, which must not count as
                    // that choice.
                    bad = {"no such choice", 0, ordered_json::array({good.front()})};
                    break;
                case KeyType::fraction:
                    // Both bounds and the middle between them. For a range from 0.8 to 3.0 the
                    // middle is 1.9, and the refused numbers on the next line are 0.79 and 3.5.
                    good = {spec.fraction_low, spec.fraction_high, (spec.fraction_low + spec.fraction_high) / 2};
                    bad = {spec.fraction_low - 0.01, spec.fraction_high + 0.5, "1.5", nullptr};
                    break;
                case KeyType::text:
                    // The limit counts bytes and is inclusive: exactly MAX_KEY_TEXT_BYTES is read
                    // and one more is refused, as is an empty text.
                    good = {"DejaVu Serif", "x", std::string(MAX_KEY_TEXT_BYTES, 'a')};
                    bad = {"", 3, std::string(MAX_KEY_TEXT_BYTES + 1, 'a'), ordered_json::array({"x"})};
                    break;
            }
            for (const ordered_json& value : good) {
                // Starts from a complete valid item and changes one key, so a refusal can only be
                // due to that key.
                ordered_json written = Item::of_kind(std::string(kind->name), "", 0, 0).to_dict();
                written[key] = value;
                const Design read = Design::from_dict(ordered_json{{"items", ordered_json::array({written})}});
                // Read through option(), which also works when the value equals the default and is
                // therefore not stored.
                EXPECT_EQ(read.items[0].option(key), value);
            }
            for (const ordered_json& value : bad) {
                ordered_json written = Item::of_kind(std::string(kind->name), "", 0, 0).to_dict();
                written[key] = value;
                const std::string refusal = refusal_of(json_text(ordered_json{{"items", ordered_json::array({written})}}));
                // Searching backwards from position 0 makes this a test of how the message starts.
                // The rest is left open because it depends on the key's type.
                EXPECT_EQ(refusal.rfind("Item 1: \"" + key + "\" must be ", 0), 0u) << value.dump() << ": " << refusal;
            }
        }
    }
}

// A text item's later keys come after "align", in their declared order, each only when it
// differs from its default; setting a default back removes it, so the item equals one that
// never had it.
TEST(KindsTable, TextKeysAreWrittenOnlyWhenTheyDifferFromTheirDefault) {
    Item item("text", "Caution", 100, 40, 30, 0, false, "left");
    const Item plain = item;
    // The options are set in another order than the one expected below, where font and box_w come
    // before line_spacing and invert, so the output order must come from the declaration and not
    // from the calls.
    item.set_option("invert", true);
    item.set_option("line_spacing", 1.5);
    item.set_option("font", "DejaVu Serif");
    item.set_option("box_w", 120);
    item.set_option("italic", false);  // the default: not written
    const std::string expected = R"({
  "kind": "text",
  "text": "Caution",
  "x": 100,
  "y": 40,
  "size": 30,
  "angle": 0,
  "bold": false,
  "align": "left",
  "font": "DejaVu Serif",
  "box_w": 120,
  "line_spacing": 1.5,
  "invert": true
})";
    EXPECT_EQ(json_text(item.to_dict()), expected);
    const Design read = design_from_text(R"({"items": [)" + expected + "]}");
    EXPECT_EQ(read.items[0], item);
    // Neither key is in the text, so both answers are the declared defaults.
    EXPECT_EQ(read.items[0].option("underline"), false);
    EXPECT_EQ(read.items[0].option("min_size"), 6);

    for (const char* key : {"invert", "line_spacing", "font", "box_w"})
        item.set_option(key, kind_of("text").key(key)->default_value());
    // This fails if a default is stored as an ordinary option, since `plain` has no options at
    // all.
    EXPECT_EQ(item, plain);
    EXPECT_EQ(json_text(item.to_dict()), json_text(plain.to_dict()));

    // A default written by hand reads as the default and is not written again.
    const Design spelled = design_from_text(
        R"({"items": [{"kind": "text", "text": "a", "x": 1, "y": 2, "italic": false, "font": "DejaVu Sans"}]})");
    EXPECT_EQ(spelled.items[0], Item("text", "a", 1, 2));
}

TEST(KindsTable, TextKeysAreRefusedOnOtherKindsAndOutOfRange) {
    // The first two keys belong to text items only. "sticker" is an unknown kind and gets a text
    // item's basic keys, but not the later ones such as "italic". The other cases lie just outside
    // a range or have the wrong type, and their messages state the allowed range.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"kind": "emoji", "text": "x", "x": 1, "y": 2, "font": "DejaVu Serif"})", "Item 1: unknown key \"font\""},
        {R"({"kind": "sticker", "text": "x", "x": 1, "y": 2, "italic": true})", "Item 1: unknown key \"italic\""},
        {R"({"kind": "text", "text": "x", "x": 1, "y": 2, "box_w": -1})", "Item 1: \"box_w\" must be a whole number from 0 to 8000, not -1"},
        {R"({"kind": "text", "text": "x", "x": 1, "y": 2, "line_spacing": 0.5})", "Item 1: \"line_spacing\" must be a number from 0.8 to 3.0, not 0.5"},
        {R"({"kind": "text", "text": "x", "x": 1, "y": 2, "min_size": 0})", "Item 1: \"min_size\" must be a whole number from 1 to 2000, not 0"},
        {R"({"kind": "text", "text": "x", "x": 1, "y": 2, "fit": "yes"})", "Item 1: \"fit\" must be true or false, not \"yes\""},
        {R"({"kind": "text", "text": "x", "x": 1, "y": 2, "font": ""})", "Item 1: \"font\" must be a text of 1 to 200 bytes, not \"\""},
    };
    // Compared in full rather than by a part, so the bounds and the echoed value are pinned too.
    for (const auto& [item, message] : cases) EXPECT_EQ(refusal_of(R"({"items": [)" + item + "]}"), message) << item;
}

TEST(KindsTable, TextQrAndBarcodeTakeFieldsAndUnknownKindsReadAsText) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"text", true}, {"qr", true},     {"barcode", true}, {"emoji", false}, {"image", false},
        {"line", false}, {"box", false}, {"ellipse", false}, {"sticker", false},
    };
    // kind_of answers even for "sticker", with an entry that takes no fields, although "text"
    // itself does. find_item_kind gives null for the same name, so only the latter can tell
    // whether a kind is known.
    for (const auto& [name, fields] : cases) EXPECT_EQ(kind_of(name).takes_fields, fields) << name;
    EXPECT_EQ(find_item_kind("sticker"), nullptr);
    // An unknown kind keeps the text item's eight keys, forgivingly read, byte for byte.
    const std::string text = R"({"items": [{"kind": "sticker", "text": "Hi", "x": 1, "y": 2, "size": 30, "angle": 0, "bold": 0, "align": "left"}]})";
    const Design design = design_from_text(text);
    // The stored 0 is read as false but written back as 0, as the comparison of the texts at the
    // end requires.
    EXPECT_EQ(design.items[0].option("bold"), false);
    EXPECT_EQ(design.items[0].option("align"), "left");
    // Bold and align are fields of the item itself, so `options` stays empty for an unknown kind.
    EXPECT_EQ(design.items[0].options, ordered_json::object());
    EXPECT_EQ(json_text(design.to_dict()["items"][0]), json_text(ordered_json::parse(text)["items"][0]));
}

}  // namespace
}  // namespace tagforge
