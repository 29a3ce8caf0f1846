/*
 * Moves bytes over one non-blocking descriptor, with poll() doing the waiting and steady-clock
 * deadlines bounding it. Reads return what came in time, while a write either sends everything or
 * throws. In each loop a transfer that moves nothing is sorted the same way: a real error throws,
 * a transient one goes round again until the deadline, and a terminal's hang-up throws. A socket
 * closed by its peer simply ends a read.
 */
#include "fd_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "errors.h"

namespace tapelink {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What is left of a wait, rounded up so that a poll never ends before the deadline.
int poll_timeout(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
    // Clamped at 0 because poll() takes a negative timeout as waiting forever. With 0.3 ms left
    // the timeout is 1, not 0, which avoids spinning through the last fraction.
    return static_cast<int>(std::max<milliseconds::rep>(left.count(), 0));
}

bool transient(int error) { return error == EINTR || error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

FdStream::FdStream(int fd, Kind kind, Texts texts, milliseconds write_stall_limit)
    : fd_(fd), kind_(kind), texts_(std::move(texts)), write_stall_limit_(write_stall_limit) {}

FdStream::~FdStream() {
    if (fd_ >= 0) ::close(fd_);
}

long FdStream::receive_some(std::uint8_t* into, std::size_t length) {
    // MSG_DONTWAIT keeps the call from blocking even if poll() reported data that is no longer
    // there.
    if (kind_ == Kind::Socket) return ::recv(fd_, into, length, MSG_DONTWAIT);
    return ::read(fd_, into, length);  // a terminal opened O_NONBLOCK
}

long FdStream::send_some(const std::uint8_t* from, std::size_t length) {
    // MSG_NOSIGNAL: a dropped link is an IOError, not a SIGPIPE that ends the program.
    if (kind_ == Kind::Socket) return ::send(fd_, from, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    return ::write(fd_, from, length);
}

void FdStream::fail(const char* pattern, int error) const {
    throw tagforge::IOError(tagforge::Message(pattern, texts_.subject, std::strerror(error)));
}

// Called after a transfer attempt has brought nothing, so input that arrived just before the
// hang-up is still delivered.
void FdStream::check_hang_up(short revents) const {
    if (kind_ == Kind::Terminal && (revents & (POLLHUP | POLLERR))) throw tagforge::IOError(texts_.disconnected);
}

Bytes FdStream::read_available(std::size_t length, milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    for (;;) {
        pollfd pfd{fd_, POLLIN, 0};
        // The deadline is fixed before the loop, so interrupted polls do not lengthen the wait. A
        // wait of 0 still polls once and picks up input already there.
        const int ready = ::poll(&pfd, 1, poll_timeout(deadline));
        if (ready < 0) {
            if (errno == EINTR) continue;
            fail(texts_.read_failed, errno);
        }
        if (ready == 0) return {};
        Bytes out(length);
        const long n = receive_some(out.data(), length);
        if (n > 0) {
            out.resize(static_cast<std::size_t>(n));
            return out;
        }
        if (n < 0 && !transient(errno)) fail(texts_.read_failed, errno);
        if (n == 0 && kind_ == Kind::Socket) return {};  // the peer closed the connection
        check_hang_up(pfd.revents);
        if (Clock::now() >= deadline) return {};
    }
}

Bytes FdStream::read_filling(std::size_t length, milliseconds window) {
    Bytes out(length);
    std::size_t got = 0;
    const auto deadline = Clock::now() + window;
    while (got < length) {
        // Needed besides the poll timeout: a descriptor that keeps reporting ready without
        // yielding bytes would otherwise hold the loop past its window.
        if (Clock::now() >= deadline) break;
        pollfd pfd{fd_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, poll_timeout(deadline));
        if (ready < 0) {
            if (errno == EINTR) continue;
            fail(texts_.read_failed, errno);
        }
        if (ready == 0) break;
        const long n = receive_some(out.data() + got, length - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && !transient(errno)) fail(texts_.read_failed, errno);
        if (n == 0 && kind_ == Kind::Socket) break;  // the peer closed the connection
        check_hang_up(pfd.revents);
    }
    out.resize(got);
    return out;
}

std::size_t FdStream::write(std::span<const std::uint8_t> data) {
    auto deadline = Clock::now() + write_stall_limit_;
    std::size_t sent = 0;
    while (sent < data.size()) {
        const long n = send_some(data.data() + sent, data.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            deadline = Clock::now() + write_stall_limit_;  // the printer is reading: a fresh allowance
            continue;
        }
        // A signal is no sign of a full queue, so the send is retried at once without waiting for
        // room.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && !transient(errno)) fail(texts_.write_failed, errno);
        // The output queue is full: wait for room, but not for a printer that stopped reading.
        if (Clock::now() >= deadline) throw tagforge::IOError(texts_.stalled);
        pollfd pfd{fd_, POLLOUT, 0};
        if (::poll(&pfd, 1, poll_timeout(deadline)) < 0 && errno != EINTR) fail(texts_.write_failed, errno);
        // When there is room, the next send shows any error itself. After a timeout or a signal
        // revents is 0, so nothing is thrown here; the loop tries one more send before the
        // deadline test.
        if (!(pfd.revents & POLLOUT)) check_hang_up(pfd.revents);
    }
    return sent;
}

}  // namespace tapelink
