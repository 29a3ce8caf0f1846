// Batch labels in the editor: the Data… pane and its table, the previewed row on the canvas,
// the "data" key through undo, Save… and Open…, printing rows against the fake printer on a
// pseudo-terminal, and one PNG per row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "data_pane.h"
#include "data_source.h"
#include "dialogs.h"
#include "editor_fixture.h"
#include "fake_printer.h"
#include "image.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;
using tapelink::testing::FakePrinter;

constexpr int WAIT_MS = 60000;

QImage to_qimage(const Image& image) {
    QImage picture(image.width(), image.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(picture.scanLine(y), image.row(y), static_cast<std::size_t>(image.width()));
    return picture;
}

Image turned(const Image& label) { return rotate(label, 90, Resample::Nearest, 255); }

class BatchEditorTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        dir_ = fs::path(home_.path().toStdString()) / "work";
        fs::create_directories(dir_ / "designs");
        write_file(dir_ / "names.csv", "Name,Code\nAlice,A1\nBob,B2\nCy,C3\n");
        app = &start();
        app->status().set_watcher([this] { statuses.push_back(app->status().get().toStdString()); });
        set_text("{Name} {#:2}");
        app->document().forget_history();
    }

    QString path(const std::string& name) const { return QString::fromStdString((dir_ / name).string()); }

    // The first item's text.
    void set_text(const std::string& text) {
        Item item = app->design().items.at(0);
        item.text = text;
        app->document().change_items({{app->document().ids().at(0), item}}, QStringLiteral("Edit"));
    }

    // The 1-bit label of the design with its first item's text typed as `text`.
    Image label_with(const std::string& text) const {
        Design design = app->design();
        design.items.at(0).text = text;
        return to_1bit(design.render().image);
    }

    // Attaches names.csv through the pane's button and the file dialog.
    void attach_names() {
        app->show_data_pane();
        script.file_answers.push_back(path("names.csv"));
        app->batch().data_pane()->attach_csv_button()->click();
        ASSERT_NE(app->batch().data_source(), nullptr) << app->batch().data_problem().toStdString();
    }

    std::vector<ScriptedDialogs::Shown> shown(ScriptedDialogs::Kind kind) const {
        std::vector<ScriptedDialogs::Shown> found;
        for (const auto& s : script.shown)
            if (s.kind == kind) found.push_back(s);
        return found;
    }

    void wait_until_prepared() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app->batch().preparing_rows(); }, WAIT_MS));
    }

    // Spins the event loop until a print job's outcome is on the status line.
    void wait_for_print(std::size_t before) {
        const bool finished = QTest::qWaitFor(
            [&] {
                for (std::size_t i = before; i < statuses.size(); ++i) {
                    const std::string& s = statuses[i];
                    if (s == "Printed" || s == "Print failed" || s.starts_with("Print cancelled") || s == "Cannot print")
                        return true;
                }
                return false;
            },
            WAIT_MS);
        ASSERT_TRUE(finished) << "no outcome was posted";
    }

    ScriptedDialogs script;
    DialogsOverride dialogs_override{script};
    fs::path dir_;
    LabelApp* app = nullptr;
    std::vector<std::string> statuses;
};

