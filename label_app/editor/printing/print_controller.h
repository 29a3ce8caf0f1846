#pragma once
// Printing from the editor: the printer session (through its PrinterLink), the job in hand,
// the printer's status readings and the printer search. The commands check and prepare
// everything on the UI thread; the session talks to the printer on its own worker thread,
// and the search lists devices on a thread of its own. The printer panel is the controller's
// view: its fields say what to print with, and it shows the job and what the printer said.
// Errors are shown through dialogs(); the status line's texts go out as status_changed.

#include <cstddef>
#include <exception>
#include <vector>

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include "discovery.h"
#include "image.h"
#include "model.h"

class QWidget;

namespace tapelink {
struct PrintBatch;
struct PrintResult;
}  // namespace tapelink

namespace tagforge {

class PrinterChooser;
class PrinterLink;
class PrinterPanel;
class PrinterSettingsDialog;

class PrintController : public QObject {
    Q_OBJECT
public:
    // `panel` shows the printer and the job; `window` is the parent of the dialogs. Both
    // outlive the controller.
    PrintController(PrinterPanel& panel, QWidget* window);
    ~PrintController() override;
    PrintController(const PrintController&) = delete;
    PrintController& operator=(const PrintController&) = delete;

    // Prints the label of `design` as it leaves the program (label_dots for output). A label
    // that cannot be drawn, placeholders included, is refused with "Cannot print" before any
    // job starts.
    void print_design(const Design& design);
    // Prints 1-bit label images, one page each, with the panel's model, density, copies,
    // media and the model's print offset,
    // all over one connection; a label that cannot print stops them all with "Cannot print".
    // `rows`: the data row of each label, when they are rows of a batch (progress and the
    // report of a batch that stopped early name them), else empty.
    void print_labels(const std::vector<Image>& labels, std::vector<std::size_t> rows = {});
    // Prints the calibration label (calibration.h) for the chosen model's tape width and
    // `length_mm`, with the model's offset, so the user can read the offset still needed.
    void print_calibration_label(int length_mm);
    // Shows the "Printer settings" dialog for the chosen model (made on first use).
    void show_printer_settings();
    PrinterSettingsDialog* printer_settings() const;
    // Starts a job of pages already prepared for the print head.
    void print_batch(tapelink::PrintBatch batch);
    void cancel_print();
    void refresh_printer_status();
    // The model, connection kind or address changed: the kept connection is dropped and
    // what was read about the printer is forgotten.
    void disconnect_printer();
    // Shows the job's outcome; runs on the UI thread when the session reports it.
    void finish_job(const tapelink::PrintResult& result);
    // Lists the devices off the UI thread, then offers them in the "Select printer" dialog.
    void find_printer();
    // Shows what the search found, or the failure that ended it.
    void show_devices(std::vector<DeviceRecord> devices, std::exception_ptr failure);

    // True from the start of a job until its outcome has been shown.
    bool printing() const;
    PrinterLink& link() const { return *link_; }
    // The "Select printer" dialog while it is open, else null.
    PrinterChooser* printer_chooser() const;
    // Where the printer search looks (the system's own places unless changed).
    DiscoverySources& discovery_sources() { return discovery_sources_; }
    // The colour the chooser marks printers with (the theme's success colour).
    void set_printer_colour(const QColor& colour) { printer_colour_ = colour; }

signals:
    // A text for the status line.
    void status_changed(const QString& text);
    // A job is about to go to the printer (the window saves the settings then); no job
    // starts between it and job_ended.
    void job_started();
    void job_ended();
    // "Print calibration label" in the printer settings: the window knows the label's length.
    void calibration_requested();

private:
    PrinterPanel& panel_;
    QPointer<QWidget> window_;
    PrinterLink* link_ = nullptr;  // a child: goes with the controller
    std::vector<std::size_t> printing_rows_;  // the rows of the job printing, one per page
    int printing_copies_ = 1;                 // and the copies of each
    bool printing_ink_cut_ = false;           // the print offset cut ink off the job's pages
    QPointer<PrinterSettingsDialog> printer_settings_;
    DiscoverySources discovery_sources_;
    QPointer<PrinterChooser> printer_chooser_;
    QColor printer_colour_;
    QPointer<PrintController> self_;  // copied by the search thread's report
};

}  // namespace tagforge
