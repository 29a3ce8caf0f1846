/*
 * Simulates a label printer behind three kinds of connection that share one Engine. Bytes a client
 * writes reach Engine::receive, which cuts them into frames, passes them to handle and returns the
 * replies as a list of Outputs for the front end to deliver. The in-memory link does this on the
 * caller's thread, while the pseudo-terminal and the socket end run a polling thread that an
 * eventfd stops. Because the engine is shared, its counters, recorded requests and half-received
 * input are common to the connections, and a new open clears that input.
 */
#include "fake_printer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include "printer.h"

namespace tapelink::testing {
namespace {

using Code = RequestCodeEnum;
// Type of the extra packet that Answer::UnrelatedFirst puts ahead of the real reply.
constexpr int UNRELATED_TYPE = 0xEE;
// Longer than a serial read's 0.5 s window, so the halves of a split frame land in two reads.
constexpr int SPLIT_GAP_MS = 700;

// Bytes to deliver; `gap_before` keeps them out of the read that took the previous output.
struct Output {
    Bytes bytes;
    bool gap_before = false;
};

Bytes frame(int type, Bytes data) { return NiimbotPacket(type, std::move(data)).to_bytes(); }

// How far a reply's type lies above its request code. GET_INFO is not handled here, because handle
// adds the requested key to the code instead.
int reply_offset(int code) {
    switch (code) {
        case Code::SET_LABEL_TYPE:
        case Code::SET_LABEL_DENSITY:
        case Code::ALLOW_PRINT_CLEAR:
        case Code::GET_PRINT_STATUS: return 16;
        default: return 1;
    }
}

}  // namespace

// Two-byte values are stored high byte first, and versions are in hundredths: 0x00D2 is 210, so
// 2.1, and 0x012C is 300, so 3.0.
FakePrinter::Behaviour FakePrinter::default_behaviour() {
    Behaviour b;
    b.info = {
        {InfoEnum::DENSITY, {0x03}},
        {InfoEnum::PRINTSPEED, {0x02}},
        {InfoEnum::LABELTYPE, {0x01}},
        {InfoEnum::DEVICETYPE, {0x02, 0x00}},       // 512
        {InfoEnum::SOFTVERSION, {0x00, 0xD2}},      // 2.1
        {InfoEnum::BATTERY, {0x04}},
        {InfoEnum::DEVICESERIAL, {0x01, 0xAB, 0x5C, 0x7F}},
        {InfoEnum::HARDVERSION, {0x01, 0x2C}},      // 3.0
    };
    // uuid, barcode "6972842743589", serial "PZ1G3110", total 200, used 42, type 1
    b.rfid = {0x88, 0x1D, 0x5A, 0x3B, 0x00, 0x00, 0x00, 0x01, 13};
    // The 13 that ends the initialiser above is this string's length, so the two must change
    // together.
    for (char c : std::string("6972842743589")) b.rfid.push_back(static_cast<std::uint8_t>(c));
    // Length prefix of the serial that follows.
    b.rfid.push_back(8);
    for (char c : std::string("PZ1G3110")) b.rfid.push_back(static_cast<std::uint8_t>(c));
    // Total and used are two bytes each, high byte first: 0x00C8 is 200 and 0x002A is 42. The type
    // is the last byte.
    b.rfid.insert(b.rfid.end(), {0x00, 0xC8, 0x00, 0x2A, 0x01});
    // 13 bytes: closing state 0, power level 4, paper state 0, RFID read state 1
    b.heartbeat = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x04, 0x00, 0x01};
    return b;
}

// ---------------------------------------------------------------------------------------
// The protocol state machine. Fed with the bytes a client wrote, it returns what the
// printer sends back.

