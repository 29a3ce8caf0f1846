// The batch controller on its own, over a document and no window: the data following the
// document through undo, the previewed row and what the canvas is to draw, and rows rendered
// off the UI thread for a print.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "batch_controller.h"
#include "data_source.h"
#include "dialogs.h"
#include "image.h"
#include "label_document.h"
#include "locale_time.h"
#include "model.h"

namespace tagforge::testing {
namespace {

constexpr int WAIT_MS = 60000;

Design numbered_label() {
    Design design;
    design.preset = "Custom";
    design.width_mm = 12;
    design.length_mm = 40;
    const auto [w, h] = design.size_px();
    design.items.emplace_back("text", "No. {#:2}", w / 2, h / 2);
    return design;
}

Image label_with(const std::string& text) {
    Design design = numbered_label();
    design.items[0].text = text;
    return to_1bit(design.render().image);
}

class BatchControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&controller, &BatchController::status_changed,
                         [this](const QString& text) { statuses.push_back(text.toStdString()); });
    }

    ScriptedDialogs dialogs;
    DialogsOverride dialogs_override{dialogs};
    QWidget window;
    LabelDocument document{numbered_label()};
    BatchController controller{document, &window};
    std::vector<std::string> statuses;
};

TEST_F(BatchControllerTest, TheDataFollowsTheDocumentAndThePreviewFollowsTheRow) {
    QSignalSpy previews(&controller, &BatchController::preview_changed);
    controller.attach_serial({5, 5, 3});
    ASSERT_NE(controller.data_source(), nullptr);
    EXPECT_EQ(controller.data_source()->row_count(), 3u);
    EXPECT_EQ(controller.preview_row(), 0u);
    EXPECT_EQ(previews.count(), 1);
    EXPECT_EQ(controller.canvas_design().items[0].text, "No. 05");

    controller.set_preview_row(2);
    EXPECT_EQ(previews.count(), 2);
    EXPECT_EQ(controller.canvas_design().items[0].text, "No. 15");
    EXPECT_EQ(controller.row_text(), QStringLiteral(" \u00b7 row 3 of 3"));
    // A row past the end, or the row shown, changes nothing.
    controller.set_preview_row(3);
    controller.set_preview_row(2);
    EXPECT_EQ(previews.count(), 2);

    // Undo takes the data away, and the canvas draws the design as it is.
    document.undo_stack().undo();
    EXPECT_EQ(controller.data_source(), nullptr);
    EXPECT_FALSE(controller.preview_row().has_value());
    EXPECT_EQ(controller.canvas_design(), document.design());
    EXPECT_TRUE(controller.row_text().isEmpty());
    EXPECT_EQ(previews.count(), 3);

    // A running number that cannot be used is said and changes nothing.
    controller.attach_serial({1, 1, 0});  // no rows
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Cannot attach data"));
    EXPECT_FALSE(document.design().data.has_value());
}

TEST_F(BatchControllerTest, RowsAreRenderedOffTheUiThreadAndHandedOverForPrinting) {
    controller.attach_serial({1, 1, 4});
    std::vector<bool> preparing;
    QObject::connect(&controller, &BatchController::preparing_changed, [&](bool now) { preparing.push_back(now); });
    std::optional<std::vector<Image>> labels;
    std::vector<std::size_t> rows;
    QObject::connect(&controller, &BatchController::print_ready,
                     [&](const std::vector<Image>& ready, const std::vector<std::size_t>& of_rows) {
                         labels = ready;
                         rows = of_rows;
                     });
    controller.print_rows({3, 1});
    EXPECT_TRUE(controller.preparing_rows());
    ASSERT_TRUE(QTest::qWaitFor([&] { return labels.has_value(); }, WAIT_MS));
    EXPECT_FALSE(controller.preparing_rows());
    EXPECT_EQ(preparing, (std::vector<bool>{true, false}));
    EXPECT_EQ(rows, (std::vector<std::size_t>{3, 1}));
    EXPECT_EQ(*labels, (std::vector<Image>{label_with("No. 04"), label_with("No. 02")}));
    EXPECT_EQ(statuses, std::vector<std::string>{"Preparing 2 labels\u2026"});
}

// A job takes the time once: however long its rows take, all of them show the same instant,
// and the next job shows its own.
TEST_F(BatchControllerTest, EveryRowOfAJobShowsTheInstantTheJobStarted) {
    int minutes = 0;
    set_label_clock([&minutes] { return LocalTime{2024, 2, 28, 23, minutes++, 0}; });
    document.replace_design(
        [] {
            Design design = numbered_label();
            design.items[0].text = "{#} {@time:%H:%M}";
            return design;
        }(),
        QStringLiteral("Edit"), QString());
    controller.attach_serial({1, 0, 3});  // every row the same number: only the time could differ
    std::optional<std::vector<Image>> labels;
    QObject::connect(&controller, &BatchController::print_ready,
                     [&](const std::vector<Image>& ready, const std::vector<std::size_t>&) { labels = ready; });
    const int before = minutes;
    controller.print_rows({0, 1, 2});
    ASSERT_TRUE(QTest::qWaitFor([&] { return labels.has_value(); }, WAIT_MS));
    set_label_clock({});
    EXPECT_EQ(minutes, before + 1) << "the clock is read once for the job";
    const Image first = label_with("1 23:" + std::string(before < 10 ? "0" : "") + std::to_string(before));
    EXPECT_EQ(*labels, (std::vector<Image>{first, first, first}));
}

}  // namespace
}  // namespace tagforge::testing
