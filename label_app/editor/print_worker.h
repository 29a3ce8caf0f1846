#pragma once
// The part of printing that runs off the UI thread: the printer connection kept between
// prints, and one print job carried out on a worker thread. Nothing here knows the window;
// a job works on its own copies and reports through the callbacks it is given.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "image.h"

namespace tapelink {
class PrinterClient;
}

namespace tagforge {

// The printer connection kept between prints. The UI thread drops it when a printer field
// changes; print workers create it and drop it after a failure. Every read, store and clear
// is one indivisible step, and a worker keeps its own reference to the client it uses, so a
// drop during a job never disturbs that job.
class PrinterCache {
public:
    using Client = std::shared_ptr<tapelink::PrinterClient>;

    // The cached client, or null.
    Client client() const { return state_.load()->client; }
    // Drops the cached client. A connection being opened at this moment is not cached when
    // it is ready, so it can never outlive the printer fields it was made from.
    void clear() { state_.store(std::make_shared<State>()); }
    // Drops `client` when it is still the cached one; a newer client stays.
    void drop(const Client& client);
    // The cached client; otherwise the one `open` makes, cached unless clear() ran while it
    // was being made. Whatever `open` throws passes through and nothing is cached.
    Client get_or_open(const std::function<Client()>& open);

private:
    // Each clear stores a new empty state, so a worker can tell "still empty" from
    // "emptied again since I looked".
    struct State {
        Client client;
    };
    std::atomic<std::shared_ptr<const State>> state_{std::make_shared<State>()};
};

// Everything a print job needs, read on the UI thread before its worker starts.
struct PrintJob {
    Image image;      // the 1-bit label image turned for the print head
    int density = 3;  // the effective density
    int copies = 1;   // at least 1
    std::string model;
    std::string conn;
    std::string addr;
};

// How a job reports, in order: progress before each copy, then exactly one outcome (a null
// error on success). Both are called on the worker thread.
struct PrintReports {
    std::function<void(int copy, int copies)> progress;
    std::function<void(std::exception_ptr error)> done;
};

// The cached client, or a new one on a transport opened from the connection kind and
// address; see PrinterCache::get_or_open.
PrinterCache::Client _connect(PrinterCache& cache, const std::string& conn, const std::string& address);

// Connects and prints the copies one after the other. Any failure stops the job, drops the
// client it used from the cache and is reported as the outcome; nothing escapes.
void run_print_job(const PrintJob& job, PrinterCache& cache, const PrintReports& reports);

// The title and message of the error box for a failure.
struct ErrorText {
    std::string title;
    std::string message;
};
// The title is the error's kind name ("Printer error" for PrinterError); an empty text shows
// as the kind name followed by "()".
ErrorText describe_error(std::exception_ptr error);

}  // namespace tagforge
