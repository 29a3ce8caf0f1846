// QR codes and barcodes: drawn, printed through the fake printer and read back by zxing-cpp,
// a decoder none of this code wrote; refusals; the design-file form; the measures the editor
// shows and fits by.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "code_item.h"
#include "support/decode_codes.h"
#include "errors.h"
#include "fake_printer.h"
#include "fonts.h"
#include "image.h"
#include "item_kinds.h"
#include "model.h"
#include "models.h"
#include "printer.h"

namespace tagforge {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using code_reading::Decoded;
using code_reading::decode_all;

// A code item as the editor makes it: own keys at their defaults, then the barcode's
// symbology and module.
Item code_item(const std::string& symbology, const std::string& data, int module, int size, int angle,
               int x = 240, int y = 160) {
    // QR codes have neither option: their module follows from the size, so the module argument is
    // ignored here. The default position is the centre of the 480 x 320 dot label that label_with
    // makes by default.
    if (symbology == "qr") return Item::of_kind("qr", data, x, y, size, angle);
    Item item = Item::of_kind("barcode", data, x, y, size, angle);
    item.options["symbology"] = symbology;
    item.options["module"] = module;
    return item;
}

// A QR code's side in modules, read from its layout at module 1.
int qr_columns(const std::string& data) {
    // Size 1 is smaller than any symbol, and the module then falls back to 1 pixel, so the width
    // in pixels equals the number of modules. The quiet zone is not part of symbol_width.
    return code_layout(Item::of_kind("qr", data, 0, 0, 1)).symbol_width;
}

// The "Custom" preset keeps the given size, where a fixed preset would replace it. The default 60
// x 40 mm is 480 x 320 dots at 8 dots per mm.
Design label_with(std::vector<Item> items, int width_mm = 40, int length_mm = 60) {
    Design design;
    design.width_mm = width_mm;
    design.length_mm = length_mm;
    design.preset = "Custom";
    design.items = std::move(items);
    return design;
}

// Fonts are located once for the suite, as the line under the bars and the text items are drawn
// with them.
class CodesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locate_fonts(); }
};

// One code to draw and what the decoder must report for it. It is a table entry shared by the
// label test and the printer test.
struct RoundTrip {
    std::string symbology;
    std::string data;
    // Module width in pixels. For a QR code it is turned into a size by round_trip_item.
    int module;
    int angle;
    std::string format;    // as zxing-cpp names it
    std::string expected;  // what a reader gets: check digits added, and so on
};

// Covers each symbology at more than one angle or module where that matters. Number codes come
// with and without their check digit, and both forms must read back complete: 590123412345 decodes
// as 5901234123457. The QR and Code 128 entries with umlauts check that the characters outside
// ASCII survive as well.
const std::vector<RoundTrip> ROUND_TRIPS = {
    {"qr", "https://example.com/asset/0042", 3, 0, "QRCode", "https://example.com/asset/0042"},
    {"qr", "https://example.com/asset/0042", 3, 90, "QRCode", "https://example.com/asset/0042"},
    {"qr", "https://example.com/asset/0042", 2, 180, "QRCode", "https://example.com/asset/0042"},
    {"qr", "https://example.com/asset/0042", 2, 270, "QRCode", "https://example.com/asset/0042"},
    {"qr", "WIFI:T:WPA;S:Büro;P:grüne Äpfel;;", 1, 0, "QRCode", "WIFI:T:WPA;S:Büro;P:grüne Äpfel;;"},
    {"code128", "Tag 42", 2, 0, "Code128", "Tag 42"},
    {"code128", "Tag 42", 2, 90, "Code128", "Tag 42"},
    {"code128", "Tag 42", 2, 180, "Code128", "Tag 42"},
    {"code128", "Tag 42", 2, 270, "Code128", "Tag 42"},
    {"code128", "Straße 7, Köln", 1, 0, "Code128", "Straße 7, Köln"},
    {"ean13", "590123412345", 2, 0, "EAN-13", "5901234123457"},
    {"ean13", "5901234123457", 2, 90, "EAN-13", "5901234123457"},
    {"ean13", "4006381333931", 3, 180, "EAN-13", "4006381333931"},
    {"ean13", "4006381333931", 1, 270, "EAN-13", "4006381333931"},
    {"upca", "03600029145", 2, 0, "UPC-A", "036000291452"},
    {"upca", "036000291452", 2, 270, "UPC-A", "036000291452"},
    {"code39", "TAG-42", 2, 0, "Code39", "TAG-42"},
    {"code39", "TAG-42", 1, 90, "Code39", "TAG-42"},
    {"itf14", "1234567890123", 2, 0, "ITF", "12345678901231"},
    {"itf14", "12345678901231", 2, 180, "ITF", "12345678901231"},
    {"datamatrix", "Tagforge DM 42", 4, 0, "DataMatrix", "Tagforge DM 42"},
    {"datamatrix", "Tagforge DM 42", 3, 90, "DataMatrix", "Tagforge DM 42"},
    {"pdf417", "Tagforge PDF417", 2, 0, "PDF417", "Tagforge PDF417"},
    {"pdf417", "Tagforge PDF417", 2, 270, "PDF417", "Tagforge PDF417"},
};

