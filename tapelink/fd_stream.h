#pragma once
// The byte stream under both transports: one file descriptor, a serial device or a
// connected stream socket, read without blocking within a wait and written with a bound on
// how long a write may make no progress. The transports differ only in how they open the
// descriptor, how long they wait, and the texts of their errors.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "message.h"
#include "packet.h"

namespace tapelink {

class FdStream {
public:
    enum class Kind {
        Terminal,  // a serial device: read() and write(); a hang-up is the device going away
        Socket,    // a stream socket: recv() and send(); an end of stream reads as nothing
    };
    // What the IOErrors say. The failures are templates marked for translation, with the
    // subject as %1 and the system's reason as %2.
    struct Texts {
        std::string subject;
        const char* read_failed = nullptr;
        const char* write_failed = nullptr;
        tagforge::Message stalled;       // a write that made no progress for the stall limit
        tagforge::Message disconnected;  // a terminal's hang-up
    };

    // Takes ownership of `fd`, which is closed on destruction.
    FdStream(int fd, Kind kind, Texts texts, std::chrono::milliseconds write_stall_limit);
    ~FdStream();
    FdStream(const FdStream&) = delete;
    FdStream& operator=(const FdStream&) = delete;

    // Waits at most `wait` for input, then returns what has arrived, up to `length` bytes,
    // without waiting for more; empty when nothing came in time or a socket's peer has
    // closed the connection.
    Bytes read_available(std::size_t length, std::chrono::milliseconds wait);
    // Gathers input until `length` bytes are in or `window` has passed since the call;
    // whatever arrived by then, possibly nothing.
    Bytes read_filling(std::size_t length, std::chrono::milliseconds window);
    // Sends every byte. IOError `stalled` when no byte could be sent for the stall limit.
    std::size_t write(std::span<const std::uint8_t> data);

private:
    // One non-blocking transfer; the system call's result, errno set when negative.
    long receive_some(std::uint8_t* into, std::size_t length);
    long send_some(const std::uint8_t* from, std::size_t length);
    [[noreturn]] void fail(const char* pattern, int error) const;
    // A terminal that hung up is an IOError `disconnected`; a socket's end is for the
    // caller to see in an empty read.
    void check_hang_up(short revents) const;

    int fd_;
    Kind kind_;
    Texts texts_;
    std::chrono::milliseconds write_stall_limit_;
};

}  // namespace tapelink
