/*
 * Chooses and builds the transport for what the user typed, after stripping blanks around the
 * address.
 */
#include "connect.h"

#include "errors.h"
#include "text.h"

namespace tapelink {
namespace {

std::string trimmed(const std::string& text) {
    constexpr const char* BLANKS = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace

std::unique_ptr<BaseTransport> open_transport(const std::string& conn, const std::string& address) {
    const std::string addr = trimmed(address);
    if (conn == "bluetooth") {
        // Checked here so that a mistyped address is reported as invalid input; the transport's
        // own check would raise an IOError about a failed connection.
        if (!text::is_bluetooth_address(addr))
            throw tagforge::InvalidValueError(
                tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Enter the printer's Bluetooth MAC address")));

        return std::make_unique<BluetoothTransport>(text::ascii_upper(addr));
    }
    return std::make_unique<SerialTransport>(addr.empty() ? "auto" : addr);
}

}  // namespace tapelink
