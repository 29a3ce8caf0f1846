#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "errors.h"
#include "transport.h"

namespace tapelink {
namespace {

using Clock = std::chrono::steady_clock;

std::string os_reason(int error) { return std::strerror(error); }

// 3.0 gives "3", 2.5 gives "2.5".
std::string format_seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

[[noreturn]] void fail(const std::string& port, const std::string& what, int error) {
    throw tagforge::IOError(what + " " + port + ": " + os_reason(error));
}

void configure_line(int fd, const std::string& port) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) fail(port, "could not configure port", errno);
    // A USB serial device may come up with echo and line editing on.
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // Reads never block in the kernel: poll() does the waiting.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, B115200) != 0 || ::cfsetospeed(&tio, B115200) != 0)
        fail(port, "could not set 115200 baud on", errno);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) fail(port, "could not configure port", errno);

    // Some adapters only talk once DTR and RTS are up. A pseudo-terminal refuses the
    // request, which is harmless.
    int lines = TIOCM_DTR | TIOCM_RTS;
    (void)::ioctl(fd, TIOCMBIS, &lines);
    // Bytes left over from an earlier session would shift every frame boundary.
    (void)::tcflush(fd, TCIFLUSH);
}

}  // namespace

std::string SerialTransport::_detect_port(const SerialPortLister& list_ports) {
    const std::vector<SerialPortInfo> ports = list_ports();
    if (ports.empty()) throw tagforge::PortSelectionError("No serial ports detected");
    if (ports.size() > 1) {
        std::string message = "Too many serial ports, please select specific one:";
        for (const SerialPortInfo& p : ports)
            message += "\n- " + p.device + " : " + p.description + " [" + p.hwid + "]";
        throw tagforge::PortSelectionError(message);
    }
    return ports.front().device;
}

SerialTransport::SerialTransport(const std::string& port, const SerialPortLister& list_ports)
    : port_(port == "auto" ? _detect_port(list_ports) : port) {
    _serial = ::open(port_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (_serial < 0) fail(port_, "could not open port", errno);
    try {
        configure_line(_serial, port_);
    } catch (...) {
        ::close(_serial);
        throw;
    }
}

SerialTransport::~SerialTransport() {
    if (_serial >= 0) ::close(_serial);
}

Bytes SerialTransport::read(std::size_t length) {
    Bytes out(length);
    std::size_t got = 0;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(READ_TIMEOUT_S));
    while (got < length) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        pollfd pfd{_serial, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (ready < 0) {
            if (errno == EINTR) continue;
            fail(port_, "could not read from", errno);
        }
        if (ready == 0) break;
        const ssize_t n = ::read(_serial, out.data() + got, length - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            fail(port_, "could not read from", errno);
        } else if (pfd.revents & (POLLHUP | POLLERR)) {
            throw tagforge::IOError("device " + port_ + " disconnected");
        }
    }
    out.resize(got);
    return out;
}

Bytes SerialTransport::read_available(std::size_t length, std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd pfd{_serial, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready < 0) {
            if (errno == EINTR) continue;
            fail(port_, "could not read from", errno);
        }
        if (ready == 0) return {};
        Bytes out(length);
        const ssize_t n = ::read(_serial, out.data(), length);
        if (n > 0) {
            out.resize(static_cast<std::size_t>(n));
            return out;
        }
        if (n < 0 && errno != EINTR && errno != EAGAIN) fail(port_, "could not read from", errno);
        if (pfd.revents & (POLLHUP | POLLERR)) throw tagforge::IOError("device " + port_ + " disconnected");
        if (Clock::now() >= deadline) return {};
    }
}

std::size_t SerialTransport::write(std::span<const std::uint8_t> data) {
    const auto stall_limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(WRITE_STALL_TIMEOUT_S));
    auto deadline = Clock::now() + stall_limit;
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::write(_serial, data.data() + sent, data.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            deadline = Clock::now() + stall_limit;  // the printer is reading: a fresh allowance
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) fail(port_, "could not write to", errno);
        // The output queue is full: wait for room, but not for a printer that stopped reading.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw tagforge::IOError("could not write to " + port_ + ": the printer stopped taking data (nothing sent for " +
                                    format_seconds(WRITE_STALL_TIMEOUT_S) + " s)");
        pollfd pfd{_serial, POLLOUT, 0};
        if (::poll(&pfd, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) fail(port_, "could not write to", errno);
        if ((pfd.revents & (POLLHUP | POLLERR)) && !(pfd.revents & POLLOUT))
            throw tagforge::IOError("device " + port_ + " disconnected");
    }
    return sent;
}

}  // namespace tapelink
