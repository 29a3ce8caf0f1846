#pragma once
// The printer's request/reply protocol over one transport, and the print job built on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "image.h"
#include "models.h"
#include "packet.h"
#include "transport.h"

namespace tapelink {

// Request codes; plain numbers, usable in arithmetic and as a packet type.
struct RequestCodeEnum {
    enum Code : int {
        GET_INFO = 0x40,
        GET_RFID = 0x1A,
        HEARTBEAT = 0xDC,
        SET_LABEL_TYPE = 0x23,
        SET_LABEL_DENSITY = 0x21,
        START_PRINT = 0x01,
        END_PRINT = 0xF3,
        START_PAGE_PRINT = 0x03,
        END_PAGE_PRINT = 0xE3,
        ALLOW_PRINT_CLEAR = 0x20,
        SET_DIMENSION = 0x13,
        SET_QUANTITY = 0x15,
        GET_PRINT_STATUS = 0xA3,
    };
};

// Keys of get_info; the reply type is 64 + key.
struct InfoEnum {
    enum Key : int {
        DENSITY = 1,
        PRINTSPEED = 2,
        LABELTYPE = 3,
        LANGUAGETYPE = 6,
        AUTOSHUTDOWNTIME = 7,
        DEVICETYPE = 8,
        SOFTVERSION = 9,
        BATTERY = 10,
        DEVICESERIAL = 11,
        HARDVERSION = 12,
    };
};

// Packet types with a fixed meaning in replies.
inline constexpr int REPLY_REJECTED = 0xDB;
inline constexpr int REPLY_NOT_SUPPORTED = 0x00;
// The packet type of one image row.
inline constexpr int IMAGE_ROW = 0x85;

struct PrintStatus {
    bool finished = false;
    int progress = 0;
    int feed_progress = 0;
    bool error = false;
    bool operator==(const PrintStatus&) const = default;
};

struct RfidInfo {
    std::string uuid;  // 16 lower-case hex digits
    std::string barcode;
    std::string serial;
    int used_len = 0;
    int total_len = 0;
    int type = 0;
    bool operator==(const RfidInfo&) const = default;
};

// Raw byte values; which ones a printer reports depends on the length of its reply.
struct Heartbeat {
    std::optional<int> closingstate;
    std::optional<int> powerlevel;
    std::optional<int> paperstate;
    std::optional<int> rfidreadstate;
    bool operator==(const Heartbeat&) const = default;
};

// get_info's answer: text for the serial, a fraction for the versions, a number otherwise.
using InfoValue = std::variant<std::string, std::uint64_t, double>;

// The reply data as one unsigned number, most significant byte first (no data gives 0).
// ReplyFormatError for more than 8 bytes, which no number of ours can hold.
std::uint64_t _packet_to_int(const NiimbotPacket& packet);

// "{value}" in its shortest exact form with at least one digit after the point: 30.0, 2.5.
std::string format_decimal(double value);

// "No response to request {reqcode}": nothing came back within the request's polls.
class NoResponseError : public PrinterError {
public:
    using PrinterError::PrinterError;
};

// The printer answered false to a step that a print cannot do without (start of print,
// start of page, dimensions). The text names the step.
class DeclinedStepError : public PrinterError {
public:
    using PrinterError::PrinterError;
};

// Ways for a caller to follow and stop a print job; both may be empty.
struct PrintHooks {
    // Called after every row written: rows written so far, and the page's rows.
    std::function<void(int rows_sent, int rows)> rows_sent;
    // Asked before every request of the job's start and before every row; true stops the
    // job (see print_image). Must be cheap and must not throw.
    std::function<bool()> cancelled;
};

// Speaks to one printer through the transport it owns. One thread at a time; the client
// may move between threads. After a FramingError the client cannot recover (the bad frame
// stays in the receive buffer): discard it and connect afresh.
class PrinterClient {
public:
    // How often end_print is repeated while the printer answers false before the job gives
    // up with a PrinterError: 50 requests, about 5 s of pauses plus the read waits.
    static constexpr int END_PRINT_ATTEMPTS = 50;

    explicit PrinterClient(std::unique_ptr<BaseTransport> transport);

    // One page: density, label type, start of print, [allow print clear], start of page,
    // dimensions, [quantity 1], one packet per row, end of page, wait, end of print. The
    // bracketed requests are sent for a model that needs_print_clear.
    // Neither turns the image nor checks its width (see prepare_print).
    // DeclinedStepError when the printer answers false to the start of the print, the start
    // of the page or the dimensions; false answers to density, label type, print clear and
    // quantity are only logged (at debug level), as real printers give them harmlessly.
    // InvalidValueError, before anything is sent, for a density the request refuses; after
    // the dimensions, without rows, for an image of width 0.
    void print_image(const tagforge::Image& image, int density = 3,
                     const std::optional<PrinterModel>& model = std::nullopt, double timeout = 30.0);
    // The same, followed and stoppable through `hooks`. Returns false when the job was
    // cancelled: no further row is written, the page is not ended, and a print already
    // started is closed with end_print, so that the printer is ready for the next job on
    // the same connection. A cancel seen while waiting for the page ends the wait the same
    // way (the page itself is already with the printer).
    // `media` is sent as the job's label type.
    bool print_image(const tagforge::Image& image, int density, const std::optional<PrinterModel>& model,
                     double timeout, const PrintHooks& hooks, Media media = Media::gaps);

    // Every request sends one packet and waits for its reply: up to six polls, each reading
    // until a whole frame is in or the transport's read window has passed, skipping
    // unrelated packets. PrinterError for a rejection (0xDB) or "not supported" (0x00)
    // packet, NoResponseError when no reply came; FramingError for a damaged frame, which
    // stays at the front of the receive buffer (see the class comment).
    InfoValue get_info(int key);
    std::optional<RfidInfo> get_rfid();
    Heartbeat heartbeat();
    bool set_label_type(int n);
    bool set_label_density(int n);
    bool start_print();
    bool end_print();
    bool start_page_print();
    bool end_page_print();
    bool allow_print_clear();
    bool set_dimension(int h, int w);
    bool set_quantity(int n);
    PrintStatus get_print_status();

private:
    void _wait_for_print(double timeout, const std::function<bool()>& cancelled = {});
    // The row packets, top row first. InvalidValueError for a row of width 0 or a row index
    // beyond 65535; nothing is produced then.
    std::vector<NiimbotPacket> _encode_image(const tagforge::Image& image) const;

    // The receive step of a request waiting for its reply: reads until the buffer holds a
    // whole frame, a read brings nothing, or the transport's read window has passed, then
    // takes every whole frame off the front of the buffer. A reply that arrives at once is
    // returned at once.
    std::vector<NiimbotPacket> _recv();
    void _send(const NiimbotPacket& packet);
    void _log_buffer(std::string_view prefix, std::span<const std::uint8_t> buff) const;
    NiimbotPacket _transceive(int reqcode, const Bytes& data, int respoffset = 1);
    // Bytes received but not yet decoded (an incomplete or, after a FramingError, bad frame).
    const Bytes& _buffered() const noexcept { return _packetbuf; }

    bool boolean_request(int reqcode, const Bytes& payload, int respoffset = 1);
    std::vector<NiimbotPacket> take_frames();
    bool holds_whole_frame() const;
    void end_print_confirmed();

    std::unique_ptr<BaseTransport> _transport;
    Bytes _packetbuf;
};

}  // namespace tapelink
