/*
 * Fills one PrinterStatus by sending a fixed series of requests through a single PrinterClient and
 * turning a refused or undecodable reply into an absent value. Requests run inside
 * optional_answer, and as_int or as_text then narrows an info reply to the field's type. Silence
 * from the printer is rethrown, so the requests after it are not sent and no partial status is
 * returned.
 */
#include "status.h"

#include <limits>
#include <variant>

#include "errors.h"
#include "log.h"

namespace tapelink {
namespace {

// The request's answer, or nothing when the printer cannot give it. NoResponseError,
// I/O and framing errors are not "cannot give it" and pass through.
template <typename Read>
auto optional_answer(const char* what, Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const NoResponseError&) {
        // Has to stay ahead of the PrinterError handler, since handlers are tried in order and
        // silence must not pass for an absent value.
        throw;
    } catch (const PrinterError& e) {
        log::debug(std::string("status: no ") + what + ": " + e.what());
    } catch (const tagforge::ReplyFormatError& e) {
        log::debug(std::string("status: no ") + what + ": " + e.what());
    }
    return std::nullopt;
}

std::optional<int> as_int(const std::optional<InfoValue>& value) {
    if (!value) return std::nullopt;
    // Text and fractions give nothing, and so does a number above INT_MAX, which the cast could
    // not represent.
    if (const auto* number = std::get_if<std::uint64_t>(&*value))
        if (*number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(*number);
    return std::nullopt;
}

std::optional<std::string> as_text(const std::optional<InfoValue>& value) {
    if (!value) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&*value)) {
        if (text->empty()) return std::nullopt;
        return *text;
    }
    if (const auto* fraction = std::get_if<double>(&*value)) return format_decimal(*fraction);
    return std::nullopt;
}

}  // namespace

PrinterStatus read_printer_status(PrinterClient& client) {
    const auto info = [&](const char* what, int key) {
        return optional_answer(what, [&] { return client.get_info(key); });
    };

    PrinterStatus status;
    const std::optional<Heartbeat> beat = optional_answer("heartbeat", [&] { return client.heartbeat(); });
    // A heartbeat can arrive without a power level; either way the battery then costs one extra
    // get_info request.
    status.battery = beat ? beat->powerlevel : std::nullopt;
    if (!status.battery) status.battery = as_int(info("battery", InfoEnum::BATTERY));
    status.software_version = as_text(info("software version", InfoEnum::SOFTVERSION));
    status.hardware_version = as_text(info("hardware version", InfoEnum::HARDVERSION));
    status.serial_number = as_text(info("serial number", InfoEnum::DEVICESERIAL));
    status.label_type = as_int(info("label type", InfoEnum::LABELTYPE));

    // The outer optional is empty when the request failed, the inner one when get_rfid returned no
    // tag.
    const std::optional<std::optional<RfidInfo>> rfid = optional_answer("RFID", [&] { return client.get_rfid(); });
    if (rfid && *rfid) {
        const RfidInfo& tag = **rfid;
        status.labels_total = tag.total_len;
        // 200 in total with 42 used leaves 158; a used count above the total gives 0, not a
        // negative number.
        status.labels_remaining = tag.total_len >= tag.used_len ? tag.total_len - tag.used_len : 0;
        if (!status.label_type) status.label_type = tag.type;
    }
    return status;
}

}  // namespace tapelink