struct FakePrinter::Engine {
    // Guards the whole state. on_open and receive take it, and handle, reply_data, status_reply
    // and draw_row run with it already held, so they must not lock it again.
    mutable std::mutex mutex;
    Behaviour behaviour;
    // Input not yet consumed; an incomplete frame waits here for the next receive.
    Bytes inbox;
    std::vector<NiimbotPacket> requests;
    std::vector<tagforge::Image> pages;
    tagforge::Image page;  // the page being printed
    // Counts START_PAGE_PRINT requests over the printer's whole life. Neither an open nor a new
    // print resets it.
    int page_number = 0;
    // Status requests answered since the current page started.
    int status_polls = 0;
    // Not reset by set_behaviour: after one false answer, raising end_print_false to 3 yields two
    // more.
    int end_print_false_sent = 0;
    int start_prints = 0;
    int opens = 0;
    // Grows by one for each byte skipped in the search for a marker, so one broken frame can add
    // more than one.
    int damaged = 0;
    bool hung = false;  // a page failure made the printer stop answering until reopened
    bool print_open = false;  // start_print accepted, end_print not yet
    // Carries the verdict from handle to reply_data, which could not work it out itself because
    // print_open is already true by then.
    bool declined_start = false;  // the start_print being answered was refused

    // Ends a hang and drops half a frame left by an earlier client. print_open is kept, so a print
    // abandoned by one connection still blocks the next when busy_until_end_print is set.
    void on_open() {
        std::lock_guard lock(mutex);
        ++opens;
        hung = false;
        inbox.clear();
    }

