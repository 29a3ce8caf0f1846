// LabelApp: printing. The command checks and prepares everything on the UI thread, then a
// worker thread of its own connects and prints; the worker reports only by posting.

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include <QPointer>
#include <QAction>

#include "dialogs.h"
#include "errors.h"
#include "label_app.h"
#include "models.h"
#include "print_worker.h"
#include "printer_panel.h"
#include "ui_thread.h"

namespace tagforge {
namespace {

QString qtext(const std::string& text) { return QString::fromStdString(text); }

// Reports of a job, posted to the window's event loop in order and dropped once the window
// is gone. They hold a guarded pointer only, never a reference into the window itself.
PrintReports window_reports(QPointer<LabelApp> window) {
    PrintReports reports;
    reports.progress = [window](int copy, int copies) {
        post_to_ui_thread([window, copy, copies] {
            if (window) window->status().set(QStringLiteral("Printing %1/%2\u2026").arg(copy).arg(copies));
        });
    };
    reports.done = [window](std::exception_ptr error) {
        post_to_ui_thread([window, error] {
            if (window) window->_print_done(error);
        });
    };
    return reports;
}

}  // namespace

void LabelApp::print_label() {
    const PrinterPanel& printer = *printer_panel_;
    tapelink::PreparedPrint prepared;
    int copy_count = 1;
    try {
        const Image label = to_1bit(design().render().image);
        prepared = tapelink::prepare_print(printer.model().get().toStdString(), label, printer.density().get(), 90);
        copy_count = std::max(1, printer.copies().get());
    } catch (const std::exception&) {
        // Invalid values and unreadable fields, and any other failure to render or prepare:
        // no job starts and nothing else changes.
        dialogs().show_error(this, QStringLiteral("Cannot print"), qtext(describe_error(std::current_exception()).message));
        return;
    }

    // One job at a time: the command is off until the job's outcome is in.
    actions_.print->setEnabled(false);
    status_.set(QStringLiteral("Connecting\u2026"));
    _save_settings();

    PrintJob job{std::move(prepared.image), prepared.density, copy_count,
                 printer.model().get().toStdString(), printer.conn().get().toStdString(),
                 printer.addr().get().toStdString()};
    try {
        // Detached: a job still running when the window closes must not hold the program.
        std::thread([job = std::move(job), cache = _printer, reports = window_reports(this)] {
            run_print_job(job, *cache, reports);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the job ends here, the button comes back.
        _print_done(std::current_exception());
    }
}

void LabelApp::_disconnect() { _printer->clear(); }

void LabelApp::_print_done(std::exception_ptr error) {
    actions_.print->setEnabled(true);
    if (!error) {
        status_.set(QStringLiteral("Printed"));
        return;
    }
    status_.set(QStringLiteral("Print failed"));
    const ErrorText text = describe_error(error);
    dialogs().show_error(this, qtext(text.title), qtext(text.message));
}

}  // namespace tagforge