std::string describe(const RoundTrip& t) {
    return t.symbology + " '" + t.data + "' module " + std::to_string(t.module) + " angle " + std::to_string(t.angle);
}

// A QR code has no module option, so the wanted module is set through the size: 21 columns at
// module 3 need size 63. The others take the module directly and use one fixed size of 60.
Item round_trip_item(const RoundTrip& t) {
    const int size = t.symbology == "qr" ? t.module * qr_columns(t.data) : 60;
    return code_item(t.symbology, t.data, t.module, size, t.angle);
}

TEST_F(CodesTest, EveryCodeDecodesFromTheOneBitLabel) {
    for (const RoundTrip& t : ROUND_TRIPS) {
        SCOPED_TRACE(describe(t));
        const Design design = label_with({round_trip_item(t)});
        const RenderResult rendered = design.render();
        EXPECT_THAT(rendered.problems, ::testing::IsEmpty());
        const Box box = rendered.boxes.at(0);
        // A code that ran over the edge would be cut off and fail to decode for a reason that has
        // nothing to do with the encoder, so the case stops here instead.
        ASSERT_TRUE(box.x0 >= 0 && box.y0 >= 0 && box.x1 <= 480 && box.y1 <= 320) << "the case must fit its label";
        const Image bits = to_1bit(rendered.image);
        // Nothing to dither: the 1-bit label is the label as drawn.
        EXPECT_EQ(bits, rendered.image);
        // ElementsAre with one entry demands exactly one code, so a second, false reading on the
        // same label fails too.
        EXPECT_THAT(decode_all(bits), ::testing::ElementsAre(Decoded{t.format, t.expected}));
    }
}

// The same table again, but through the print path: the label is turned, sent by the client and
// decoded from the page the fake printer collected. One printer and one connection serve all
// cases, so the pages add up.
TEST_F(CodesTest, EveryCodeDecodesFromThePagePrintedByTheFakePrinter) {
    tapelink::testing::FakePrinter printer;
    tapelink::PrinterClient client(printer.connect_in_memory());
    std::size_t printed = 0;
    for (const RoundTrip& t : ROUND_TRIPS) {
        SCOPED_TRACE(describe(t));
        const Image bits = to_1bit(label_with({round_trip_item(t)}).render().image);
        // As the print command does it: turned so that the tape width runs across the head.
        const tapelink::PreparedPrint prepared = tapelink::prepare_print(std::string("b21"), bits, 3, 90);
        client.print_image(prepared.image, prepared.density);
        const std::vector<Image> pages = printer.pages();
        // Each call must add exactly one page. The count goes up inside the check, and it is an
        // ASSERT because back() below must be the page of this case.
        ASSERT_EQ(pages.size(), ++printed);
        // The label is 480 x 320 dots. After the quarter turn the 40 mm side, 320 dots, runs
        // across the head.
        EXPECT_EQ(pages.back().width(), 320);
        EXPECT_THAT(decode_all(pages.back()), ::testing::ElementsAre(Decoded{t.format, t.expected}));
    }
}