TEST_F(BatchEditorTest, TheTableShowsTheRowsAndTheCanvasPreviewsTheChosenOne) {
    attach_names();
    const DataPane& pane = *app->batch().data_pane();
    const DataRowsModel& rows = pane.rows();
    ASSERT_EQ(rows.rowCount(), 3);
    ASSERT_EQ(rows.columnCount(), 3);
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal).toString(), QStringLiteral("#"));
    EXPECT_EQ(rows.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(rows.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Code"));
    EXPECT_EQ(rows.data(rows.index(1, 0)).toString(), QStringLiteral("2"));
    EXPECT_EQ(rows.data(rows.index(1, 1)).toString(), QStringLiteral("Bob"));
    EXPECT_EQ(rows.data(rows.index(2, 2)).toString(), QStringLiteral("C3"));
    EXPECT_EQ(app->batch().preview_row(), 0u);

    // A click on row 3 previews it: the canvas shows that row's own label.
    QTableView* table = pane.table();
    table->selectionModel()->setCurrentIndex(rows.index(2, 1), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(app->batch().preview_row(), 2u);
    flush_render();
    EXPECT_EQ(app->canvas_view().photo(), to_qimage(label_with("Cy 03")));
    EXPECT_NE(app->canvas_view().photo(), to_qimage(label_with("{Name} {#:2}")));
    EXPECT_TRUE(app->size_label()->text().endsWith(QStringLiteral(" \u00b7 row 3 of 3"))) << app->size_label()->text().toStdString();
    save_shot(*app, "row-preview.png");
    save_shot(*app->batch().data_pane(), "data-pane.png");

    // The arrow keys step through the rows, and stop at the ends.
    struct Step {
        Qt::Key key;
        std::size_t row;
    };
    for (const Step& step : {Step{Qt::Key_Up, 1}, Step{Qt::Key_Up, 0}, Step{Qt::Key_Up, 0}, Step{Qt::Key_Down, 1}}) {
        QTest::keyClick(table, step.key);
        EXPECT_EQ(app->batch().preview_row(), step.row);
    }
    flush_render();
    EXPECT_EQ(app->canvas_view().photo(), to_qimage(label_with("Bob 02")));
    EXPECT_TRUE(app->size_label()->text().contains(QStringLiteral("row 2 of 3")));

    // Editing still edits the design: the text keeps its fields, the canvas fills them in.
    set_text("{Code} {Nmae}");
    EXPECT_EQ(app->design().items[0].text, "{Code} {Nmae}");
    flush_render();
    EXPECT_EQ(app->canvas_view().photo(), to_qimage(label_with("B2 {Nmae}")));
    // A field that names no column is reported.
    EXPECT_TRUE(pane.notes_label()->isVisibleTo(app->batch().data_pane()));
    EXPECT_TRUE(pane.notes_label()->text().contains(QStringLiteral("Nmae"))) << pane.notes_label()->text().toStdString();
}

TEST_F(BatchEditorTest, AttachAndDetachAreUndoStepsAndTheDesignFileRemembersTheData) {
    EXPECT_TRUE(app->document().is_clean());
    attach_names();
    EXPECT_FALSE(app->document().is_clean());
    EXPECT_EQ(app->document().undo_stack().count(), 1);
    app->undo();
    EXPECT_FALSE(app->design().data.has_value());
    EXPECT_EQ(app->batch().data_source(), nullptr);
    EXPECT_FALSE(app->batch().preview_row().has_value());
    flush_render();
    EXPECT_FALSE(app->size_label()->text().contains(QStringLiteral("row")));
    app->redo();
    ASSERT_NE(app->batch().data_source(), nullptr);

    // Saved in a folder below the data: the path is stored relative to the design file.
    script.file_answers.push_back(path("designs/label.json"));
    app->save_design();
    const auto saved = nlohmann::json::parse(read_file(dir_ / "designs/label.json"));
    EXPECT_EQ(saved.at("data"), (nlohmann::json{{"kind", "csv"}, {"path", "../names.csv"}}));

    // Open… in a new window attaches the data again.
    LabelApp& other = start();
    script.file_answers.push_back(path("designs/label.json"));
    other.open_design();
    ASSERT_NE(other.batch().data_source(), nullptr) << other.batch().data_problem().toStdString();
    EXPECT_EQ(other.batch().data_source()->row_count(), 3u);
    EXPECT_EQ(other.batch().preview_row(), 0u);

    // Detach is one step too, and Save… then writes no "data".
    other.batch().detach_data();
    EXPECT_EQ(other.batch().data_source(), nullptr);
    other.save_design();
    EXPECT_FALSE(nlohmann::json::parse(read_file(dir_ / "designs/label.json")).contains("data"));
    other.undo();
    EXPECT_NE(other.batch().data_source(), nullptr);
    other.save_design();

    // The settings file does not know the design file, so it keeps the data's whole path:
    // the next start finds the rows again.
    other.close();  // saves the settings
    ASSERT_FALSE(other.status().get().startsWith(QStringLiteral("Settings not saved"))) << other.status().get().toStdString();
    LabelApp& restarted = start();
    ASSERT_NE(restarted.batch().data_source(), nullptr) << restarted.batch().data_problem().toStdString();
    EXPECT_EQ(restarted.batch().data_source()->row_count(), 3u);

    // A data file that is gone: said clearly, and the key is kept and saved back.
    fs::remove(dir_ / "names.csv");
    LabelApp& third = start();
    script.shown.clear();
    script.file_answers.push_back(path("designs/label.json"));
    third.open_design();
    EXPECT_EQ(third.batch().data_source(), nullptr);
    ASSERT_EQ(shown(ScriptedDialogs::Kind::Warning).size(), 1u);
    EXPECT_TRUE(shown(ScriptedDialogs::Kind::Warning)[0].text.contains(QStringLiteral("names.csv")))
        << shown(ScriptedDialogs::Kind::Warning)[0].text.toStdString();
    EXPECT_TRUE(third.status().get().startsWith(QStringLiteral("Data not loaded: "))) << third.status().get().toStdString();
    EXPECT_TRUE(third.design().data.has_value());
    third.save_design();
    EXPECT_EQ(nlohmann::json::parse(read_file(dir_ / "designs/label.json")).at("data"),
              (nlohmann::json{{"kind", "csv"}, {"path", "../names.csv"}}));
    // Printing cannot fill the fields in: it says why rather than printing them as typed.
    third.print_label();
    ASSERT_EQ(shown(ScriptedDialogs::Kind::Error).size(), 1u);
    EXPECT_EQ(shown(ScriptedDialogs::Kind::Error)[0].title, QStringLiteral("Cannot print"));
}

TEST_F(BatchEditorTest, ARunningNumberIsABatchToo) {
    app->show_data_pane();
    DataPane& pane = *app->batch().data_pane();
    pane.serial_start()->setValue(7);
    pane.serial_step()->setValue(-2);
    pane.serial_count()->setValue(4);
    pane.attach_serial_button()->click();
    ASSERT_NE(app->batch().data_source(), nullptr);
    EXPECT_EQ(app->design().data, DataSetting(SerialNumbers{7, -2, 4}));
    ASSERT_EQ(pane.rows().rowCount(), 4);
    EXPECT_EQ(pane.rows().columnCount(), 1);
    EXPECT_EQ(pane.rows().data(pane.rows().index(3, 0)).toString(), QStringLiteral("1"));
    set_text("No. {#:3}");
    app->batch().set_preview_row(3);
    flush_render();
    EXPECT_EQ(app->canvas_view().photo(), to_qimage(label_with("No. 001")));
    EXPECT_TRUE(app->size_label()->text().endsWith(QStringLiteral("row 4 of 4")));
}

class BatchPrintTest : public BatchEditorTest {
protected:
    void SetUp() override {
        BatchEditorTest::SetUp();
        app->printer_panel().conn().set(QStringLiteral("usb"));
        app->printer_panel().addr().set(QString::fromStdString(printer.device_path()));
        attach_names();
    }

    // Presses Print, answers "which labels?" with option `choice` (and `rows` when asked),
    // and waits for the outcome.
    void print(int choice, const QString& rows = {}) {
        script.choices.push_back(choice);
        if (!rows.isEmpty()) script.texts.push_back(rows);
        const std::size_t before = statuses.size();
        app->print_btn()->click();
        if (app->batch().preparing_rows() || !app->print_btn()->isEnabled()) wait_for_print(before);
    }

    std::vector<Image> pages_for(const std::vector<std::string>& texts) const {
        std::vector<Image> pages;
        for (const std::string& text : texts) pages.push_back(turned(label_with(text)));
        return pages;
    }

    FakePrinter printer;
};

TEST_F(BatchPrintTest, AllRowsAndChosenRowsPrintOnePagePerRowOverOneConnection) {
    const std::size_t start = statuses.size();
    print(1);
    EXPECT_EQ(statuses.back(), "Printed");
    EXPECT_EQ(printer.pages(), pages_for({"Alice 01", "Bob 02", "Cy 03"}));
    const std::vector<std::string> since(statuses.begin() + static_cast<std::ptrdiff_t>(start), statuses.end());
    EXPECT_EQ(since, (std::vector<std::string>{"Preparing 3 labels\u2026", "Connecting\u2026", "Printing row 1 (1/3)\u2026",
                                               "Printing row 2 (2/3)\u2026", "Printing row 3 (3/3)\u2026", "Printed"}));
    const auto choice = shown(ScriptedDialogs::Kind::Choice);
    ASSERT_EQ(choice.size(), 1u);
    EXPECT_TRUE(choice[0].text.endsWith(QStringLiteral("This row|All rows|Rows\u2026"))) << choice[0].text.toStdString();

    print(2, QStringLiteral("3, 1"));
    EXPECT_EQ(statuses.back(), "Printed");
    app->batch().set_preview_row(1);
    print(0);
    EXPECT_EQ(statuses.back(), "Printed");
    EXPECT_EQ(printer.pages(), pages_for({"Alice 01", "Bob 02", "Cy 03", "Cy 03", "Alice 01", "Bob 02"}));
    EXPECT_EQ(printer.open_count(), 1);
    EXPECT_TRUE(shown(ScriptedDialogs::Kind::Error).empty());
}

TEST_F(BatchPrintTest, RowsThatCannotBeChosenPrintNothing) {
    struct Case {
        QString typed;
        QString says;  // part of the message after "Rows: "
    };
    for (const Case& c : std::vector<Case>{{QStringLiteral("2-x"), QStringLiteral("2-x")},
                                           {QStringLiteral("4"), QStringLiteral("4")},
                                           {QString(" "), QString()}}) {
        SCOPED_TRACE(c.typed.toStdString());
        script.shown.clear();
        print(2, c.typed);
        const auto errors = shown(ScriptedDialogs::Kind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].title, QStringLiteral("Cannot print"));
        EXPECT_TRUE(errors[0].text.startsWith(QStringLiteral("Rows: "))) << errors[0].text.toStdString();
        EXPECT_TRUE(errors[0].text.contains(c.says)) << errors[0].text.toStdString();
        EXPECT_TRUE(app->print_btn()->isEnabled());
    }
    // Cancelling either question prints nothing and says nothing.
    script.shown.clear();
    print(-1);
    print(2);  // the rows question left unanswered
    EXPECT_TRUE(shown(ScriptedDialogs::Kind::Error).empty());
    EXPECT_EQ(printer.open_count(), 0);
    EXPECT_TRUE(printer.pages().empty());
}

TEST_F(BatchPrintTest, AFailedLabelStopsTheBatchNamingItsRow) {
    auto behaviour = FakePrinter::default_behaviour();
    behaviour.fail_page = 2;
    behaviour.page_failure = FakePrinter::PageFailure::StatusError;
    printer.set_behaviour(behaviour);
    print(1);

    EXPECT_EQ(statuses.back(), "Print failed");
    const auto errors = shown(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].text.endsWith(QStringLiteral("\n\nPrinted 1 of 3\nRow 2 failed; printed rows: 1; not printed: 2-3")))
        << errors[0].text.toStdString();
    ASSERT_GE(printer.pages().size(), 1u);
    EXPECT_EQ(printer.pages()[0], pages_for({"Alice 01"})[0]);
}

