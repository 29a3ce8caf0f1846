// Printing from the editor end to end: the main window's Print command against the fake
// printer on a pseudo-terminal (connection "usb"), cancel and progress, the printer's status
// in the panel, and the printer search with its chooser.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <QPointer>
#include <QProgressBar>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs.h"
#include "editor_fixture.h"
#include "discovery.h"
#include "fake_printer.h"
#include "image.h"
#include "label_app.h"
#include "model.h"
#include "error_text.h"
#include "printer.h"
#include "printer_chooser.h"
#include "printer_link.h"
#include "printer_panel.h"
#include "printer_settings_dialog.h"
#include "size_box.h"
#include "spin_box.h"
#include "session.h"
#include "theme.h"

namespace fs = std::filesystem;
using tagforge::DeviceRecord;
using tagforge::LabelApp;
using tagforge::ScriptedDialogs;
using tagforge::StatusValue;
using tagforge::testing::save_shot;
using tapelink::testing::FakePrinter;

namespace {

// Runs the whole editor against a fake printer and judges a print from three sides: the status
// texts recorded in statuses, the dialogs caught by ScriptedDialogs, and the pages and requests
// the printer received. Jobs, status readings and searches finish later than the call that starts
// them, so the helpers spin the event loop until the result shows. Tests note the length of
// statuses before they act and look at what was added since. The search tests replace the
// discovery sources, so the devices found are the ones each test lists.
constexpr int OUTCOME_WAIT_MS = 60000;
const QString DASH = QStringLiteral("\u2014");
// shown_status() returns its texts in this order, and the expected lists in the tests are written
// to match: battery, label type, labels left, serial number, software, hardware.
constexpr StatusValue STATUS_VALUES[] = {StatusValue::Battery,      StatusValue::LabelType, StatusValue::LabelsLeft,
                                         StatusValue::SerialNumber, StatusValue::Software,  StatusValue::Hardware};

std::vector<QString> shown_status(const tagforge::PrinterPanel& panel) {
    std::vector<QString> texts;
    for (StatusValue value : STATUS_VALUES) texts.push_back(panel.status_text(value));
    return texts;
}

// The label as the printer should receive it: 1-bit, turned a quarter turn clockwise.
tagforge::Image expected_page(const LabelApp& app) {
    // Nearest takes over existing pixels without blending, so the turned image stays 1-bit and can
    // be compared with the received page exactly. The turn swaps the sides: the label's length
    // becomes the page's height.
    return tagforge::rotate(tagforge::to_1bit(app.design().render().image), 90, tagforge::Resample::Nearest, 255);
}

class EditorTest : public tagforge::testing::EditorTest {
protected:
    void SetUp() override {
        tagforge::testing::EditorTest::SetUp();
        // The dialogs override is a member and so already in place when the editor starts. The
        // watcher is set after start() has returned, so statuses begins empty and a test may
        // compare the whole list.
        app = &start();
        // The status line has no watcher of its own; record every text it is given.
        app->status().set_watcher([this] { statuses.push_back(app->status().get().toStdString()); });
    }

    ScriptedDialogs dialogs;
    tagforge::DialogsOverride dialogs_override{dialogs};
    LabelApp* app = nullptr;
    std::vector<std::string> statuses;
};

class PrintTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        use_fake_printer();
    }

    // Writes the two printer fields, and each write drops an open connection. Tests that change
    // the model call this again afterwards.
    void use_fake_printer() {
        app->printer_panel().conn().set(QStringLiteral("usb"));
        app->printer_panel().addr().set(QString::fromStdString(printer.device_path()));
    }

    // Presses Print and spins the event loop until the job's outcome has been shown.
    void print_and_wait() {
        // Taken before the click so that a "Printed" left by an earlier job is not mistaken for
        // this one's outcome.
        const std::size_t before = statuses.size();
        app->print_btn()->click();
        // The click returns with the job still under way; this check fails when the print was
        // refused instead of started.
        ASSERT_FALSE(app->print_btn()->isEnabled());
        wait_for_outcome(before);
    }

    void wait_for_outcome(std::size_t before) {
        const bool finished = QTest::qWaitFor(
            [&] {
                // Looks at every text since before, not just the last, because another status may
                // follow the outcome before the predicate runs again. A cancelled job's text goes
                // on with its count, hence starts_with.
                for (std::size_t i = before; i < statuses.size(); ++i)
                    if (statuses[i] == "Printed" || statuses[i] == "Print failed" ||
                        statuses[i].starts_with("Print cancelled"))
                        return true;
                return false;
            },
            OUTCOME_WAIT_MS);
        ASSERT_TRUE(finished) << "no outcome was posted";
        EXPECT_TRUE(app->print_btn()->isEnabled());
    }

    // Waits until no status reading is on its way.
    void wait_for_status_reading() {
        // Passes at once when no reading is under way, so call it after something that starts one,
        // such as a finished print or a press of Refresh.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app->printing().link().reading_status(); }, OUTCOME_WAIT_MS));
    }

    std::vector<std::string> statuses_since(std::size_t index) const {
        return {statuses.begin() + static_cast<std::ptrdiff_t>(index), statuses.end()};
    }

    nlohmann::json saved_settings() const { return nlohmann::json::parse(read_settings()); }

    std::vector<int> sent_densities() const {
        std::vector<int> densities;
        // The density is the first byte of the request's data; at() throws on an empty request,
        // which fails the test instead of reading past the end.
        for (const auto& request : printer.requests())
            if (request.type == tapelink::RequestCodeEnum::SET_LABEL_DENSITY) densities.push_back(request.data.at(0));
        return densities;
    }

    FakePrinter printer;
};

