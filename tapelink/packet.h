#pragma once
// The frame every packet travels in:
//   55 55 | type | length | data (length bytes) | checksum | AA AA
// The checksum is the XOR of the type, the length and every data byte. There is no
// escaping: the length byte alone decides where a frame ends.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tapelink {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t FRAME_START = 0x55;
inline constexpr std::uint8_t FRAME_END = 0xAA;
// Markers, type, length and checksum: a frame is its data length plus this.
inline constexpr std::size_t FRAME_OVERHEAD = 7;

struct NiimbotPacket {
    // Not checked on construction: a type or data that does not fit one byte is refused
    // by to_bytes.
    int type = 0;
    Bytes data;

    NiimbotPacket() = default;
    NiimbotPacket(int type, Bytes data) : type(type), data(std::move(data)) {}

    // The whole frame. InvalidValueError when the type is outside 0..255 or the data
    // longer than 255 bytes.
    Bytes to_bytes() const;

    // Decodes exactly one frame of (byte 3) + 7 bytes. FramingError (no text) when the
    // start marker, the end marker or the checksum is wrong, or when the size does not
    // match the length byte.
    static NiimbotPacket from_bytes(std::span<const std::uint8_t> frame);

    // "<NiimbotPacket type=220 data=b'\x01'>", for diagnostics.
    std::string to_string() const;

    bool operator==(const NiimbotPacket&) const = default;
};

std::uint8_t checksum(std::uint8_t type, std::span<const std::uint8_t> data);

}  // namespace tapelink