TEST_F(BatchPrintTest, CancelStopsTheBatchAndSaysWhatWasPrinted) {
    auto behaviour = FakePrinter::default_behaviour();
    behaviour.busy_until_end_print = true;
    printer.set_behaviour(behaviour);
    script.answers.push_back(true);  // the running number replaces the CSV
    app->batch().attach_serial({1, 1, 40});
    const std::size_t before = statuses.size();
    script.choices.push_back(1);
    app->print_btn()->click();
    PrinterPanel& panel = app->printer_panel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.progress_bar()->value() > 0; }, WAIT_MS));
    panel.cancel_btn()->click();
    wait_for_print(before);

    const std::string& outcome = statuses.back();
    EXPECT_TRUE(outcome.starts_with("Print cancelled \u00b7 ")) << outcome;
    const std::size_t pages = printer.pages().size();
    EXPECT_LT(pages, 40u);
    // The rows the session counted as printed: the pages the printer finished, or one fewer
    // when the cancel came while the last of them was being finished.
    const auto rows_text = [](std::size_t printed) {
        if (printed == 0) return std::string("No rows were printed; not printed: 1-40");
        return "Printed rows: " + (printed == 1 ? std::string("1") : "1-" + std::to_string(printed)) +
               "; not printed: " + std::to_string(printed + 1) + "-40";
    };
    EXPECT_TRUE(outcome.ends_with(rows_text(pages)) || (pages > 0 && outcome.ends_with(rows_text(pages - 1)))) << outcome;
    EXPECT_TRUE(shown(ScriptedDialogs::Kind::Error).empty());
    EXPECT_TRUE(app->print_btn()->isEnabled());
}

