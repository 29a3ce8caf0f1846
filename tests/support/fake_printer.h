#pragma once
// A printer of our own for tests and benchmarks. It speaks the packet framing on the master
// side of a pseudo-terminal (open device_path() with a SerialTransport), on one end of a
// socket pair whose other end a BluetoothTransport holds, or through an in-memory transport, answers requests as a printer would, rebuilds every printed page
// from its row packets, records what it was sent, and misbehaves on request.
//
// All members may be called from any thread while a client talks to the printer.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "image.h"
#include "packet.h"
#include "transport.h"

namespace tapelink::testing {

class FakePrinter {
public:
    // How the printer answers one kind of request.
    enum class Answer {
        Normal,
        Reject,           // a rejection packet (0xDB) instead of the reply
        RejectThenReply,  // the rejection, then the reply, in one burst
        NotSupported,     // a "not supported" packet (type 0)
        Silent,           // nothing at all
        UnrelatedFirst,   // an unrelated packet, then the reply, in one burst
        SplitFrame,       // the reply in two halves, far enough apart to land in two reads
        BadChecksum,      // the reply with a damaged checksum
        Decline,          // the reply, saying false (data 00)
    };
    enum class PageFailure {
        None,
        StatusError,  // the print status of the page reports an error
        Silent,       // from the start of the page the printer answers nothing until reopened
    };

    struct Behaviour {
        std::map<int, Answer> answers;  // by request code; Normal when absent
        int status_polls_before_done = 1;  // "in progress" replies before "finished", per page
        int end_print_false = 0;           // end_print answers false this many times first
        int fail_page = 0;                 // 1-based, counting every page since creation
        // A print that was started and not ended keeps the printer busy: start_print answers
        // false until end_print, as a printer left in the middle of a job would.
        bool busy_until_end_print = false;
        PageFailure page_failure = PageFailure::None;
        std::map<int, Bytes> info;  // get_info reply data by key
        Bytes rfid;
        Bytes heartbeat;
    };
    static Behaviour default_behaviour();

    FakePrinter();
    explicit FakePrinter(Behaviour behaviour);
    ~FakePrinter();
    FakePrinter(const FakePrinter&) = delete;
    FakePrinter& operator=(const FakePrinter&) = delete;

    // The pseudo-terminal's device, for SerialTransport.
    const std::string& device_path() const;
    // A transport wired straight to this printer: replies are ready as soon as the request
    // is written, and a read with nothing pending returns at once.
    std::unique_ptr<BaseTransport> connect_in_memory();
    // A Bluetooth transport over a socket pair standing in for the RFCOMM link: the printer
    // serves the other end on a thread of its own until the transport closes its end.
    std::unique_ptr<BluetoothTransport> connect_socket();

    void set_behaviour(Behaviour behaviour);
    Behaviour behaviour() const;

    // Request packets in arrival order; image rows are left out.
    std::vector<NiimbotPacket> requests() const;
    std::vector<int> request_codes() const;
    // Pages completed by end_page_print: black (0) where a dot was printed, else white (255).
    std::vector<tagforge::Image> pages() const;
    int start_print_count() const;
    // Opens of the device plus in-memory connections.
    int open_count() const;
    // Frames that failed the printer's own checks, and malformed rows.
    int damaged_input_count() const;

    struct Engine;  // the protocol state, shared with the in-memory transports

private:
    struct Pty;
    struct SocketEnd;
    std::shared_ptr<Engine> engine_;
    std::unique_ptr<Pty> pty_;
    std::mutex sockets_mutex_;
    std::vector<std::unique_ptr<SocketEnd>> sockets_;
};

}  // namespace tapelink::testing
