// Bytes from a printer: decoded as a frame, and a frame's data read as a number, or refused.
#include <cstddef>
#include <cstdint>
#include <span>

#include "errors.h"
#include "packet.h"
#include "printer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const tapelink::NiimbotPacket packet = tapelink::NiimbotPacket::from_bytes(std::span(data, size));
        (void)packet.to_string();
        (void)tapelink::_packet_to_int(packet);
    } catch (const std::exception&) {
    }
    return 0;
}