TEST_F(PrintTest, PrintsTheLabelTurnedForThePrintHead) {
    const std::size_t start = statuses.size();
    print_and_wait();

    EXPECT_EQ(statuses_since(start), (std::vector<std::string>{"Connecting\u2026", "Printing 1/1\u2026", "Printed"}));
    ASSERT_EQ(printer.pages().size(), 1u);
    EXPECT_EQ(printer.pages()[0], expected_page(*app));
    EXPECT_TRUE(dialogs.shown.empty());
    // The settings are saved when the print starts.
    EXPECT_EQ(saved_settings().at("addr"), printer.device_path());
}

TEST_F(PrintTest, CopiesAreSeparateJobsOnOneConnection) {
    struct Case {
        int typed_copies;
        int printed;
    };
    // Zero copies typed still prints one label. Both cases run on the same editor and printer, so
    // pages and starts are compared with their counts from before.
    for (const Case& c : std::vector<Case>{{3, 3}, {0, 1}}) {
        SCOPED_TRACE(c.typed_copies);
        const std::size_t pages_before = printer.pages().size();
        const int starts_before = printer.start_print_count();
        app->printer_panel().copies().set(c.typed_copies);
        const std::size_t start = statuses.size();
        print_and_wait();

        std::vector<std::string> expected{"Connecting\u2026"};
        for (int i = 1; i <= c.printed; ++i)
            expected.push_back("Printing " + std::to_string(i) + "/" + std::to_string(c.printed) + "\u2026");
        expected.push_back("Printed");
        EXPECT_EQ(statuses_since(start), expected);

        const auto pages = printer.pages();
        ASSERT_EQ(pages.size(), pages_before + static_cast<std::size_t>(c.printed));
        for (std::size_t i = pages_before; i < pages.size(); ++i) EXPECT_EQ(pages[i], expected_page(*app)) << i;
        EXPECT_EQ(printer.start_print_count(), starts_before + c.printed);
    }
    // Four copies in two print commands went out, each as a print of its own, yet the device was
    // opened once.
    EXPECT_EQ(printer.open_count(), 1);
}

TEST_F(PrintTest, TheConnectionIsKeptUntilAPrinterFieldIsWritten) {
    print_and_wait();
    print_and_wait();
    EXPECT_EQ(printer.open_count(), 1);

    // The same address written again still drops the connection.
    app->printer_panel().addr().set(app->printer_panel().addr().get());
    print_and_wait();
    // Prints one and two shared the first connection; the address written in between made the
    // third open a second.
    EXPECT_EQ(printer.open_count(), 2);

    // Density and copies are not printer fields.
    app->printer_panel().density().set(2);
    app->printer_panel().copies().set(1);
    print_and_wait();
    EXPECT_EQ(printer.open_count(), 2);
    EXPECT_EQ(printer.pages().size(), 4u);
}

TEST_F(PrintTest, AFailureStopsTheCopiesAndDropsTheConnection) {
    auto behaviour = FakePrinter::default_behaviour();
    // Pages count from 1: the first copy comes out, the second is started and fails, and the third
    // is not started, which gives the two starts checked below.
    behaviour.fail_page = 2;
    behaviour.page_failure = FakePrinter::PageFailure::StatusError;
    printer.set_behaviour(behaviour);
    app->printer_panel().copies().set(3);
    const std::size_t start = statuses.size();
    print_and_wait();

    EXPECT_EQ(statuses_since(start),
              (std::vector<std::string>{"Connecting\u2026", "Printing 1/3\u2026", "Printing 2/3\u2026", "Print failed"}));
    // At least one and not exactly one, since this test does not depend on whether the printer
    // also keeps the page that failed.
    ASSERT_GE(printer.pages().size(), 1u);
    EXPECT_EQ(printer.pages()[0], expected_page(*app));
    EXPECT_EQ(printer.start_print_count(), 2);  // the third copy never started
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Printer error"));
    // The library's text, then what to do about it.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Printer reported an error during printing\n"
                                                    "Check the label roll and the lid.\n\nPrinted 1 of 3"));

    // The next print connects afresh.
    printer.set_behaviour(FakePrinter::default_behaviour());
    // Back to one copy, so that a single page decides whether the new connection works.
    app->printer_panel().copies().set(1);
    print_and_wait();
    EXPECT_EQ(statuses.back(), "Printed");
    EXPECT_EQ(printer.open_count(), 2);
}

TEST_F(PrintTest, OneBarRunsOverEveryCopy) {
    auto behaviour = FakePrinter::default_behaviour();
    // Several status polls pass before a page counts as done, which keeps each copy in progress
    // long enough for the wait below to catch the second one.
    behaviour.status_polls_before_done = 5;
    printer.set_behaviour(behaviour);
    tagforge::PrinterPanel& panel = app->printer_panel();
    panel.copies().set(3);
    const std::size_t start = statuses.size();
    app->print_btn()->click();
    // Once the second copy is under way the bar stands past the first third, never back at 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.progress_bar()->text().startsWith(QStringLiteral("Label 2/3")); },
                                OUTCOME_WAIT_MS))
        << panel.progress_bar()->text().toStdString();
    // One finished copy of three is a third of the bar, and the 1 taken off allows for rounding: a
    // maximum of 100 would ask for at least 32. A bar that started again with each copy would
    // stand near 0.
    EXPECT_GE(panel.progress_bar()->value(), panel.progress_bar()->maximum() / 3 - 1);
    wait_for_outcome(start);
    EXPECT_EQ(statuses.back(), "Printed");
}

