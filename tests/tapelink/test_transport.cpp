/*
 * Exercises the serial and Bluetooth transports, the port listing and open_transport without real
 * hardware. A pseudo-terminal plays the serial device and a socket pair plays the Bluetooth link;
 * the test holds the far end, sends bytes to the transport under test and receives what it writes.
 * Each far end is created first, because the transport needs its path or its socket. Closing the
 * far end early simulates a lost device, and leaving it unread fills the queue so that writes
 * stall.
 */
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include "connect.h"
#include "errors.h"
#include "transport.h"

namespace tapelink {
namespace {

// A bare pseudo-terminal standing in for a serial device; the test plays the far end on
// its master side. The master starts with echo and line editing on, as a USB serial
// device may, so a transport that does not set raw mode itself gets its bytes mangled.
class PtyDevice {
public:
    // The slave side can be opened only after grantpt and unlockpt have succeeded, so the path is
    // fetched last. O_NOCTTY keeps the terminal from becoming the test program's controlling
    // terminal. Failures abort, since GoogleTest's fatal assertions cannot be used in a
    // constructor.
    PtyDevice() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) std::abort();
        char name[128];
        if (::ptsname_r(master_, name, sizeof name) != 0) std::abort();
        path_ = name;
    }
    ~PtyDevice() { close(); }
    // May be called twice: -1 marks the descriptor as closed, so a test can hang up early and the
    // destructor then does nothing.
    void close() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }
    const std::string& path() const { return path_; }
    void send(const Bytes& bytes) { ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    // Blocks until count bytes have come, since one read may return only part of them. An error or
    // the end of the stream stops it early, and the result is then shorter than asked for.
    Bytes receive(std::size_t count) {
        Bytes out(count);
        std::size_t got = 0;
        while (got < count) {
            const ssize_t n = ::read(master_, out.data() + got, count - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
        return out;
    }

private:
    int master_ = -1;
    std::string path_;
};

// Control characters that a cooked line would translate, swallow or echo.
const Bytes AWKWARD = {0x55, 0x0D, 0x0A, 0x03, 0x04, 0x11, 0x13, 0x7F, 0x00, 0xFF, 0xAA};

TEST(SerialTransport, BytesPassUnchangedBothWays) {
    PtyDevice device;
    // Opened before anything is sent, because the terminal treats incoming bytes according to the
    // mode in force when they arrive.
    SerialTransport serial(device.path());
    device.send(AWKWARD);
    EXPECT_EQ(serial.read(AWKWARD.size()), AWKWARD);  // returns once all asked-for bytes are there
    EXPECT_EQ(serial.write(AWKWARD), AWKWARD.size());
    EXPECT_EQ(device.receive(AWKWARD.size()), AWKWARD);
}

TEST(SerialTransport, ReadReturnsWhatArrivedWhenTheWaitEnds) {
    PtyDevice device;
    SerialTransport serial(device.path());
    // With nothing sent, the wait runs out and the result is empty; that is not an error.
    EXPECT_TRUE(serial.read(1024).empty());
    device.send({1, 2, 3});
    EXPECT_EQ(serial.read(1024), (Bytes{1, 2, 3}));
    device.send({4, 5, 6});
    // Asks for fewer bytes than have arrived. The third stays queued, and the next read returns it
    // alone once its wait ends.
    EXPECT_EQ(serial.read(2), (Bytes{4, 5}));
    EXPECT_EQ(serial.read(2), (Bytes{6}));
}

TEST(SerialTransport, LargeWritesArriveWhole) {
    PtyDevice device;
    SerialTransport serial(device.path());
    Bytes big(100000);
    // Multiplying by 7 runs through all 256 byte values before repeating, for example i = 37 gives
    // 259, stored as 3. Shifted or reordered bytes therefore show in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    Bytes received;
    // The terminal's queue is much smaller than 100000 bytes, so something must drain it while the
    // write runs. The result is looked at only after join.
    std::thread reader([&] { received = device.receive(big.size()); });
    EXPECT_EQ(serial.write(big), big.size());
    reader.join();
    EXPECT_EQ(received, big);
}

TEST(SerialTransport, WriteToAPrinterThatStoppedReadingFailsWithinItsBound) {
    PtyDevice device;  // its far end never reads: the queue fills up and stays full
    SerialTransport serial(device.path());
    // 4 MiB, or 4194304 bytes, is far more than the terminal can queue, so the write is sure to
    // stall.
    const Bytes flood(4 << 20, 0x55);
    try {
        serial.write(flood);
        FAIL() << "a write of 4 MiB into a device that reads nothing cannot succeed";
    } catch (const tagforge::IOError& e) {
        // The limit applies to time without progress, and the message names the device.
        EXPECT_EQ(std::string(e.what()), "could not write to " + device.path() +
                                             ": the printer stopped taking data (nothing sent for 3 s)");
    }
}

TEST(SerialTransport, ReadAvailableTakesWhatIsThereWithoutWaitingForMore) {
    PtyDevice device;
    SerialTransport serial(device.path());
    // A wait of zero only looks at what is queued, and an empty queue gives an empty result.
    EXPECT_TRUE(serial.read_available(1024, std::chrono::milliseconds(0)).empty());
    device.send({1, 2, 3});
    // Unlike read, this returns with the three bytes that are there and does not hold out for the
    // 1024 asked for; the 5 s is only the longest it may wait for the first.
    EXPECT_EQ(serial.read_available(1024, std::chrono::milliseconds(5000)), (Bytes{1, 2, 3}));
    device.send({4, 5, 6});
    EXPECT_EQ(serial.read_available(2, std::chrono::milliseconds(5000)), (Bytes{4, 5}));
    EXPECT_EQ(serial.read_available(2, std::chrono::milliseconds(5000)), (Bytes{6}));
    EXPECT_EQ(serial.read_window(), std::chrono::milliseconds(500));
    // Closing the master hangs up the device. That must be reported as an error, since an empty
    // result already means that nothing has arrived yet.
    device.close();
    EXPECT_THROW(serial.read_available(16, std::chrono::milliseconds(5000)), tagforge::IOError);
}

TEST(SerialTransport, VanishedDeviceIsAnIOError) {
    PtyDevice device;
    SerialTransport serial(device.path());
    device.close();
    EXPECT_THROW(serial.read(16), tagforge::IOError);
}

TEST(SerialTransport, UnopenablePortNamesThePort) {
    try {
        SerialTransport serial("/dev/tagforge-no-such-port");
        FAIL();
    } catch (const tagforge::IOError& e) {
        // The message must hold both the port and the system's reason, here that no such file
        // exists.
        EXPECT_THAT(e.what(), testing::HasSubstr("/dev/tagforge-no-such-port"));
        EXPECT_THAT(e.what(), testing::HasSubstr(std::strerror(ENOENT)));
    }
}

TEST(SerialTransport, AutoWithNoneOrSeveralPortsIsAPortSelectionError) {
    const SerialPortInfo acm{"/dev/ttyACM0", "D11", "USB VID:PID=3513:0002 SER=A1"};
    const SerialPortInfo usb{"/dev/ttyUSB0", "USB Serial", "USB VID:PID=1A86:7523"};
    const std::vector<std::pair<std::vector<SerialPortInfo>, std::string>> failing = {
        {{}, "No serial ports detected"},
        {{acm, usb},
         "Too many serial ports, please select specific one:\n"
         "- /dev/ttyACM0 : D11 [USB VID:PID=3513:0002 SER=A1]\n"
         "- /dev/ttyUSB0 : USB Serial [USB VID:PID=1A86:7523]"},
    };
    for (const auto& [ports, message] : failing) {
        try {
            // The second argument takes the place of the real port listing, so the outcome does
            // not depend on the machine running the test.
            SerialTransport serial("auto", [&] { return ports; });
            // Records the failure without leaving the test, so the remaining case is still tried.
            ADD_FAILURE() << message;
        } catch (const tagforge::PortSelectionError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(SerialTransport, AutoOpensTheOnlyPortAndOtherCasesAreDeviceNames) {
    PtyDevice device;
    bool listed = false;
    const auto lister = [&] {
        listed = true;
        return std::vector<SerialPortInfo>{{device.path(), "pty", "n/a"}};
    };
    SerialTransport serial("auto", lister);
    EXPECT_TRUE(listed);
    EXPECT_EQ(serial.port(), device.path());

    listed = false;
    // Only the lower-case word asks for detection. "AUTO" is taken as a device name, which cannot
    // be opened, and the flag reset above shows that the lister was not consulted.
    EXPECT_THROW(SerialTransport("AUTO", lister), tagforge::IOError);
    EXPECT_FALSE(listed);
}

TEST(SerialTransport, EnumerationListsOnlyRealDevices) {
    // On a machine without serial ports the loop has nothing to check and the test passes.
    for (const SerialPortInfo& port : list_serial_ports()) {
        EXPECT_THAT(port.device, testing::StartsWith("/dev/tty"));
        EXPECT_FALSE(port.description.empty());
        EXPECT_FALSE(port.hwid.empty());
    }
}

// One end of a socket pair for a BluetoothTransport; the test plays the printer on the
// other end, as the far side of an RFCOMM link.
class SocketPeer {
public:
    // A stream socket, like an RFCOMM link, carries bytes without message boundaries, so reads may
    // split or join what was sent.
    SocketPeer() {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) std::abort();
        transport_end_ = ends[0];
        peer_ = ends[1];
    }
    ~SocketPeer() { close(); }
    // The end for the transport, which takes it over.
    BluetoothTransport::ConnectedSocket take_transport_end() { return {std::exchange(transport_end_, -1)}; }
    // Closes only the ends still held here. Once the transport has taken its end, that descriptor
    // is -1 and belongs to the transport, so it is not closed twice.
    void close() {
        for (int* fd : {&peer_, &transport_end_}) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        }
    }
    void send(const Bytes& bytes) { ASSERT_EQ(::write(peer_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    Bytes receive(std::size_t count) {
        Bytes out(count);
        std::size_t got = 0;
        while (got < count) {
            const ssize_t n = ::read(peer_, out.data() + got, count - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
        return out;
    }

private:
    int transport_end_ = -1;
    int peer_ = -1;
};

TEST(BluetoothTransport, BytesPassUnchangedBothWays) {
    SocketPeer peer;
    BluetoothTransport bt(peer.take_transport_end());
    peer.send(AWKWARD);
    // Asks for 1024 bytes and gets the 11 that were sent, where the serial read would go on
    // waiting for the rest.
    EXPECT_EQ(bt.read(1024), AWKWARD);  // as soon as some bytes are there, fewer than asked for
    EXPECT_EQ(bt.write(AWKWARD), AWKWARD.size());
    EXPECT_EQ(peer.receive(AWKWARD.size()), AWKWARD);
}

TEST(BluetoothTransport, ReadAvailableTakesWhatIsThereWithoutWaitingForMore) {
    SocketPeer peer;
    BluetoothTransport bt(peer.take_transport_end());
    EXPECT_EQ(bt.read_window(), std::chrono::milliseconds(2000));
    EXPECT_TRUE(bt.read_available(1024, std::chrono::milliseconds(0)).empty());
    peer.send({1, 2, 3});
    EXPECT_EQ(bt.read_available(1024, std::chrono::milliseconds(5000)), (Bytes{1, 2, 3}));
    peer.send({4, 5, 6});
    EXPECT_EQ(bt.read_available(2, std::chrono::milliseconds(5000)), (Bytes{4, 5}));
    // The byte left behind by read_available is picked up by read: both take from the same queue.
    EXPECT_EQ(bt.read(2), (Bytes{6}));
}

TEST(BluetoothTransport, LargeWritesArriveWhole) {
    SocketPeer peer;
    BluetoothTransport bt(peer.take_transport_end());
    Bytes big(1 << 20);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
    Bytes received;
    // 1 MiB is meant to be more than the socket buffers hold, so the peer has to read while the
    // transport writes.
    std::thread reader([&] { received = peer.receive(big.size()); });
    EXPECT_EQ(bt.write(big), big.size());
    reader.join();
    EXPECT_EQ(received, big);
}

TEST(BluetoothTransport, WriteToAPrinterThatStoppedReadingFailsWithinItsBound) {
    SocketPeer peer;  // its far end never reads: the queue fills up and stays full
    BluetoothTransport bt(peer.take_transport_end());
    const Bytes flood(4 << 20, 0x55);
    try {
        bt.write(flood);
        FAIL() << "a write of 4 MiB into a peer that reads nothing cannot succeed";
    } catch (const tagforge::IOError& e) {
        // Unlike the serial message, this one names neither the device nor the time limit.
        EXPECT_STREQ(e.what(), "Bluetooth write failed: the printer stopped taking data");
    }
}

TEST(BluetoothTransport, AClosedConnectionReadsAsNothingAndFailsWrites) {
    SocketPeer peer;
    BluetoothTransport bt(peer.take_transport_end());
    peer.send({7});
    // The byte sent before the close stays queued on the transport's side, so the first read still
    // finds it and only later ones come back empty. A serial device that has gone throws instead.
    peer.close();
    EXPECT_EQ(bt.read(16), Bytes{7});  // what came before the end is still read
    EXPECT_TRUE(bt.read(16).empty());
    EXPECT_TRUE(bt.read_available(16, std::chrono::milliseconds(5000)).empty());
    try {
        bt.write(AWKWARD);  // an IOError, not a SIGPIPE that ends the program
        FAIL();
    } catch (const tagforge::IOError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Bluetooth write failed: ") + std::strerror(EPIPE));
    }
}

TEST(BluetoothTransport, FailuresAreClearIOErrors) {
    const std::vector<std::string> addresses = {"not-an-address", "AA:BB:CC:DD:EE", "AA:BB:CC:DD:EE:FF"};
    for (const std::string& address : addresses) {
        try {
            BluetoothTransport bt(address);
            ADD_FAILURE() << "connected to " << address;
        } catch (const tagforge::IOError& e) {
            EXPECT_THAT(e.what(), testing::StartsWith("could not connect to " + address + ": "));
            // "could not connect to " and ": " take 23 characters besides the address, so a length
            // above address + 24 means that at least two characters of reason follow.
            EXPECT_GT(std::strlen(e.what()), address.size() + 24);
        }
    }
}

TEST(OpenTransport, BluetoothNeedsAWellFormedAddress) {
    // In turn: empty, wrong separators, one group too few, one too many, and letters that are not
    // hexadecimal. Each is refused as an invalid value, not as the IOError that a failed
    // connection attempt gives.
    for (const std::string address : {"", "AA-BB-CC-DD-EE-FF", "AA:BB:CC:DD:EE", "AA:BB:CC:DD:EE:FF:00", "GG:BB:CC:DD:EE:FF"}) {
        try {
            open_transport("bluetooth", address);
            ADD_FAILURE() << address;
        } catch (const tagforge::InvalidValueError& e) {
            EXPECT_STREQ(e.what(), "Enter the printer's Bluetooth MAC address") << address;
        }
    }
    // Blanks around a lower-case address are fine: the connection attempt itself fails here.
    try {
        open_transport("bluetooth", "  aa:bb:cc:dd:ee:0f \t");
    } catch (const tagforge::IOError& e) {
        // The message shows the address as it was used, with the blanks removed and the letters in
        // upper case.
        EXPECT_THAT(e.what(), testing::StartsWith("could not connect to AA:BB:CC:DD:EE:0F: "));
    }
}

TEST(OpenTransport, AnyOtherKindIsASerialPortNamedByTheTrimmedAddress) {
    PtyDevice device;
    for (const std::string conn : {"usb", "serial"}) {
        // Both names open the same device one after the other; the first transport is destroyed at
        // the end of its round. The space and newline around the path must be gone before it is
        // opened.
        auto transport = open_transport(conn, " " + device.path() + "\n");
        auto* serial = dynamic_cast<SerialTransport*>(transport.get());
        // Stops here if another kind of transport came back, since the next line uses the pointer.
        ASSERT_NE(serial, nullptr);
        EXPECT_EQ(serial->port(), device.path());
    }
}

}  // namespace
}  // namespace tapelink
