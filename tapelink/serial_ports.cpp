// Serial-port enumeration from sysfs, without any toolkit: every tty with a backing device,
// described by its USB strings when it sits on a USB bus.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "transport.h"

namespace tapelink {
namespace {

namespace fs = std::filesystem;

std::string read_attribute(const fs::path& path) {
    std::ifstream in(path);
    std::string value;
    if (!in || !std::getline(in, value)) return {};
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r' || value.back() == ' '))
        value.pop_back();
    return value;
}

std::string upper_hex4(const std::string& hex) {
    std::string out = hex;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (out.size() < 4) out.insert(0, 4 - out.size(), '0');
    return out;
}

// The USB interface a tty hangs off, or an empty path for ttys on other buses.
fs::path usb_interface_of(const fs::path& device, const std::string& subsystem) {
    std::error_code ec;
    const fs::path real = fs::canonical(device, ec);
    if (ec) return {};
    if (subsystem == "usb-serial") return real.parent_path();  // ttyUSB*: port below the interface
    if (subsystem == "usb") return real;                       // ttyACM*: the interface itself
    return {};
}

}  // namespace

std::vector<SerialPortInfo> list_serial_ports() {
    std::vector<SerialPortInfo> ports;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/sys/class/tty", ec)) {
        const fs::path device = entry.path() / "device";
        std::error_code exists_ec;
        if (!fs::exists(device, exists_ec)) continue;  // virtual terminals, ptys
        const std::string subsystem = fs::canonical(device / "subsystem", exists_ec).filename().string();
        // Legacy on-board UART slots are listed whether or not a chip is behind them.
        if (subsystem == "platform") continue;

        const std::string name = entry.path().filename().string();
        SerialPortInfo info{"/dev/" + name, "n/a", "n/a"};
        if (const fs::path interface = usb_interface_of(device, subsystem); !interface.empty()) {
            const fs::path usb_device = interface.parent_path();
            const std::string product = read_attribute(usb_device / "product");
            const std::string manufacturer = read_attribute(usb_device / "manufacturer");
            const std::string serial = read_attribute(usb_device / "serial");
            info.description = !product.empty() ? product : !manufacturer.empty() ? manufacturer : name;
            info.hwid = "USB VID:PID=" + upper_hex4(read_attribute(usb_device / "idVendor")) + ":" +
                        upper_hex4(read_attribute(usb_device / "idProduct"));
            if (!serial.empty()) info.hwid += " SER=" + serial;
        } else {
            info.description = name;
        }
        ports.push_back(std::move(info));
    }
    std::sort(ports.begin(), ports.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.device < b.device; });
    return ports;
}

}  // namespace tapelink