TEST_F(PrintTest, StockALittleWiderThanTheHeadPrintsCentred) {
    // 50 mm across on the B21's 48 mm head: the middle 384 of 400 dots are printed.
    app->printer_panel().model().set(QStringLiteral("b21"));
    use_fake_printer();
    app->document().resize(50, 30, "Custom", false);
    print_and_wait();
    EXPECT_EQ(statuses.back(), "Printed");
    const tagforge::Image turned = expected_page(*app);
    // At 8 dots per mm, 50 mm across is 400 dots. The head takes 384, so (400 - 384) / 2 = 8
    // columns are cut on each side and columns 8 up to but not including 392 remain.
    ASSERT_EQ(turned.width(), 400);
    ASSERT_EQ(printer.pages().size(), 1u);
    EXPECT_EQ(printer.pages()[0], tagforge::crop(turned, 8, 0, 392, turned.height()));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrintTest, DensityAboveTheModelsMaximumIsLoweredForThePrintOnly) {
    app->printer_panel().model().set(QStringLiteral("d11"));  // at most 3
    use_fake_printer();
    app->printer_panel().density().set(5);
    print_and_wait();

    EXPECT_EQ(statuses.back(), "Printed");
    // The typed 5 goes to the printer as the model's limit of 3, while the settings keep 5, so
    // changing to a model that allows more brings the chosen density back.
    EXPECT_EQ(sent_densities(), std::vector<int>{3});
    EXPECT_EQ(saved_settings().at("density"), 5);
}

TEST_F(PrintTest, DensityZeroFailsWithTheKindNameForItsEmptyText) {
    // Zero is a number, so it passes the check that refuses text such as "3a" and fails once the
    // job has begun. That error has no text of its own, so the box shows the kind's name followed
    // by "()".
    app->printer_panel().density().set(0);
    print_and_wait();

    EXPECT_EQ(statuses.back(), "Print failed");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Invalid value"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Invalid value()"));
    EXPECT_TRUE(printer.pages().empty());

    // The failure dropped the connection: the next print opens it again.
    app->printer_panel().density().set(3);
    print_and_wait();
    EXPECT_EQ(statuses.back(), "Printed");
    EXPECT_EQ(printer.open_count(), 2);
}

TEST_F(PrintTest, ValuesThatCannotPrintStopBeforeAnyJob) {
    struct Case {
        const char* what;
        QString model;
        QString density_text;
        QString copies_text;
        QString message;  // empty: any text
    };
    // Each case spoils one field and keeps the other two valid, so the refusal can come from that
    // field alone.
    const std::vector<Case> cases = {
        {"unknown model", QStringLiteral("x9"), QStringLiteral("3"), QStringLiteral("1"),
         QStringLiteral("Unknown printer model: 'x9'\nChoose one of b1, b18, b21, d11, d101 or d110.")},
        {"density not a number", QStringLiteral("d101"), QStringLiteral("3a"), QStringLiteral("1"), {}},
        {"copies not a number", QStringLiteral("d101"), QStringLiteral("3"), QStringLiteral(""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.shown.clear();
        app->printer_panel().model().set(c.model);
        app->printer_panel().density().set_text(c.density_text);
        app->printer_panel().copies().set_text(c.copies_text);
        // Gives the last status a known value. If the refused print had begun a job, "Connecting…"
        // would stand after it and the check of statuses.back() would fail.
        app->status().set(QStringLiteral("Ready"));
        app->print_btn()->click();

        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Cannot print"));
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dialogs.shown[0].text, c.message);
        }
        EXPECT_FALSE(dialogs.shown[0].text.isEmpty());
        EXPECT_TRUE(app->print_btn()->isEnabled());
        EXPECT_EQ(statuses.back(), "Ready");
    }
    // The settings are saved when a print starts, so a missing file shows that the refusal came
    // before that step too.
    EXPECT_FALSE(fs::exists(settings_file()));
    EXPECT_EQ(printer.open_count(), 0);
}

TEST_F(PrintTest, AMalformedBluetoothAddressFailsInTheWorker) {
    app->printer_panel().conn().set(QStringLiteral("bluetooth"));
    // An empty address, the wrong separator, five groups in place of six, and seven groups after a
    // blank all get the same message.
    for (const char* address : {"", "AA-BB-CC-DD-EE-FF", "AA:BB:CC:DD:EE", " AA:BB:CC:DD:EE:FF:00"}) {
        SCOPED_TRACE(address);
        dialogs.shown.clear();
        app->printer_panel().addr().set(QString::fromUtf8(address));
        const std::size_t start = statuses.size();
        print_and_wait();

        EXPECT_EQ(statuses_since(start), (std::vector<std::string>{"Connecting\u2026", "Print failed"}));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Invalid value"));
        EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Enter the printer's Bluetooth MAC address"));
        // The address is saved as typed, even when unusable, because the settings are written at
        // the start of the print and the address is checked after that, in the worker.
        EXPECT_EQ(saved_settings().at("addr"), address);
    }
}

