#pragma once
// PrinterSession: one printer connection served by one worker thread.
//
// A program that must never block on the printer (the editor's UI thread, the command-line
// tool's signal-aware main thread) hands its requests to a session and hears back through
// callbacks:
//
//   PrinterSession session(PrinterSession::connector("usb", "/dev/ttyACM0"));
//   session.print(batch, {.progress = on_progress, .done = on_done});   // returns at once
//   session.query_status(on_status);                                   // runs after the print
//   session.cancel();                                                   // stops the print
//
// Requests run one after the other, in the order they were made. The worker owns the
// PrinterClient: it connects on the first request that needs the printer, keeps the
// connection for the next ones, and drops it after any failure so that the next request
// connects afresh. set_connector() (new connection settings) and disconnect() drop it too;
// a request already running keeps the client it has until it ends.
//
// Callbacks run on the worker thread, never on the caller's: a window posts them to its
// UI thread. A callback must not wait for the session nor destroy it; it may call any other
// member (cancel(), print(), ...). Every member function may be called from any thread.
//
// Destruction cancels the running print job, waits for the request that is running to end
// (its done callback still runs, on the worker thread, before the destructor returns),
// drops the requests still queued without calling their callbacks, and joins the worker.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "image.h"
#include "printer.h"
#include "status.h"

namespace tapelink {

// One print job: every page is one label, each printed `copies` times, all over the one
// connection. A single design is a batch of one page; a batch of data rows is one page per
// row. Each copy of each page is a complete print job of the printer (print_image).
struct PrintBatch {
    std::vector<tagforge::Image> pages;  // already prepared: turned for the print head, width checked
    int density = 3;                     // the effective density (from prepare_print)
    int copies = 1;                      // of every page; values below 1 print one copy, above MAX_COPIES none
    std::optional<PrinterModel> model;   // deciding the model's extra requests; none for none
    double timeout = 30.0;               // longest wait for each page to finish, in seconds
    Media media = Media::gaps;           // sent as every page's label type
};

// The most copies of one label a batch may ask for.
inline constexpr int MAX_COPIES = 1000;

// Where a print job is; every count starts at 1, rows_sent at 0.
struct PrintProgress {
    int page = 0;       // page of the batch being printed
    int pages = 0;      // pages in the batch
    int copy = 0;       // copy of this page being printed
    int copies = 0;     // copies of every page
    int rows_sent = 0;  // rows of this copy written so far
    int rows = 0;       // rows of this copy

    // The whole job as one run of labels: every copy of every page.
    std::int64_t labels() const { return std::int64_t{pages} * copies; }
    // The label being printed, counted from 1 over the whole job.
    std::int64_t label() const { return std::int64_t{page - 1} * copies + copy; }
    // How far the whole job has come, 0 to 1: the labels before this one and the rows of
    // this one sent so far.
    double fraction_done() const {
        if (labels() <= 0) return 0.0;
        const double this_label = rows > 0 ? static_cast<double>(rows_sent) / rows : 0.0;
        const double done = static_cast<double>(label() - 1) + this_label;
        return done <= 0 ? 0.0 : done >= static_cast<double>(labels()) ? 1.0 : done / static_cast<double>(labels());
    }
    bool operator==(const PrintProgress&) const = default;
};

struct PrintResult {
    enum class Outcome { Printed, Cancelled, Failed };
    Outcome outcome = Outcome::Printed;
    std::exception_ptr error;  // set for Failed only: the library's error (see advice_for)
    std::int64_t labels_printed = 0;  // copies that the printer completed, over all pages
    std::int64_t labels_in_job = 0;   // every copy of every page the job was to print
};

struct PrintCallbacks {
    // At the start of every copy (rows_sent 0) and after every row written. Frequent: keep
    // it cheap (a window should coalesce what it posts). An exception thrown here fails the job.
    std::function<void(const PrintProgress&)> progress;
    // Exactly once per print request, last.
    std::function<void(const PrintResult&)> done;
};

struct StatusResult {
    std::optional<PrinterStatus> status;  // set on success
    std::exception_ptr error;             // set on failure
};

class PrinterSession {
public:
    // Makes the transport of a new connection; may throw (the request then fails with it).
    using Connector = std::function<std::unique_ptr<BaseTransport>()>;
    using StatusCallback = std::function<void(const StatusResult&)>;
    using RequestId = std::uint64_t;

    // The connector for a connection kind and address as a user types them: see
    // open_transport ("bluetooth" and a MAC address, or a serial port, "" for auto).
    static Connector connector(std::string conn, std::string address);

    // Without a connector every request fails with an InvalidValueError until one is set.
    explicit PrinterSession(Connector connect = {});
    ~PrinterSession();
    PrinterSession(const PrinterSession&) = delete;
    PrinterSession& operator=(const PrinterSession&) = delete;

    // New connection settings for the requests that connect from now on; drops the cached
    // client in the same step, so the next request connects with them.
    void set_connector(Connector connect);
    // Drops the cached client; the next request connects afresh.
    void disconnect();

    // Queues a print job. An empty batch fails with an InvalidValueError.
    RequestId print(PrintBatch batch, PrintCallbacks callbacks);
    // Queues a status reading (see read_printer_status). It runs after the requests queued
    // before it, so nothing is polled while a print job runs.
    RequestId query_status(StatusCallback done);
    // Cancels the print job that is running and every print job queued so far: the running
    // one stops writing rows at once and closes the print so the printer is ready for the
    // next job on the same connection; each reports Outcome::Cancelled. Status readings
    // and requests made after this call are not affected.
    void cancel();

    // True while a request runs or waits in the queue; false from the moment the last one
    // reports its outcome.
    bool busy() const;

private:
    struct Request {
        RequestId id = 0;
        std::optional<PrintBatch> batch;  // a print job, else a status reading
        PrintCallbacks print_callbacks;
        StatusCallback status_done;
    };

    void run();
    void run_print(Request& request);
    void run_status(Request& request);
    bool is_cancelled(RequestId id) const;
    std::shared_ptr<PrinterClient> obtain_client();
    void drop_client(const std::shared_ptr<PrinterClient>& client);
    void request_ended();
    RequestId enqueue(Request request);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    bool running_request_ = false;
    bool stopping_ = false;
    RequestId next_id_ = 1;
    RequestId cancel_below_ = 0;  // print jobs with a smaller id are cancelled

    Connector connector_;
    std::shared_ptr<PrinterClient> client_;
    // Bumped by every drop of the cache, so a connection opened meanwhile is not cached
    // with settings that have changed since.
    std::uint64_t generation_ = 0;
    // Clients dropped by other threads, closed by the worker so no caller waits on a close.
    std::vector<std::shared_ptr<PrinterClient>> retired_;

    std::thread worker_;
};

}  // namespace tapelink
