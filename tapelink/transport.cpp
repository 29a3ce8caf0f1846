/*
 * The default read_available ignores its wait and makes one read.
 */
#include "transport.h"

namespace tapelink {

Bytes BaseTransport::read_available(std::size_t length, std::chrono::milliseconds) { return read(length); }

}  // namespace tapelink
