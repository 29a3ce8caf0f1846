// Label templates: the built-in ones read, draw without a placeholder and fit their tape; the
// user's own are saved, listed, renamed and deleted; tagforge-cli lists and renders them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "batch.h"
#include "data_source.h"
#include "errors.h"
#include "fonts.h"
#include "image.h"
#include "label_dots.h"
#include "label_templates.h"
#include "model.h"
#include "models.h"
#include "render_context.h"
#include "support/cli_run.h"

namespace tagforge {
namespace {

namespace fs = std::filesystem;

// This is the moment the CLI test passes as --now, so a label drawn here and one drawn by the
// program carry the same dates. 2024 is a leap year: three days after 28 February is 2 March, by
// way of the 29th, which is the use-by date expected of the food label.
const LabelTime FIXED{{2024, 2, 28, 9, 5, 0}};

// Each test has a data folder of its own, so that the user's real templates stay untouched.
class TemplatesTest : public testing::CliRenderFixture {
protected:
    static void SetUpTestSuite() { locate_fonts(); }
    // The base fixture goes first because the path below is built from its dir_. The CLI test
    // expects the program to list a template saved by this process, so both have to see the same
    // XDG_DATA_HOME.
    void SetUp() override {
        CliRenderFixture::SetUp();
        ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    }
    // An environment variable belongs to the whole process and would outlive the test, so it is
    // removed here before the base fixture finishes.
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        CliRenderFixture::TearDown();
    }

