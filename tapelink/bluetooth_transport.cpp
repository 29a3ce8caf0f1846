#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <bluetooth/bluetooth.h>
#include <bluetooth/rfcomm.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "errors.h"
#include "text.h"
#include "transport.h"

namespace tapelink {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for a connect() that a signal interrupted, then reports its outcome.
int finish_interrupted_connect(int sock) {
    pollfd pfd{sock, POLLOUT, 0};
    while (::poll(&pfd, 1, -1) < 0)
        if (errno != EINTR) return errno;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    return error;
}

}  // namespace

BluetoothTransport::BluetoothTransport(const std::string& address) {
    const std::string failed = "could not connect to " + address + ": ";
    // str2ba accepts garbage silently; a malformed address must not dial a random device.
    if (!text::is_bluetooth_address(address)) throw tagforge::IOError(failed + "bad Bluetooth address");

    _sock = ::socket(AF_BLUETOOTH, SOCK_STREAM | SOCK_CLOEXEC, BTPROTO_RFCOMM);
    if (_sock < 0) throw tagforge::IOError(failed + std::strerror(errno));

    sockaddr_rc target{};
    target.rc_family = AF_BLUETOOTH;
    target.rc_channel = RFCOMM_CHANNEL;
    ::str2ba(address.c_str(), &target.rc_bdaddr);
    int error = 0;
    if (::connect(_sock, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
        error = errno == EINTR ? finish_interrupted_connect(_sock) : errno;
    if (error != 0) {
        ::close(_sock);
        _sock = -1;
        throw tagforge::IOError(failed + std::strerror(error));
    }
}

BluetoothTransport::~BluetoothTransport() {
    if (_sock >= 0) ::close(_sock);
}

Bytes BluetoothTransport::read(std::size_t length) {
    return read_available(length, std::chrono::milliseconds(static_cast<int>(READ_TIMEOUT_S * 1000)));
}

std::chrono::milliseconds BluetoothTransport::read_window() const {
    return std::chrono::milliseconds(static_cast<int>(READ_TIMEOUT_S * 1000));
}

Bytes BluetoothTransport::read_available(std::size_t length, std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    pollfd pfd{_sock, POLLIN, 0};
    int ready;
    do {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        ready = ::poll(&pfd, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) throw tagforge::IOError(std::string("Bluetooth read failed: ") + std::strerror(errno));
    if (ready == 0) return {};

    Bytes out(length);
    ssize_t n;
    do {
        n = ::recv(_sock, out.data(), length, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
        throw tagforge::IOError(std::string("Bluetooth read failed: ") + std::strerror(errno));
    }
    out.resize(static_cast<std::size_t>(n));  // 0: the printer closed the connection
    return out;
}

std::size_t BluetoothTransport::write(std::span<const std::uint8_t> data) {
    const auto stall_limit = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(WRITE_STALL_TIMEOUT_S));
    auto deadline = Clock::now() + stall_limit;
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL: a dropped link is an IOError, not a SIGPIPE that ends the program.
        const ssize_t n = ::send(_sock, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            deadline = Clock::now() + stall_limit;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            throw tagforge::IOError(std::string("Bluetooth write failed: ") + std::strerror(errno));
        // The send queue is full: wait for room, but not for a printer that stopped reading.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw tagforge::IOError("Bluetooth write failed: the printer stopped taking data");
        pollfd pfd{_sock, POLLOUT, 0};
        if (::poll(&pfd, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            throw tagforge::IOError(std::string("Bluetooth write failed: ") + std::strerror(errno));
    }
    return sent;
}

}  // namespace tapelink
