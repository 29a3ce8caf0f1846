// Batch labels read back: the QR code of every row, decoded by zxing-cpp, carries that
// row's values.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batch.h"
#include "label_dots.h"
#include "fonts.h"
#include "model.h"
#include "render_context.h"
#include "support/decode_codes.h"

namespace tagforge {
namespace {

using code_reading::Decoded;
using code_reading::decode_all;

class BatchCodes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { locate_fonts(); }
};

// A 40 x 60 mm label: the row's name in text beside a QR code of `qr_text`.
Design name_and_qr(const std::string& qr_text) {
    Design design;
    design.width_mm = 40;
    design.length_mm = 60;
    design.preset = "Custom";
    design.items = {Item("text", "{Name}", 120, 40, 24), Item::of_kind("qr", qr_text, 330, 160, 180)};
    return design;
}

struct Case {
    std::string name;
    std::shared_ptr<const DataSource> data;
    std::string qr_text;
    std::vector<std::string> expected;  // what each row's code reads, in row order
};

TEST_F(BatchCodes, EachRowsQrCodeDecodesToThatRowsValue) {
    const std::vector<Case> cases = {
        {"csv",
         std::make_shared<const DataSource>(DataSource::from_table(parse_csv(
             "Name,Code\n"
             "Alice,https://tagforge.example/a/1\n"
             "\"Bob \"\"B\"\"\",\"Büro, 2. OG\"\n"
             "Cy,\"two\nlines\"\n"
             "Dee,\n"))),
         "{Code}|{#:3}",
         {"https://tagforge.example/a/1|001", "Büro, 2. OG|002", "two\nlines|003", "|004"}},
        {"escapes and a column that is not there",
         std::make_shared<const DataSource>(DataSource::from_table(parse_csv("Name;Code\nA;x\nB;y\n"))),
         "{{{Code}}} {Nmae}",
         {"{x} {Nmae}", "{y} {Nmae}"}},
        {"running number",
         std::make_shared<const DataSource>(DataSource::running_number(parse_serial_numbers("98:1:3"))),
         "SN-{#:5}",
         {"SN-00098", "SN-00099", "SN-00100"}},
    };
    RenderContext context;  // one for every row, as a batch is drawn
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRenderer batch(name_and_qr(c.qr_text), c.data);
        ASSERT_EQ(batch.row_count(), c.expected.size());
        for (std::size_t row = 0; row < c.expected.size(); ++row) {
            SCOPED_TRACE("row " + std::to_string(row + 1));
            const LabelDots label = row_label_dots(batch, row, DotsFor::preview, context, LabelTime{});
            EXPECT_THAT(label.placeholders, ::testing::IsEmpty());
            EXPECT_THAT(decode_all(label.dots),
                        ::testing::ElementsAre(Decoded{"QRCode", c.expected[row]}));
        }
    }
}

}  // namespace
}  // namespace tagforge