TEST_F(PrintTest, CancelStopsTheJobAndTheNextPrintNeedsNoReconnect) {
    auto behaviour = FakePrinter::default_behaviour();
    behaviour.busy_until_end_print = true;  // a print left open would refuse the next one
    printer.set_behaviour(behaviour);
    tagforge::PrinterPanel& panel = app->printer_panel();
    // Five copies leave plenty still to print when Cancel is pressed, so the job cannot simply
    // finish first.
    panel.copies().set(5);
    EXPECT_FALSE(panel.progress_bar()->isVisibleTo(&panel));
    const std::size_t start = statuses.size();
    app->print_btn()->click();

    // While rows go out: progress with the copy, Cancel, and no status reading to be had.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.progress_bar()->value() > 0; }, OUTCOME_WAIT_MS));
    EXPECT_TRUE(panel.progress_bar()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.progress_bar()->text().contains(QStringLiteral("/5 \u00b7 "))) << panel.progress_bar()->text().toStdString();
    EXPECT_TRUE(panel.cancel_btn()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.cancel_btn()->isEnabled());
    // The job has the connection to itself, so a status reading cannot be asked for until it ends.
    EXPECT_FALSE(panel.refresh_btn()->isEnabled());
    EXPECT_FALSE(app->print_btn()->isEnabled());
    save_shot(*app, "printing.png");

    panel.cancel_btn()->click();
    wait_for_outcome(start);
    // The count is of the copies the session saw finished: the pages the printer finished,
    // or one fewer when the cancel came while the last of them was being finished.
    const std::size_t finished = printer.pages().size();
    // Fewer than the five copies asked for, or the cancel would have had no effect.
    EXPECT_LT(finished, 5u);
    const auto cancelled = [](std::size_t printed) { return "Print cancelled \u00b7 Printed " + std::to_string(printed) + " of 5"; };
    // With two pages finished, both "Printed 2 of 5" and "Printed 1 of 5" are accepted. The test
    // for finished > 0 keeps the unsigned subtraction from wrapping round when no page was
    // finished.
    EXPECT_TRUE(statuses.back() == cancelled(finished) || (finished > 0 && statuses.back() == cancelled(finished - 1)))
        << statuses.back();
    EXPECT_FALSE(panel.progress_bar()->isVisibleTo(&panel));
    // A cancel the user asked for is reported in the status line and not in an error box.
    EXPECT_TRUE(dialogs.shown.empty());

    const std::size_t pages_before = printer.pages().size();
    panel.copies().set(1);
    print_and_wait();
    EXPECT_EQ(statuses.back(), "Printed");
    ASSERT_EQ(printer.pages().size(), pages_before + 1);
    EXPECT_EQ(printer.pages().back(), expected_page(*app));
    // Unlike a failure, a cancel keeps the connection.
    EXPECT_EQ(printer.open_count(), 1);
    // The cancel must not break off in the middle of a packet, which would leave the printer with
    // input it cannot read.
    EXPECT_EQ(printer.damaged_input_count(), 0);
}

TEST_F(PrintTest, ThePanelShowsWhatThePrinterReports) {
    tagforge::PrinterPanel& panel = app->printer_panel();
    EXPECT_EQ(shown_status(panel), std::vector<QString>(std::size(STATUS_VALUES), DASH));

    // Read on the connection of the print, once the job is over.
    print_and_wait();
    // The reading follows the print without being asked for, so the outcome alone is not enough to
    // wait for.
    wait_for_status_reading();
    EXPECT_EQ(shown_status(panel), (std::vector<QString>{"4", "1", "158 of 200", "01ab5c7f", "2.1", "3.0"}));
    EXPECT_TRUE(panel.refresh_btn()->isEnabled());
    save_shot(panel, "printer-panel.png");

    // A printer that reports less: what it leaves out shows "—".
    auto terse = FakePrinter::default_behaviour();
    // Two answers are taken away, and two values turn into dashes: the serial number, and the
    // labels left, which come from the RFID answer. The other four must still be shown.
    terse.info.erase(tapelink::InfoEnum::DEVICESERIAL);
    terse.answers[tapelink::RequestCodeEnum::GET_RFID] = FakePrinter::Answer::NotSupported;
    printer.set_behaviour(terse);
    panel.refresh_btn()->click();
    // Checked before the event loop runs again, so the reading cannot have finished and given the
    // button back.
    EXPECT_FALSE(panel.refresh_btn()->isEnabled());
    wait_for_status_reading();
    EXPECT_EQ(shown_status(panel), (std::vector<QString>{"4", "1", DASH, DASH, "2.1", "3.0"}));
    EXPECT_EQ(statuses.back(), "Ready");
    EXPECT_TRUE(dialogs.shown.empty());
    // The print and both readings used one connection, as neither a finished job nor a printer
    // that answers less drops it.
    EXPECT_EQ(printer.open_count(), 1);

    // Another printer chosen: nothing is known about it yet.
    app->printer_panel().addr().set(app->printer_panel().addr().get());
    EXPECT_EQ(shown_status(panel), std::vector<QString>(std::size(STATUS_VALUES), DASH));
}

TEST_F(PrintTest, ARefreshThatFailsSaysWhatToDo) {
    auto silent = FakePrinter::default_behaviour();
    // There was no print before, so Refresh has to open the connection by itself, and the first
    // sign of trouble is a request that gets no answer.
    silent.answers[tapelink::RequestCodeEnum::HEARTBEAT] = FakePrinter::Answer::Silent;
    printer.set_behaviour(silent);
    app->printer_panel().refresh_btn()->click();
    wait_for_status_reading();

    EXPECT_EQ(statuses.back(), "Printer status unavailable");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Printer error"));
    const QStringList lines = dialogs.shown[0].text.split(QLatin1Char('\n'));
    // Fatal, because the lines are indexed below. The first is the error itself and the second the
    // advice.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("No response to request"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Is the printer switched on and is this its address?"));
    EXPECT_EQ(shown_status(app->printer_panel()), std::vector<QString>(std::size(STATUS_VALUES), DASH));
}

TEST_F(PrintTest, ABatchPrintsEveryLabelOverOneConnection) {
    const tagforge::Image first = tagforge::to_1bit(app->design().render().image);
    // The second label is the first with a black block 30 wide and 10 high in its corner. The two
    // must differ, or pages in the wrong order would pass unseen.
    tagforge::Image second = first;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x) second.at(x, y) = 0;
    app->printer_panel().copies().set(2);
    const std::size_t start = statuses.size();
    // Hands the labels over without the Print button, so the test notes its own start and waits
    // with wait_for_outcome().
    app->print_labels({first, second});
    wait_for_outcome(start);

    // With more than one label and more than one copy the status counts both. All copies of a
    // label come out before the next label starts: first, first, second, second.
    EXPECT_EQ(statuses_since(start),
              (std::vector<std::string>{"Connecting\u2026", "Printing 1/2, copy 1/2\u2026", "Printing 1/2, copy 2/2\u2026",
                                        "Printing 2/2, copy 1/2\u2026", "Printing 2/2, copy 2/2\u2026", "Printed"}));
    const auto turned = [](const tagforge::Image& label) {
        return tagforge::rotate(label, 90, tagforge::Resample::Nearest, 255);
    };
    EXPECT_EQ(printer.pages(), (std::vector<tagforge::Image>{turned(first), turned(first), turned(second), turned(second)}));
    EXPECT_EQ(printer.open_count(), 1);
}

