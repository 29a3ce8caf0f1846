/*
 * Maps an exception from printing to one sentence of advice. The exception's type is tested first,
 * then the wording of its what() text, so the phrases matched here must stay in step with the
 * texts the transports and the printer code throw. I/O errors go on to io_advice, which works from
 * the text alone. The exception_ptr overload unwraps its error and joins the same path, and the
 * string functions are built on the resulting Message, with an empty one standing for no advice.
 */
#include "advice.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "errors.h"
#include "models.h"
#include "printer.h"
#include "translatable.h"

namespace tapelink {
namespace {

using tagforge::Message;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// "b1, b18, ... or d110", from the table.
std::string model_names() {
    std::string names;
    for (std::size_t i = 0; i < MODELS.size(); ++i) {
        // The last name is joined with " or ", the others with a comma: three models read "x, y or
        // z", and a single one stands alone.
        if (i > 0) names += i + 1 == MODELS.size() ? " or " : ", ";
        names += MODELS[i].name;
    }
    return names;
}

// The start of the text tells which stage failed: opening a serial port, connecting over
// Bluetooth, or, with neither prefix, talking to a printer that was already connected. The first
// two branches always return, so the tests below them see just the third case.
Message io_advice(std::string_view text) {
    const bool serial_open = text.starts_with("could not open port");
    // BluetoothTransport's connect failures all start this way.
    const bool bluetooth_connect = text.starts_with("could not connect to");
    if (serial_open) {
        // The system's reason is looked up through strerror instead of fixed words, because its
        // wording belongs to the C library and can differ between systems.
        if (contains(text, std::strerror(EACCES)))
            return Message(
                QT_TRANSLATE_NOOP("tagforge::Advice", "Add your user to the 'dialout' group, then log in again."));
        if (contains(text, std::strerror(EBUSY)))
            return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Close any other program that is using the printer."));
        if (contains(text, std::strerror(ENOENT)) || contains(text, std::strerror(ENODEV)) ||
            contains(text, std::strerror(ENXIO)))
            return Message(
                QT_TRANSLATE_NOOP("tagforge::Advice", "Plug the printer in and switch it on, or check the port name."));
        return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Check the port name and the USB cable."));
    }
    if (bluetooth_connect) {
        // This reason is connect_rfcomm's own wording for an address it refuses before opening a
        // socket, so there is no errno text to look for.
        if (contains(text, "bad Bluetooth address"))
            return Message(QT_TRANSLATE_NOOP("tagforge::Advice",
                                             "Enter the address as six pairs of hex digits joined by colons."));
        if (contains(text, std::strerror(EAFNOSUPPORT)))
            return Message(
                QT_TRANSLATE_NOOP("tagforge::Advice", "This computer has no Bluetooth, or it is switched off."));
        return Message(
            QT_TRANSLATE_NOOP("tagforge::Advice", "Pair the printer in your system's Bluetooth settings first."));
    }
    // Must come before the "Bluetooth" test: "Bluetooth write failed: the printer stopped taking
    // data" matches both, and a stalled printer needs restarting, not moving closer.
    if (contains(text, "stopped taking data"))
        return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Switch the printer off and on again, then print again."));
    if (contains(text, "disconnected") || contains(text, "Bluetooth"))
        return Message(
            QT_TRANSLATE_NOOP("tagforge::Advice", "Check that the printer is on and in reach, then print again."));
    return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Check the printer's connection, then try again."));
}

}  // namespace

// The first matching type decides, so the narrower errors are tested ahead of PrinterError, and
// their own advice wins if an error is of both types. The view points into the error's own text
// and is valid while the error lives.
Message advice_message(const std::exception& error) {
    const std::string_view text = error.what();
    if (dynamic_cast<const NoResponseError*>(&error))
        return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Is the printer switched on and is this its address?"));
    if (dynamic_cast<const DeclinedStepError*>(&error))
        return Message(QT_TRANSLATE_NOOP("tagforge::Advice",
                                         "Check that a label roll is loaded and the lid is closed, then print again."));
    if (dynamic_cast<const PrinterError*>(&error)) {
        if (text == "Printer reported an error during printing")
            return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Check the label roll and the lid."));
        if (text.starts_with("Printer rejected request"))
            return Message(
                QT_TRANSLATE_NOOP("tagforge::Advice", "Check the label roll and the lid, then print again."));
        if (contains(text, "not supported"))
            return Message(
                QT_TRANSLATE_NOOP("tagforge::Advice", "Check that the chosen model is this printer's model."));
        if (text.starts_with("Printer did not confirm the end"))
            return Message(QT_TRANSLATE_NOOP("tagforge::Advice",
                                             "Wait until the printer is idle, then switch it off and on again."));
        // A printer error with other wording gets no advice and does not fall through to the later
        // type tests.
        return {};
    }
    if (dynamic_cast<const tagforge::PortSelectionError*>(&error)) {
        if (text.starts_with("No serial ports"))
            return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Plug the printer in by USB and switch it on."));
        return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Enter the printer's port as its address."));
    }
    if (dynamic_cast<const tagforge::FramingError*>(&error) || dynamic_cast<const tagforge::ReplyFormatError*>(&error))
        return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Switch the printer off and on again, then print again."));
    if (dynamic_cast<const tagforge::IOError*>(&error)) return io_advice(text);
    if (dynamic_cast<const tagforge::InvalidValueError*>(&error)) {
        if (text.starts_with("Unknown printer model"))
            return Message(QT_TRANSLATE_NOOP("tagforge::Advice", "Choose one of %1."), model_names());
        if (text.starts_with("Image width"))
            return Message(
                QT_TRANSLATE_NOOP("tagforge::Advice", "Choose a narrower label or the printer model that takes it."));
    }
    // Reached by other invalid values too, such as open_transport's "Enter the printer's Bluetooth
    // MAC address", which already tells the user what to do.
    return {};
}

// Rethrowing is how the stored exception's type becomes visible again. The null test comes first
// because rethrowing a null pointer is undefined, and anything not derived from std::exception
// yields no advice.
Message advice_message(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return advice_message(e);
    } catch (...) {
        return {};
    }
}

std::string advice_for(const std::exception& error) { return advice_message(error).english(); }

std::string advice_for(std::exception_ptr error) { return advice_message(error).english(); }

std::string message_with_advice(const std::exception& error) {
    std::string message = error.what();
    const std::string advice = advice_for(error);
    // The line break is left out when the error has no text, so the advice does not start with a
    // blank line.
    if (!advice.empty()) message += (message.empty() ? "" : "\n") + advice;
    return message;
}

}  // namespace tapelink