TEST_F(BatchPrintTest, ARowThatDrawsAPlaceholderStopsBeforeAnythingPrints) {
    // Row 2's code is far too long for a QR code.
    write_file(dir_ / "codes.csv", "Code\nA1\n" + std::string(5000, 'x') + "\nC3\n");
    script.file_answers.push_back(path("codes.csv"));
    app->batch().data_pane()->attach_csv_button()->click();
    Item code = Item::of_kind("qr", "{Code}", 10, 10, 60);
    app->document().change_items({{app->document().ids().at(0), code}}, QStringLiteral("Edit"));
    print(1);

    const auto errors = shown(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, QStringLiteral("Cannot print"));
    EXPECT_TRUE(errors[0].text.startsWith(QStringLiteral("Row 2: "))) << errors[0].text.toStdString();
    EXPECT_EQ(printer.open_count(), 0);
    EXPECT_TRUE(app->print_btn()->isEnabled());
}

TEST_F(BatchEditorTest, SavingMoreThanAThousandPngsAsksFirst) {
    app->batch().attach_serial({1, 1, 1001});
    // Declined: no file is asked for or written.
    script.choices.push_back(1);
    script.answers.push_back(false);
    app->save_png();
    const auto questions = shown(ScriptedDialogs::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, QStringLiteral("This writes 1001 PNG files, one per row. Write them all?"));
    EXPECT_TRUE(shown(ScriptedDialogs::Kind::SaveFile).empty());
    // A thousand rows are written without asking (the file dialog is cancelled here).
    script.shown.clear();
    app->batch().attach_serial({1, 1, 1000});
    script.choices.push_back(1);
    app->save_png();
    EXPECT_TRUE(shown(ScriptedDialogs::Kind::Question).empty());
    EXPECT_EQ(shown(ScriptedDialogs::Kind::SaveFile).size(), 1u);
}