    // Consumes as many whole frames as the input holds. The Outputs are returned rather than sent
    // from here, so the lock is free while a front end writes or waits out a gap.
    std::vector<Output> receive(std::span<const std::uint8_t> bytes) {
        std::lock_guard lock(mutex);
        inbox.insert(inbox.end(), bytes.begin(), bytes.end());
        std::vector<Output> out;
        std::size_t pos = 0;
        // Even a frame without data has this many bytes, so the markers and the length byte can be
        // read below.
        while (inbox.size() - pos >= FRAME_OVERHEAD) {
            // Unlike the client, the printer finds its way back to the next start marker.
            if (inbox[pos] != FRAME_START || inbox[pos + 1] != FRAME_START) {
                // Advances one byte only, since the real marker may begin at the very next one.
                ++damaged;
                ++pos;
                continue;
            }
            // The fourth byte of a frame gives the size of its data.
            const std::size_t length = inbox[pos + 3] + FRAME_OVERHEAD;
            if (inbox.size() - pos < length) break;
            try {
                const NiimbotPacket packet = NiimbotPacket::from_bytes(std::span(inbox).subspan(pos, length));
                pos += length;
                handle(packet, out);
            } catch (const std::exception&) {
                // When from_bytes throws, pos is still at the start of the frame. Skipping one
                // byte rather than the stated length lets a good frame that begins inside the
                // damaged span be found.
                ++damaged;
                ++pos;
            }
        }
        // Removes what was consumed in one go and keeps the unfinished tail.
        inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(pos));
        return out;
    }

    // Updates the state first and picks the answer afterwards, so a configured Reject or Silent
    // changes what the client hears but not what the printer did: a rejected START_PAGE_PRINT
    // still advances page_number. Image rows are drawn without a reply and are not recorded.
    void handle(const NiimbotPacket& packet, std::vector<Output>& out) {
        if (packet.type == IMAGE_ROW) {
            draw_row(packet.data);
            return;
        }
        requests.push_back(packet);
        const int code = packet.type;
        declined_start = false;
        if (code == Code::START_PRINT) {
            ++start_prints;
            // Must look at print_open before the next line sets it. The first start is accepted,
            // and a second one before END_PRINT is declined.
            declined_start = behaviour.busy_until_end_print && print_open;
            print_open = true;
        }
        if (code == Code::START_PAGE_PRINT) {
            ++page_number;
            status_polls = 0;
            // Takes effect at once: the check of hung below already withholds the reply to this
            // request.
            if (page_number == behaviour.fail_page && behaviour.page_failure == PageFailure::Silent) hung = true;
        }
        if (code == Code::SET_DIMENSION && packet.data.size() >= 4) {
            // Height comes before width, high byte first: 00 F0 01 80 gives 240 rows of 384 dots.
            // The new page starts out white.
            const int height = packet.data[0] << 8 | packet.data[1];
            const int width = packet.data[2] << 8 | packet.data[3];
            page = tagforge::Image::grey(width, height, 255);
        }
        // True for both kinds of failure, so a failing page is not added to pages.
        const bool failing_page = page_number == behaviour.fail_page && behaviour.page_failure != PageFailure::None;
        // Stores a copy. Only SET_DIMENSION gives a blank page, so dots stay on this one until
        // then.
        if (code == Code::END_PAGE_PRINT && !failing_page) pages.push_back(page);
        // Comes after the request was recorded, so requests still shows what was sent to a hung
        // printer.
        if (hung) return;

        const auto found = behaviour.answers.find(code);
        const Answer answer = found == behaviour.answers.end() ? Answer::Normal : found->second;
        // A GET_INFO reply is typed by its key: key 3 answers with the code plus 3. Other requests
        // use their fixed offset.
        const int type = code + (code == Code::GET_INFO ? (packet.data.empty() ? 0 : packet.data[0]) : reply_offset(code));
        // Built even if the answer chosen below drops it, because reply_data also counts status
        // polls and closes the print.
        Bytes reply = frame(type, reply_data(packet));
        switch (answer) {
            case Answer::Normal: out.push_back({std::move(reply)}); break;
            case Answer::Reject: out.push_back({frame(REPLY_REJECTED, {0x01})}); break;
            case Answer::RejectThenReply: {
                // Both packets go into one Output so that they leave in a single burst.
                Bytes burst = frame(REPLY_REJECTED, {0x01});
                burst.insert(burst.end(), reply.begin(), reply.end());
                out.push_back({std::move(burst)});
                break;
            }
            case Answer::NotSupported: out.push_back({frame(REPLY_NOT_SUPPORTED, {0x01})}); break;
            case Answer::Silent: break;
            case Answer::UnrelatedFirst: {
                Bytes burst = frame(UNRELATED_TYPE, {0x00});
                burst.insert(burst.end(), reply.begin(), reply.end());
                out.push_back({std::move(burst)});
                break;
            }
            case Answer::SplitFrame: {
                // Rounds down: a reply of 9 bytes is split into 4 and 5. The second part carries
                // the gap flag.
                const auto half = static_cast<std::ptrdiff_t>(reply.size() / 2);
                out.push_back({Bytes(reply.begin(), reply.begin() + half)});
                out.push_back({Bytes(reply.begin() + half, reply.end()), true});
                break;
            }
            case Answer::BadChecksum:
                // The checksum is followed by two closing bytes. Flipping all its bits guarantees
                // a value that differs from the right one.
                reply[reply.size() - 3] ^= 0xFF;
                out.push_back({std::move(reply)});
                break;
            // Keeps the type the client expects and replaces only the data.
            case Answer::Decline: out.push_back({frame(type, {0x00})}); break;
        }
    }

    // Data of the normal reply. This is not a pure lookup: END_PRINT and GET_PRINT_STATUS change
    // state, so it must run once per request.
    Bytes reply_data(const NiimbotPacket& packet) {
        switch (packet.type) {
            case Code::GET_INFO: {
                // A request without a key is treated like an unknown key, and both get an empty
                // reply.
                const auto found = packet.data.empty() ? behaviour.info.end() : behaviour.info.find(packet.data[0]);
                return found == behaviour.info.end() ? Bytes{} : found->second;
            }
            case Code::GET_RFID: return behaviour.rfid;
            case Code::HEARTBEAT: return behaviour.heartbeat;
            case Code::START_PRINT: return {static_cast<std::uint8_t>(declined_start ? 0x00 : 0x01)};
            case Code::GET_PRINT_STATUS: return status_reply();
            case Code::END_PRINT:
                // With end_print_false at 2, the first two requests get false and leave the print
                // open; the third gets true and closes it.
                if (end_print_false_sent < behaviour.end_print_false) {
                    ++end_print_false_sent;
                    return {0x00};
                }
                print_open = false;
                return {0x01};
            default: return {0x01};
        }
    }

    // page, finished, progress, feed progress, two unread bytes, error
    Bytes status_reply() {
        const bool error = page_number == behaviour.fail_page && behaviour.page_failure == PageFailure::StatusError;
        const bool finished = status_polls >= behaviour.status_polls_before_done;
        // Rises in even steps: with 3 polls before done the replies say 25, 50, 75 and then 100.
        // With the default of 1 they say 50 and then 100.
        const int progress = finished ? 100 : 100 * (status_polls + 1) / (behaviour.status_polls_before_done + 1);
        // Counted after the values above are computed, so a page's first poll sees 0.
        ++status_polls;
        return {static_cast<std::uint8_t>(page_number), finished, static_cast<std::uint8_t>(progress),
                static_cast<std::uint8_t>(progress), 0, 0, error};
    }

    // A row packet holds the row number in its first two bytes, high byte first, and its dots from
    // the seventh byte on. Bytes three to six are not looked at.
    void draw_row(const Bytes& data) {
        if (data.size() < 6) {
            ++damaged;
            return;
        }
        const int y = data[0] << 8 | data[1];
        const std::size_t row_bytes = data.size() - 6;
        const int width = page.width();
        // The row must lie on the page and have exactly the bytes its width needs: 50 dots take 7
        // bytes, no more and no fewer.
        if (y >= page.height() || row_bytes * 8 < static_cast<std::size_t>(width) ||
            row_bytes != (static_cast<std::size_t>(width) + 7) / 8) {
            ++damaged;
            return;
        }
        // Spare bits stand at the front of the row. For 50 dots in 56 bits the padding is 6, so x
        // = 0 is read from the first byte with mask 0x02.
        const std::size_t padding = row_bytes * 8 - static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = padding + static_cast<std::size_t>(x);
            // Set bits turn dots black; clear bits leave the page as it is.
            if (data[6 + bit / 8] & (0x80 >> (bit % 8))) page.at(x, y) = 0;
        }
    }
};

