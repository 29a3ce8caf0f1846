/*
 * Checks the table of printer models, the lookups by model name and by device name, and how
 * prepare_print turns an image into a page for a model. The page tests follow an image through the
 * density cap, the turn and the fit to the print head, with the width judged after the turn. Small
 * images with single marked pixels make each move or cut traceable to exact coordinates. Where log
 * warnings matter, a LogCapture is opened before the call and read after it, even when the call
 * throws.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "models.h"

namespace tapelink::testing {
namespace {

// The names are compared as a list, so adding, removing or reordering a model fails here until the
// expectation is updated too.
TEST(Models, TableOrderAndValues) {
    std::vector<std::string> names;
    for (const PrinterModel& m : MODELS) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"b1", "b18", "b21", "d11", "d101", "d110"}));
    EXPECT_EQ(get_model("d101"), (PrinterModel{"d101", 192, 3, true}));
    EXPECT_EQ(get_model("b18"), (PrinterModel{"b18", 384, 3, false}));
    for (const PrinterModel& m : MODELS) {
        EXPECT_EQ(m.dots_per_mm, 8) << m.name;
        EXPECT_EQ(m.min_density, 1) << m.name;
        EXPECT_EQ(m.default_density, 3) << m.name;
        EXPECT_LE(m.default_density, m.max_density) << m.name;
    }
}

TEST(Models, RulesOfTheValue) {
    const PrinterModel& d110 = get_model("d110");
    EXPECT_EQ(d110.shown_name(), "D110");
    // Stock up to 2 mm wider than the head prints centred on it.
    EXPECT_TRUE(d110.fits_print_head(96));
    // At 8 dots per mm, 2 mm are 16 dots: 96 + 16 = 112 still fits and 113 does not. For the
    // D101's 192 dots the limit is 208 in the same way.
    EXPECT_TRUE(d110.fits_print_head(112));
    EXPECT_FALSE(d110.fits_print_head(113));
    EXPECT_TRUE(get_model("d101").fits_print_head(208));
    EXPECT_FALSE(get_model("d101").fits_print_head(209));
    struct Case {
        const char* model;
        int requested;
        int used;
    };
    // density_for only caps from above: 5 becomes 3 on a D110 but stays 5 on a B21. A request of 0
    // comes back as 0, although min_density is 1.
    for (const Case& c : std::vector<Case>{{"d110", 5, 3}, {"d110", 3, 3}, {"b21", 5, 5}, {"b21", 4, 4}, {"d11", 0, 0}})
        EXPECT_EQ(get_model(c.model).density_for(c.requested), c.used) << c.model << " " << c.requested;
}

// Upper and lower case are equal, but spaces are not trimmed, so " d110" is unknown. For an
// unknown name find_model returns nullopt while get_model throws.
TEST(Models, LookupIgnoresCaseOnly) {
    EXPECT_EQ(get_model("D110").name, "d110");
    EXPECT_EQ(get_model("B21").name, "b21");
    EXPECT_EQ(find_model("D101"), get_model("d101"));
    for (const std::string name : {"X9", " d110", ""}) EXPECT_EQ(find_model(name), std::nullopt) << name;
    // The message quotes the name as it was typed, case and spaces included. A quote or a newline
    // inside it is written as an escape, so the newline row expects a backslash and an n and the
    // message stays on one line.
    const std::vector<std::pair<std::string, std::string>> unknown = {
        {"X9", "Unknown printer model: 'X9'"},
        {" d110", "Unknown printer model: ' d110'"},
        {"it's\n", "Unknown printer model: 'it\\'s\\n'"},
        {"", "Unknown printer model: ''"},
    };
    for (const auto& [name, message] : unknown) {
        try {
            get_model(name);
            ADD_FAILURE() << name;
        } catch (const tagforge::InvalidValueError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

// prepare_print takes either a model name or a model record; both must give the same density and
// the same warnings.
TEST(PreparePrint, DensityIsLoweredToTheModelsMaximumWithAWarning) {
    const tagforge::Image image = tagforge::Image::grey(10, 10);
    struct Case {
        int density;
        int expected;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {5, 3, {"D11 only supports density up to 3"}},
        {3, 3, {}},
        {0, 0, {}},  // no lower bound here; the print job refuses it
    };
    for (const Case& t : cases) {
        LogCapture capture;
        EXPECT_EQ(prepare_print(std::string("d11"), image, t.density).density, t.expected);
        EXPECT_EQ(capture.messages(log::Level::Warning), t.warnings);
        // A second capture keeps this call's warnings apart from those of the call by name.
        LogCapture record_capture;
        EXPECT_EQ(prepare_print(get_model("d11"), image, t.density).density, t.expected) << "model record";
        EXPECT_EQ(record_capture.messages(log::Level::Warning), t.warnings);
    }
}

TEST(PreparePrint, QuarterTurnsMovePixelsExactly) {
    // The three marks have different values on a white ground, so a swapped, blended or lost pixel
    // shows up.
    tagforge::Image image = tagforge::Image::grey(200, 96, 255);
    image.at(0, 0) = 0;      // top left
    image.at(199, 95) = 10;  // bottom right
    image.at(5, 90) = 20;

    // Full turns must return the image untouched. The B21 is used because 200 columns would not
    // fit the D11's head of 96.
    for (int rotate : {0, 360, -360, 720}) EXPECT_EQ(prepare_print(std::string("b21"), image, 3, rotate).image, image);

    const tagforge::Image cw = prepare_print(std::string("d11"), image, 3, 90).image;
    // The size is asserted before the pixels are read, since the coordinates below are only valid
    // on a page of 96 by 200.
    ASSERT_EQ(cw.width(), 96);
    ASSERT_EQ(cw.height(), 200);
    // (x, y) goes to (height - 1 - y, x)
    EXPECT_EQ(cw.at(95, 0), 0);
    EXPECT_EQ(cw.at(0, 199), 10);
    // The mark at (5, 90) lands at (96 - 1 - 90, 5) = (5, 5).
    EXPECT_EQ(cw.at(5, 5), 20);

    // Both angles are the same quarter turn counterclockwise, which takes (x, y) to (y, 199 - x):
    // the mark at (199, 95) ends at (95, 0).
    for (int rotate : {-90, 270}) {
        const tagforge::Image ccw = prepare_print(std::string("d11"), image, 3, rotate).image;
        ASSERT_EQ(ccw.width(), 96);
        EXPECT_EQ(ccw.at(0, 199), 0);  // the top-left corner ends bottom left
        EXPECT_EQ(ccw.at(95, 0), 10);
    }
}

TEST(PreparePrint, OtherAnglesFillUncoveredAreaWithBlack) {
    const tagforge::Image white = tagforge::Image::grey(40, 20, 255);
    // The page grows to hold the turned corners: 40 by 20 at 45 degrees needs about (40 + 20) ×
    // 0.71, or 42 dots each way. Its own corners then lie outside the label, while the centre
    // stays white.
    const tagforge::Image turned = prepare_print(std::string("b1"), white, 3, 45).image;
    EXPECT_GT(turned.width(), 40);
    EXPECT_GT(turned.height(), 20);
    EXPECT_EQ(turned.at(0, 0), 0);
    EXPECT_EQ(turned.at(turned.width() / 2, turned.height() / 2), 255);
}

TEST(PreparePrint, ImageWiderThanThePrintHeadIsRefusedAfterTheWarning) {
    EXPECT_EQ(prepare_print(std::string("d11"), tagforge::Image::grey(96, 5), 3).image.width(), 96);
    LogCapture capture;
    try {
        // The image is only 5 wide, but the quarter turn makes it 113, one more than the 96 + 16
        // dots allowed. Density 9 is there to set off the density warning as well.
        prepare_print(get_model("d11"), tagforge::Image::grey(5, 113), 9, 90);
        FAIL();
    } catch (const tagforge::InvalidValueError& e) {
        EXPECT_STREQ(e.what(), "Image width 113px too big for D11 (max 96px)");
    }
    // Read after the catch: the warning must already be logged when the width is refused.
    EXPECT_EQ(capture.messages(log::Level::Warning), std::vector<std::string>{"D11 only supports density up to 3"});
}

// The excess over 96 is split in half, rounding down on the left. Width 99 has 3 too many: column
// 0 goes on the left, 97 and 98 on the right, and 1 to 96 stay, so ink at 96 is kept and ink at 97
// brings the warning.
TEST(PreparePrint, StockALittleWiderThanTheHeadIsCentredWarningOnlyWhenInkIsCut) {
    struct Case {
        int width;     // across the head; the D11's head is 96 dots
        int ink;       // the column of one black dot, or -1
        int first;     // the first column kept
        bool warned;
    };
    const std::vector<Case> cases = {
        {100, -1, 2, false}, {100, 2, 2, false}, {100, 97, 2, false},  // ink on the head only
        {100, 1, 2, true},   {100, 98, 2, true},                          // ink in a cut edge
        {99, 0, 1, true},    {99, 96, 1, false},  {99, 97, 1, true},      // an odd excess: one more cut after
        {112, 8, 8, false},  {112, 7, 8, true},   {96, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " ink " + std::to_string(c.ink));
        tagforge::Image image = tagforge::Image::grey(c.width, 3);
        if (c.ink >= 0) image.at(c.ink, 1) = 0;
        const PreparedPrint prepared = prepare_print(get_model("d11"), image, 3);
        // The right bound of the crop is exclusive, so first + 96 keeps exactly 96 columns; the
        // height is not touched.
        EXPECT_EQ(prepared.image, tagforge::crop(image, c.first, 0, c.first + 96, 3));
        if (c.warned)
            EXPECT_EQ(prepared.ink_cut_warning, "D11 prints the middle 96px of this " + std::to_string(c.width) +
                                                    "px label; ink in the " + std::to_string(c.width - 96) +
                                                    "px beyond its print head is cut");
        else
            EXPECT_EQ(prepared.ink_cut_warning, "");
    }
    // Turned first: a 50 mm label (400 dots high) on a 48 mm head loses its top and bottom 8 rows.
    tagforge::Image label = tagforge::Image::grey(240, 400);
    // The clockwise turn takes (10, 399) to (0, 10). Of the 400 columns 16 are too many, 8 on each
    // side, so column 0 is cut and the warning must appear.
    label.at(10, 399) = 0;
    const PreparedPrint turned = prepare_print(get_model("b21"), label, 3, 90);
    EXPECT_EQ(turned.image.width(), 384);
    EXPECT_EQ(turned.image.height(), 240);
    EXPECT_NE(turned.ink_cut_warning, "");
}

// The first word ends at a space, a hyphen or an underscore and must equal a model name as a
// whole, ignoring case. "D1100-A1" is therefore not a D110, "D11A1B2" has no separator to end the
// name, and "-D110" starts with an empty word.
TEST(ModelFromDeviceName, TheFirstWordNamesTheModel) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"D110-A1B2", "d110"},  {"B21_xxxx", "b21"},  {"d11_H123", "d11"},  {"B1", "b1"},
        {"D101 1234", "d101"},  {"b18-", "b18"},      {"D1100-A1", std::nullopt},
        {"My B21", std::nullopt}, {"D11A1B2", std::nullopt}, {"", std::nullopt}, {"-D110", std::nullopt},
    };
    for (const auto& [name, expected] : cases) {
        const std::optional<PrinterModel> model = model_from_device_name(name);
        EXPECT_EQ(model ? std::optional<std::string>(model->name) : std::nullopt, expected) << name;
    }
}

}  // namespace
}  // namespace tapelink::testing
