#pragma once
// Building a transport from a connection kind and an address text, the way a user types
// them: shared by the editor's print path and the command-line tool.

#include <memory>
#include <string>

#include "transport.h"

namespace tapelink {

// `conn` "bluetooth": the trimmed address must be six hex pairs joined by colons, else
// InvalidValueError "Enter the printer's Bluetooth MAC address"; it is used upper-cased.
// Any other kind is a serial port: the trimmed address, or "auto" when it is empty.
std::unique_ptr<BaseTransport> open_transport(const std::string& conn, const std::string& address);

}  // namespace tapelink
