#pragma once
// Byte transports to one printer: a Bluetooth RFCOMM stream and a serial port (the
// printer's USB link). A transport knows nothing of packets. It is open from construction
// until destruction and is never reopened; it is not tied to the thread that created it,
// but only one thread may use it at a time.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "fd_stream.h"
#include "packet.h"

namespace tapelink {

class BaseTransport {
public:
    virtual ~BaseTransport() = default;
    // At most `length` bytes, possibly none; how long it waits is the transport's own rule.
    // IOError when the device fails.
    virtual Bytes read(std::size_t length) = 0;
    // Sends every byte; returns how many were sent. IOError when the device fails.
    virtual std::size_t write(std::span<const std::uint8_t> data) = 0;

    // Waits at most `wait` for input, then returns what has arrived, up to `length` bytes,
    // without waiting for more; empty when nothing came in time. A client waiting for a
    // reply calls it in a loop, so that it stops the moment a whole frame is in instead of
    // sitting out the read window. The default is one read(), which suits transports whose
    // read already returns as soon as bytes are there.
    virtual Bytes read_available(std::size_t length, std::chrono::milliseconds wait);
    // How long a reply wait goes on while no whole frame has arrived.
    virtual std::chrono::milliseconds read_window() const { return std::chrono::milliseconds(500); }

    BaseTransport() = default;
    BaseTransport(const BaseTransport&) = delete;
    BaseTransport& operator=(const BaseTransport&) = delete;
};

// A serial port as the system enumerates it.
struct SerialPortInfo {
    std::string device;       // e.g. /dev/ttyACM0
    std::string description;  // e.g. the USB product string, or "n/a"
    std::string hwid;         // e.g. "USB VID:PID=1A86:7523 SER=0001", or "n/a"
    bool operator==(const SerialPortInfo&) const = default;
};

// The serial ports of real devices (USB serial, ACM, on-board UARTs), read from
// /sys/class/tty, sorted by device name.
std::vector<SerialPortInfo> list_serial_ports();

using SerialPortLister = std::function<std::vector<SerialPortInfo>()>;

// 115200 baud, 8N1, no flow control, DTR and RTS raised, raw line. A read returns once
// `length` bytes have arrived or 0.5 s after the call, with whatever arrived. A write that
// can make no progress for WRITE_STALL_TIMEOUT_S (a printer that stopped reading) fails
// with an IOError instead of blocking for ever.
class SerialTransport final : public BaseTransport {
public:
    static constexpr int BAUD_RATE = 115200;
    static constexpr double READ_TIMEOUT_S = 0.5;
    static constexpr double WRITE_STALL_TIMEOUT_S = 3.0;

    // "auto" (exactly) picks the only enumerated port; any other text is the device name.
    // PortSelectionError when detection finds none ("No serial ports detected") or several
    // (a heading and one line per port); IOError naming the port when it cannot be opened.
    // `list_ports` replaces the enumeration in tests.
    explicit SerialTransport(const std::string& port = "auto",
                             const SerialPortLister& list_ports = list_serial_ports);

    Bytes read(std::size_t length) override;
    std::size_t write(std::span<const std::uint8_t> data) override;
    Bytes read_available(std::size_t length, std::chrono::milliseconds wait) override;

    const std::string& port() const noexcept { return port_; }

private:
    static std::string _detect_port(const SerialPortLister& list_ports);

    std::string port_;
    FdStream _serial;
};

// An RFCOMM stream socket connected to channel 1 of the device.
class BluetoothTransport final : public BaseTransport {
public:
    static constexpr int RFCOMM_CHANNEL = 1;
    // A read gives up after this long without data and returns nothing, so that a silent
    // printer ends each request after its polls, as on a serial port.
    static constexpr double READ_TIMEOUT_S = 2.0;
    // As for the serial port: a send that makes no progress this long is an IOError.
    static constexpr double WRITE_STALL_TIMEOUT_S = 3.0;

    // A stream socket that is already connected to a printer.
    struct ConnectedSocket {
        int fd = -1;
    };

    // IOError with the system's reason when the address is malformed or the socket cannot
    // be created or connected.
    explicit BluetoothTransport(const std::string& address);
    // Takes over `socket` (and closes it when destroyed) as if it had been connected here:
    // for a link set up elsewhere, such as one end of a socket pair in tests.
    explicit BluetoothTransport(ConnectedSocket socket);

    // Returns as soon as some bytes are there (up to `length`); empty after READ_TIMEOUT_S
    // without data, or when the connection has ended.
    Bytes read(std::size_t length) override;
    std::size_t write(std::span<const std::uint8_t> data) override;
    Bytes read_available(std::size_t length, std::chrono::milliseconds wait) override;
    std::chrono::milliseconds read_window() const override;

private:
    FdStream _sock;
};

}  // namespace tapelink
