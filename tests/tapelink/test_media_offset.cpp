// The media type sent as the print job's label type, and the print offset applied when the
// page is prepared.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "fake_printer.h"
#include "printer.h"

namespace tapelink::testing {
namespace {

using Code = RequestCodeEnum;

// What the printer prints of `page`, printed as a D110 job over an in-memory connection,
// with the label types it was sent.
struct Printed {
    tagforge::Image page;
    std::vector<Bytes> label_types;
};
Printed print_on_fake(const tagforge::Image& page, Media media = Media::gaps) {
    FakePrinter printer;
    PrinterClient client(printer.connect_in_memory());
    client.print_image(page, 3, get_model("d110"), 30.0, PrintHooks{}, media);
    Printed printed;
    printed.page = printer.pages().at(0);
    for (const NiimbotPacket& request : printer.requests())
        if (request.type == Code::SET_LABEL_TYPE) printed.label_types.push_back(request.data);
    return printed;
}

TEST(Media, ArrivesAsTheLabelType) {
    const tagforge::Image page = tagforge::Image::grey(96, 16, 255);
    const std::vector<std::pair<Media, std::uint8_t>> cases{
        {Media::gaps, 1}, {Media::marks, 2}, {Media::continuous, 3}};
    for (const auto& [media, type] : cases) {
        SCOPED_TRACE(media_name(media));
        EXPECT_EQ(print_on_fake(page, media).label_types, std::vector<Bytes>{{type}});
        EXPECT_EQ(media_from_name(media_name(media)), media);
    }
    EXPECT_EQ(media_from_name("Continuous"), std::nullopt);
    EXPECT_EQ(media_from_name(""), std::nullopt);
}

// A 40 × 12 label (as designed: x along, y across) with a few dots well inside its edges.
tagforge::Image small_label() {
    tagforge::Image label = tagforge::Image::grey(40, 12, 255);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{10, 4}, {11, 4}, {20, 6}, {30, 7}, {15, 8}})
        label.at(x, y) = 0;
    return label;
}

// The page's dots as (column, row) pairs.
std::vector<std::pair<int, int>> dots_of(const tagforge::Image& page) {
    std::vector<std::pair<int, int>> dots;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.at(x, y) == 0) dots.emplace_back(x, y);
    return dots;
}

TEST(PrintOffset, MovesThePrintedInkByExactlyThatManyDots) {
    const PrinterModel d110 = get_model("d110");
    const tagforge::Image label = small_label();
    const Printed plain = print_on_fake(prepare_print(d110, label, 3, PRINT_TURN_DEGREES).image);
    const auto plain_dots = dots_of(plain.page);
    ASSERT_EQ(plain_dots.size(), 5u);
    struct Case {
        PrintOffset offset;
        int columns, rows;  // how far the dots move on the printed page
    };
    // The page is the label turned a quarter turn clockwise: along the label is down the
    // page's rows, and the label's bottom edge is the page's left.
    const std::vector<Case> cases{{{3, 0}, -3, 0}, {{0, 5}, 0, 5}, {{-2, -4}, 2, -4}, {{1, 1}, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset.across) + "," + std::to_string(c.offset.along));
        const PreparedPrint prepared = prepare_print(d110, label, 3, PRINT_TURN_DEGREES, c.offset);
        EXPECT_FALSE(prepared.ink_cut);
        const Printed moved = print_on_fake(prepared.image);
        EXPECT_EQ(moved.page.width(), plain.page.width());
        EXPECT_EQ(moved.page.height(), plain.page.height());
        std::vector<std::pair<int, int>> expected;
        for (const auto& [x, y] : plain_dots) expected.emplace_back(x + c.columns, y + c.rows);
        std::sort(expected.begin(), expected.end(), [](auto a, auto b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
        EXPECT_EQ(dots_of(moved.page), expected);
    }
}

TEST(PrintOffset, InkPastAnEdgeIsCutAndSaid) {
    const PrinterModel d110 = get_model("d110");
    const tagforge::Image label = small_label();
    // The dots at x = 10 and 11 go past the start; the page keeps its size.
    const PreparedPrint prepared = prepare_print(d110, label, 3, PRINT_TURN_DEGREES, {0, -12});
    EXPECT_TRUE(prepared.ink_cut);
    EXPECT_EQ(prepared.image.height(), 40);
    EXPECT_EQ(dots_of(prepared.image).size(), 3u);
    EXPECT_FALSE(prepare_print(d110, label, 3, PRINT_TURN_DEGREES, {0, -10}).ink_cut);
}

TEST(PrintOffset, BeyondFourMillimetresIsRefused) {
    const PrinterModel d110 = get_model("d110");
    const tagforge::Image label = small_label();
    EXPECT_NO_THROW(prepare_print(d110, label, 3, PRINT_TURN_DEGREES, {MAX_OFFSET_DOTS, -MAX_OFFSET_DOTS}));
    EXPECT_THROW(prepare_print(d110, label, 3, PRINT_TURN_DEGREES, {MAX_OFFSET_DOTS + 1, 0}), tagforge::InvalidValueError);
    EXPECT_THROW(prepare_print(d110, label, 3, PRINT_TURN_DEGREES, {0, -MAX_OFFSET_DOTS - 1}), tagforge::InvalidValueError);
}

}  // namespace
}  // namespace tapelink::testing