TEST_F(BatchEditorTest, SavePngWithDataWritesOnePngPerRow) {
    attach_names();
    const auto expected_png = [&](const std::string& text) {
        write_png_1bit(label_with(text), (dir_ / "expected.png").string());
        return read_file(dir_ / "expected.png");
    };

    // All rows: numbered files, each that row's label.
    script.choices.push_back(1);
    script.file_answers.push_back(path("out/name"));
    fs::create_directories(dir_ / "out");
    app->save_png();
    wait_until_prepared();
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_ / "out")) files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"name-001.png", "name-002.png", "name-003.png"}));
    EXPECT_EQ(read_file(dir_ / "out/name-001.png"), expected_png("Alice 01"));
    EXPECT_EQ(read_file(dir_ / "out/name-003.png"), expected_png("Cy 03"));
    EXPECT_EQ(app->status().get(), QStringLiteral("Saved 3 PNGs: name-001.png \u2026 name-003.png"));

    // This row: the previewed row alone, under the chosen name.
    app->batch().set_preview_row(1);
    script.choices.push_back(0);
    script.file_answers.push_back(path("one.png"));
    app->save_png();
    EXPECT_EQ(read_file(dir_ / "one.png"), expected_png("Bob 02"));

    // Cancelled: nothing asked further, nothing written.
    script.shown.clear();
    app->save_png();
    EXPECT_TRUE(shown(ScriptedDialogs::Kind::SaveFile).empty());

    // A folder that is not there: the message names the file.
    script.choices.push_back(1);
    script.file_answers.push_back(path("missing/name.png"));
    app->save_png();
    wait_until_prepared();
    const auto errors = shown(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, QStringLiteral("Cannot save"));
    EXPECT_TRUE(errors[0].text.contains(QStringLiteral("name-001.png"))) << errors[0].text.toStdString();
}

}  // namespace
}  // namespace tagforge::testing
