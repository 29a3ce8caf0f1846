#pragma once
// What a printer says about itself, gathered from the requests it already answers
// (heartbeat, get_info, get_rfid) into one plain value for a status display.

#include <optional>
#include <string>

#include "printer.h"

namespace tapelink {

// Every value is absent when the printer does not report it (show "—" for those).
struct PrinterStatus {
    std::optional<int> battery;           // battery level as the printer reports it (e.g. 0..4)
    std::optional<int> label_type;        // the printer's label type code
    std::optional<int> labels_remaining;  // labels left on the roll, from its RFID tag
    std::optional<int> labels_total;      // labels the roll started with, from its RFID tag
    std::optional<std::string> software_version;  // e.g. "2.1"
    std::optional<std::string> hardware_version;  // e.g. "3.0"
    std::optional<std::string> serial_number;     // lower-case hex, e.g. "01ab5c7f"
    bool operator==(const PrinterStatus&) const = default;
};

// Asks the printer for each value in turn. A request the printer rejects or does not
// support, or answers with a reply that cannot be decoded, leaves its value absent (logged
// at debug level). A printer that does not answer at all ends the reading with the
// NoResponseError of the first unanswered request, so a silent printer costs one request's
// wait, not one per value; I/O and framing errors pass through as well.
PrinterStatus read_printer_status(PrinterClient& client);

}  // namespace tapelink
