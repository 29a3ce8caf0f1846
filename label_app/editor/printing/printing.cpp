// LabelApp: printing. The commands check and prepare everything on the UI thread; the printer
// session does the talking on its own worker thread and reports through the PrinterLink,
// whose signals arrive here on the UI thread.

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include <QAction>

#include "dialogs.h"
#include "error_text.h"
#include "label_app.h"
#include "label_dots.h"
#include "models.h"
#include "printer_link.h"
#include "printer_panel.h"
#include "row_selection.h"

namespace tagforge {
namespace {

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// "Printing 1/3…" for the copies of one label; the label's place first in a batch, and
// the data row of the label when it prints rows (`rows`: the row of each page).
QString printing_text(const tapelink::PrintProgress& progress, const std::vector<std::size_t>& rows) {
    const auto page = static_cast<std::size_t>(progress.page - 1);
    if (page < rows.size()) {
        const QString label = QStringLiteral("Printing row %1 (%2/%3)").arg(rows[page] + 1).arg(progress.page).arg(progress.pages);
        if (progress.copies <= 1) return label + QStringLiteral("\u2026");
        return label + QStringLiteral(", copy %1/%2\u2026").arg(progress.copy).arg(progress.copies);
    }
    if (progress.pages <= 1) return QStringLiteral("Printing %1/%2\u2026").arg(progress.copy).arg(progress.copies);
    if (progress.copies <= 1) return QStringLiteral("Printing %1/%2\u2026").arg(progress.page).arg(progress.pages);
    return QStringLiteral("Printing %1/%2, copy %3/%4\u2026")
        .arg(progress.page)
        .arg(progress.pages)
        .arg(progress.copy)
        .arg(progress.copies);
}

}  // namespace

void LabelApp::_wire_printer() {
    printer_link_ = new PrinterLink(this);
    printer_link_->set_connection(printer_panel_->conn().get(), printer_panel_->addr().get());
    connect(printer_link_, &PrinterLink::copy_started, this,
            [this](const tapelink::PrintProgress& progress) { status_.set(printing_text(progress, printing_rows_)); });
    connect(printer_link_, &PrinterLink::progress, printer_panel_, &PrinterPanel::show_progress);
    connect(printer_link_, &PrinterLink::print_finished, this, &LabelApp::_print_done);
    connect(printer_panel_, &PrinterPanel::find_requested, this, &LabelApp::find_printer);
    connect(printer_panel_, &PrinterPanel::connection_changed, this, &LabelApp::_disconnect);
    connect(printer_panel_, &PrinterPanel::cancel_requested, this, &LabelApp::cancel_print);
    connect(printer_panel_, &PrinterPanel::refresh_requested, this, &LabelApp::refresh_printer_status);
}

void LabelApp::print_label() {
    if (_print_rows_if_data()) return;
    Image label;
    try {
        label = label_dots(design(), DotsFor::output).dots;
    } catch (const std::exception&) {
        dialogs().show_error(this, QStringLiteral("Cannot print"),
                             qtext(describe_error_with_advice(std::current_exception()).message));
        return;
    }
    print_labels({label});
}

void LabelApp::print_labels(const std::vector<Image>& labels) {
    if (printer_link_->printing()) return;  // one job at a time
    const PrinterPanel& printer = *printer_panel_;
    tapelink::PrintBatch batch;
    try {
        const int density = printer.density().get();
        const tapelink::PrinterModel& model = printer.model_to_print();
        for (const Image& label : labels) {
            tapelink::PreparedPrint prepared =
                tapelink::prepare_print(model, label, density, tapelink::PRINT_TURN_DEGREES);
            batch.pages.push_back(std::move(prepared.image));
            batch.density = prepared.density;
        }
        batch.copies = std::max(1, printer.copies().get());
        printing_copies_ = batch.copies;
        batch.model = model;
    } catch (const std::exception&) {
        // Invalid values and unreadable fields: no job starts and nothing else changes.
        dialogs().show_error(this, QStringLiteral("Cannot print"),
                             qtext(describe_error_with_advice(std::current_exception()).message));
        return;
    }
    print_batch(std::move(batch));
}

void LabelApp::print_batch(tapelink::PrintBatch batch) {
    if (printer_link_->printing()) return;
    // The command is off until the job's outcome is in; Cancel is on meanwhile.
    actions_.print->setEnabled(false);
    status_.set(QStringLiteral("Connecting\u2026"));
    _save_settings();
    printer_panel_->show_job_started();
    printer_link_->print(std::move(batch));
}

void LabelApp::cancel_print() {
    if (!printer_link_->printing()) return;
    printer_link_->cancel();
    printer_panel_->show_cancelling();
    status_.set(QStringLiteral("Cancelling\u2026"));
}

void LabelApp::_disconnect() {
    printer_link_->set_connection(printer_panel_->conn().get(), printer_panel_->addr().get());
    // What was read belongs to the printer chosen before.
    printer_panel_->clear_status();
}

void LabelApp::_print_done(const tapelink::PrintResult& result) {
    actions_.print->setEnabled(true);
    printer_panel_->show_job_ended();
    // A batch of data rows that stopped early says which rows were printed and which not.
    const std::vector<std::size_t> rows = std::exchange(printing_rows_, {});
    switch (result.outcome) {
    case tapelink::PrintResult::Outcome::Printed:
        status_.set(QStringLiteral("Printed"));
        break;
    case tapelink::PrintResult::Outcome::Cancelled:
        if (rows.empty()) {
            status_.set(QStringLiteral("Print cancelled"));
        } else {
            status_.set(QStringLiteral("Print cancelled \u00b7 ") +
                        qtext(batch_stop_text(rows, result.labels_printed, printing_copies_, false)));
        }
        break;
    case tapelink::PrintResult::Outcome::Failed: {
        status_.set(QStringLiteral("Print failed"));
        const ErrorText text = describe_error_with_advice(result.error);
        QString message = qtext(text.message);
        if (!rows.empty())
            message += QStringLiteral("\n\n") + qtext(batch_stop_text(rows, result.labels_printed, printing_copies_, true));
        dialogs().show_error(this, qtext(text.title), message);
        return;
    }
    }
    // The connection is open and the job is over: a good moment to see what the printer
    // says, labels left included. A reading that fails here stays quiet; the next print
    // reports the trouble.
    printer_panel_->set_reading_status(true);
    printer_link_->query_status([this](const tapelink::StatusResult& reading) {
        printer_panel_->set_reading_status(printer_link_->reading_status());
        if (reading.status)
            printer_panel_->show_status(*reading.status);
        else
            printer_panel_->clear_status();
    });
}

void LabelApp::refresh_printer_status() {
    if (printer_link_->printing() || printer_link_->reading_status()) return;
    printer_panel_->set_reading_status(true);
    status_.set(QStringLiteral("Reading the printer's status\u2026"));
    printer_link_->query_status([this](const tapelink::StatusResult& reading) {
        printer_panel_->set_reading_status(printer_link_->reading_status());
        if (reading.status) {
            printer_panel_->show_status(*reading.status);
            status_.set(QStringLiteral("Ready"));
            return;
        }
        printer_panel_->clear_status();
        status_.set(QStringLiteral("Printer status unavailable"));
        const ErrorText text = describe_error_with_advice(reading.error);
        dialogs().show_error(this, qtext(text.title), qtext(text.message));
    });
}

}  // namespace tagforge
