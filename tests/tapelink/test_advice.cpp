// A line of advice for the errors of printing.

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "advice.h"
#include "errors.h"
#include "printer.h"

namespace tapelink {
namespace {

// Each row pairs one error with the exact advice expected for it, and an empty string stands for
// no advice. Equality is exact, so a changed word or full stop in the advice fails its row.
TEST(Advice, OneActionableLinePerError) {
    struct Case {
        // An exception_ptr keeps the thrown type, so one table can hold unrelated classes, a plain
        // int and a null pointer.
        std::exception_ptr error;
        std::string advice;
    };
    const auto io = [](const std::string& text) { return std::make_exception_ptr(tagforge::IOError(text)); };
    // Rows of the same class differ only in their text: IOError leads to different advice for
    // EACCES, EBUSY and ENOENT, so the class alone cannot decide. The system part of those texts
    // comes from strerror, which keeps the rows in step with the wording of the platform the test
    // runs on.
    const std::vector<Case> cases = {
        {std::make_exception_ptr(NoResponseError("No response to request 0x01")),
         "Is the printer switched on and is this its address?"},
        {io(std::string("could not open port /dev/ttyACM0: ") + std::strerror(EACCES)),
         "Add your user to the 'dialout' group, then log in again."},
        {io(std::string("could not connect to AA:BB:CC:DD:EE:FF: ") + std::strerror(EHOSTDOWN)),
         "Pair the printer in your system's Bluetooth settings first."},
        {io(std::string("could not connect to AA:BB:CC:DD:EE:FF: ") + std::strerror(ECONNREFUSED)),
         "Pair the printer in your system's Bluetooth settings first."},
        {std::make_exception_ptr(PrinterError("Printer reported an error during printing")),
         "Check the label roll and the lid."},
        {std::make_exception_ptr(DeclinedStepError("Printer declined to start the print (request 0x01)")),
         "Check that a label roll is loaded and the lid is closed, then print again."},
        {std::make_exception_ptr(PrinterError("Request 0x21 not supported")),
         "Check that the chosen model is this printer's model."},
        {io(std::string("could not open port /dev/ttyACM0: ") + std::strerror(EBUSY)),
         "Close any other program that is using the printer."},
        {io(std::string("could not open port /dev/ttyACM9: ") + std::strerror(ENOENT)),
         "Plug the printer in and switch it on, or check the port name."},
        {io("could not write to /dev/ttyACM0: the printer stopped taking data (nothing sent for 3 s)"),
         "Switch the printer off and on again, then print again."},
        {std::make_exception_ptr(tagforge::PortSelectionError("No serial ports detected")),
         "Plug the printer in by USB and switch it on."},
        {std::make_exception_ptr(tagforge::FramingError()), "Switch the printer off and on again, then print again."},
        {std::make_exception_ptr(tagforge::InvalidValueError("Unknown printer model: 'x9'")),
         "Choose one of b1, b18, b21, d11, d101 or d110."},
        // Errors that already say what to do, or that are not about printing, get none.
        {std::make_exception_ptr(tagforge::InvalidValueError("Enter the printer's Bluetooth MAC address")), ""},
        {std::make_exception_ptr(std::runtime_error("something else")), ""},
        {std::make_exception_ptr(42), ""},
        {nullptr, ""},
    };
    for (const Case& t : cases) {
        // Stays as it is for the null pointer and the int, which have no what() to show.
        std::string text = "(none)";
        try {
            // Rethrowing a null exception_ptr is undefined, so the null row skips this and goes
            // straight to the check.
            if (t.error) std::rethrow_exception(t.error);
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
        }
        // The rethrow above only fetches a label for the failure message; the pointer itself is
        // what gets tested, null included.
        EXPECT_EQ(advice_for(t.error), t.advice) << text;
    }
}

// Advice is joined to the error text by a single newline. Without advice the text comes back
// unchanged, with no newline at its end.
TEST(Advice, TheErrorTextStaysTheFirstLine) {
    EXPECT_EQ(message_with_advice(NoResponseError("No response to request 0x01")),
              "No response to request 0x01\nIs the printer switched on and is this its address?");
    EXPECT_EQ(message_with_advice(tagforge::InvalidValueError("Enter the printer's Bluetooth MAC address")),
              "Enter the printer's Bluetooth MAC address");
}

// The table above uses texts written by hand; this one takes the message SerialTransport really
// produces for a missing device, so a rewording there that loses the advice is noticed. No printer
// is needed, as the open itself must fail.
TEST(Advice, ARealSerialFailureGetsAdvice) {
    try {
        SerialTransport serial("/dev/tagforge-no-such-port");
        FAIL();
    } catch (const tagforge::IOError& e) {
        EXPECT_EQ(advice_for(e), "Plug the printer in and switch it on, or check the port name.");
    }
}

}  // namespace
}  // namespace tapelink