// ---------------------------------------------------------------------------------------
// The in-memory link.

namespace {

// Shares ownership of the engine, so it stays usable after the FakePrinter is gone. pending_ has
// no lock of its own, so a link belongs to one thread at a time.
class InMemoryLink final : public BaseTransport {
public:
    explicit InMemoryLink(std::shared_ptr<FakePrinter::Engine> engine) : engine_(std::move(engine)) {
        engine_->on_open();
    }

    // Joins queued Outputs up to length bytes and returns fewer, or none, instead of waiting.
    Bytes read(std::size_t length) override {
        Bytes out;
        while (!pending_.empty() && out.size() < length) {
            Output& next = pending_.front();
            // A flagged Output may open a read but not continue one. This stands in for the real
            // pause: a reply split into 4 and 5 bytes takes two reads.
            if (!out.empty() && next.gap_before) break;
            next.gap_before = false;
            const std::size_t take = std::min(length - out.size(), next.bytes.size());
            out.insert(out.end(), next.bytes.begin(), next.bytes.begin() + static_cast<std::ptrdiff_t>(take));
            next.bytes.erase(next.bytes.begin(), next.bytes.begin() + static_cast<std::ptrdiff_t>(take));
            if (next.bytes.empty()) pending_.pop_front();
        }
        return out;
    }

    std::size_t write(std::span<const std::uint8_t> data) override {
        // The engine runs inside the write, so the replies are queued before it returns.
        for (Output& output : engine_->receive(data)) pending_.push_back(std::move(output));
        return data.size();
    }

private:
    std::shared_ptr<FakePrinter::Engine> engine_;
    std::deque<Output> pending_;
};

// Raw mode keeps the terminal layer from echoing or translating the binary packets.
void set_raw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return;
    ::cfmakeraw(&tio);
    ::tcsetattr(fd, TCSANOW, &tio);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The pseudo-terminal front end: one thread reads the master side, feeds the engine and
// writes its answers back. Opens of the slave device are seen through inotify.

struct FakePrinter::Pty {
    int master = -1;
    int watch = -1;  // inotify descriptor
    int wake = -1;   // eventfd that ends the thread
    std::string path;
    std::thread thread;
    std::shared_ptr<Engine> engine;

