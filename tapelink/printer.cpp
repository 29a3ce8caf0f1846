// PrinterClient: the exchange of one request for its reply, and every request with its
// payload checks and reply decoder.

#include "printer.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <thread>

#include "errors.h"
#include "log.h"
#include "text.h"

namespace tapelink {
namespace {

// Each round is one _recv and, without a matching reply, a pause. A silent printer therefore costs
// at least 6 * 100 ms plus the time spent reading before NoResponseError.
constexpr int POLLS_PER_REQUEST = 6;
constexpr auto POLL_PAUSE = std::chrono::milliseconds(100);
constexpr std::size_t READ_CHUNK = 1024;

std::string code_text(int reqcode) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%02x", reqcode);
    return buffer;
}

// High byte first: 384 is 0x0180 and becomes 01 80. Bits above the sixteenth would be lost, so
// callers run check_u16 beforehand.
Bytes u16_be(int value) {
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)};
}

void check_u16(int value, const char* what) {
    if (value < 0 || value > 0xFFFF)
        throw tagforge::InvalidValueError(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "%1 %2 does not fit 16 bits (0..65535)"), what, value));
}

[[noreturn]] void malformed(const char* request, tagforge::Message why) {
    throw tagforge::ReplyFormatError(
        tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "%1 reply %2"), request, std::move(why)));
}

}  // namespace

// Reads the data as one big-endian number: 01 2C gives 1 * 256 + 44 = 300, and empty data gives 0.
// A ninth byte would push the first one out of the 64 bits, hence the size limit.
std::uint64_t _packet_to_int(const NiimbotPacket& packet) {
    if (packet.data.size() > sizeof(std::uint64_t))
        throw tagforge::ReplyFormatError(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "number of %1 bytes is too long (at most 8)"), packet.data.size()));
    std::uint64_t value = 0;
    for (std::uint8_t byte : packet.data) value = (value << 8) | byte;
    return value;
}

// to_chars gives the shortest text that reads back as the same value, regardless of locale. It
// writes 5.0 as "5", which becomes "5.0" here, while 2.5 stays "2.5".
std::string format_decimal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";  // not for inf, nan, 1e+300
    return text;
}

// A null transport is refused here because _recv and _send use the pointer without checking it.
PrinterClient::PrinterClient(std::unique_ptr<BaseTransport> transport) : _transport(std::move(transport)) {
    if (!_transport)
        throw tagforge::InvalidValueError(
            tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "PrinterClient needs a transport")));
}

// Looks only at the frame at the front of the buffer and only at its size; markers and checksum
// are left to from_bytes. With more than 4 bytes present, the length at index 3 can be read. A
// length byte of 1 asks for 1 + 7 = 8 bytes.
bool PrinterClient::holds_whole_frame() const {
    const Bytes& buffered = _buffered();
    return buffered.size() > 4 && buffered.size() >= buffered[3] + FRAME_OVERHEAD;
}

// Gathers bytes until a read brings nothing, a whole frame is buffered or the transport's read
// window has passed. An incomplete frame stays in _packetbuf, so a reply split over two calls is
// joined by the second.
std::vector<NiimbotPacket> PrinterClient::_recv() {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + _transport->read_window();
    for (;;) {
        // Clamped to zero, as the deadline may pass between the loop's test and this line.
        // Rounding up below keeps a remainder of 0.4 ms from becoming a wait of 0 ms.
        const auto left = std::max(Clock::duration::zero(), deadline - Clock::now());
        const Bytes chunk =
            _transport->read_available(READ_CHUNK, std::chrono::ceil<std::chrono::milliseconds>(left));
        _packetbuf.insert(_packetbuf.end(), chunk.begin(), chunk.end());
        if (chunk.empty() || holds_whole_frame() || Clock::now() >= deadline) break;
    }
    return take_frames();
}

std::vector<NiimbotPacket> PrinterClient::take_frames() {
    std::vector<NiimbotPacket> packets;
    std::size_t consumed = 0;
    // Whole frames leave the buffer even when a later one fails its checks; the failing
    // frame itself stays at the front.
    struct Drop {
        Bytes& buffer;
        std::size_t& count;
        // Runs on a normal return and when from_bytes throws. The count grows only after a frame
        // is accepted, so the erased bytes are exactly those of the accepted frames. The guard is
        // declared after the count, so the reference is still valid here.
        ~Drop() { buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count)); }
    } drop{_packetbuf, consumed};

    while (_packetbuf.size() - consumed > 4) {
        const std::size_t frame_length = _packetbuf[consumed + 3] + FRAME_OVERHEAD;
        // The rest of this frame has not arrived; its bytes wait in the buffer for the next _recv.
        if (_packetbuf.size() - consumed < frame_length) break;
        NiimbotPacket packet =
            NiimbotPacket::from_bytes(std::span(_packetbuf).subspan(consumed, frame_length));
        // The frame passed every check, so these are exactly the bytes received.
        _log_buffer("recv", std::span(_packetbuf).subspan(consumed, frame_length));
        packets.push_back(std::move(packet));
        consumed += frame_length;
    }
    return packets;
}

