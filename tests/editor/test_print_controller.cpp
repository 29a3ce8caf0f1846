// The print controller on its own, with a printer panel of its own and no window, against the
// fake printer on a pseudo-terminal: what it says while a job runs, the job's start and end,
// the connection kept and dropped, and labels refused before any job.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QWidget>

#include "dialogs.h"
#include "fake_printer.h"
#include "image.h"
#include "model.h"
#include "print_controller.h"
#include "printer_link.h"
#include "printer_panel.h"

namespace tagforge::testing {
namespace {

using tapelink::testing::FakePrinter;

// Drives a PrintController directly and records what it reports. Status texts and the start and
// end signals go into one list, events, so that a test can check their order relative to each
// other. A print returns while the job is still running; its outcome arrives through the event
// loop, so tests wait for job_ended before they look at the printer's pages. Labels refused
// beforehand leave the list empty and the device unopened.
constexpr int WAIT_MS = 60000;

// A 12 × 40 mm label with one line of text.
Design text_label() {
    Design design;
    design.preset = "Custom";
    design.width_mm = 12;
    design.length_mm = 40;
    // The tape runs along x: at 8 dots per mm, 40 mm of length gives w = 320 and 12 mm of width
    // gives h = 96, so the text is centred at 160, 48.
    const auto [w, h] = design.size_px();
    design.items.emplace_back("text", "Tag 42", w / 2, h / 2);
    return design;
}

class PrintControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&controller, &PrintController::status_changed,
                         [this](const QString& text) { events.push_back(text.toStdString()); });
        QObject::connect(&controller, &PrintController::job_started, [this] { events.push_back("(started)"); });
        QObject::connect(&controller, &PrintController::job_ended, [this] { events.push_back("(ended)"); });
    }

    // Prints `design` and waits until the job's outcome has been shown.
    void print_and_wait(const Design& design) {
        // The spy exists before the job starts, and wait() needs the signal to arrive while it
        // runs the event loop. The check of printing() in between shows that the job has not ended
        // yet.
        QSignalSpy ended(&controller, &PrintController::job_ended);
        controller.print_design(design);
        ASSERT_TRUE(controller.printing());
        ASSERT_TRUE(ended.wait(WAIT_MS)) << "no outcome was posted";
        EXPECT_FALSE(controller.printing());
    }

    FakePrinter printer;
    ScriptedDialogs dialogs;
    DialogsOverride dialogs_override{dialogs};
    QWidget window;
    // Members are built in the order they are declared: the printer must exist before its device
    // path is read here, and the panel before the controller that refers to it.
    PrinterPanel panel{QStringLiteral("d101"), QStringLiteral("usb"), QString::fromStdString(printer.device_path()), 3, &window};
    PrintController controller{panel, &window};
    std::vector<std::string> events;
};

TEST_F(PrintControllerTest, AJobSaysWhatItDoesBetweenItsStartAndItsEnd) {
    panel.copies().set(2);
    print_and_wait(text_label());
    // "Printed" comes after the end signal and is still in the list when wait() returns, because
    // the spy only ends its event loop and the controller's handler runs on to its end.
    EXPECT_EQ(events, (std::vector<std::string>{"Connecting\u2026", "(started)", "Printing 1/2\u2026", "Printing 2/2\u2026",
                                                "(ended)", "Printed"}));
    const Image expected = rotate(to_1bit(text_label().render().image), 90, Resample::Nearest, 255);
    EXPECT_EQ(printer.pages(), (std::vector<Image>{expected, expected}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrintControllerTest, TheConnectionIsKeptUntilItIsDropped) {
    print_and_wait(text_label());
    print_and_wait(text_label());
    EXPECT_EQ(printer.open_count(), 1);
    // The first two prints share one connection; after this call the third has to open the device
    // again, which makes the count 2.
    controller.disconnect_printer();
    print_and_wait(text_label());
    EXPECT_EQ(printer.open_count(), 2);
}

TEST_F(PrintControllerTest, LabelsThatCannotPrintStartNoJob) {
    Design placeholder = text_label();
    // The last digit is wrong: 5+0+2+4+2+4 = 17 plus 3 × (9+1+3+1+3+5) = 66 gives 83, and 7 is
    // missing to 90, not 8.
    Item code = Item::of_kind("barcode", "5901234123458", 160, 48, 40, 0);
    code.options["symbology"] = "ean13";
    placeholder.items = {code};
    struct Case {
        const char* what;
        std::function<void()> print;
        QString model;
        QString message;
    };
    const std::vector<Case> cases = {
        {"an item drawn as a placeholder", [&] { controller.print_design(placeholder); }, QStringLiteral("d101"),
         QStringLiteral("Render error: Item 1: EAN-13: Invalid check digit '8', expecting '7'")},
        {"an unknown model", [&] { controller.print_labels({to_1bit(text_label().render().image)}); }, QStringLiteral("x9"),
         QStringLiteral("Unknown printer model: 'x9'\nChoose one of b1, b18, b21, d11, d101 or d110.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.shown.clear();
        // The first case keeps a valid model and the second a valid image, so each message can
        // have one cause.
        panel.model().set(c.model);
        c.print();
        EXPECT_FALSE(controller.printing());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Cannot print"));
        EXPECT_EQ(dialogs.shown[0].text, c.message);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(printer.open_count(), 0);
}

TEST_F(PrintControllerTest, RowsOfABatchAreNamedWhileTheyPrint) {
    const Image label = to_1bit(text_label().render().image);
    QSignalSpy ended(&controller, &PrintController::job_ended);
    // The second list holds row indices counted from 0, while the status counts from 1: index 4 is
    // shown as row 5 and index 9 as row 10.
    controller.print_labels({label, label}, {4, 9});
    ASSERT_TRUE(ended.wait(WAIT_MS));
    EXPECT_EQ(events, (std::vector<std::string>{"Connecting\u2026", "(started)", "Printing row 5 (1/2)\u2026",
                                                "Printing row 10 (2/2)\u2026", "(ended)", "Printed"}));
}

}  // namespace
}  // namespace tagforge::testing