    // The descriptors start at -1 so that fail can tell which ones were opened. The thread starts
    // last, once everything it uses is in place.
    explicit Pty(std::shared_ptr<Engine> shared) : engine(std::move(shared)) {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        // The slave device cannot be opened by a client until it has been granted and unlocked.
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) fail("pseudo-terminal");
        char name[128];
        if (::ptsname_r(master, name, sizeof name) != 0) fail("ptsname");
        path = name;
        set_raw(master);
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        // Watching starts before anyone can learn the path, so the first open is not missed.
        watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch < 0 || ::inotify_add_watch(watch, path.c_str(), IN_OPEN | IN_CLOSE) < 0) fail("inotify");
        wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake < 0) fail("eventfd");
        thread = std::thread([this] { run(); });
    }

    ~Pty() {
        // The thread has to finish before the descriptors it polls are closed.
        if (thread.joinable()) {
            const std::uint64_t one = 1;
            (void)!::write(wake, &one, sizeof one);
            thread.join();
        }
        for (int fd : {master, watch, wake})
            if (fd >= 0) ::close(fd);
    }

    // Closes the descriptors itself, because a constructor that throws never reaches the
    // destructor. The error text is taken first, as close may change errno.
    [[noreturn]] void fail(const char* what) {
        const std::string reason = std::strerror(errno);
        for (int fd : {master, watch, wake})
            if (fd >= 0) ::close(fd);
        throw std::runtime_error(std::string("fake printer: ") + what + ": " + reason);
    }

    // Counts opens; returns how many handles on the device are open now.
    void drain_watch(int& open_handles) {
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        // The descriptor does not block, so the read fails once the queue is empty and ends the
        // loop.
        while ((n = ::read(watch, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->mask & IN_OPEN) {
                    ++open_handles;
                    engine->on_open();
                }
                if (event->mask & IN_CLOSE) open_handles = std::max(0, open_handles - 1);
                // Events vary in size: a fixed header followed by len bytes of name.
                p += sizeof(inotify_event) + event->len;
            }
        }
    }

    // Sleeps, but wakes for shutdown; false when the thread must end.
    bool pause(int milliseconds) {
        pollfd pfd{wake, POLLIN, 0};
        // Zero means that the full time passed. The eventfd is never read, so once signalled it
        // cuts short later waits as well.
        return ::poll(&pfd, 1, milliseconds) == 0;
    }

    // The master does not block. When its buffer is full, this waits a millisecond and tries the
    // rest again, so a slow reader loses nothing.
    void send(const Bytes& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::write(master, bytes.data() + sent, bytes.size() - sent);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EAGAIN) {
                if (!pause(1)) return;
            } else if (n < 0 && errno != EINTR) {
                return;  // nobody listening any more
            }
        }
    }

    void run() {
        int open_handles = 0;
        std::vector<std::uint8_t> buffer(4096);
        for (;;) {
            pollfd fds[3] = {{wake, POLLIN, 0}, {watch, POLLIN, 0}, {master, POLLIN, 0}};
            const nfds_t count = open_handles > 0 ? 3 : 2;  // the master only hangs up while closed
            if (::poll(fds, count, -1) < 0 && errno != EINTR) return;
            if (fds[0].revents) return;
            // Opens first: a client writes only after its open, so its bytes belong to it.
            drain_watch(open_handles);
            // The master was not polled in this round. If an open has just been seen, the next
            // round includes it and finds the client's bytes waiting.
            if (count < 3) continue;
            if (fds[2].revents & POLLIN) {
                const ssize_t n = ::read(master, buffer.data(), buffer.size());
                if (n <= 0) continue;
                for (const Output& output : engine->receive(std::span(buffer.data(), static_cast<std::size_t>(n)))) {
                    if (output.gap_before && !pause(SPLIT_GAP_MS)) return;
                    send(output.bytes);
                }
            } else if (fds[2].revents & (POLLHUP | POLLERR)) {
                // The last handle closed; its close event is on its way.
                if (!pause(1)) return;
            }
        }
    }
};

// ---------------------------------------------------------------------------------------
// The socket front end: one thread serves the printer's end of a socket pair until the
// client closes its end.

struct FakePrinter::SocketEnd {
    int fd = -1;
    int wake = -1;  // eventfd that ends the thread
    std::thread thread;
    std::shared_ptr<Engine> engine;

