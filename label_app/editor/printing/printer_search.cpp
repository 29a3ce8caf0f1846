// PrintController: finding the printer. The devices the system knows are listed on a thread of
// their own (the commands may take seconds); the window stays responsive, and the result
// comes back through the event loop to fill the "Select printer" dialog, which writes the
// connection kind, the address and, when the device's name tells it, the model.

#include "print_controller.h"

#include <exception>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "dialogs.h"
#include "discovery.h"
#include "error_text.h"
#include "models.h"
#include "printer_chooser.h"
#include "printer_panel.h"
#include "ui_thread.h"

namespace tagforge {

PrinterChooser* PrintController::printer_chooser() const { return printer_chooser_; }

void PrintController::find_printer() {
    if (panel_.searching()) return;  // one search at a time
    panel_.set_searching(true);
    emit status_changed(tr("Searching for devices\u2026"));
    try {
        // Detached: a search still running when the window closes must not hold the program.
        std::thread([sources = discovery_sources_, controller = self_] {
            std::vector<DeviceRecord> devices;
            std::exception_ptr failure;
            try {
                devices = find_devices(sources);
            } catch (...) {
                failure = std::current_exception();
            }
            post_to_ui_thread([controller, devices = std::move(devices), failure] {
                if (controller) controller->show_devices(devices, failure);
            });
        }).detach();
    } catch (const std::system_error&) {
        show_devices({}, std::current_exception());
    }
}

void PrintController::show_devices(std::vector<DeviceRecord> devices, std::exception_ptr failure) {
    panel_.set_searching(false);
    emit status_changed(tr("Ready"));
    if (failure) {
        const ErrorText text = describe_error(failure);
        dialogs().show_warning(window_, tr("Find printer"),
                               tr("Could not list the devices: %1").arg(QString::fromStdString(text.message)));
        return;
    }
    if (devices.empty()) {
        dialogs().show_info(window_, tr("Find printer"),
                            tr("No serial ports or paired Bluetooth devices found.\n\n"
                                           "Pair the printer in your OS Bluetooth settings first, or plug in USB."));
        return;
    }
    sort_devices(devices);

    if (printer_chooser_) printer_chooser_->close();
    printer_chooser_ = new PrinterChooser(window_, devices, printer_colour_, [this](const DeviceRecord& device) {
        const QString address = QString::fromStdString(device.address);
        panel_.conn().set(QString::fromStdString(device.kind));
        panel_.addr().set(address);
        // "D110-A1B2" is a d110: the model follows, so the print fits the printer chosen.
        if (const auto model = tapelink::model_from_device_name(device.description))
            panel_.model().set(QString::fromStdString(model->name));
        emit status_changed(tr("Printer set to %1").arg(address));
    });
    printer_chooser_->setAttribute(Qt::WA_DeleteOnClose);
    // Modal over the whole program, without blocking here: the dialog lives until closed.
    printer_chooser_->setWindowModality(Qt::ApplicationModal);
    printer_chooser_->show();
}

}  // namespace tagforge
