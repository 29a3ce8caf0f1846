/*
 * Runs queued requests one at a time on a worker thread. Public calls change shared state under
 * one mutex and wake the worker; run() takes a request off the queue and hands it to run_print or
 * run_status, which borrow the cached client through obtain_client and give it up again before
 * reporting. Connecting, printing, closing and callbacks happen with the mutex released, so other
 * threads can cancel or change settings meanwhile. Request ids decide what a cancel covers, and a
 * generation counter decides whether a fresh connection may be cached.
 */
#include "session.h"

#include <algorithm>
#include <utility>

#include "connect.h"
#include "errors.h"
#include "log.h"

namespace tapelink {

PrinterSession::Connector PrinterSession::connector(std::string conn, std::string address) {
    return [conn = std::move(conn), address = std::move(address)] { return open_transport(conn, address); };
}

PrinterSession::PrinterSession(Connector connect) : connector_(std::move(connect)) {
    // Started in the body, not the initialiser list, so the state run() uses is complete before
    // the thread can touch it.
    worker_ = std::thread([this] { run(); });
}

PrinterSession::~PrinterSession() {
    {
        // The lock must end before the join: the worker needs the mutex to see stopping_, so
        // joining while holding it would deadlock.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        cancel_below_ = next_id_;
        queue_.clear();
        wake_.notify_all();
    }
    worker_.join();
}

void PrinterSession::set_connector(Connector connect) {
    std::lock_guard lock(mutex_);
    connector_ = std::move(connect);
    if (client_) retired_.push_back(std::move(client_));
    client_.reset();
    // Bumped even when no client is cached, because obtain_client may be connecting right now with
    // the old connector. If it noted generation 4 and finds 5 afterwards, it does not cache that
    // client.
    ++generation_;
    wake_.notify_all();
}

void PrinterSession::disconnect() {
    std::lock_guard lock(mutex_);
    if (client_) retired_.push_back(std::move(client_));
    client_.reset();
    ++generation_;
    wake_.notify_all();
}

PrinterSession::RequestId PrinterSession::enqueue(Request request) {
    std::lock_guard lock(mutex_);
    // Numbering and queueing share one lock, so ids rise in queue order, which cancel() relies on.
    request.id = next_id_++;
    const RequestId id = request.id;
    queue_.push_back(std::move(request));
    wake_.notify_all();
    return id;
}

PrinterSession::RequestId PrinterSession::print(PrintBatch batch, PrintCallbacks callbacks) {
    Request request;
    request.batch = std::move(batch);
    request.print_callbacks = std::move(callbacks);
    return enqueue(std::move(request));
}

PrinterSession::RequestId PrinterSession::query_status(StatusCallback done) {
    Request request;
    request.status_done = std::move(done);
    return enqueue(std::move(request));
}

void PrinterSession::cancel() {
    std::lock_guard lock(mutex_);
    // With next_id_ at 5, requests 1 to 4 fall below the bound and the next one, 5, does not.
    // Cancelled jobs stay queued, so run_print still reports each of them. The bound never goes
    // down, so a cancelled job stays cancelled.
    cancel_below_ = next_id_;
}

bool PrinterSession::busy() const {
    std::lock_guard lock(mutex_);
    return running_request_ || !queue_.empty();
}

bool PrinterSession::is_cancelled(RequestId id) const {
    std::lock_guard lock(mutex_);
    return id < cancel_below_;
}

void PrinterSession::run() {
    for (;;) {
        Request request;
        std::vector<std::shared_ptr<PrinterClient>> retired;
        {
            std::unique_lock lock(mutex_);
            // Retired clients wake the worker too, so they are closed even if no request follows.
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty() || !retired_.empty(); });
            retired.swap(retired_);
            if (stopping_) return;  // `retired` closes its clients on the way out
            if (queue_.empty()) continue;
            request = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop; otherwise busy() could briefly see an empty
            // queue and no running request.
            running_request_ = true;
        }
        // Closes the old connections, unlocked, before this request may open a new one to the same
        // device.
        retired.clear();
        if (request.batch)
            run_print(request);
        else
            run_status(request);
    }
}

std::shared_ptr<PrinterClient> PrinterSession::obtain_client() {
    Connector connect;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        if (client_) return client_;
        // Connector and generation are copied together so that they match; the lock is then
        // released, as connecting may take long.
        connect = connector_;
        generation = generation_;
    }
    if (!connect)
        throw tagforge::InvalidValueError(
            tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "No printer connection has been chosen")));
    auto client = std::make_shared<PrinterClient>(connect());
    std::lock_guard lock(mutex_);
    // Settings that changed while we connected win: this client serves this request only.
    if (generation == generation_) client_ = client;
    return client;
}