    // Takes over printer_end and closes it even when construction fails. The open is counted
    // before the thread starts, so open_count is right as soon as connect_socket returns.
    SocketEnd(int printer_end, std::shared_ptr<Engine> shared) : fd(printer_end), engine(std::move(shared)) {
        wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake < 0) {
            ::close(fd);
            throw std::runtime_error(std::string("fake printer: eventfd: ") + std::strerror(errno));
        }
        engine->on_open();
        thread = std::thread([this] { run(); });
    }

    // Works whether the thread is still polling or has already ended because the client left.
    ~SocketEnd() {
        const std::uint64_t one = 1;
        (void)!::write(wake, &one, sizeof one);
        thread.join();
        ::close(fd);
        ::close(wake);
    }

    // Sleeps, but wakes for shutdown; false when the thread must end.
    bool pause(int milliseconds) {
        pollfd pfd{wake, POLLIN, 0};
        return ::poll(&pfd, 1, milliseconds) == 0;
    }

    // False when the client is gone or the thread must end.
    bool send(const Bytes& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // A vanished client gives an error instead of SIGPIPE, and a full buffer returns at
            // once so that the wait below can also watch for shutdown.
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EAGAIN) {
                pollfd fds[2] = {{wake, POLLIN, 0}, {fd, POLLOUT, 0}};
                if (::poll(fds, 2, -1) < 0 && errno != EINTR) return false;
                if (fds[0].revents) return false;
            } else if (n < 0 && errno != EINTR) {
                return false;
            }
        }
        return true;
    }

    void run() {
        std::vector<std::uint8_t> buffer(4096);
        for (;;) {
            pollfd fds[2] = {{wake, POLLIN, 0}, {fd, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
            if (fds[0].revents) return;
            // Any event leads to recv, a hang-up included, which is how the client's close is
            // noticed.
            if (!fds[1].revents) continue;
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (n == 0) return;  // the client closed its end
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) continue;
                return;
            }
            for (const Output& output : engine->receive(std::span(buffer.data(), static_cast<std::size_t>(n)))) {
                if (output.gap_before && !pause(SPLIT_GAP_MS)) return;
                if (!send(output.bytes)) return;
            }
        }
    }
};

// ---------------------------------------------------------------------------------------

FakePrinter::FakePrinter() : FakePrinter(default_behaviour()) {}

FakePrinter::FakePrinter(Behaviour behaviour) : engine_(std::make_shared<Engine>()) {
    // Needs no lock: the thread that shares the engine starts only with the Pty on the next line.
    engine_->behaviour = std::move(behaviour);
    pty_ = std::make_unique<Pty>(engine_);
}

// Defined here because unique_ptr needs Pty and SocketEnd complete. Members go in reverse order,
// so the socket threads are joined before the pseudo-terminal's.
FakePrinter::~FakePrinter() = default;

const std::string& FakePrinter::device_path() const { return pty_->path; }

std::unique_ptr<BaseTransport> FakePrinter::connect_in_memory() { return std::make_unique<InMemoryLink>(engine_); }

// The transport receives one end and a SocketEnd the other. The SocketEnd stays in sockets_ until
// the printer is destroyed, even if the client closes earlier.
std::unique_ptr<BluetoothTransport> FakePrinter::connect_socket() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error(std::string("fake printer: socketpair: ") + std::strerror(errno));
    auto transport = std::make_unique<BluetoothTransport>(BluetoothTransport::ConnectedSocket{ends[0]});
    auto printer_end = std::make_unique<SocketEnd>(ends[1], engine_);
    std::lock_guard lock(sockets_mutex_);
    sockets_.push_back(std::move(printer_end));
    return transport;
}

// Applies from the next batch of input; counters, pages and an open print carry over.
void FakePrinter::set_behaviour(Behaviour behaviour) {
    std::lock_guard lock(engine_->mutex);
    engine_->behaviour = std::move(behaviour);
}

FakePrinter::Behaviour FakePrinter::behaviour() const {
    std::lock_guard lock(engine_->mutex);
    return engine_->behaviour;
}

// Returns a copy, so the caller can examine it while the client keeps talking.
std::vector<NiimbotPacket> FakePrinter::requests() const {
    std::lock_guard lock(engine_->mutex);
    return engine_->requests;
}

std::vector<int> FakePrinter::request_codes() const {
    std::lock_guard lock(engine_->mutex);
    std::vector<int> codes;
    for (const NiimbotPacket& p : engine_->requests) codes.push_back(p.type);
    return codes;
}

std::vector<tagforge::Image> FakePrinter::pages() const {
    std::lock_guard lock(engine_->mutex);
    return engine_->pages;
}

int FakePrinter::start_print_count() const {
    std::lock_guard lock(engine_->mutex);
    return engine_->start_prints;
}

// Socket connections count too, since SocketEnd also calls on_open.
int FakePrinter::open_count() const {
    std::lock_guard lock(engine_->mutex);
    return engine_->opens;
}

int FakePrinter::damaged_input_count() const {
    std::lock_guard lock(engine_->mutex);
    return engine_->damaged;
}

}  // namespace tapelink::testing
