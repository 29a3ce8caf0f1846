// Rendering a design once per data row.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batch.h"
#include "label_dots.h"
#include "errors.h"
#include "fields.h"
#include "fonts.h"
#include "model.h"
#include "render_context.h"

namespace tagforge {
namespace {

// Three rows with two columns. The last name contains quotes, so a value with special characters
// also passes through the whole batch path. The source is shared and const because the renderer
// takes it by shared pointer.
std::shared_ptr<const DataSource> names_and_codes() {
    return std::make_shared<const DataSource>(
        DataSource::from_table(parse_csv("Name,Code\nAlice,A-1\nBob,B-22\n\"Eve \"\"E\"\"\",E-333\n")));
}

class BatchRender : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each one.
    static void SetUpTestSuite() { locate_fonts(); }
};

// Replaces the text of the first items and returns the changed copy; the caller's design keeps its
// fields. There must be no more texts than items, since the index is not checked.
Design with_texts(Design design, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) design.items[i].text = texts[i];
    return design;
}

// The expected label comes from an ordinary design with the row's values typed in by hand. The
// batch must match it in the filled-in design, the grey image, the boxes and the 1-bit dots.
TEST_F(BatchRender, EachRowDrawsLikeTheDesignWithItsValuesTyped) {
    Design design;
    design.items = {Item("text", "{Name}", 110, 30, 30), Item("text", "No. {#:3} {Code}", 160, 75, 18, 0, false),
                    Item("emoji", "\xF0\x9F\x93\xA6", 290, 48, 40)};
    const BatchRenderer batch(design, names_and_codes());
    ASSERT_EQ(batch.row_count(), 3u);
    EXPECT_TRUE(batch.warnings().empty());

    // Two texts for three items: the emoji takes no fields and stays as it is.
    const std::vector<std::vector<std::string>> typed = {
        {"Alice", "No. 001 A-1"}, {"Bob", "No. 002 B-22"}, {"Eve \"E\"", "No. 003 E-333"}};
    // One context serves both ways of drawing and all rows, so nothing kept in it from one row may
    // show up in the next.
    RenderContext context;
    for (std::size_t row = 0; row < typed.size(); ++row) {
        SCOPED_TRACE(row);
        const Design expected = with_texts(design, typed[row]);
        EXPECT_EQ(batch.design_for_row(row, LabelTime{}), expected);
        const RenderResult want = expected.render(context);
        const LabelDots got = row_label_dots(batch, row, DotsFor::output, context, LabelTime{});
        EXPECT_EQ(got.grey, want.image);
        EXPECT_EQ(got.boxes, want.boxes);
        EXPECT_EQ(got.dots, to_1bit(want.image));
    }
    // Different values give different labels.
    EXPECT_NE(row_label_dots(batch, 0, DotsFor::output, context, LabelTime{}).dots,
              row_label_dots(batch, 1, DotsFor::output, context, LabelTime{}).dots);
    // Rows count from 0 here, so 3 is the first index past the end.
    EXPECT_THROW(batch.design_for_row(3, LabelTime{}), InvalidValueError);
}

// Text, QR and barcode items are filled in. For emoji and image items the braces are ordinary
// content and must come through unchanged.
TEST_F(BatchRender, OnlyTextAndCodeItemsTakeFields) {
    Design design;
    design.items = {Item("text", "{Name}", 40, 40), Item::of_kind("qr", "{Code}", 120, 48),
                    Item::of_kind("barcode", "{Code}", 200, 48), Item("emoji", "{Name}", 260, 48),
                    Item::of_kind("image", "{Name}", 300, 48)};
    const Design filled = BatchRenderer(design, names_and_codes()).design_for_row(1, LabelTime{});
    EXPECT_EQ(filled.items[0].text, "Bob");
    EXPECT_EQ(filled.items[1].text, "B-22");
    EXPECT_EQ(filled.items[2].text, "B-22");
    EXPECT_EQ(filled.items[3].text, "{Name}");
    EXPECT_EQ(filled.items[4].text, "{Name}");
}

