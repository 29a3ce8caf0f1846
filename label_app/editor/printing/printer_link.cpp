/*
 * Hands jobs and status queries to the printer session and carries its reports back to the UI
 * thread. The session's callbacks post closures that check a guarded pointer before touching the
 * link. Row progress passes through a mailbox shared by both threads, created anew for each job.
 */
#include "printer_link.h"

#include <mutex>
#include <utility>

#include "ui_thread.h"

namespace tagforge {

// The latest progress of a job, and whether a report of it is already waiting to run.
struct PrinterLink::ProgressMailbox {
    std::mutex mutex;
    tapelink::PrintProgress latest;
    bool posted = false;
};

PrinterLink::PrinterLink(QObject* parent)
    : QObject(parent), session_(std::make_unique<tapelink::PrinterSession>()), self_(this) {}

PrinterLink::~PrinterLink() {
    session_->cancel();
    session_.reset();
}

void PrinterLink::set_connection(const QString& conn, const QString& address) {
    session_->set_connector(tapelink::PrinterSession::connector(conn.toStdString(), address.toStdString()));
}

void PrinterLink::print(tapelink::PrintBatch batch) {
    printing_ = true;
    auto mailbox = std::make_shared<ProgressMailbox>();
    tapelink::PrintCallbacks callbacks;
    // Both run on the session's worker; the reports they post hold a guarded pointer only.
    callbacks.progress = [guard = self_, mailbox](const tapelink::PrintProgress& progress) {
        // Copy starts are posted one by one so that none is merged away, then enter the mailbox as
        // well.
        if (progress.rows_sent == 0) {
            post_to_ui_thread([guard, progress] {
                if (guard) emit guard->copy_started(progress);
            });
        }
        std::lock_guard lock(mailbox->mutex);
        mailbox->latest = progress;
        if (mailbox->posted) return;
        mailbox->posted = true;
        post_to_ui_thread([guard, mailbox] {
            tapelink::PrintProgress latest;
            {
                // Copying and clearing under one lock means an update is either in this copy or
                // posts a new report. If rows 10, 11 and 12 arrive before this runs, one signal
                // carries 12.
                std::lock_guard lock(mailbox->mutex);
                latest = mailbox->latest;
                mailbox->posted = false;
            }
            if (guard) emit guard->progress(latest);
        });
    };
    callbacks.done = [guard = self_](const tapelink::PrintResult& result) {
        post_to_ui_thread([guard, result] {
            if (!guard) return;
            // Cleared before the signal, so slots already see printing() as false.
            guard->printing_ = false;
            emit guard->print_finished(result);
        });
    };
    session_->print(std::move(batch), std::move(callbacks));
}

void PrinterLink::cancel() { session_->cancel(); }

void PrinterLink::query_status(std::function<void(const tapelink::StatusResult&)> on_read) {
    ++status_readings_;
    session_->query_status([guard = self_, on_read = std::move(on_read)](const tapelink::StatusResult& result) {
        post_to_ui_thread([guard, on_read, result] {
            if (!guard) return;
            // Counted down before the callback: with two readings pending, the first callback
            // still sees reading_status() true, the second false.
            --guard->status_readings_;
            if (on_read) on_read(result);
        });
    });
}

}  // namespace tagforge
