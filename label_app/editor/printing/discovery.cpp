/*
 * Collects devices the system already knows into one list of records. Serial ports become "usb"
 * records; the host's own command is run and its text parsed into "bluetooth" records. The two
 * parsers turn different output into the same record form. A command that fails gives empty text,
 * which parses to no devices, so the serial ports are still returned. The search blocks its caller
 * while the command runs, and sorting is a separate call made afterwards.
 */
#include "discovery.h"

#include <algorithm>
#include <array>

#include <QProcess>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QString>
#include <QStringList>
#include <QSysInfo>

namespace tagforge {
namespace {

// Entries must be lower case, because descriptions are lowered before the comparison. The array
// size must match too: with fewer entries the rest would be null pointers.
constexpr std::array<const char*, 7> PRINTER_KEYWORDS{"niimbot", "b21", "b1-", "b18", "d11", "d101", "d110"};

std::vector<SerialPortEntry> qt_serial_ports() {
    std::vector<SerialPortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // The name the serial transport opens: the device path here, the bare port name on
        // Windows ("COM3"), where the path form is not what users type.
#ifdef Q_OS_WIN
        const QString device = info.portName();
#else
        const QString device = info.systemLocation();
#endif
        ports.push_back({device.toStdString(), info.description().toStdString()});
    }
    return ports;
}

// Splits on every line boundary Qt knows (\n, \r\n, \r).
QStringList lines_of(const std::string& text) {
    // The two-character ending comes first in the pattern, so it splits once instead of giving an
    // extra empty line. Empty text yields one empty line, which both parsers skip.
    return QString::fromStdString(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

}  // namespace

// Devices without an address print nothing; the others print address, bar and name, the form
// parse_powershell_devices splits.
const char* const POWERSHELL_BLUETOOTH_QUERY =
    "Get-PnpDevice -Class Bluetooth -Status OK | ForEach-Object { $a = (Get-PnpDeviceProperty "
    "-InstanceId $_.InstanceId -KeyName DEVPKEY_Bluetooth_DeviceAddress -ErrorAction "
    "SilentlyContinue).Data; if ($a) { \"$a|$($_.FriendlyName)\" } }";

std::string _run(const std::vector<std::string>& argv, double timeout_s) {
    if (argv.empty()) return {};
    QProcess process;
    QStringList arguments;
    for (std::size_t i = 1; i < argv.size(); ++i) arguments << QString::fromStdString(argv[i]);
#ifdef Q_OS_WIN
    // Without this flag a console program started from a windowed one would flash up a console
    // window.
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* args) { args->flags |= 0x08000000; });  // CREATE_NO_WINDOW
#endif
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QString::fromStdString(argv[0]), arguments, QIODevice::ReadOnly);
    // This wait has Qt's own time limit; timeout_s counts only from here on.
    if (!process.waitForStarted()) return {};
    if (!process.waitForFinished(static_cast<int>(timeout_s * 1000))) {
        // Output read so far is given up. The short wait lets the killed process end before the
        // QProcess is destroyed.
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    // The exit code is not consulted: a program that ends with an error still has its output
    // returned.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).toStdString();
}

bool _looks_like_printer(const std::string& description) {
    const QString lowered = QString::fromStdString(description).toLower();
    return std::any_of(PRINTER_KEYWORDS.begin(), PRINTER_KEYWORDS.end(),
                       [&](const char* keyword) { return lowered.contains(QLatin1String(keyword)); });
}

std::vector<DeviceRecord> parse_bluetoothctl_devices(const std::string& output) {
    std::vector<DeviceRecord> devices;
    for (const QString& line : lines_of(output)) {
        // At most three parts, split at the first two single blanks.
        const qsizetype first = line.indexOf(u' ');
        if (first < 0) continue;
        const qsizetype second = line.indexOf(u' ', first + 1);
        if (second < 0) continue;
        if (line.left(first) != QLatin1String("Device")) continue;
        // For "Device X1 Label Maker" the blanks are at 6 and 9, so the address is the 2
        // characters from 7 and the name is all from 10, with its own blank kept.
        devices.push_back({"bluetooth", line.mid(first + 1, second - first - 1).toStdString(),
                           line.mid(second + 1).toStdString()});
    }
    return devices;
}

std::vector<DeviceRecord> parse_powershell_devices(const std::string& output) {
    std::vector<DeviceRecord> devices;
    for (const QString& raw_line : lines_of(output)) {
        if (!raw_line.contains(u'|')) continue;
        const QString line = raw_line.trimmed();
        // Only the first bar separates, so a name may contain further bars.
        const qsizetype bar = line.indexOf(u'|');
        QString address = line.left(bar);
        address.remove(u':').remove(u'-');
        address = address.toUpper();
        // Six pairs without separators make 12 characters; a line of any other length is skipped.
        if (address.size() != 12) continue;
        QStringList pairs;
        // Steps 0, 2 to 10 give six pairs, which the join turns into the colon form, whichever
        // separators came in.
        for (int i = 0; i < 12; i += 2) pairs << address.mid(i, 2);
        devices.push_back({"bluetooth", pairs.join(u':').toStdString(), line.mid(bar + 1).toStdString()});
    }
    return devices;
}

HostSystem current_host_system() {
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("linux")) return HostSystem::Linux;
    if (kernel == QLatin1String("winnt")) return HostSystem::Windows;
    // macOS reports "darwin" and lands here, so only its serial ports are listed.
    return HostSystem::Other;
}

std::vector<DeviceRecord> find_devices(const DiscoverySources& sources) {
    std::vector<DeviceRecord> devices;
    // An empty function falls back to Qt's enumeration; a supplied one replaces it entirely.
    const auto ports = sources.serial_ports ? sources.serial_ports() : qt_serial_ports();
    for (const SerialPortEntry& port : ports) {
        if (port.description.empty() || port.description == "n/a") continue;
        devices.push_back({"usb", port.device, port.description});
    }
    std::vector<DeviceRecord> bluetooth;
    switch (sources.host) {
    case HostSystem::Linux:
        bluetooth = parse_bluetoothctl_devices(_run({"bluetoothctl", "devices"}, sources.command_timeout_s));
        break;
    case HostSystem::Windows:
        bluetooth = parse_powershell_devices(
            _run({"powershell", "-NoProfile", "-Command", POWERSHELL_BLUETOOTH_QUERY}, sources.command_timeout_s));
        break;
    case HostSystem::Other:
        break;
    }
    devices.insert(devices.end(), bluetooth.begin(), bluetooth.end());
    return devices;
}

void sort_devices(std::vector<DeviceRecord>& devices) {
    // std::string compares bytes; for UTF-8 that is code-point order.
    std::stable_sort(devices.begin(), devices.end(), [](const DeviceRecord& a, const DeviceRecord& b) {
        const bool a_other = !_looks_like_printer(a.description);
        const bool b_other = !_looks_like_printer(b.description);
        // A likely printer has false here and goes first, whatever its kind.
        if (a_other != b_other) return !a_other;
        // "bluetooth" sorts before "usb", so among equally likely devices the Bluetooth ones lead,
        // although find_devices lists them last.
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.description < b.description;
    });
}

}  // namespace tagforge