// Warnings are gathered over the items in order of first appearance, so {Nmae}, used in both
// texts, is reported once and before {Other}. The {Unseen} of the emoji item gives no warning, as
// that item takes no fields.
TEST_F(BatchRender, UnknownColumnsAreWarnedOnceAndLeftAsTyped) {
    Design design;
    design.items = {Item("text", "{Nmae} {Name}", 160, 30, 20), Item("text", "{Other} {Nmae}", 160, 70, 20),
                    Item("emoji", "{Unseen}", 20, 20)};
    const BatchRenderer batch(design, names_and_codes());
    ASSERT_EQ(batch.warnings().size(), 2u);
    EXPECT_NE(batch.warnings()[0].find("{Nmae}"), std::string::npos);
    EXPECT_NE(batch.warnings()[1].find("{Other}"), std::string::npos);
    const Design filled = batch.design_for_row(2, LabelTime{});
    EXPECT_EQ(filled.items[0].text, "{Nmae} Eve \"E\"");
    EXPECT_EQ(filled.items[1].text, "{Other} {Nmae}");
}

// The items start at 0, 20,000, 40,000 and 60,000 and each names 25,000 fields, so neighbours
// share 5,000. The different names run from 0 to 84,999, which is the 85,000 that the last warning
// is worked out from.
TEST_F(BatchRender, ThousandsOfUnknownFieldsAcrossItemsGiveAFewWarnings) {
    Design design;
    for (int item = 0; item < 4; ++item) {
        std::string text;
        for (int i = 0; i < 25'000; ++i) text += "{u" + std::to_string(item * 20'000 + i) + "}";  // overlapping
        design.items.push_back(Item("text", text, 160, 30, 20));
    }
    const BatchRenderer batch(design, names_and_codes());
    ASSERT_EQ(batch.warnings().size(), MAX_NAMED_UNKNOWN_FIELDS + 1);
    EXPECT_NE(batch.warnings()[0].find("{u0}"), std::string::npos);
    EXPECT_NE(batch.warnings().back().find("And " + std::to_string(85'000 - MAX_NAMED_UNKNOWN_FIELDS) + " more"),
              std::string::npos)
        << batch.warnings().back();
}

// Start 98 with step 2 gives 98, 100 and 102, of which the first is padded to 098. A running
// number has no columns, so {Name} is unknown and stays as typed.
TEST_F(BatchRender, RunningNumberAlone) {
    Design design;
    design.items = {Item("text", "Box {#:3} {Name}", 160, 48, 24)};
    const BatchRenderer batch(design, std::make_shared<const DataSource>(DataSource::running_number({98, 2, 3})));
    ASSERT_EQ(batch.row_count(), 3u);
    EXPECT_EQ(batch.design_for_row(0, LabelTime{}).items[0].text, "Box 098 {Name}");
    EXPECT_EQ(batch.design_for_row(2, LabelTime{}).items[0].text, "Box 102 {Name}");
    ASSERT_EQ(batch.warnings().size(), 1u);
    EXPECT_NE(batch.warnings()[0].find("{Name}"), std::string::npos);
}

TEST_F(BatchRender, WithoutDataFieldsDrawAsTyped) {
    // The remembered data source does not change how the design itself draws.
    Design plain;
    plain.items = {Item("text", "{Name} {{x}} {#}", 160, 48, 24)};
    Design remembering = plain;
    // No names.csv exists for this test, so drawing the design must not try to open it.
    remembering.data = CsvDataSetting{"names.csv"};
    const RenderResult want = plain.render();
    EXPECT_EQ(remembering.render().image, want.image);
    // With data, the escapes turn into single braces, so the label differs.
    EXPECT_NE(BatchRenderer(plain, names_and_codes()).design_for_row(0, LabelTime{}).render().image, want.image);
}

// The number is padded to the digits of the row count, but to at least three: 12 of 40 gives 012,
// and 7 of 1000 gives 0007. That keeps names in row order when sorted as text. Only the last
// extension is split off, so x.y.png becomes x.y-012.png. Rows count from 1 here.
TEST(BatchFiles, RowFilesSortInRowOrder) {
    struct Case {
        const char* path;
        std::size_t row, rows;
        const char* expected;
    };
    for (const Case& c : {Case{"out.png", 3, 3, "out-003.png"}, Case{"dir/x.y.png", 12, 40, "dir/x.y-012.png"},
                          Case{"/tmp/noext", 1, 1, "/tmp/noext-001"}, Case{"name.png", 7, 1000, "name-0007.png"},
                          Case{"name.png", 1000, 1000, "name-1000.png"}, Case{"n.png", 12345, 20000, "n-12345.png"}}) {
        EXPECT_EQ(row_file_path(c.path, c.row, c.rows), c.expected) << c.path << " row " << c.row;
    }
}

}  // namespace
}  // namespace tagforge
