/*
 * Runs the device search against faked inputs and checks the records it gives back. A temporary
 * shell script named bluetoothctl, found first through PATH, supplies the Bluetooth output, while
 * a lambda in the sources supplies the serial ports, so neither depends on the machine's hardware.
 * Other tests hand text or records straight to the keyword check, the PowerShell parser and the
 * sort. PATH belongs to the whole process, so each test that changes it has to put it back before
 * the next one runs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "discovery.h"

namespace fs = std::filesystem;
using tagforge::DeviceRecord;
using tagforge::DiscoverySources;
using tagforge::HostSystem;

namespace {

// A directory holding a stand-in `bluetoothctl`, put first on PATH for the test's duration.
class StandInCommand {
public:
    explicit StandInCommand(const std::string& script_body) {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/tagforge-bin-XXXXXX";
        dir_ = ::mkdtemp(pattern);
        const fs::path program = dir_ / "bluetoothctl";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before anything can run it.
        std::ofstream(program) << "#!/bin/sh\n" << script_body;
        // A new file has no execute bit, and without one the PATH search would pass the script
        // over.
        fs::permissions(program, fs::perms::owner_all);
        old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir_.string() + ":" + old_path_).c_str(), 1);
    }
    ~StandInCommand() {
        ::setenv("PATH", old_path_.c_str(), 1);
        fs::remove_all(dir_);
    }

private:
    fs::path dir_;
    std::string old_path_;
};

// Replaces the serial port list with an empty one, so ports on the test machine can't add records,
// and fixes the host to Linux whatever the build platform.
DiscoverySources linux_without_serial(double timeout_s = 10.0) {
    DiscoverySources sources;
    sources.serial_ports = [] { return std::vector<tagforge::SerialPortEntry>{}; };
    sources.host = HostSystem::Linux;
    sources.command_timeout_s = timeout_s;
    return sources;
}

}  // namespace

TEST(Discovery, PrinterKeywordsIgnoreCase) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"NIIMBOT B21 serial", true}, {"Printer B1-1234", true}, {"D110_A1B2C3", true},
        {"d11 label maker", true},    {"B3S", false},            {"CP210x USB to UART", false},
        {"", false},
    };
    for (const auto& [description, expected] : cases) {
        EXPECT_EQ(tagforge::_looks_like_printer(description), expected) << description;
    }
}

// The Controller line and the Device line without a name yield nothing. Two spaces after Device
// mean an empty address, and that record is kept. Records stay in the order of the output lines.
TEST(Discovery, BluetoothctlLinesBecomeRecords) {
    StandInCommand command(
        "printf 'Device AA:BB:CC:DD:EE:FF D110_ABC123\\n'\n"
        "printf 'Controller 11:22:33:44:55:66 laptop\\n'\n"
        "printf 'Device  spaced name\\n'\n"
        "printf 'Device 00:11:22:33:44:55\\n'\n"
        "printf 'Device 12:34:56:78:9A:BC b21 label printer\\n'\n");
    const auto devices = tagforge::find_devices(linux_without_serial());
    const std::vector<DeviceRecord> expected = {
        {"bluetooth", "AA:BB:CC:DD:EE:FF", "D110_ABC123"},
        {"bluetooth", "", "spaced name"},
        {"bluetooth", "12:34:56:78:9A:BC", "b21 label printer"},
    };
    EXPECT_EQ(devices, expected);
}

// The window searches on a thread of its own; the commands must run there just the same,
// time-out included.
TEST(Discovery, CommandsRunOnAWorkerThread) {
    StandInCommand command("printf 'Device AA:BB:CC:DD:EE:FF D110_ABC123\\n'\n");
    std::vector<DeviceRecord> found;
    std::thread([&] { found = tagforge::find_devices(linux_without_serial()); }).join();
    EXPECT_EQ(found, (std::vector<DeviceRecord>{{"bluetooth", "AA:BB:CC:DD:EE:FF", "D110_ABC123"}}));

    StandInCommand hanging("echo 'Device AA:BB:CC:DD:EE:FF D11'\nsleep 30\n");
    std::thread([&] { found = tagforge::find_devices(linux_without_serial(0.5)); }).join();
    // found still held the first search's record, so being empty shows that the second search
    // replaced it and dropped the line printed before the time-out.
    EXPECT_TRUE(found.empty());
}

TEST(Discovery, SerialPortsWithoutDescriptionAreSkippedAndComeFirst) {
    StandInCommand command("printf 'Device AA:BB:CC:DD:EE:FF Phone\\n'\n");
    DiscoverySources sources = linux_without_serial();
    sources.serial_ports = [] {
        return std::vector<tagforge::SerialPortEntry>{
            {"ttyS0", ""}, {"ttyS1", "n/a"}, {"ttyUSB0", "NIIMBOT B1-Printer"}};
    };
    const std::vector<DeviceRecord> expected = {
        {"usb", "ttyUSB0", "NIIMBOT B1-Printer"},
        {"bluetooth", "AA:BB:CC:DD:EE:FF", "Phone"},
    };
    EXPECT_EQ(tagforge::find_devices(sources), expected);
}

TEST(Discovery, MissingOrHangingCommandGivesNoDevices) {
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", "/nonexistent", 1);
    // EXPECT rather than ASSERT: a failure here must not leave the test before PATH is restored.
    EXPECT_TRUE(tagforge::find_devices(linux_without_serial()).empty());
    ::setenv("PATH", path.c_str(), 1);
    {
        StandInCommand hanging("echo 'Device AA:BB:CC:DD:EE:FF D11'\nsleep 30\n");
        EXPECT_TRUE(tagforge::find_devices(linux_without_serial(0.5)).empty());
    }
    EXPECT_EQ(tagforge::_run({"/nonexistent/program"}), "");
}

TEST(Discovery, OtherSystemsListSerialPortsOnly) {
    StandInCommand command("printf 'Device AA:BB:CC:DD:EE:FF D11\\n'\n");
    DiscoverySources sources = linux_without_serial();
    sources.host = HostSystem::Other;
    EXPECT_TRUE(tagforge::find_devices(sources).empty());
}

// Separators are dropped and the rest is upper-cased and regrouped in pairs, so 11-22-33-44-55-66
// becomes 11:22:33:44:55:66. 12:34:56 has only six characters and is left out, while twelve
// characters that aren't hex still pass.
TEST(Discovery, PowershellAddressesAreNormalised) {
    const std::string output =
        "aabbccddeeff|NIIMBOT D11\r\n"
        "  11-22-33-44-55-66|Headset  \r\n"
        "no bar on this line\r\n"
        "12:34:56|Too short\r\n"
        "GGHHIIJJKKLL|Not hex but twelve\r\n";
    const std::vector<DeviceRecord> expected = {
        {"bluetooth", "AA:BB:CC:DD:EE:FF", "NIIMBOT D11"},
        {"bluetooth", "11:22:33:44:55:66", "Headset"},
        {"bluetooth", "GG:HH:II:JJ:KK:LL", "Not hex but twelve"},
    };
    EXPECT_EQ(tagforge::parse_powershell_devices(output), expected);
}

// Printers A and ttyUSB0 lead, Bluetooth before USB. Among the rest, "Phone" (D) sorts before
// "phone" because capitals compare lower, and B and C, equal in kind and description, keep their
// input order.
TEST(Discovery, SortPutsPrintersFirstThenKindThenDescriptionStably) {
    std::vector<DeviceRecord> devices = {
        {"usb", "ttyUSB1", "serial adapter"},
        {"bluetooth", "B", "phone"},
        {"usb", "ttyUSB0", "Niimbot B21"},
        {"bluetooth", "A", "D110_1"},
        {"bluetooth", "C", "phone"},
        {"bluetooth", "D", "Phone"},
    };
    tagforge::sort_devices(devices);
    std::vector<std::string> order;
    for (const auto& d : devices) order.push_back(d.address);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "ttyUSB0", "D", "B", "C", "ttyUSB1"}));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
