// LabelApp: finding the printer. Lists the devices the system knows, then lets the user
// pick one in the "Select printer" dialog, which writes the connection kind and address.

#include <exception>
#include <vector>

#include <QCoreApplication>
#include <QEventLoop>

#include "dialogs.h"
#include "discovery.h"
#include "label_app.h"
#include "print_worker.h"
#include "printer_chooser.h"
#include "printer_panel.h"
#include "theme.h"

namespace tagforge {

PrinterChooser* LabelApp::printer_chooser() const { return printer_chooser_; }

void LabelApp::find_printer() {
    status_.set(QStringLiteral("Searching for devices\u2026"));
    // Show the text before the search blocks the loop; no clicks are taken meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    std::vector<DeviceRecord> devices;
    try {
        devices = find_devices(discovery_sources_);
    } catch (...) {
        status_.set(QStringLiteral("Ready"));
        const ErrorText text = describe_error(std::current_exception());
        dialogs().show_warning(this, QStringLiteral("Find printer"),
                               QStringLiteral("Could not list the devices: %1").arg(QString::fromStdString(text.message)));
        return;
    }
    status_.set(QStringLiteral("Ready"));

    if (devices.empty()) {
        dialogs().show_info(this, QStringLiteral("Find printer"),
                            QStringLiteral("No serial ports or paired Bluetooth devices found.\n\n"
                                           "Pair the printer in your OS Bluetooth settings first, or plug in USB."));
        return;
    }
    sort_devices(devices);

    if (printer_chooser_) printer_chooser_->close();
    printer_chooser_ = new PrinterChooser(this, devices, theme_for_mode(theme_mode_).success, [this](const DeviceRecord& device) {
        const QString address = QString::fromStdString(device.address);
        printer_panel_->conn().set(QString::fromStdString(device.kind));
        printer_panel_->addr().set(address);
        status_.set(QStringLiteral("Printer set to %1").arg(address));
    });
    printer_chooser_->setAttribute(Qt::WA_DeleteOnClose);
    // Modal over the whole program, without blocking here: the dialog lives until closed.
    printer_chooser_->setWindowModality(Qt::ApplicationModal);
    printer_chooser_->show();
}

}  // namespace tagforge