TEST(ErrorText, KindNamesAndEmptyTexts) {
    struct Case {
        std::exception_ptr error;
        std::string title;
        std::string message;
    };
    // The title names the kind of error and the message is its text, or the title with "()" when
    // the text is empty. Standard exceptions are sorted into kinds as well, so out_of_range
    // becomes "Invalid value". The thrown int is no std::exception and has no text to show. The
    // text of bad_alloc depends on the standard library, so it is asked for and not written out.
    const std::vector<Case> cases = {
        {std::make_exception_ptr(tapelink::PrinterError("Print status reported an error")), "Printer error",
         "Print status reported an error"},
        {std::make_exception_ptr(tapelink::PrinterError("")), "Printer error", "Printer error()"},
        {std::make_exception_ptr(tagforge::IOError("device /dev/x disconnected")), "I/O error",
         "device /dev/x disconnected"},
        {std::make_exception_ptr(tagforge::FramingError()), "Framing error", "Framing error()"},
        {std::make_exception_ptr(std::out_of_range("")), "Invalid value", "Invalid value()"},
        {std::make_exception_ptr(std::bad_alloc()), "Out of memory", std::bad_alloc().what()},
        {std::make_exception_ptr(42), "Error", "Unknown error"},
    };
    for (const Case& c : cases) {
        const tagforge::ErrorText text = tagforge::describe_error(c.error);
        EXPECT_EQ(text.title, c.title);
        EXPECT_EQ(text.message, c.message);
    }
}

TEST(ErrorText, AdviceFollowsTheFirstLine) {
    struct Case {
        std::exception_ptr error;
        std::string message;
    };
    // The advice is a second line below the error's own text. It depends on what went wrong: a
    // missing answer, a refused port and a fault during printing each get a different hint.
    const std::vector<Case> cases = {
        {std::make_exception_ptr(tapelink::NoResponseError("No response to request 0x01")),
         "No response to request 0x01\nIs the printer switched on and is this its address?"},
        {std::make_exception_ptr(tagforge::IOError("could not open port /dev/ttyACM0: Permission denied")),
         "could not open port /dev/ttyACM0: Permission denied\nAdd your user to the 'dialout' group, then log in again."},
        {std::make_exception_ptr(tapelink::PrinterError("Printer reported an error during printing")),
         "Printer reported an error during printing\nCheck the label roll and the lid."},
        // Nothing to add: the error already says what to do, or it is empty.
        {std::make_exception_ptr(tagforge::InvalidValueError("Enter the printer's Bluetooth MAC address")),
         "Enter the printer's Bluetooth MAC address"},
        {std::make_exception_ptr(tagforge::InvalidValueError("")), "Invalid value()"},
    };
    for (const Case& c : cases) {
        const tagforge::ErrorText text = tagforge::describe_error_with_advice(c.error);
        // Advice changes the message and leaves the title as describe_error() gives it.
        EXPECT_EQ(text.title, tagforge::describe_error(c.error).title);
        EXPECT_EQ(text.message, c.message);
    }
}

// ---- Finding the printer

tagforge::DiscoverySources serial_only(std::vector<tagforge::SerialPortEntry> ports) {
    tagforge::DiscoverySources sources;
    // The function keeps its own copy of the list, since the search calls it later and on another
    // thread, when the argument is long gone.
    sources.serial_ports = [ports] { return ports; };
    sources.host = tagforge::HostSystem::Other;
    return sources;
}

// Gives the rows from top to bottom as connection, address and name, so tests can compare the
// whole list, its order included.
std::vector<std::vector<QString>> rows_of(const QTreeWidget& list) {
    std::vector<std::vector<QString>> rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        rows.push_back({item->text(0), item->text(1), item->text(2)});
    }
    return rows;
}

class FindPrinterTest : public EditorTest {
protected:
    // Starts the search and spins the event loop until its result has been shown.
    void find_and_wait() {
        // searching() has to be true by the time find_printer() returns; otherwise the wait would
        // pass at once and the test would look too early.
        app->find_printer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app->printer_panel().searching(); }, OUTCOME_WAIT_MS));
    }
    // Lets a closed dialog finish deleting itself.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Releases a waiting search at the end of the test whatever happens, so no thread is left
// waiting for ever.
class Gate {
public:
    // Takes its future from promise_, which therefore has to stay declared before opened_.
    Gate() : opened_(promise_.get_future().share()) {}
    ~Gate() { open(); }
    // May be called twice, as when a test opens the gate and the destructor does so again. A
    // second set_value() would throw, so open_ remembers the first.
    void open() {
        if (!open_) promise_.set_value();
        open_ = true;
    }
    // Returns a copy that shares the promise's state, so the search can hold its own and wait on
    // it from its thread.
    std::shared_future<void> opened() const { return opened_; }

private:
    std::promise<void> promise_;
    std::shared_future<void> opened_;
    bool open_ = false;
};