    // Runs tagforge-cli from the resource folder with dir_ as its last argument. The outcome
    // carries the exit status and both output streams, so a failing assertion can print what the
    // program wrote to err.
    testing::CliOutcome run_command(std::vector<std::string> args) const {
        return testing::run_cli(fs::path(resource_base_dir()) / "tagforge-cli", args, dir_);
    }
};

// The label a template prints: its first row when it carries data.
LabelDots template_label(const LabelTemplate& each, RenderContext& context) {
    // Expectations in here do not stop the function: a template with warnings is reported by name
    // and still returns its label, so the caller can go on to check the size.
    const Design design = read_template(each);
    // Data settings held as UnreadDataSetting open no source; such a design is drawn directly,
    // like one without data.
    if (design.data && !std::holds_alternative<UnreadDataSetting>(*design.data)) {
        const BatchRenderer batch(design, std::make_shared<const DataSource>(DataSource::open(*design.data, each.path)));
        EXPECT_TRUE(batch.warnings().empty()) << each.name;
        // Row 0 is the first record. With FIXED as the time, the result does not depend on the day
        // the test runs.
        return row_label_dots(batch, 0, DotsFor::output, context, FIXED);
    }
    EXPECT_TRUE(date_field_warnings(design).empty()) << each.name;
    return label_dots(design, DotsFor::output, context, FIXED);
}

TEST_F(TemplatesTest, EveryBuiltInTemplateDrawsWholeAndFitsItsTape) {
    // Without the built-in folder the checks below would have nothing to look at, so the test
    // stops here.
    ASSERT_FALSE(builtin_templates_dir().empty());
    const std::vector<LabelTemplate> templates = all_templates();
    EXPECT_GE(templates.size(), 12u);
    std::set<std::string> names;
    RenderContext context;
    for (const LabelTemplate& each : templates) {
        SCOPED_TRACE(each.name);
        // Holds because the fixture's data folder is new and no template has been saved in it yet.
        EXPECT_FALSE(each.user);
        // insert() gives false in second when the name is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(names.insert(each.name).second) << "names are unique";
        LabelDots label;
        // The label is declared before the macro because the checks after it need the result. An
        // ASSERT is used since an undrawn label would make those checks meaningless.
        ASSERT_NO_THROW(label = template_label(each, context)) << "no placeholder, no render failure";
        // The label's length runs along the image's width, and the tape's width is the image's
        // height. The print head check below therefore uses the height.
        EXPECT_EQ(label.dots.width(), each.length_mm * PX_PER_MM);
        EXPECT_EQ(label.dots.height(), each.width_mm * PX_PER_MM);
        // Nothing is cut off at the label's edges.
        for (const Box& box : label.boxes) {
            EXPECT_GE(box.x0, 0);
            EXPECT_GE(box.y0, 0);
            EXPECT_LE(box.x1, label.dots.width());
            EXPECT_LE(box.y1, label.dots.height());
        }
        // Every model whose print head takes the tape prints it.
        int models = 0;
        for (const tapelink::PrinterModel& model : tapelink::MODELS) {
            if (!model.fits_print_head(label.dots.height())) continue;
            ++models;
            EXPECT_NO_THROW(tapelink::prepare_print(model, label.dots, 3, tapelink::PRINT_TURN_DEGREES)) << model.name;
        }
        // Models that cannot take the tape are skipped above, so without this count a template
        // that fits no printer would pass unnoticed.
        EXPECT_GT(models, 0) << "some printer takes its tape";
    }
    // The food label shows when it was made and when to use it by.
    const std::optional<LabelTemplate> food = find_template("food label");
    // The lower-case name finds the template listed as "Food label", and the optional must be
    // filled before it is dereferenced below.
    ASSERT_TRUE(food);
    // Filling the fields for a fixed time leaves plain text in the items, so the dates can be
    // searched for without reading pixels.
    const Design filled = design_at_time(read_template(*food), FIXED);
    std::string texts;
    for (const Item& item : filled.items) texts += item.text + "\n";
    EXPECT_NE(texts.find("Made 2024-02-28"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Use by 2024-03-02"), std::string::npos) << texts;
}

TEST_F(TemplatesTest, SavedTemplatesAreListedRenamedAndDeleted) {
    Design design;
    design.items = {Item("text", "Pantry {@date}", 160, 48, 30)};
    // The blanks around the name are dropped before it becomes both the listed name and the file
    // name.
    const LabelTemplate saved = save_user_template(design, "  Pantry  ");
    EXPECT_EQ(saved.name, "Pantry");
    EXPECT_EQ(fs::path(saved.path), dir_ / "data" / "tagforge" / "templates" / "Pantry.json");
    // The file holds the design as typed: {@date} is still a field in it and is filled when the
    // label is drawn.
    EXPECT_EQ(testing::read_file(saved.path), json_text(design.to_dict()));
    // Saving again under the name replaces it.
    design.items[0].text = "Pantry 2";
    save_user_template(design, "Pantry");
    // Reading through the first handle shows that the second save went to the same path.
    EXPECT_EQ(read_template(saved).items, design.items);

    const std::vector<LabelTemplate> all = all_templates();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), saved) << "the user's own come after the built-in ones";
    EXPECT_EQ(find_template("pantry"), saved);

    save_user_template(design, "Attic");
    // Both refusals must leave the template where it was, because the rename to "Larder" below
    // still starts from the same handle.
    EXPECT_THROW(rename_user_template(saved, "Attic"), InvalidValueError);
    EXPECT_THROW(rename_user_template(saved, "a/b"), InvalidValueError);
    const LabelTemplate renamed = rename_user_template(saved, "Larder");
    EXPECT_FALSE(fs::exists(saved.path));
    EXPECT_EQ(find_template("Larder"), renamed);
    EXPECT_EQ(read_template(renamed).items, design.items);
    delete_user_template(renamed);
    EXPECT_FALSE(find_template("Larder"));

    // A file in the folder that is no design is not offered, and stays.
    file("data/tagforge/templates/Broken.json", "{not json");
    // An unreadable file counts as no template at all, so the lookup comes back empty instead of
    // throwing.
    EXPECT_FALSE(find_template("Broken"));
    for (const char* bad : {"", "   ", ".hidden", "a/b", "a\\b", "line\nbreak"}) {
        // The name check and the save must agree: a name with a reported problem is also refused
        // when saving, including names that are blank, start with a dot or contain a separator or
        // line break.
        EXPECT_FALSE(template_name_problem(bad).empty()) << bad;
        EXPECT_THROW(save_user_template(design, bad), InvalidValueError) << bad;
    }
}

TEST_F(TemplatesTest, CliListsAndRendersTemplates) {
    Design own;
    own.items = {Item("text", "Own", 160, 48, 30)};
    const LabelTemplate saved = save_user_template(own, "Own label");
    // Read after the save, so the list includes the user's template and can serve as the expected
    // output of the program.
    const std::vector<LabelTemplate> templates = all_templates();

    const testing::CliOutcome listed = run_command({"templates"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::string expected;
    // One line per template with tabs between name, size and path, in the order of
    // all_templates().
    for (const LabelTemplate& each : templates)
        expected += each.name + "\t" + std::to_string(each.width_mm) + " x " + std::to_string(each.length_mm) +
                    " mm\t" + each.path + "\n";
    EXPECT_EQ(listed.out, expected);

    const testing::CliOutcome json = run_command({"templates", "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    ASSERT_EQ(parsed.size(), templates.size());
    EXPECT_EQ(parsed.back()["name"], "Own label");
    EXPECT_EQ(parsed.back()["path"], saved.path);
    EXPECT_EQ(parsed.back()["user"], true);
    EXPECT_EQ(parsed.front()["width_mm"], templates.front().width_mm);
    // An unknown option ends with status 2, as the unknown template name below does.
    EXPECT_EQ(run_command({"templates", "--bogus"}).status, 2);

    const testing::CliOutcome rendered = run({"--template", "Food label", (dir_ / "food.png").string(), "--now", "2024-02-28T09:05"});
    ASSERT_EQ(rendered.status, 0) << rendered.err;
    RenderContext context;
    // The expected file is drawn in this process and written by the same PNG writer, so the two
    // files can be compared byte for byte.
    write_png_1bit(label_dots(read_template(*find_template("Food label")), DotsFor::output, context, FIXED).dots,
                   (dir_ / "expected.png").string());
    EXPECT_EQ(testing::read_file(dir_ / "food.png"), testing::read_file(dir_ / "expected.png"));

    const testing::CliOutcome unknown = run({"--template", "No such label", (dir_ / "x.png").string()});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("No such label"), std::string::npos) << unknown.err;
    // A failed run must not leave an output file behind.
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
}

}  // namespace
}  // namespace tagforge