void PrinterClient::_send(const NiimbotPacket& packet) { _transport->write(packet.to_bytes()); }

void PrinterClient::_log_buffer(std::string_view prefix, std::span<const std::uint8_t> buff) const {
    if (!log::enabled(log::Level::Debug)) return;
    std::string line(prefix);
    line += ": ";
    line += text::hex(buff, ':');
    log::debug(line);
}

// Sends one request and polls for its reply, recognised by type alone: request code plus
// respoffset, so code 0x20 with offset 16 would wait for 0x30. Packets of other types are skipped,
// except the two refusal types, which end the exchange with a PrinterError. Packets behind the
// match in the same batch are discarded with it.
NiimbotPacket PrinterClient::_transceive(int reqcode, const Bytes& data, int respoffset) {
    const int expected_type = respoffset + reqcode;
    const NiimbotPacket request(reqcode, data);
    // The level is tested here as well as in _log_buffer, so that the frame is not built a second
    // time just for a log line nobody sees.
    if (log::enabled(log::Level::Debug)) _log_buffer("send", request.to_bytes());
    _send(request);

    for (int poll = 0; poll < POLLS_PER_REQUEST; ++poll) {
        for (const NiimbotPacket& packet : _recv()) {
            if (packet.type == REPLY_REJECTED)
                throw PrinterError(tagforge::Message(
                    QT_TRANSLATE_NOOP("tagforge::Error", "Printer rejected request %1"), code_text(reqcode)));
            if (packet.type == REPLY_NOT_SUPPORTED)
                throw PrinterError(tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Request %1 not supported"),
                                                     code_text(reqcode)));
            if (packet.type == expected_type) return packet;
        }
        std::this_thread::sleep_for(POLL_PAUSE);
    }
    throw NoResponseError(
        tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "No response to request %1"), code_text(reqcode)));
}

// Any non-zero first byte means yes, and later bytes are ignored. False is an ordinary answer, not
// an error: print_image decides which refusals it tolerates and which end the job.
bool PrinterClient::boolean_request(int reqcode, const Bytes& payload, int respoffset) {
    const NiimbotPacket reply = _transceive(reqcode, payload, respoffset);
    if (reply.data.empty())
        throw tagforge::ReplyFormatError(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "reply to request %1 carries no data"), code_text(reqcode)));
    return reply.data[0] != 0;
}

InfoValue PrinterClient::get_info(int key) {
    if (key < 0 || key > 0xFF)
        throw tagforge::InvalidValueError(
            tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Info key %1 does not fit one byte"), key));

    // The key is both the payload and the reply offset, so each key has its own reply type and the
    // answer to one key is not taken for that of another.
    const NiimbotPacket reply =
        _transceive(RequestCodeEnum::GET_INFO, {static_cast<std::uint8_t>(key)}, key);
    switch (key) {
        case InfoEnum::DEVICESERIAL: return text::hex(reply.data);
        case InfoEnum::SOFTVERSION:
        // Versions arrive as hundredths: the bytes 02 03 are 515 and give 5.15.
        case InfoEnum::HARDVERSION: return static_cast<double>(_packet_to_int(reply)) / 100.0;
        default: return _packet_to_int(reply);
    }
}

std::optional<RfidInfo> PrinterClient::get_rfid() {
    const NiimbotPacket reply = _transceive(RequestCodeEnum::GET_RFID, {0x01});
    const Bytes& d = reply.data;
    if (d.empty()) malformed("RFID", tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "carries no data")));
    // This byte is not consumed: for a tag that was read it is also the first of the eight uuid
    // bytes, so pos still starts at 0.
    if (d[0] == 0) return std::nullopt;  // no tag read

    std::size_t pos = 0;
    // Hands out the next bytes and moves pos past them. Since pos never exceeds the size, the
    // subtraction cannot wrap, and a length byte that promises too much ends in a ReplyFormatError
    // rather than a read past the data.
    const auto take = [&](std::size_t count, const char* what) {
        if (d.size() - pos < count)
            malformed("RFID", tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "ends inside the %1"), what));
        const auto field = std::span(d).subspan(pos, count);
        pos += count;
        return field;
    };
    const auto take_text = [&](const char* what) {
        // A one-byte length comes before the text; a length of 0 takes no further bytes.
        const std::size_t length = take(1, what)[0];
        const auto bytes = take(length, what);
        std::string value(bytes.begin(), bytes.end());
        if (!text::is_valid_utf8(value))
            malformed("RFID", tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "%1 is not UTF-8 text"), what));
        return value;
    };

    RfidInfo info;
    info.uuid = text::hex(take(8, "uuid"));
    info.barcode = take_text("barcode");
    info.serial = take_text("serial");
    if (d.size() - pos != 5)
        malformed("RFID",
                  tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "has %1 bytes after the serial, not 5"),
                                    d.size() - pos));
    // Both lengths are 16-bit, high byte first: 01 2C gives 300. The exact count of five remaining
    // bytes was checked above, so these indexes are in range.
    info.total_len = d[pos] << 8 | d[pos + 1];
    info.used_len = d[pos + 2] << 8 | d[pos + 3];
    info.type = d[pos + 4];
    return info;
}

