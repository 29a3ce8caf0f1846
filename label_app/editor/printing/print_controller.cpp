// PrintController: the Print command and the job's outcome, and the printer's status. The
// commands check and prepare everything on the UI thread; the printer session does the talking
// on its own worker thread and reports through the PrinterLink, whose signals arrive here on
// the UI thread.

#include "print_controller.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "calibration.h"
#include "dialogs.h"
#include "error_text.h"
#include "label_dots.h"
#include "locale_time.h"
#include "models.h"
#include "printer_link.h"
#include "printer_panel.h"
#include "printer_settings_dialog.h"
#include "row_selection.h"

namespace tagforge {
namespace {

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// "Printing 1/3…" for the copies of one label; the label's place first in a batch, and
// the data row of the label when it prints rows (`rows`: the row of each page).
QString printing_text(const tapelink::PrintProgress& progress, const std::vector<std::size_t>& rows) {
    const auto page = static_cast<std::size_t>(progress.page - 1);
    if (page < rows.size()) {
        const QString label = PrintController::tr("Printing row %1 (%2/%3)").arg(rows[page] + 1).arg(progress.page).arg(progress.pages);
        if (progress.copies <= 1) return label + QStringLiteral("\u2026");
        return label + PrintController::tr(", copy %1/%2\u2026").arg(progress.copy).arg(progress.copies);
    }
    if (progress.pages <= 1) return PrintController::tr("Printing %1/%2\u2026").arg(progress.copy).arg(progress.copies);
    if (progress.copies <= 1) return PrintController::tr("Printing %1/%2\u2026").arg(progress.page).arg(progress.pages);
    return PrintController::tr("Printing %1/%2, copy %3/%4\u2026")
        .arg(progress.page)
        .arg(progress.pages)
        .arg(progress.copy)
        .arg(progress.copies);
}

}  // namespace

PrintController::PrintController(PrinterPanel& panel, QWidget* window)
    : panel_(panel), window_(window), link_(new PrinterLink(this)), self_(this) {
    link_->set_connection(panel_.conn().get(), panel_.addr().get());
    connect(link_, &PrinterLink::copy_started, this, [this](const tapelink::PrintProgress& progress) {
        emit status_changed(printing_text(progress, printing_rows_));
    });
    connect(link_, &PrinterLink::progress, &panel_, &PrinterPanel::show_progress);
    connect(link_, &PrinterLink::print_finished, this, &PrintController::finish_job);
    connect(&panel_, &PrinterPanel::find_requested, this, &PrintController::find_printer);
    connect(&panel_, &PrinterPanel::connection_changed, this, &PrintController::disconnect_printer);
    connect(&panel_, &PrinterPanel::cancel_requested, this, &PrintController::cancel_print);
    connect(&panel_, &PrinterPanel::refresh_requested, this, &PrintController::refresh_printer_status);
}

PrintController::~PrintController() = default;

bool PrintController::printing() const { return link_->printing(); }

void PrintController::print_design(const Design& design) {
    if (printing()) return;  // one job at a time
    Image label;
    try {
        label = label_dots(design, DotsFor::output, label_time_now()).dots;
    } catch (const std::exception&) {
        // A label with placeholders is refused here, with each item's reason.
        dialogs().show_error(window_, tr("Cannot print"),
                             qtext(describe_error_with_advice(std::current_exception()).message));
        return;
    }
    print_labels({label});
}

void PrintController::print_labels(const std::vector<Image>& labels, std::vector<std::size_t> rows) {
    if (printing()) return;  // one job at a time
    const PrinterPanel& printer = panel_;
    tapelink::PrintBatch batch;
    bool ink_cut = false;
    try {
        const int density = printer.density().get();
        const tapelink::PrinterModel& model = printer.model_to_print();
        const tapelink::PrintOffset offset = printer.offset_for(model.name);
        for (const Image& label : labels) {
            tapelink::PreparedPrint prepared =
                tapelink::prepare_print(model, label, density, tapelink::PRINT_TURN_DEGREES, offset);
            batch.pages.push_back(std::move(prepared.image));
            batch.density = prepared.density;
            ink_cut = ink_cut || prepared.ink_cut;
        }
        batch.copies = std::max(1, printer.copies().get());
        batch.model = model;
        batch.media = printer.media();
    } catch (const std::exception&) {
        // Invalid values and unreadable fields: no job starts and nothing else changes.
        dialogs().show_error(window_, tr("Cannot print"),
                             qtext(describe_error_with_advice(std::current_exception()).message));
        return;
    }
    printing_rows_ = std::move(rows);
    printing_copies_ = batch.copies;
    printing_ink_cut_ = ink_cut;
    print_batch(std::move(batch));
}

void PrintController::print_calibration_label(int length_mm) {
    if (printing()) return;
    const tapelink::PrinterModel* model = panel_.printer_model() ? &*panel_.printer_model() : nullptr;
    if (model == nullptr) {
        dialogs().show_error(window_, tr("Cannot print"),
                             tr("Choose a printer model for the calibration label"));
        return;
    }
    print_design(calibration_design(model->max_width_px / model->dots_per_mm, length_mm));
}

void PrintController::show_printer_settings() {
    if (!printer_settings_) {
        printer_settings_ = new PrinterSettingsDialog(window_);
        connect(printer_settings_, &PrinterSettingsDialog::offset_changed, this, [this](const tapelink::PrintOffset& offset) {
            if (panel_.printer_model()) panel_.set_offset(panel_.printer_model()->name, offset);
        });
        connect(printer_settings_, &PrinterSettingsDialog::calibration_requested, this,
                &PrintController::calibration_requested);
        // The panel's model may change while the dialog is open.
        connect(&panel_, &PrinterPanel::connection_changed, this, [this] {
            if (printer_settings_ && printer_settings_->isVisible()) show_printer_settings();
        });
    }
    const std::optional<tapelink::PrinterModel>& model = panel_.printer_model();
    printer_settings_->show_model(model ? QString::fromStdString(model->shown_name()) : panel_.model().get(),
                                  model ? panel_.offset_for(model->name) : tapelink::PrintOffset{});
    printer_settings_->setEnabled(model.has_value());
    printer_settings_->show();
    printer_settings_->raise();
}

PrinterSettingsDialog* PrintController::printer_settings() const { return printer_settings_; }

void PrintController::print_batch(tapelink::PrintBatch batch) {
    if (printing()) return;
    emit status_changed(tr("Connecting\u2026"));
    // The window turns Print off until the job's outcome is in, and saves the settings.
    emit job_started();
    panel_.show_job_started();
    link_->print(std::move(batch));
}

void PrintController::cancel_print() {
    if (!printing()) return;
    link_->cancel();
    panel_.show_cancelling();
    emit status_changed(tr("Cancelling\u2026"));
}

void PrintController::disconnect_printer() {
    link_->set_connection(panel_.conn().get(), panel_.addr().get());
    // What was read belongs to the printer chosen before.
    panel_.clear_status();
}

void PrintController::finish_job(const tapelink::PrintResult& result) {
    emit job_ended();
    panel_.show_job_ended();
    // A batch of data rows that stopped early says which rows were printed and which not.
    const std::vector<std::size_t> rows = std::exchange(printing_rows_, {});
    // A job of more than one label that stopped early says how many of them printed.
    const QString count = result.labels_in_job > 1
                              ? tr("Printed %1 of %2").arg(result.labels_printed).arg(result.labels_in_job)
                              : QString();
    const bool ink_cut = std::exchange(printing_ink_cut_, false);
    switch (result.outcome) {
    case tapelink::PrintResult::Outcome::Printed:
        emit status_changed(ink_cut ? tr("Printed \u00b7 the print offset cut ink at the label's edge")
                                : tr("Printed"));
        break;
    case tapelink::PrintResult::Outcome::Cancelled: {
        QString text = tr("Print cancelled");
        if (!count.isEmpty()) text += QStringLiteral(" \u00b7 ") + count;
        if (!rows.empty())
            text += QStringLiteral(" \u00b7 ") + qtext(batch_stop_text(rows, result.labels_printed, printing_copies_, false));
        emit status_changed(text);
        break;
    }
    case tapelink::PrintResult::Outcome::Failed: {
        emit status_changed(tr("Print failed"));
        const ErrorText text = describe_error_with_advice(result.error);
        QString message = qtext(text.message);
        if (!count.isEmpty()) message += QStringLiteral("\n\n") + count;
        if (!rows.empty())
            message += (count.isEmpty() ? QStringLiteral("\n\n") : QStringLiteral("\n")) +
                       qtext(batch_stop_text(rows, result.labels_printed, printing_copies_, true));
        dialogs().show_error(window_, qtext(text.title), message);
        return;
    }
    }
    // The connection is open and the job is over: a good moment to see what the printer
    // says, labels left included. A reading that fails here stays quiet; the next print
    // reports the trouble.
    panel_.set_reading_status(true);
    link_->query_status([this](const tapelink::StatusResult& reading) {
        panel_.set_reading_status(link_->reading_status());
        if (reading.status)
            panel_.show_status(*reading.status);
        else
            panel_.clear_status();
    });
}

void PrintController::refresh_printer_status() {
    if (printing() || link_->reading_status()) return;
    panel_.set_reading_status(true);
    emit status_changed(tr("Reading the printer's status\u2026"));
    link_->query_status([this](const tapelink::StatusResult& reading) {
        panel_.set_reading_status(link_->reading_status());
        if (reading.status) {
            panel_.show_status(*reading.status);
            emit status_changed(tr("Ready"));
            return;
        }
        panel_.clear_status();
        emit status_changed(tr("Printer status unavailable"));
        const ErrorText text = describe_error_with_advice(reading.error);
        dialogs().show_error(window_, qtext(text.title), qtext(text.message));
    });
}

}  // namespace tagforge
