#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "errors.h"
#include "transport.h"

namespace tapelink {
namespace {

std::chrono::milliseconds millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// 3.0 gives "3", 2.5 gives "2.5".
std::string format_seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// `pattern` names the port as %1 and the system's reason as %2.
[[noreturn]] void fail(const std::string& port, const char* pattern, int error) {
    throw tagforge::IOError(tagforge::Message(pattern, port, std::strerror(error)));
}

void configure_line(int fd, const std::string& port) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        fail(port, QT_TRANSLATE_NOOP("tagforge::Error", "could not configure port %1: %2"), errno);
    // A USB serial device may come up with echo and line editing on.
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // Reads never block in the kernel: poll() does the waiting.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0)
        fail(port, QT_TRANSLATE_NOOP("tagforge::Error", "could not set 115200 baud on %1: %2"), errno);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        fail(port, QT_TRANSLATE_NOOP("tagforge::Error", "could not configure port %1: %2"), errno);

    // Some adapters only talk once DTR and RTS are up. A pseudo-terminal refuses the
    // request, which is harmless.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(fd, TIOCMBIS, &lines);
    // Bytes left over from an earlier session would shift every frame boundary.
    (void)::tcflush(fd, TCIFLUSH);
}

// The port opened without blocking and set up for the printer.
int open_port(const std::string& port) {
    const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail(port, QT_TRANSLATE_NOOP("tagforge::Error", "could not open port %1: %2"), errno);
    try {
        configure_line(fd, port);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return fd;
}

FdStream::Texts texts_for(const std::string& port) {
    return {.subject = port,
            .read_failed = QT_TRANSLATE_NOOP("tagforge::Error", "could not read from %1: %2"),
            .write_failed = QT_TRANSLATE_NOOP("tagforge::Error", "could not write to %1: %2"),
            .stalled = tagforge::Message(
                QT_TRANSLATE_NOOP("tagforge::Error",
                                  "could not write to %1: the printer stopped taking data (nothing sent for %2 s)"),
                port, format_seconds(SerialTransport::WRITE_STALL_TIMEOUT_S)),
            .disconnected = tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "device %1 disconnected"), port)};
}

}  // namespace

std::string SerialTransport::_detect_port(const SerialPortLister& list_ports) {
    const std::vector<SerialPortInfo> ports = list_ports();
    if (ports.empty())
        throw tagforge::PortSelectionError(
            tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "No serial ports detected")));
    if (ports.size() > 1) {
        std::string list;
        for (const SerialPortInfo& p : ports) list += "\n- " + p.device + " : " + p.description + " [" + p.hwid + "]";
        throw tagforge::PortSelectionError(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Too many serial ports, please select specific one:%1"), list));
    }

    return ports.front().device;
}

SerialTransport::SerialTransport(const std::string& port, const SerialPortLister& list_ports)
    : port_(port == "auto" ? _detect_port(list_ports) : port),
      _serial(open_port(port_), FdStream::Kind::Terminal, texts_for(port_), millis(WRITE_STALL_TIMEOUT_S)) {}

Bytes SerialTransport::read(std::size_t length) { return _serial.read_filling(length, millis(READ_TIMEOUT_S)); }

Bytes SerialTransport::read_available(std::size_t length, std::chrono::milliseconds wait) {
    return _serial.read_available(length, wait);
}

std::size_t SerialTransport::write(std::span<const std::uint8_t> data) { return _serial.write(data); }

}  // namespace tapelink