TEST_F(FindPrinterTest, TheSearchRunsOffTheWindowsThread) {
    Gate gate;
    // The counter and the thread id are shared with the search function, which may outlive this
    // test's local variables when a check fails early.
    auto searches = std::make_shared<std::atomic<int>>(0);
    auto search_thread = std::make_shared<std::thread::id>();
    // Sets the host and the other sources first; the next statement then replaces the list of
    // ports with a function that waits.
    app->printing().discovery_sources() = serial_only({});
    app->printing().discovery_sources().serial_ports = [opened = gate.opened(), searches, search_thread] {
        ++*searches;
        *search_thread = std::this_thread::get_id();
        opened.wait();
        return std::vector<tagforge::SerialPortEntry>{{"/dev/ttyACM0", "D110-A1B2"}};
    };
    app->find_printer();

    // The command has returned while the search waits: the window goes on handling events.
    EXPECT_EQ(statuses.back(), "Searching for devices\u2026");
    EXPECT_FALSE(app->printer_panel().find_btn()->isEnabled());
    bool timer_ran = false;
    // A timer of zero fires as soon as the event loop turns. That it does so with the gate still
    // closed shows that the waiting search does not hold up the window.
    QTimer::singleShot(0, app, [&] { timer_ran = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer_ran; }, OUTCOME_WAIT_MS));
    EXPECT_EQ(app->printing().printer_chooser(), nullptr);
    // Must not start a second search; the count of 1 further down checks that.
    app->find_printer();  // pressed again meanwhile: still the one search

    gate.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->printing().printer_chooser() != nullptr; }, OUTCOME_WAIT_MS));
    // The id is written by the search's thread. It is read here after the chooser has appeared, so
    // after the search has returned its result.
    EXPECT_NE(*search_thread, std::this_thread::get_id());
    EXPECT_EQ(searches->load(), 1);
    EXPECT_EQ(statuses.back(), "Ready");
    EXPECT_TRUE(app->printer_panel().find_btn()->isEnabled());
    EXPECT_EQ(rows_of(*app->printing().printer_chooser()->device_list()),
              (std::vector<std::vector<QString>>{{"usb", "/dev/ttyACM0", "D110-A1B2"}}));
}

TEST_F(FindPrinterTest, ADeviceNameThatRevealsTheModelSetsIt) {
    struct Case {
        const char* name;
        const char* model;  // after choosing; every case starts from d101
    };
    // A name that begins with a model followed by "-" or "_" sets that model. In the third name
    // the model comes after another word, and the fourth contains none, so both leave d101 as it
    // was.
    for (const Case& c : std::vector<Case>{
             {"D110-A1B2", "d110"}, {"B21_4F2A", "b21"}, {"NIIMBOT B21", "d101"}, {"CP2102 bridge", "d101"}}) {
        SCOPED_TRACE(c.name);
        app->printer_panel().model().set(QStringLiteral("d101"));
        app->printing().discovery_sources() = serial_only({{"/dev/ttyACM0", c.name}});
        find_and_wait();
        ASSERT_NE(app->printing().printer_chooser(), nullptr);
        app->printing().printer_chooser()->use_button()->click();
        // Lets this case's chooser go before the next case starts its search.
        settle();
        EXPECT_EQ(app->printer_panel().model().get(), QString::fromUtf8(c.model));
        EXPECT_EQ(app->printer_panel().addr().get(), QStringLiteral("/dev/ttyACM0"));
        EXPECT_EQ(statuses.back(), "Printer set to /dev/ttyACM0");
    }
}

TEST_F(FindPrinterTest, NothingFoundExplainsWhatToDo) {
    // Ports whose description is "n/a" or empty are not offered, so two ports here still count as
    // nothing found.
    app->printing().discovery_sources() = serial_only({{"/dev/ttyS0", "n/a"}, {"/dev/ttyS1", ""}});
    find_and_wait();

    EXPECT_EQ(statuses, (std::vector<std::string>{"Searching for devices\u2026", "Ready"}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Info);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Find printer"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("No serial ports or paired Bluetooth devices found.\n\n"
                                                    "Pair the printer in your OS Bluetooth settings first, or plug in USB."));
    EXPECT_EQ(app->printing().printer_chooser(), nullptr);
}

TEST_F(FindPrinterTest, AFailingSearchStillEndsReady) {
    // Thrown on the search's thread. It has to be carried over to the window and shown there, with
    // the status line back at "Ready" and the search ended, or find_and_wait() would time out.
    app->printing().discovery_sources().serial_ports = []() -> std::vector<tagforge::SerialPortEntry> {
        throw std::runtime_error("enumeration failed");
    };
    find_and_wait();
    EXPECT_EQ(statuses.back(), "Ready");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Find printer"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("enumeration failed")));
}

class ChooserTest : public FindPrinterTest {
protected:
    void SetUp() override {
        FindPrinterTest::SetUp();
        // Listed in an order that differs from the expected one, printers mixed with other ports,
        // so that the sorting in the chooser shows.
        app->printing().discovery_sources() = serial_only({
            {"/dev/ttyS0", "Generic UART"},
            {"/dev/ttyACM1", "niimbot d110"},
            {"/dev/ttyUSB0", "CP2102 bridge"},
            {"/dev/ttyACM0", "NIIMBOT B21"},
        });
        find_and_wait();
        // A fatal failure in SetUp() keeps the test body from running, so tests may use chooser
        // and list without checking them.
        ASSERT_NE(app->printing().printer_chooser(), nullptr);
        chooser = app->printing().printer_chooser();
        list = chooser->device_list();
    }

    // Turns null when the dialog is deleted, which the tests use to see that it has gone. The
    // plain pointer list does not, so it must not be used after settle().
    QPointer<tagforge::PrinterChooser> chooser;
    QTreeWidget* list = nullptr;
};

TEST_F(ChooserTest, ShowsPrintersFirstInColourWithTheFirstRowSelected) {
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Select printer"));
    EXPECT_TRUE(chooser->isModal());
    EXPECT_EQ(statuses.back(), "Ready");
    // The two printers come first, in order of their address, then the USB adapter ahead of the
    // built-in port. The lower-case name shows that a printer is recognised whatever its case.
    const std::vector<std::vector<QString>> expected = {
        {"usb", "/dev/ttyACM0", "NIIMBOT B21"},
        {"usb", "/dev/ttyACM1", "niimbot d110"},
        {"usb", "/dev/ttyUSB0", "CP2102 bridge"},
        {"usb", "/dev/ttyS0", "Generic UART"},
    };
    EXPECT_EQ(rows_of(*list), expected);
    const QColor success = tagforge::theme_for_mode(app->theme_mode()).success;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const bool printer_row = i < 2;
        // Compares two truth values, so it fails both for a printer row without the colour and for
        // another row that has it.
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(list->topLevelItem(i)->foreground(column).color() == success, printer_row) << i << "," << column;
    }
    EXPECT_EQ(chooser->selected_device(), (DeviceRecord{"usb", "/dev/ttyACM0", "NIIMBOT B21"}));
}

