// A label with an item that could only be drawn as a placeholder never leaves the program:
// Print and Save PNG…, for the one label and for the rows of a batch, refuse it with the item's
// reason, and nothing reaches the fake printer or the disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <QPushButton>
#include <QTest>

#include "dialogs.h"
#include "editor_fixture.h"
#include "fake_printer.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;
using tapelink::testing::FakePrinter;

constexpr int WAIT_MS = 60000;
// The EAN-13 check digit of 590123412345 is 7.
const QString REASON = QStringLiteral("Render error: Item 1: EAN-13: Invalid check digit '8', expecting '7'");

class PlaceholderRefusalTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        dir_ = fs::path(home_.path().toStdString()) / "out";
        fs::create_directories(dir_);
        app = &start_empty(12, 40);
        app->printer_panel().conn().set(QStringLiteral("usb"));
        app->printer_panel().addr().set(QString::fromStdString(printer.device_path()));
    }

    // One EAN-13 barcode with `data`.
    void add_barcode(const std::string& data) {
        Item code = Item::of_kind("barcode", data, 160, 48, 40, 0);
        code.options["symbology"] = "ean13";
        code.options["module"] = 2;
        app->document().add_items({code}, QStringLiteral("Add"));
    }

    // The one dialog shown since the last look, which must be an error box titled `title`.
    QString refusal(const QString& title) {
        std::vector<ScriptedDialogs::Shown> errors;
        for (const auto& shown : script.shown)
            if (shown.kind == ScriptedDialogs::Kind::Error) errors.push_back(shown);
        script.shown.clear();
        if (errors.size() != 1) {
            ADD_FAILURE() << errors.size() << " error boxes";
            return {};
        }
        EXPECT_EQ(errors[0].title, title);
        return errors[0].text;
    }

    void wait_until_prepared() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app->batch().preparing_rows(); }, WAIT_MS));
    }

    bool nothing_written() const { return fs::is_empty(dir_); }
    QString out(const std::string& name) const { return QString::fromStdString((dir_ / name).string()); }

    ScriptedDialogs script;
    DialogsOverride dialogs_override{script};
    FakePrinter printer;
    fs::path dir_;
    LabelApp* app = nullptr;
};

TEST_F(PlaceholderRefusalTest, TheOneLabelIsRefusedByPrintAndSavePng) {
    add_barcode("5901234123458");

    app->print_btn()->click();
    EXPECT_EQ(refusal(QStringLiteral("Cannot print")), REASON);
    EXPECT_TRUE(app->print_btn()->isEnabled());

    // Refused before a file name is asked for.
    script.file_answers.push_back(out("label.png"));
    app->save_png();
    EXPECT_EQ(refusal(QStringLiteral("Cannot save")), REASON);
    EXPECT_TRUE(script.file_requests.empty());

    EXPECT_EQ(printer.open_count(), 0);
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_TRUE(nothing_written());
}

TEST_F(PlaceholderRefusalTest, ABatchRowIsRefusedByPrintAndPerRowPngsNamingTheRow) {
    // Row 1 draws; row 2's check digit is wrong.
    write_file(dir_.parent_path() / "codes.csv", "Code\n5901234123457\n5901234123458\n");
    app->batch().attach_csv(QString::fromStdString((dir_.parent_path() / "codes.csv").string()));
    ASSERT_NE(app->batch().data_source(), nullptr);
    add_barcode("{Code}");
    const QString row_reason = QStringLiteral("Row 2: ") + REASON;

    // All rows, printed: nothing is printed, not even row 1.
    script.choices.push_back(1);
    app->print_btn()->click();
    wait_until_prepared();
    EXPECT_EQ(refusal(QStringLiteral("Cannot print")), row_reason);
    EXPECT_TRUE(app->print_btn()->isEnabled());

    // All rows as PNGs: no file is written, not even row 1's.
    script.choices.push_back(1);
    script.file_answers.push_back(out("label.png"));
    app->save_png();
    wait_until_prepared();
    EXPECT_EQ(refusal(QStringLiteral("Cannot save")), row_reason);

    // The previewed row alone, printed or saved: the same words, and no file name asked for.
    app->batch().set_preview_row(1);
    script.choices.push_back(0);
    app->print_btn()->click();
    wait_until_prepared();
    EXPECT_EQ(refusal(QStringLiteral("Cannot print")), row_reason);
    script.file_requests.clear();
    script.choices.push_back(0);
    app->save_png();
    EXPECT_EQ(refusal(QStringLiteral("Cannot save")), row_reason);
    EXPECT_TRUE(script.file_requests.empty());

    EXPECT_EQ(printer.open_count(), 0);
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_TRUE(nothing_written());
}

}  // namespace
}  // namespace tagforge::testing