TEST_F(CodesTest, SeveralCodesOnOneSmallLabelAllDecode) {
    // A 12 mm tape: a QR code, a Code 128 and an EAN-13 side by side, each fitted to it.
    const int height = 96;
    // The starting sizes do not matter much, since code_sized_to_fit chooses new ones for 96 dots.
    // Only the horizontal positions are picked by hand, so that the codes stand beside each other
    // on 70 mm, or 560 dots.
    const Design design = label_with(
        {code_sized_to_fit(code_item("qr", "https://tagforge.example/a/17", 0, 1, 0, 60, 48), height),
         code_sized_to_fit(code_item("code128", "A-17", 2, 40, 0, 220, 48), height),
         code_sized_to_fit(code_item("ean13", "400638133393", 2, 40, 0, 430, 48), height)},
        12, 70);
    const RenderResult rendered = design.render();
    ASSERT_THAT(rendered.problems, ::testing::IsEmpty());
    // Fitting looks at the height alone. Whether the codes stay within the length of the label has
    // to be checked separately.
    for (const Box& box : rendered.boxes) ASSERT_TRUE(box.x1 <= 560 && box.x0 >= 0) << box.x0 << ".." << box.x1;
    // The decoder may report the codes in another order than the items have.
    EXPECT_THAT(decode_all(to_1bit(rendered.image)),
                ::testing::UnorderedElementsAre(Decoded{"QRCode", "https://tagforge.example/a/17"},
                                                Decoded{"Code128", "A-17"}, Decoded{"EAN-13", "4006381333931"}));
}

// Each module is the same whole number of pixels everywhere, quiet zone included: the sprite at
// module m is the sprite at module 1 with every pixel repeated m × m times.
TEST_F(CodesTest, ModulesAreWholePixelsAndTheQuietZoneScalesWithThem) {
    struct Case {
        std::string symbology;
        std::string data;
    };
    const std::vector<Case> cases = {{"qr", "module check"},   {"code128", "M-1"},   {"ean13", "590123412345"},
                                     {"upca", "03600029145"},  {"code39", "M1"},     {"itf14", "1234567890123"},
                                     {"datamatrix", "module"}, {"pdf417", "module"}};
    for (const Case& c : cases) {
        // The number of columns is needed only for QR, where the module is set through the size.
        const int columns = c.symbology == "qr" ? qr_columns(c.data) : 0;
        // Bars and PDF417 rows are at least 8 pixels high; at module 1 they are exactly 8 at size 8.
        Item one = code_item(c.symbology, c.data, 1, c.symbology == "qr" ? columns : 8, 0);
        // Without the text line the sprite consists of modules alone, so an exact enlargement can
        // be demanded.
        if (c.symbology != "qr") one.options["show_text"] = false;
        const Image base = one.sprite();
        for (int module : {2, 3, 5}) {
            SCOPED_TRACE(c.symbology + " module " + std::to_string(module));
            Item scaled = one;
            // Bars grow in both directions: module 3 goes with size 24, so that their height is
            // three times as large too. For QR the size alone does it.
            scaled.size = c.symbology == "qr" ? module * columns : 8 * module;
            if (c.symbology != "qr") scaled.options["module"] = module;
            EXPECT_EQ(code_layout(scaled).module_px, module);
            EXPECT_EQ(scaled.sprite(), enlarge_nearest(base, module));
        }
    }
}