void PrinterSession::request_ended() {
    // Before the outcome is reported: whoever hears it finds the session idle.
    std::lock_guard lock(mutex_);
    running_request_ = false;
}

void PrinterSession::drop_client(const std::shared_ptr<PrinterClient>& client) {
    std::lock_guard lock(mutex_);
    // The client is null when connecting failed, and no longer the cached one when another thread
    // retired it. The caller's reference keeps it alive here, so it is not closed under the lock.
    if (client && client_ == client) {
        client_.reset();
        ++generation_;
    }
}

namespace {

// An exception leaving the worker thread would terminate the program, so it is logged instead.
template <typename Callback, typename... Args>
void call_quietly(const Callback& callback, const Args&... args) {
    if (!callback) return;
    try {
        callback(args...);
    } catch (const std::exception& e) {
        log::warning(std::string("a printer session callback failed: ") + e.what());
    } catch (...) {
        log::warning("a printer session callback failed");
    }
}

}  // namespace

void PrinterSession::run_print(Request& request) {
    const PrintBatch& batch = *request.batch;
    const PrintCallbacks& callbacks = request.print_callbacks;
    PrintResult result;
    result.labels_in_job = static_cast<std::int64_t>(batch.pages.size()) * std::max(1, batch.copies);
    std::shared_ptr<PrinterClient> client;
    try {
        if (batch.pages.empty())
            throw tagforge::InvalidValueError(
                tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "There is nothing to print")));
        if (batch.copies > MAX_COPIES)
            throw tagforge::InvalidValueError(tagforge::Message(
                QT_TRANSLATE_NOOP("tagforge::Error", "At most %1 copies of each label can be printed"), MAX_COPIES));

        const RequestId id = request.id;
        const auto cancelled = [this, id] { return is_cancelled(id); };
        // A job cancelled while queued never connects. The client then stays null, but both loops
        // test cancelled() before using it.
        if (!cancelled()) client = obtain_client();

        PrintProgress progress{.page = 0, .pages = static_cast<int>(batch.pages.size()), .copy = 0,
                               .copies = std::max(1, batch.copies), .rows_sent = 0, .rows = 0};
        PrintHooks hooks;
        hooks.cancelled = cancelled;
        hooks.rows_sent = [&](int sent, int rows) {
            progress.rows_sent = sent;
            progress.rows = rows;
            if (callbacks.progress) callbacks.progress(progress);
        };
        for (progress.page = 1; progress.page <= progress.pages && !cancelled(); ++progress.page) {
            const tagforge::Image& page = batch.pages[static_cast<std::size_t>(progress.page - 1)];
            for (progress.copy = 1; progress.copy <= progress.copies; ++progress.copy) {
                if (cancelled()) break;
                progress.rows_sent = 0;
                progress.rows = page.height();
                if (callbacks.progress) callbacks.progress(progress);
                if (!client->print_image(page, batch.density, batch.model, batch.timeout, hooks, batch.media)) break;
                // Counted only after print_image returns true. For 2 pages of 3 copies, a cancel
                // during the fourth label leaves 3 of 6, so Cancelled; one arriving after the
                // sixth leaves the outcome Printed.
                ++result.labels_printed;
            }
        }
        // Only a cancel ends the loops early without an error.
        if (result.labels_printed < std::int64_t{progress.pages} * progress.copies) result.outcome = PrintResult::Outcome::Cancelled;
    } catch (...) {
        result.outcome = PrintResult::Outcome::Failed;
        result.error = std::current_exception();
        // Whatever the failure, the connection may be out of step: the next job starts afresh.
        drop_client(client);
    }
    // A cancelled job closed its print, so its connection stays for the next one.
    client.reset();
    request_ended();
    call_quietly(callbacks.done, result);
}

void PrinterSession::run_status(Request& request) {
    StatusResult result;
    std::shared_ptr<PrinterClient> client;
    try {
        client = obtain_client();
        result.status = read_printer_status(*client);
    } catch (...) {
        result.error = std::current_exception();
        drop_client(client);
    }
    // After a failure this is the last reference unless another thread retired the client, so the
    // connection closes before the callback runs.
    client.reset();
    request_ended();
    call_quietly(request.status_done, result);
}

}  // namespace tapelink
