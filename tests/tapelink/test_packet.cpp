/*
 * Pins the wire form of a packet in both directions: `to_bytes` builds a frame, and `from_bytes`
 * must give an equal packet back or throw. A type or data length that does not fit one byte fails
 * while the frame is being built, with `InvalidValueError`. Damaged or cut input fails on parsing,
 * with `FramingError`. `to_string` only serves messages.
 */
#include <gtest/gtest.h>

#include "errors.h"
#include "packet.h"

namespace tapelink {
namespace {

TEST(NiimbotPacket, HeartbeatRequestFrame) {
    // The checksum is the XOR of type, length and data, here 0xDC ^ 0x01 ^ 0x01, which gives 0xDC
    // again.
    EXPECT_EQ(NiimbotPacket(0xDC, {0x01}).to_bytes(), (Bytes{0x55, 0x55, 0xDC, 0x01, 0x01, 0xDC, 0xAA, 0xAA}));
}

TEST(NiimbotPacket, RoundTripsThroughItsFrame) {
    const std::vector<NiimbotPacket> cases = {
        {0x40, {}},                              // no data: 7 bytes, checksum equals the type
        {0x85, {0x55, 0x55, 0xAA, 0xAA, 0x00}},  // marker values inside the data need no escaping
        {0x00, Bytes(255, 0xAA)},                // the largest frame
    };
    for (const NiimbotPacket& packet : cases) {
        const Bytes frame = packet.to_bytes();
        ASSERT_EQ(frame.size(), packet.data.size() + 7);
        EXPECT_EQ(NiimbotPacket::from_bytes(frame), packet) << packet.to_string();
    }
    EXPECT_EQ(NiimbotPacket(0x40, {}).to_bytes()[4], 0x40);
}

TEST(NiimbotPacket, RefusesWhatDoesNotFitOneByte) {
    EXPECT_THROW(NiimbotPacket(0x01, Bytes(256, 0)).to_bytes(), tagforge::InvalidValueError);
    EXPECT_THROW(NiimbotPacket(256, {}).to_bytes(), tagforge::InvalidValueError);
    EXPECT_THROW(NiimbotPacket(-1, {}).to_bytes(), tagforge::InvalidValueError);
}

TEST(NiimbotPacket, DamagedFramesAreFramingErrors) {
    const Bytes good = NiimbotPacket(0x02, {0x01}).to_bytes();
    struct Case {
        const char* name;
        std::size_t offset;
    };
    const std::vector<Case> cases = {
        {"first start marker", 0}, {"second start marker", 1}, {"checksum", 5},
        {"first end marker", 6},   {"second end marker", 7},   {"data byte", 4},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        // Flipping a single bit is enough: the frame is 55 55 02 01 01 02 AA AA, so offset 4 is
        // the data byte and offset 5 its checksum.
        bad[c.offset] ^= 0x01;
        EXPECT_THROW(NiimbotPacket::from_bytes(bad), tagforge::FramingError) << c.name;
    }
    // A size that disagrees with the length byte cannot be a frame either.
    const Bytes truncated(good.begin(), good.end() - 1);
    EXPECT_THROW(NiimbotPacket::from_bytes(truncated), tagforge::FramingError);
    EXPECT_THROW(NiimbotPacket::from_bytes(Bytes{0x55, 0x55}), tagforge::FramingError);
}

TEST(NiimbotPacket, TextFormEscapesBytes) {
    // The type is printed in decimal (0xDC is 220), the data as a quoted byte string.
    EXPECT_EQ(NiimbotPacket(220, {0x01, 'A', '\''}).to_string(), "<NiimbotPacket type=220 data=b'\\x01A\\''>");
}

}  // namespace
}  // namespace tapelink