// The white margin around the dark modules is the symbology's quiet zone, at module 1.
TEST_F(CodesTest, QuietZoneIsTheSymbologysOwn) {
    // The margins are in modules, which are pixels here because each code is drawn at module 1.
    // Left and right are separate since EAN-13 needs 11 on one side and 7 on the other.
    struct Case {
        std::string symbology;
        std::string data;
        int left, right, top, bottom;
    };
    const std::vector<Case> cases = {
        {"qr", "quiet", 4, 4, 4, 4},           {"code128", "Q", 10, 10, 0, 0},     {"ean13", "590123412345", 11, 7, 0, 0},
        {"upca", "03600029145", 9, 9, 0, 0},   {"code39", "Q", 10, 10, 0, 0},      {"itf14", "1234567890123", 10, 10, 0, 0},
        {"datamatrix", "quiet", 1, 1, 1, 1},  {"pdf417", "quiet", 2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbology);
        // Size 1 forces a QR code to module 1. For the others the module is given and 20 is just a
        // convenient size.
        Item item = code_item(c.symbology, c.data, 1, c.symbology == "qr" ? 1 : 20, 0);
        // Text under the bars would count as dark pixels and spoil the bottom margin.
        if (c.symbology != "qr") item.options["show_text"] = false;
        const Image sprite = item.sprite();
        // The bounds start inside out, so the first dark pixel sets all four of them. Had nothing
        // been drawn, last_x and last_y would stay at -1 and the margin checks would fail.
        int first_x = sprite.width(), last_x = -1, first_y = sprite.height(), last_y = -1;
        for (int y = 0; y < sprite.height(); ++y) {
            for (int x = 0; x < sprite.width(); ++x) {
                const int value = sprite.at(x, y);
                // A grey pixel would leave it open where the margin ends.
                ASSERT_TRUE(value == 0 || value == 255) << "grey at " << x << "," << y;
                if (value != 0) continue;
                first_x = std::min(first_x, x), last_x = std::max(last_x, x);
                first_y = std::min(first_y, y), last_y = std::max(last_y, y);
            }
        }
        EXPECT_EQ(first_x, c.left);
        // Columns count from 0, hence the 1. An EAN-13 is 95 modules wide, so its sprite has 11 +
        // 95 + 7 = 113 columns, the last dark one is 105, and 113 - 1 - 105 = 7.
        EXPECT_EQ(sprite.width() - 1 - last_x, c.right);
        EXPECT_EQ(first_y, c.top);
        EXPECT_EQ(sprite.height() - 1 - last_y, c.bottom);
    }
}

// The module is the size divided by the number of columns, rounded down but not below 1. With 21
// columns, 62 gives 2, 63 and 83 give 3, and 84 gives 4; sizes under 21, zero and negative ones
// included, give 1.
TEST_F(CodesTest, QrModuleIsTheLargestThatKeepsTheSymbolWithinItsSize) {
    const std::string data = "size rule";
    const int columns = qr_columns(data);
    // The sizes in the table are worked out for 21 columns. If the encoder chose a larger symbol
    // for this text, they would no longer mean anything.
    ASSERT_EQ(columns, 21);
    struct Case {
        int size;
        int module;
    };
    for (const Case& c : std::vector<Case>{{63, 3}, {62, 2}, {83, 3}, {84, 4}, {20, 1}, {0, 1}, {-5, 1}}) {
        const Item item = code_item("qr", data, 0, c.size, 0);
        EXPECT_EQ(code_layout(item).module_px, c.module) << "size " << c.size;
        // The quiet zone of 4 modules per side comes on top of the size: at size 63 the sprite is
        // (21 + 8) * 3 = 87 pixels wide.
        EXPECT_EQ(item.sprite().width(), (columns + 8) * c.module) << "size " << c.size;
    }
}

// For bar codes the size is the height of the bars alone, and the text line is added below it.
// Turning the line on or off must therefore leave the bars as they are.
TEST_F(CodesTest, HumanReadableLineIsPureAndUnderTheBars) {
    Item with = code_item("ean13", "590123412345", 2, 50, 0);
    Item without = with;
    without.options["show_text"] = false;
    const CodeLayout shown = code_layout(with), hidden = code_layout(without);
    EXPECT_EQ(hidden.symbol_height, 50);
    // More than 8 pixels must be added, so an empty gap or a sliver of text does not pass.
    EXPECT_GT(shown.symbol_height, 50 + 8);
    const Image sprite = with.sprite();
    // The bars are unchanged; below them (after a one-module gap) comes dark text.
    EXPECT_EQ(crop(sprite, 0, 0, sprite.width(), 50), without.sprite());
    int dark_below = 0;
    for (int y = 50; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x) {
            // Text must be pure black or white like the bars, or the 1-bit conversion would have
            // to dither it.
            ASSERT_TRUE(sprite.at(x, y) == 0 || sprite.at(x, y) == 255);
            dark_below += sprite.at(x, y) == 0;
        }
    EXPECT_GT(dark_below, 50);
    // 2-D codes have no such line.
    Item matrix = code_item("datamatrix", "x", 2, 50, 0);
    // The symbol is square, so equal height and width show that no line was added, although
    // show_text is on by default.
    EXPECT_EQ(code_layout(matrix).symbol_height, code_layout(matrix).symbol_width);
}