TEST_F(ChooserTest, ChoosingWritesConnThenAddrAndDropsTheConnection) {
    // Both fields start with values other than those of the chosen row, so each of the two writes
    // can be told apart.
    app->printer_panel().conn().set(QStringLiteral("bluetooth"));
    app->printer_panel().addr().set(QStringLiteral("AA:BB:CC:DD:EE:FF"));

    // The panel reports each write of a printer field: the connection as it stands then.
    std::vector<std::string> writes;
    QObject::connect(&app->printer_panel(), &tagforge::PrinterPanel::connection_changed, app, [&] {
        writes.push_back(app->printer_panel().conn().get().toStdString() + " " + app->printer_panel().addr().get().toStdString());
    });

    list->setCurrentItem(list->topLevelItem(1));
    chooser->use_button()->click();
    settle();

    // At the first write the new connection still stands beside the old address. Anyone listening
    // to connection_changed sees this mixed state for a moment.
    EXPECT_EQ(writes, (std::vector<std::string>{"usb AA:BB:CC:DD:EE:FF", "usb /dev/ttyACM1"}));
    EXPECT_EQ(statuses.back(), "Printer set to /dev/ttyACM1");
    EXPECT_EQ(chooser, nullptr);  // closed and gone
}

TEST_F(ChooserTest, DoubleClickChoosesTheRowUnderThePointer) {
    // The third row, not the one selected at the start, so a double click that used the old
    // selection would set the wrong address. The rectangle is in the viewport's coordinates, which
    // is why the clicks go to the viewport.
    const QRect row = list->visualItemRect(list->topLevelItem(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    settle();
    EXPECT_EQ(app->printer_panel().addr().get(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(statuses.back(), "Printer set to /dev/ttyUSB0");
    EXPECT_EQ(chooser, nullptr);
}

TEST_F(ChooserTest, UseSelectedWithoutASelectionOnlyCloses) {
    const QString conn_before = app->printer_panel().conn().get();
    const QString addr_before = app->printer_panel().addr().get();
    const std::size_t status_count = statuses.size();
    // The chooser opens with its first row selected, so that selection has to be removed first.
    list->clearSelection();
    chooser->use_button()->click();
    settle();
    EXPECT_EQ(app->printer_panel().conn().get(), conn_before);
    EXPECT_EQ(app->printer_panel().addr().get(), addr_before);
    // Not even a status text is added, while a real choice would say "Printer set to …".
    EXPECT_EQ(statuses.size(), status_count);
    EXPECT_EQ(chooser, nullptr);
}

TEST_F(ChooserTest, CancelChangesNothing) {
    const QString addr_before = app->printer_panel().addr().get();
    // The first row is selected at this point, yet Cancel must not write it.
    chooser->cancel_button()->click();
    settle();
    EXPECT_EQ(app->printer_panel().addr().get(), addr_before);
    EXPECT_EQ(chooser, nullptr);
}

// Choosing the printer again, even at the same address, starts from a new connection and
// forgets what the old one reported.
class ChooseAndPrintTest : public PrintTest {};

TEST_F(ChooseAndPrintTest, ChoosingTheSamePrinterAgainReconnects) {
    print_and_wait();
    wait_for_status_reading();
    EXPECT_EQ(app->printer_panel().status_text(StatusValue::Battery), QStringLiteral("4"));

    // Offers the fake printer under the path already in use, so the address does not change. The
    // name does reveal another model, which is why d110 is expected below.
    app->printing().discovery_sources() = serial_only({{printer.device_path(), "D110-A1B2"}});
    app->find_printer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app->printing().printer_chooser() != nullptr; }, OUTCOME_WAIT_MS));
    app->printing().printer_chooser()->use_button()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app->printer_panel().model().get(), QStringLiteral("d110"));
    // The 4 read a moment ago came over the old connection, so it must not be shown for the
    // printer just chosen.
    EXPECT_EQ(app->printer_panel().status_text(StatusValue::Battery), DASH);

    print_and_wait();
    EXPECT_EQ(statuses.back(), "Printed");
    EXPECT_EQ(printer.open_count(), 2);
}

// ---- Media, print offsets and the calibration label

std::vector<tapelink::Bytes> label_types(const FakePrinter& printer) {
    // Keeps the data of every such request in the order received, so a test also sees when one was
    // sent more than once.
    std::vector<tapelink::Bytes> types;
    for (const auto& request : printer.requests())
        if (request.type == tapelink::RequestCodeEnum::SET_LABEL_TYPE) types.push_back(request.data);
    return types;
}

