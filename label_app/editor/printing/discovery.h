#pragma once
// Finding the printer: serial ports and paired Bluetooth devices the operating system already
// knows about. Nothing here scans, pairs or connects, and nothing knows of the window.

#include <functional>
#include <string>
#include <vector>

namespace tagforge {

struct DeviceRecord {
    std::string kind;         // "usb" for a serial port, "bluetooth" for a Bluetooth device
    std::string address;      // serial device name or Bluetooth address
    std::string description;  // port description or device name
    bool operator==(const DeviceRecord&) const = default;
};

struct SerialPortEntry {
    std::string device;
    std::string description;
};

// Runs `argv` (no shell) and returns its standard output decoded as local text; standard
// error is discarded. A program that cannot start, or that is still running after
// `timeout_s` seconds (it is then killed), gives empty text.
std::string _run(const std::vector<std::string>& argv, double timeout_s = 10.0);

// True when the lower-cased description contains one of the printer keywords.
bool _looks_like_printer(const std::string& description);

// The Bluetooth devices in the output of `bluetoothctl devices` ("Device {addr} {name}").
std::vector<DeviceRecord> parse_bluetoothctl_devices(const std::string& output);
// The Bluetooth devices in the output of the PowerShell query ("{address}|{name}" lines).
std::vector<DeviceRecord> parse_powershell_devices(const std::string& output);
// The PowerShell query that lists paired Bluetooth devices with their addresses.
extern const char* const POWERSHELL_BLUETOOTH_QUERY;

enum class HostSystem { Linux, Windows, Other };
HostSystem current_host_system();

struct DiscoverySources {
    // Serial ports in enumeration order; defaults to Qt's serial-port enumeration.
    std::function<std::vector<SerialPortEntry>()> serial_ports;
    HostSystem host = current_host_system();
    double command_timeout_s = 10.0;
};

// Serial ports with a real description first, then the Bluetooth devices the host's own
// command lists.
std::vector<DeviceRecord> find_devices(const DiscoverySources& sources = {});

// Likely printers first, then by kind, then by description (code point order), stable.
void sort_devices(std::vector<DeviceRecord>& devices);

}  // namespace tagforge