Heartbeat PrinterClient::heartbeat() {
    const NiimbotPacket reply = _transceive(RequestCodeEnum::HEARTBEAT, {0x01});
    const Bytes& d = reply.data;
    Heartbeat beat;
    // The reply has no layout marker, so its size selects which bytes hold which state. Fields
    // that a layout lacks keep the defaults of Heartbeat, and a reply of any other size returns
    // them all unchanged instead of failing.
    switch (d.size()) {
        case 20:
            beat.paperstate = d[18];
            beat.rfidreadstate = d[19];
            break;
        case 13:
            beat.closingstate = d[9];
            beat.powerlevel = d[10];
            beat.paperstate = d[11];
            beat.rfidreadstate = d[12];
            break;
        case 19:
            beat.closingstate = d[15];
            beat.powerlevel = d[16];
            beat.paperstate = d[17];
            beat.rfidreadstate = d[18];
            break;
        case 10:
            beat.closingstate = d[8];
            beat.powerlevel = d[9];
            beat.rfidreadstate = d[8];
            break;
        case 9:
            beat.closingstate = d[8];
            break;
        default: break;
    }
    return beat;
}

bool PrinterClient::set_label_type(int n) {
    // The accepted range matches the values of Media, and anything else is refused before a byte
    // is sent.
    if (n < 1 || n > 3) throw tagforge::InvalidValueError();
    return boolean_request(RequestCodeEnum::SET_LABEL_TYPE, {static_cast<std::uint8_t>(n)}, 16);
}

bool PrinterClient::set_label_density(int n) {
    // PrinterModel::density_for lowers a density that is too high but passes on one below 1, which
    // is stopped here.
    if (n < 1 || n > 5) throw tagforge::InvalidValueError();
    return boolean_request(RequestCodeEnum::SET_LABEL_DENSITY, {static_cast<std::uint8_t>(n)}, 16);
}

bool PrinterClient::start_print() { return boolean_request(RequestCodeEnum::START_PRINT, {0x01}); }
bool PrinterClient::end_print() { return boolean_request(RequestCodeEnum::END_PRINT, {0x01}); }
bool PrinterClient::start_page_print() { return boolean_request(RequestCodeEnum::START_PAGE_PRINT, {0x01}); }
bool PrinterClient::end_page_print() { return boolean_request(RequestCodeEnum::END_PAGE_PRINT, {0x01}); }
bool PrinterClient::allow_print_clear() { return boolean_request(RequestCodeEnum::ALLOW_PRINT_CLEAR, {0x01}, 16); }

// Height goes first, then width: 240 rows of 384 dots are sent as 00 F0 01 80. Both are checked
// before the payload is built, so a bad size sends nothing.
bool PrinterClient::set_dimension(int h, int w) {
    check_u16(h, "Height");
    check_u16(w, "Width");
    Bytes payload = u16_be(h);
    const Bytes width = u16_be(w);
    payload.insert(payload.end(), width.begin(), width.end());
    return boolean_request(RequestCodeEnum::SET_DIMENSION, payload);
}

bool PrinterClient::set_quantity(int n) {
    check_u16(n, "Quantity");
    return boolean_request(RequestCodeEnum::SET_QUANTITY, u16_be(n));
}

// _wait_for_print calls this repeatedly and treats a PrinterError from it as status being
// unavailable, whereas a true error field makes it abandon the wait with an exception.
PrintStatus PrinterClient::get_print_status() {
    const NiimbotPacket reply = _transceive(RequestCodeEnum::GET_PRINT_STATUS, {0x01}, 16);
    const Bytes& d = reply.data;
    if (d.size() < 3)
        malformed("Print status",
                  tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "has %1 bytes, at least 3 needed"), d.size()));

    // Optional fields depend on the reply's size. The three bytes 00 01 64 give finished, progress
    // 100 and, with no fourth byte, feed progress 100 too. The error flag needs at least seven
    // bytes; a shorter reply reports no error.
    return PrintStatus{
        .finished = d[1] != 0,
        .progress = d[2],
        .feed_progress = d.size() > 3 ? d[3] : d[2],
        .error = d.size() > 6 && d[6] != 0,
    };
}

}  // namespace tapelink
