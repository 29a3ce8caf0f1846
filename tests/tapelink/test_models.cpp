#include <gtest/gtest.h>

#include "log_capture.h"
#include "models.h"

namespace tapelink::testing {
namespace {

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
    EXPECT_TRUE(d110.fits_print_head(96));
    EXPECT_FALSE(d110.fits_print_head(97));
    EXPECT_TRUE(get_model("d101").fits_print_head(192));
    EXPECT_FALSE(get_model("d101").fits_print_head(193));
    struct Case {
        const char* model;
        int requested;
        int used;
    };
    for (const Case& c : std::vector<Case>{{"d110", 5, 3}, {"d110", 3, 3}, {"b21", 5, 5}, {"b21", 4, 4}, {"d11", 0, 0}})
        EXPECT_EQ(get_model(c.model).density_for(c.requested), c.used) << c.model << " " << c.requested;
}

TEST(Models, LookupIgnoresCaseOnly) {
    EXPECT_EQ(get_model("D110").name, "d110");
    EXPECT_EQ(get_model("B21").name, "b21");
    EXPECT_EQ(find_model("D101"), get_model("d101"));
    for (const std::string name : {"X9", " d110", ""}) EXPECT_EQ(find_model(name), std::nullopt) << name;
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
        LogCapture record_capture;
        EXPECT_EQ(prepare_print(get_model("d11"), image, t.density).density, t.expected) << "model record";
        EXPECT_EQ(record_capture.messages(log::Level::Warning), t.warnings);
    }
}

TEST(PreparePrint, QuarterTurnsMovePixelsExactly) {
    tagforge::Image image = tagforge::Image::grey(200, 96, 255);
    image.at(0, 0) = 0;      // top left
    image.at(199, 95) = 10;  // bottom right
    image.at(5, 90) = 20;

    for (int rotate : {0, 360, -360, 720}) EXPECT_EQ(prepare_print(std::string("b21"), image, 3, rotate).image, image);

    const tagforge::Image cw = prepare_print(std::string("d11"), image, 3, 90).image;
    ASSERT_EQ(cw.width(), 96);
    ASSERT_EQ(cw.height(), 200);
    // (x, y) goes to (height - 1 - y, x)
    EXPECT_EQ(cw.at(95, 0), 0);
    EXPECT_EQ(cw.at(0, 199), 10);
    EXPECT_EQ(cw.at(5, 5), 20);

    for (int rotate : {-90, 270}) {
        const tagforge::Image ccw = prepare_print(std::string("d11"), image, 3, rotate).image;
        ASSERT_EQ(ccw.width(), 96);
        EXPECT_EQ(ccw.at(0, 199), 0);  // the top-left corner ends bottom left
        EXPECT_EQ(ccw.at(95, 0), 10);
    }
}

TEST(PreparePrint, OtherAnglesFillUncoveredAreaWithBlack) {
    const tagforge::Image white = tagforge::Image::grey(40, 20, 255);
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
        prepare_print(get_model("d11"), tagforge::Image::grey(5, 97), 9, 90);
        FAIL();
    } catch (const tagforge::InvalidValueError& e) {
        EXPECT_STREQ(e.what(), "Image width 97px too big for D11 (max 96px)");
    }
    EXPECT_EQ(capture.messages(log::Level::Warning), std::vector<std::string>{"D11 only supports density up to 3"});
}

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
