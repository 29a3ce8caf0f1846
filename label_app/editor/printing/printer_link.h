#pragma once
// The window's end of the printer session. Print jobs, status readings and cancels go to the
// session's worker thread; what it reports comes back as signals on the UI thread, in the
// order it happened. Row progress is coalesced: however fast the rows go out, at most one
// progress report waits in the event loop, and it shows the latest state when it runs.

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>

#include "session.h"

namespace tagforge {

class PrinterLink : public QObject {
    Q_OBJECT
public:
    explicit PrinterLink(QObject* parent = nullptr);
    // Cancels a running print and waits for it to close the print on the printer, so the
    // printer is left ready; reports still on their way are dropped.
    ~PrinterLink() override;

    // The printer to use from now on; drops the kept connection.
    void set_connection(const QString& conn, const QString& address);
    void print(tapelink::PrintBatch batch);
    void cancel();
    // `on_read` runs on the UI thread with the reading, unless this link is gone by then.
    void query_status(std::function<void(const tapelink::StatusResult&)> on_read);

    // True from print() until print_finished has been emitted.
    bool printing() const { return printing_; }
    // True from query_status() until every reading asked for has been handed over.
    bool reading_status() const { return status_readings_ > 0; }

signals:
    // A copy of a page starts (rows_sent 0); one for every copy, in order.
    void copy_started(const tapelink::PrintProgress& progress);
    // The latest progress, rows included; coalesced.
    void progress(const tapelink::PrintProgress& progress);
    void print_finished(const tapelink::PrintResult& result);

private:
    struct ProgressMailbox;

    std::unique_ptr<tapelink::PrinterSession> session_;
    bool printing_ = false;
    int status_readings_ = 0;
    QPointer<PrinterLink> self_;
};

}  // namespace tagforge