// Data that cannot be encoded must not stop the rendering. The label is still drawn, with a
// crossed box in place of the code, and the same reason appears in the render problems, the layout
// and the editor's note.
TEST_F(CodesTest, RefusedDataIsARenderProblemDrawnAsACrossedBox) {
    // The last two members have defaults, so most cases leave them out. A case for QR gives module
    // 0, which is not used, when it has to reach ecc.
    struct Case {
        std::string symbology;
        std::string data;
        int size;
        std::string problem;
        int module = 2;
        std::string ecc = "M";
    };
    const std::string long_qr(3000, 'x');
    const std::string long_matrix(4000, 'y');
    // The cases cover wrong length, wrong characters, wrong check digits, empty data, too much
    // data and too large a drawing. In the last one the 40 digits take 255 modules plus a quiet
    // zone of 10 on each side: 275 modules of 100 pixels are the 27500 in the message.
    const std::vector<Case> cases = {
        {"ean13", "59012341234A", 40, "EAN-13: Takes 12 digits, or 13 with the check digit"},
        {"ean13", "12345", 40, "EAN-13: Takes 12 digits, or 13 with the check digit"},
        {"ean13", "5901234123458", 40, "EAN-13: Invalid check digit '8', expecting '7'"},
        {"upca", "0360002914X", 40, "UPC-A: Takes 11 digits, or 12 with the check digit"},
        {"upca", "036000291453", 40, "UPC-A: Invalid check digit '3', expecting '2'"},
        {"itf14", "12345678901234", 40, "ITF-14: Invalid check digit '4', expecting '1'"},
        {"itf14", "123", 40, "ITF-14: Takes 13 digits, or 14 with the check digit"},
        {"code39", "tag-42", 40, "Code 39: Takes capital letters, digits, space and - . $ / + % only"},
        {"code39", "TAG~42", 40, "Code 39: Invalid character in data (alphanumerics, space and \"-.$/+%\" only)"},
        {"code128", "日本", 40, "Code 128: Invalid character in input data (ISO/IEC 8859-1 only)"},
        {"code128", "", 40, "Code 128: No data to encode"},
        {"datamatrix", long_matrix, 40, "Data Matrix: Data too long to fit in symbol"},
        {"pdf417", long_matrix, 40, "PDF417: Input string too long"},
        {"qr", long_qr, 80, "QR code: Input too long for selected error correction level", 0, "H"},
        {"qr", "", 80, "QR code: No data to encode"},
        {"qr", "big", 5000, "QR code: size 5000 px is too large (at most 2000)"},
        {"code128", "0123456789012345678901234567890123456789", 2000,
         "Code 128: 27500 x 2799 px is too large to draw", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbology + " '" + c.data.substr(0, 20) + "'");
        Item item = code_item(c.symbology, c.data, c.module, c.size, 0, 100, 60);
        if (c.symbology == "qr") item.options["ecc"] = c.ecc;
        // A good text item goes first, to show that problems name the item by its place, counted
        // from 1, and that the good one reports nothing.
        const RenderResult rendered = label_with({Item("text", "before", 100, 20), item}).render();
        EXPECT_EQ(rendered.problems, std::vector<std::string>{"Item 2: " + c.problem});
        const bool square = c.symbology == "qr" || c.symbology == "datamatrix";
        // The box is limited to MAX_CODE_SIZE, so the QR code refused for its size of 5000 does
        // not lead to a box of 5000 pixels.
        const int side = std::min(c.size, MAX_CODE_SIZE);
        // The box has roughly the shape of the missing code: square for the square symbols and
        // twice as wide as high for the others, so size 40 gives 80 x 40.
        const Image box = crossed_box(square ? side : 2 * side, side);
        EXPECT_EQ(item.sprite(), box);
        EXPECT_EQ(code_layout(item).problem, c.problem);
        EXPECT_EQ(code_note(item, 96), c.problem);
        // The problem replaces the warnings: there is no point in saying that a code may not scan
        // when there is none.
        EXPECT_THAT(code_warnings(item, 96), ::testing::IsEmpty());
    }
}

