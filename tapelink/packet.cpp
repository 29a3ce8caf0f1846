/*
 * Turns a packet into its framed bytes and back, one frame at a time. Both directions use the same
 * checksum function. Parsing tests the size, then the markers, then the checksum, and copies the
 * data only after that, so a packet it returns fits the limits that building a frame enforces.
 */
#include "packet.h"

#include "errors.h"
#include "text.h"

namespace tapelink {

std::uint8_t checksum(std::uint8_t type, std::span<const std::uint8_t> data) {
    // Type 0x01 with the single data byte 0x01 gives 0x01 ^ 0x01 ^ 0x01 = 0x01. Empty data gives
    // the type itself.
    std::uint8_t sum = type ^ static_cast<std::uint8_t>(data.size());
    for (std::uint8_t byte : data) sum ^= byte;
    return sum;
}

Bytes NiimbotPacket::to_bytes() const {
    if (type < 0 || type > 0xFF)
        throw tagforge::InvalidValueError(
            tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Packet type %1 does not fit one byte"), type));
    if (data.size() > 0xFF)
        throw tagforge::InvalidValueError(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Packet data of %1 bytes does not fit one frame (at most 255)"),
            data.size()));

    const auto type_byte = static_cast<std::uint8_t>(type);
    Bytes out;
    out.reserve(data.size() + FRAME_OVERHEAD);
    out.push_back(FRAME_START);
    out.push_back(FRAME_START);
    out.push_back(type_byte);
    out.push_back(static_cast<std::uint8_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    out.push_back(checksum(type_byte, data));
    out.push_back(FRAME_END);
    out.push_back(FRAME_END);
    return out;
}

NiimbotPacket NiimbotPacket::from_bytes(std::span<const std::uint8_t> frame) {
    // The receive step always cuts (length byte) + 7 bytes; anything else cannot be a frame.
    if (frame.size() < FRAME_OVERHEAD || frame.size() != frame[3] + FRAME_OVERHEAD)
        throw tagforge::FramingError();
    // The size test has established at least 7 bytes, so indexing from either end stays inside the
    // frame.
    if (frame[0] != FRAME_START || frame[1] != FRAME_START) throw tagforge::FramingError();
    if (frame[frame.size() - 2] != FRAME_END || frame[frame.size() - 1] != FRAME_END)
        throw tagforge::FramingError();
    const auto data = frame.subspan(4, frame[3]);
    if (checksum(frame[2], data) != frame[frame.size() - 3]) throw tagforge::FramingError();
    return NiimbotPacket(frame[2], Bytes(data.begin(), data.end()));
}

std::string NiimbotPacket::to_string() const {
    return "<NiimbotPacket type=" + std::to_string(type) + " data=b" + text::quoted_bytes(data) + ">";
}

}  // namespace tapelink
