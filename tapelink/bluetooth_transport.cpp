/*
 * Opens an RFCOMM connection to a printer and runs all reading and writing through an FdStream.
 * Constructing from an address connects first, blocking until the attempt is decided, and then
 * passes the descriptor to the constructor that takes a ready socket. From there the stream owns
 * the descriptor and closes it. Failures while connecting are IOErrors that start with "could not
 * connect to", a prefix the printing advice relies on.
 */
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

std::chrono::milliseconds millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// Waits for a connect() that a signal interrupted, then reports its outcome.
int finish_interrupted_connect(int sock) {
    // After EINTR the connection attempt carries on in the kernel, so calling connect() again
    // would not report its result properly. The socket turns writable once the attempt is over,
    // and SO_ERROR then holds the outcome, 0 for success. The poll sets no time limit of its own.
    pollfd pfd{sock, POLLOUT, 0};
    while (::poll(&pfd, 1, -1) < 0)
        if (errno != EINTR) return errno;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return errno;
    return error;
}

// A stream socket connected to the device's RFCOMM channel.
int connect_rfcomm(const std::string& address) {
    // Builds the exception without throwing it, which lets the caller close the socket first.
    const auto failed = [&address](int error) {
        return tagforge::IOError(tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "could not connect to %1: %2"),
                                                   address, std::strerror(error)));
    };
    // str2ba accepts garbage silently; a malformed address must not dial a random device.
    if (!text::is_bluetooth_address(address))
        throw tagforge::IOError(tagforge::Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "could not connect to %1: bad Bluetooth address"), address));

    const int sock = ::socket(AF_BLUETOOTH, SOCK_STREAM | SOCK_CLOEXEC, BTPROTO_RFCOMM);
    if (sock < 0) throw failed(errno);

    sockaddr_rc target{};
    target.rc_family = AF_BLUETOOTH;
    target.rc_channel = BluetoothTransport::RFCOMM_CHANNEL;
    ::str2ba(address.c_str(), &target.rc_bdaddr);
    int error = 0;
    // errno is copied into error at once, because the close() below may overwrite it.
    if (::connect(sock, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
        error = errno == EINTR ? finish_interrupted_connect(sock) : errno;
    if (error != 0) {
        ::close(sock);
        throw failed(error);
    }
    return sock;
}

// FdStream passes the subject as %1 and the reason as %2; these patterns name Bluetooth
// themselves, so they skip %1 and the subject stays empty. The disconnected text can be empty
// because a hang-up is raised for terminals, not for sockets.
FdStream::Texts bluetooth_texts() {
    return {.subject = {},
            .read_failed = QT_TRANSLATE_NOOP("tagforge::Error", "Bluetooth read failed: %2"),
            .write_failed = QT_TRANSLATE_NOOP("tagforge::Error", "Bluetooth write failed: %2"),
            .stalled = tagforge::Message(
                QT_TRANSLATE_NOOP("tagforge::Error", "Bluetooth write failed: the printer stopped taking data")),
            .disconnected = {}};
}

}  // namespace

BluetoothTransport::BluetoothTransport(const std::string& address)
    : BluetoothTransport(ConnectedSocket{connect_rfcomm(address)}) {}

BluetoothTransport::BluetoothTransport(ConnectedSocket socket)
    : _sock(socket.fd, FdStream::Kind::Socket, bluetooth_texts(), millis(WRITE_STALL_TIMEOUT_S)) {}

Bytes BluetoothTransport::read(std::size_t length) { return _sock.read_available(length, read_window()); }

std::chrono::milliseconds BluetoothTransport::read_window() const { return millis(READ_TIMEOUT_S); }

Bytes BluetoothTransport::read_available(std::size_t length, std::chrono::milliseconds wait) {
    return _sock.read_available(length, wait);
}

std::size_t BluetoothTransport::write(std::span<const std::uint8_t> data) { return _sock.write(data); }

}  // namespace tapelink