// Options written straight into an item do not pass through the rules for reading a design file.
// Drawing has to check them itself and report a problem in place of throwing, also when the value
// has the wrong type, like the null here.
TEST_F(CodesTest, OptionsTheEditorSetsBadlyAreRenderProblemsNotCrashes) {
    struct Case {
        std::string key;
        ordered_json value;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"module", 0, "\"module\" must be a whole number from 1 to 100, not 0"},
        {"module", 1000000, "\"module\" must be a whole number from 1 to 100, not 1000000"},
        {"symbology", "aztec", "\"symbology\" must be one of \"code128\", \"ean13\", \"upca\", \"code39\", \"itf14\", "
                               "\"datamatrix\", \"pdf417\", not \"aztec\""},
        {"show_text", nullptr, "\"show_text\" must be true or false, not null"},
    };
    for (const Case& c : cases) {
        Item item = code_item("code128", "ok", 2, 40, 0);
        item.options[c.key] = c.value;
        const RenderResult rendered = label_with({item}).render();
        EXPECT_EQ(rendered.problems, std::vector<std::string>{"Item 1: " + c.problem}) << c.key;
    }
}

// Covers a QR code and a barcode with options changed and a barcode left at its defaults. Equality
// shows that nothing is lost, and the second comparison of the text shows that the order of keys
// is stable.
TEST_F(CodesTest, DesignWithCodesIsWrittenAndReadBackEqual) {
    Item qr = Item::of_kind("qr", "https://example.com/ü", 40, 48, 80, 90);
    qr.options["ecc"] = "H";
    Item ean = Item::of_kind("barcode", "590123412345", 200, 48, 50, 0);
    ean.options["symbology"] = "ean13";
    ean.options["module"] = 3;
    ean.options["show_text"] = false;
    const Design design = label_with({Item("text", "Asset", 160, 10), qr, ean, Item::of_kind("barcode", "x", 1, 2)});

    const std::string text = json_text(design.to_dict());
    const Design read = design_from_text(text);
    EXPECT_EQ(read, design);
    EXPECT_EQ(json_text(read.to_dict()), text);
    // Common keys first, then the kind's own in the kind's order.
    EXPECT_THAT(text, HasSubstr(R"("kind": "qr",
      "text": "https://example.com/\u00fc",
      "x": 40,
      "y": 48,
      "size": 80,
      "angle": 90,
      "ecc": "H"
    })"));
    EXPECT_THAT(text, HasSubstr(R"("angle": 0,
      "symbology": "ean13",
      "module": 3,
      "show_text": false
    })"));
}

// A file may leave out a kind's own keys. Reading fills them in, so the item equals one made by
// of_kind, and a key that is given, like the module of 4, stays beside the defaults of its
// neighbours.
TEST_F(CodesTest, AbsentOwnKeysTakeTheirDefaults) {
    const Design read = design_from_text(
        R"({"items": [{"kind": "qr", "text": "a", "x": 1, "y": 2},
                      {"kind": "barcode", "text": "b", "x": 3, "y": 4, "module": 4}]})");
    ASSERT_EQ(read.items.size(), 2u);
    EXPECT_EQ(read.items[0].options, ordered_json::object({{"ecc", "M"}}));
    EXPECT_EQ(read.items[1].options,
              ordered_json::object({{"symbology", "code128"}, {"module", 4}, {"show_text", true}}));
    EXPECT_EQ(read.items[0], Item::of_kind("qr", "a", 1, 2));
}