TEST_F(PrintTest, MediaAndTheModelsOffsetReachThePrinterAndTheSettings) {
    tagforge::PrinterPanel& panel = app->printer_panel();
    panel.media_combo()->setCurrentIndex(panel.media_combo()->findText(QStringLiteral("Continuous")));
    app->actions().printer_settings->trigger();
    tagforge::PrinterSettingsDialog* settings = app->printing().printer_settings();
    ASSERT_NE(settings, nullptr);
    // The dialog takes millimetres and the printer dots: at 8 dots per mm, 0.25 mm becomes 2 dots
    // and -0.125 mm becomes -1.
    settings->across_spin()->setValue(0.25);
    settings->along_spin()->setValue(-0.125);
    print_and_wait();

    // The choice "Continuous" reaches the printer as the value 3, sent once for the one copy.
    EXPECT_EQ(label_types(printer), std::vector<tapelink::Bytes>{{3}});
    const tagforge::Image label = tagforge::to_1bit(app->design().render().image);
    ASSERT_EQ(printer.pages().size(), 1u);
    // The expected page comes from the library's own preparation, given the offset in dots. It
    // equals the printed one only if both values arrived with the right sign and on the right
    // axis.
    EXPECT_EQ(printer.pages()[0],
              tapelink::prepare_print(tapelink::get_model("d101"), label, 3, 90, tapelink::PrintOffset{2, -1}).image);
    const nlohmann::json saved = saved_settings();
    EXPECT_EQ(saved.at("media"), "continuous");
    // Offsets are stored in dots under the name of the model they belong to.
    EXPECT_EQ(saved.at("offsets"), nlohmann::json::parse(R"({"d101": [2, -1]})"));
    // After the keys that were there before.
    const std::string text = read_settings();
    EXPECT_LT(text.find("\"recent\""), text.find("\"media\""));
    EXPECT_LT(text.find("\"media\""), text.find("\"offsets\""));

    // Another model has no offset of its own.
    panel.model().set(QStringLiteral("d11"));
    // The dialog is still open and has to follow the change of model; the d101's offset stays with
    // the d101.
    EXPECT_EQ(settings->offset(), tapelink::PrintOffset{});
}

TEST_F(PrintTest, TheCalibrationLabelFitsTheModelsTapeAndTheLabelsLength) {
    app->actions().printer_settings->trigger();
    const std::size_t start = statuses.size();
    app->printing().printer_settings()->calibration_btn()->click();
    wait_for_outcome(start);
    ASSERT_EQ(printer.pages().size(), 1u);
    // The D101's 24 mm head across, the 40 mm label along; ink at both long edges.
    const tagforge::Image page = printer.pages()[0];
    // 24 mm × 8 = 192 dots across and 40 mm × 8 = 320 along.
    EXPECT_EQ(page.width(), 192);
    EXPECT_EQ(page.height(), 320);
    // 0 is ink. Columns 0 and 191 are the outermost of the 192, so a page shifted or cut by one
    // dot would lose one of them.
    EXPECT_EQ(page.at(0, 100), 0);
    EXPECT_EQ(page.at(191, 100), 0);
}

class StoredPrinterSettingsTest : public tagforge::testing::EditorTest {};

TEST_F(StoredPrinterSettingsTest, BadMediaAndOffsetsAreLeftOut) {
    // Two offsets survive: the d110's, and "D11", whose name is put into lower case. The others
    // each break one rule: 33 is out of range, x9 is no known model, "2,2" is text, [1] lacks a
    // number and 1.5 is not whole. A bad entry does not take the good ones with it.
    write_settings(R"({"model": "d110", "media": "marks", "offsets": {"d110": [3, -2], "D11": [1, 1], "b21": [33, 0],
        "x9": [1, 1], "b1": "2,2", "b18": [1], "d101": [1.5, 0]}})");
    LabelApp& app = start();
    EXPECT_EQ(app.printer_panel().media(), tapelink::Media::marks);
    EXPECT_EQ(app.printer_panel().offsets(),
              (std::map<std::string, tapelink::PrintOffset>{{"d110", {3, -2}}, {"d11", {1, 1}}}));

    // Here both values are of the wrong type altogether, so media falls back to gaps and the
    // offsets stay empty.
    write_settings(R"({"media": 3, "offsets": [1, 2]})");
    LabelApp& again = start();
    EXPECT_EQ(again.printer_panel().media(), tapelink::Media::gaps);
    EXPECT_TRUE(again.printer_panel().offsets().empty());
    // Nothing in use, nothing written.
    again.close();
    // The file held both keys before, so their absence shows that closing wrote it anew and left
    // out values that are at their defaults.
    const std::string text = read_settings();
    EXPECT_EQ(text.find("\"media\""), std::string::npos);
    EXPECT_EQ(text.find("\"offsets\""), std::string::npos);
}

TEST_F(PrintTest, AutomaticLengthFollowsTheTextAndWarnsOnDieCutLabels) {
    tagforge::SizeBox& size = app->size_box();
    size.preset().set(QStringLiteral("Auto"));
    ASSERT_TRUE(app->design().auto_length);
    EXPECT_FALSE(size.length_spin()->isEnabled());
    // Draws at once, so that the width read next belongs to the current text and not to an earlier
    // drawing.
    app->canvas_view().render_now();
    const int short_width = app->canvas_view().photo().width();
    EXPECT_TRUE(app->size_label()->text().contains(QStringLiteral("mm, auto)"))) << app->size_label()->text().toStdString();
    EXPECT_TRUE(app->size_label()->text().contains(QStringLiteral("die-cut labels have a fixed length")));

    // With this medium the warning about fixed lengths goes, while the automatic length stays on.
    app->printer_panel().media_combo()->setCurrentIndex(2);
    EXPECT_FALSE(app->size_label()->text().contains(QStringLiteral("die-cut")));

    // Longer text, longer label; the canvas follows.
    tagforge::Item longer = app->design().items.at(0);
    longer.text += " and some more words";
    // The change is made on a copy and handed to the document under the item's id, so it takes the
    // same way as an edit in the window and the length is worked out again.
    app->document().change_items({{app->document().ids().at(0), longer}}, QStringLiteral("Text"));
    app->canvas_view().render_now();
    const int long_width = app->canvas_view().photo().width();
    EXPECT_GT(long_width, short_width);
    // The drawing's width is in printer dots; on screen it is multiplied by the zoom.
    EXPECT_EQ(app->canvas()->width(), long_width * app->canvas_view().zoom());

    // Printed as long as shown.
    print_and_wait();
    ASSERT_EQ(printer.pages().size(), 1u);
    // The page is turned, so the label's length is its height. It equals the unzoomed width of the
    // drawing, dot for dot.
    EXPECT_EQ(printer.pages()[0].height(), long_width);
}

}  // namespace
