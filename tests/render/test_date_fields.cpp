// Date and time fields at a fixed instant: forms, offsets across month and year ends and leap
// days, the caller's short forms, names that are no date field, and labels with and without data.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batch.h"
#include "data_source.h"
#include "date_fields.h"
#include "fields.h"
#include "fonts.h"
#include "label_dots.h"
#include "model.h"
#include "render_context.h"

namespace tagforge {
namespace {

LabelTime at(const char* text, std::string date_form = ISO_DATE_FORM, std::string time_form = ISO_TIME_FORM) {
    const std::optional<LocalTime> time = parse_local_time(text);
    EXPECT_TRUE(time) << text;
    return {time.value_or(LocalTime{}), std::move(date_form), std::move(time_form)};
}

// A label without data: only the date fields are filled in.
std::string filled(const std::string& text, const LabelTime& time) {
    return FieldTemplate::dates_only(text).expand({}, 0, time);
}

struct DateCase {
    const char* now;
    const char* text;
    const char* expected;
};

TEST(DateFields, FormsAndOffsetsAtAFixedInstant) {
    const std::vector<DateCase> cases = {
        {"2024-02-28T09:05:07", "{@date}", "2024-02-28"},
        {"2024-02-28T09:05:07", "{@time}", "09:05"},
        {"2024-02-28T09:05:07", "{@date:%d.%m.%Y}", "28.02.2024"},
        {"2024-02-28T09:05:07", "{@time:%H:%M:%S}", "09:05:07"},
        {"2024-02-28T09:05:07", "{@date:%y/%e/%-m/%-d %j}", "24/28/2/28 059"},
        {"2024-02-03T21:05:07", "{@date:[%e] %-H %I%p %-I}", "[ 3] 21 09PM 9"},
        {"2024-02-28T09:05:07", "{@date:%a %A %b %B}", "Wed Wednesday Feb February"},
        {"2024-02-28T09:05:07", "{@date:100%% %Q %}", "100% %Q %"},  // unknown conversions stay
        // A leap day, and the day after it.
        {"2024-02-28T09:05:07", "{@date+1d}", "2024-02-29"},
        {"2024-02-28T09:05:07", "{@date+2d}", "2024-03-01"},
        {"2023-02-28T09:05:07", "{@date+1d}", "2023-03-01"},
        {"2024-03-01T00:00", "{@date-1d}", "2024-02-29"},
        {"2024-02-28T09:05:07", "{@date-1w}", "2024-02-21"},
        {"2024-12-30T23:59", "{@date+3d} {@time+3d}", "2025-01-02 23:59"},
        // Months and years keep the day, clamped to the end of the month they land in.
        {"2024-01-31T12:00", "{@date+1m}", "2024-02-29"},
        {"2023-01-31T12:00", "{@date+1m}", "2023-02-28"},
        {"2024-01-31T12:00", "{@date+2m:%d.%m.%Y}", "31.03.2024"},
        {"2024-03-31T12:00", "{@date-1m}", "2024-02-29"},
        {"2024-11-30T12:00", "{@date+3m}", "2025-02-28"},
        {"2024-02-29T12:00", "{@date+1y}", "2025-02-28"},
        {"2024-02-29T12:00", "{@date+4y}", "2028-02-29"},
        {"2024-02-29T12:00", "{@date-12m}", "2023-02-28"},
        // ISO weeks at the turn of a year.
        {"2021-01-01T12:00", "{@date:%V}", "53"},
        {"2024-12-30T12:00", "{@date:%V}", "01"},
        {"2026-12-31T12:00", "{@date:%G%V}", "%G53"},
        // Braces, blanks and several fields.
        {"2024-02-28T09:05:07", "Made {@date} \xE2\x80\x94 use by {@date+3d}", "Made 2024-02-28 \xE2\x80\x94 use by 2024-03-02"},
        {"2024-02-28T09:05:07", "{ @date }", "2024-02-28"},
        {"2024-02-28T09:05:07", "{@time:%H:%M }", "09:05 "},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(std::string(c.now) + " " + c.text);
        EXPECT_EQ(filled(c.text, at(c.now)), c.expected);
    }
}

TEST(DateFields, PlainFieldsTakeTheCallersShortForms) {
    const LabelTime time = at("2024-07-04T15:30:00", "%-m/%-d/%y", "%-I:%M %p");
    EXPECT_EQ(filled("{@date} {@time} {@date+1d}", time), "7/4/24 3:30 PM 7/5/24");
    // A form of its own wins over the caller's.
    EXPECT_EQ(filled("{@date:%Y}", time), "2024");
}

TEST(DateFields, NamesThatAreNoDateFieldStayAsTypedAndAreWarnedOnce) {
    const std::vector<const char*> unknown = {"@dat",     "@date+3",   "@date+3x", "@date3d", "@date+10000d",
                                              "@date:",   "@date+1d+", "@now",     "@",       "@date++1d"};
    const LabelTime time = at("2024-02-28T09:05:07");
    for (const char* name : unknown) {
        SCOPED_TRACE(name);
        const std::string text = std::string("{") + name + "} {" + name + "}";
        const FieldTemplate cut = FieldTemplate::dates_only(text);
        EXPECT_EQ(cut.expand({}, 0, time), text);
        ASSERT_EQ(cut.unknown_names(), std::vector<std::string>{name});
        const std::string warning = unknown_field_warning(name);
        EXPECT_NE(warning.find(std::string("{") + name + "}"), std::string::npos);
        EXPECT_NE(warning.find("{@date}"), std::string::npos) << warning;
    }
}

TEST(DateFields, WithoutDataTheRestOfTheTextIsAsTyped) {
    const LabelTime time = at("2024-02-28T09:05:07");
    const FieldTemplate cut = FieldTemplate::dates_only("{Name} {#} {{x}} {{@date}} {@date}");
    EXPECT_EQ(cut.expand({}, 0, time), "{Name} {#} {{x}} {{@date}} 2024-02-28");
    EXPECT_TRUE(cut.unknown_names().empty());  // columns mean nothing without data
    EXPECT_TRUE(FieldTemplate::dates_only("{{Name}}").is_plain());
}

TEST(DateFields, WithDataAtNamesAreApartFromColumns) {
    const std::vector<std::string> columns{"Name", "@date"};
    const FieldTemplate cut("{Name}: {@date} {{@date}} {#:2}", index_columns(columns));
    EXPECT_EQ(cut.expand(std::vector<std::string>{"Ada", "column"}, 3, at("2024-02-28T09:05:07")),
              "Ada: 2024-02-28 {@date} 03");
}

TEST(DateFields, ParseLocalTime) {
    EXPECT_EQ(parse_local_time("2024-02-29T23:59:58"), (LocalTime{2024, 2, 29, 23, 59, 58}));
    EXPECT_EQ(parse_local_time("0001-01-01 00:00"), (LocalTime{1, 1, 1, 0, 0, 0}));
    for (const char* bad : {"", "2024-02-29", "2024-02-29T", "2024-02-29T24:00", "2024-02-29T12:60",
                            "2024-02-29T12:00:60", "2023-02-29T12:00", "2024-13-01T12:00", "2024-00-10T12:00",
                            "0000-01-01T00:00", "2024-2-29T12:00", "2024-02-29T12:00Z", "2024/02/29T12:00",
                            "2024-02-29T1a:00", "+024-02-29T12:00", "2024-02-29T12:00:5"}) {
        EXPECT_FALSE(parse_local_time(bad)) << bad;
    }
}

// The design carries its fields to the one path: the label shows the instant it is given,
// and every row of a batch the one instant of its job.
TEST(DateFields, LabelsShowTheInstantOfTheirJob) {
    locate_fonts();
    Design design;
    design.items = {Item("text", "{@time:%H:%M:%S}", 160, 48, 30)};
    Design typed = design;
    typed.items[0].text = "09:05:07";
    RenderContext context;
    const LabelTime time = at("2024-02-28T09:05:07");
    EXPECT_EQ(label_dots(design, DotsFor::output, context, time).dots,
              label_dots(typed, DotsFor::output, context, time).dots);
    EXPECT_NE(label_dots(design, DotsFor::output, context, at("2024-02-28T09:05:08")).dots,
              label_dots(typed, DotsFor::output, context, time).dots);

    const BatchRenderer batch(design, std::make_shared<const DataSource>(DataSource::running_number({1, 1, 3})));
    for (std::size_t row = 0; row < batch.row_count(); ++row)
        EXPECT_EQ(row_label_dots(batch, row, DotsFor::output, context, time).dots,
                  label_dots(typed, DotsFor::output, context, time).dots);

    design.items.push_back(Item("text", "{@dtae}", 10, 10));
    EXPECT_EQ(date_field_warnings(design), std::vector<std::string>{unknown_field_warning("@dtae")});
    EXPECT_TRUE(date_field_warnings(typed).empty());
}

}  // namespace
}  // namespace tagforge