// In a file, wrong options refuse the whole design, unlike options set in the editor, which become
// render problems. Keys belong to a kind: "module" is fine for a barcode and unknown for a QR
// code. Values must match exactly, so "m" is not "M" and 2.5 or "2" is not a whole number.
TEST_F(CodesTest, WrongOwnKeysRefuseTheDesignSayingWhichAndWhy) {
    struct Case {
        // The part of the item's JSON that is specific to the case; the common keys are added in
        // the loop.
        std::string item;
        std::string message;
    };
    const std::vector<Case> cases = {
        {R"("kind": "qr", "bold": true)", "Item 1: unknown key \"bold\" for a \"qr\" item"},
        {R"("kind": "qr", "module": 2)", "Item 1: unknown key \"module\" for a \"qr\" item"},
        {R"("kind": "qr", "ecc": "X")", "Item 1: \"ecc\" must be \"L\", \"M\", \"Q\" or \"H\", not \"X\""},
        {R"("kind": "qr", "ecc": "m")", "Item 1: \"ecc\" must be \"L\", \"M\", \"Q\" or \"H\", not \"m\""},
        {R"("kind": "qr", "ecc": 2)", "Item 1: \"ecc\" must be \"L\", \"M\", \"Q\" or \"H\", not 2"},
        {R"("kind": "barcode", "symbology": "qr")", "Item 1: \"symbology\" must be one of"},
        {R"("kind": "barcode", "symbology": ["ean13"])", "not an array"},
        {R"("kind": "barcode", "module": 0)", "Item 1: \"module\" must be a whole number from 1 to 100, not 0"},
        {R"("kind": "barcode", "module": 101)", "\"module\" must be a whole number from 1 to 100, not 101"},
        {R"("kind": "barcode", "module": 2.5)", "\"module\" must be a whole number from 1 to 100, not 2.5"},
        {R"("kind": "barcode", "module": "2")", "\"module\" must be a whole number from 1 to 100, not \"2\""},
        {R"("kind": "barcode", "show_text": "yes")", "Item 1: \"show_text\" must be true or false, not \"yes\""},
        {R"("kind": "barcode", "align": "left")", "Item 1: unknown key \"align\" for a \"barcode\" item"},
    };
    for (const Case& c : cases) {
        // Text and position are valid, so the refusal can only come from the case's own piece.
        const std::string file = R"({"items": [{"text": "1", "x": 0, "y": 0, )" + c.item + "}]}";
        try {
            design_from_text(file);
            ADD_FAILURE() << "read: " << c.item;
        } catch (const InvalidValueError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.item;
        }
    }
}

// Fits codes that start too small and too large, then checks both sides of the limit: the result
// fits the height, and the next larger step does not.
TEST_F(CodesTest, FitToHeightKeepsWholeModulesAndIsTheLargestThatFits) {
    const int height = 96;
    struct Case {
        std::string symbology;
        std::string data;
        // The module before fitting; it has no meaning for QR.
        int module;
        int angle;
        int size;
    };
    const std::vector<Case> cases = {
        {"qr", "fit me", 0, 0, 30},      {"qr", "fit me", 0, 90, 500},    {"qr", "fit me", 0, 30, 40},
        {"code128", "FIT", 2, 0, 20},    {"code128", "FIT", 3, 180, 400}, {"code128", "FIT", 4, 90, 40},
        {"ean13", "590123412345", 2, 0, 200}, {"datamatrix", "fit", 2, 0, 40}, {"pdf417", "fit", 2, 0, 40},
        {"code128", "a long code 128 that cannot stand upright", 2, 90, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbology + " angle " + std::to_string(c.angle));
        const Item item = code_item(c.symbology, c.data, c.module, c.size, c.angle);
        const Item fitted = code_sized_to_fit(item, height);
        EXPECT_EQ(fitted.kind, item.kind);
        EXPECT_EQ(fitted.text, item.text);
        EXPECT_EQ(fitted.angle, item.angle);
        // At a quarter turn the row of bars runs across the tape, so its length, which depends on
        // the module, has to fit and no longer the height of the bars.
        const bool upright = c.angle == 90 || c.angle == 270;
        // Data Matrix belongs here at every angle, because its side follows from the module and
        // not from the size.
        const bool stands_by_module = c.symbology == "datamatrix" || (c.symbology != "qr" && upright);
        if (c.symbology == "qr") {
            // A size between two multiples would draw the same module, so the fitted size is
            // expected to be an exact multiple of the columns.
            EXPECT_EQ(fitted.size % qr_columns(c.data), 0) << "whole modules";
        }
        // Picks out the one case with long data. Its modules add up to more than 96 dots even at 1
        // dot each, so fitting stops at the smallest module and the code still does not fit. The
        // checks below do not apply to it.
        if (c.symbology == "code128" && c.data.size() > 10) {
            // Even at module 1 it does not fit: the smallest there is.
            EXPECT_EQ(fitted.option("module"), 1);
            EXPECT_FALSE(code_fits_height(fitted, height));
            continue;
        }
        EXPECT_TRUE(code_fits_height(fitted, height)) << code_extent_across(fitted);
        // One step more no longer fits.
        Item bigger = fitted;
        // The step is the smallest that changes the drawing: one pixel per column for QR, one more
        // dot of module where the module decides, and otherwise one pixel of bar height.
        if (c.symbology == "qr") {
            bigger.size += qr_columns(c.data);
        } else if (stands_by_module) {
            bigger.options["module"] = fitted.option("module").get<int>() + 1;
        } else {
            // The bars can be shortened without touching the module, so the width chosen by the
            // user must stay.
            EXPECT_EQ(fitted.option("module"), c.module) << "the module is kept";
            bigger.size += 1;
        }
        EXPECT_FALSE(code_fits_height(bigger, height)) << code_extent_across(bigger);
    }
    // Nothing to fit when the data is refused.
    const Item refused = code_item("ean13", "abc", 2, 40, 0);
    // Refused data has no measures to go by, so the item comes back unchanged and is not said to
    // fit.
    EXPECT_EQ(code_sized_to_fit(refused, height), refused);
    EXPECT_FALSE(code_fits_height(refused, height));
}

// One dot is 0.125 mm. Warnings follow the module after a dash and are joined by semicolons when
// there are several. The QR code of size 42 has 21 columns and so gets 2 dots; at size 21 it gets
// 1 dot and, being turned by -30 degrees, two warnings. Being upside down is no reason to warn, as
// the 180 degree case shows.
TEST_F(CodesTest, NoteShowsTheModuleAndWarnsWhenACodeMayNotScan) {
    struct Case {
        Item item;
        std::string note;
    };
    const std::vector<Case> cases = {
        {code_item("code128", "ok", 2, 40, 0), "Module: 2 dots (0.25 mm)"},
        {code_item("code128", "ok", 3, 40, 180), "Module: 3 dots (0.375 mm)"},
        {code_item("code128", "ok", 1, 40, 0), "Module: 1 dot (0.125 mm) — module smaller than 2 dots: may not scan"},
        {code_item("qr", "ok", 0, 42, 45), "Module: 2 dots (0.25 mm) — not a quarter turn: may not scan"},
        {code_item("qr", "ok", 0, 21, -30),
         "Module: 1 dot (0.125 mm) — module smaller than 2 dots: may not scan; not a quarter turn: may not scan"},
        {code_item("code128", "ok", 2, 120, 0), "Module: 2 dots (0.25 mm) — does not fit the tape width"},
        {code_item("code128", "too wide when upright", 2, 40, 90),
         "Module: 2 dots (0.25 mm) — does not fit the tape width"},
    };
    for (const Case& c : cases) EXPECT_EQ(code_note(c.item, 96), c.note);
}

// Runs the built program instead of calling the renderer, to check the exit status and the error
// text a user sees.
TEST_F(CodesTest, CliRenderReportsRenderErrorsAndExitsOne) {
    const fs::path dir = fs::temp_directory_path() / ("tagforge_codes_cli_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto run = [&dir](const Design& design) {
        // The stream is closed at the end of the statement, so the program finds the complete
        // file.
        std::ofstream(dir / "design.json") << json_text(design.to_dict());
        // Removes the image of an earlier run. Otherwise the one from the first, good run would
        // still be there when the second is checked for writing nothing.
        fs::remove(dir / "out.png");
        // The paths are in single quotes so that the shell does not split them at spaces. Error
        // output goes to a file, because system() returns nothing but the status.
        const std::string command = "'" + (fs::path(resource_base_dir()) / "tagforge-cli").string() + "' render '" +
                                    (dir / "design.json").string() + "' '" + (dir / "out.png").string() + "' 2>'" +
                                    (dir / "err.txt").string() + "'";
        const int raw = std::system(command.c_str());
        std::ifstream in(dir / "err.txt");
        std::ostringstream err;
        err << in.rdbuf();
        // system() gives a wait status, from which the exit code has to be taken. A program ended
        // by a signal has none; -1 then matches neither expected value.
        return std::pair{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
    };
    const Item good = code_item("ean13", "590123412345", 2, 40, 0, 100, 48);
    const auto [ok_status, ok_err] = run(label_with({good}, 12, 40));
    EXPECT_EQ(ok_status, 0) << ok_err;
    EXPECT_TRUE(fs::exists(dir / "out.png"));

    // The first item is fine and the second has a wrong check digit. One bad item is enough for
    // the program to write no image, even though the library would draw a crossed box.
    const auto [status, err] = run(label_with({good, code_item("ean13", "5901234123458", 2, 40, 0)}, 12, 40));
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "Render error: Item 2: EAN-13: Invalid check digit '8', expecting '7'\n");
    EXPECT_FALSE(fs::exists(dir / "out.png"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tagforge
