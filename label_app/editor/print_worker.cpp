#include "print_worker.h"

#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "connect.h"
#include "errors.h"
#include "models.h"
#include "printer.h"

namespace tagforge {

void PrinterCache::drop(const Client& client) {
    std::shared_ptr<const State> seen = state_.load();
    // Retried only when another thread changed the state between our look and our swap.
    while (seen->client == client && client) {
        if (state_.compare_exchange_strong(seen, std::make_shared<State>())) return;
    }
}

PrinterCache::Client PrinterCache::get_or_open(const std::function<Client()>& open) {
    std::shared_ptr<const State> seen = state_.load();
    if (seen->client) return seen->client;
    Client client = open();
    // Fails, leaving the cache alone, when a clear (or another job) came in meanwhile.
    state_.compare_exchange_strong(seen, std::make_shared<State>(State{client}));
    return client;
}

PrinterCache::Client _connect(PrinterCache& cache, const std::string& conn, const std::string& address) {
    return cache.get_or_open(
        [&] { return std::make_shared<tapelink::PrinterClient>(tapelink::open_transport(conn, address)); });
}

void run_print_job(const PrintJob& job, PrinterCache& cache, const PrintReports& reports) {
    std::exception_ptr failure;
    {
        PrinterCache::Client client;
        try {
            client = _connect(cache, job.conn, job.addr);
            for (int copy = 1; copy <= job.copies; ++copy) {
                reports.progress(copy, job.copies);
                client->print_image(job.image, job.density, job.model);
            }
        } catch (...) {
            failure = std::current_exception();
            // The next print connects afresh, unless the user already made it do so.
            cache.drop(client);
        }
        // Our reference ends with the job; the connection closes here unless it is cached.
    }
    reports.done(failure);
}

namespace {

// A readable kind for failures from outside our own error hierarchy.
const char* standard_kind_name(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "Out of memory";
    if (dynamic_cast<const std::ios_base::failure*>(&error)) return "I/O error";
    if (dynamic_cast<const std::filesystem::filesystem_error*>(&error)) return "I/O error";
    if (dynamic_cast<const std::system_error*>(&error)) return "System error";
    if (dynamic_cast<const std::invalid_argument*>(&error) || dynamic_cast<const std::out_of_range*>(&error) ||
        dynamic_cast<const std::domain_error*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return "Invalid value";
    return "Error";
}

ErrorText titled(std::string kind, std::string text) {
    if (text.empty()) text = kind + "()";
    return {std::move(kind), std::move(text)};
}

}  // namespace

ErrorText describe_error(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const tapelink::PrinterError& printer_error) {
        return titled("Printer error", printer_error.what());
    } catch (const Error& our_error) {
        return titled(our_error.kind_name(), our_error.what());
    } catch (const std::exception& other) {
        return titled(standard_kind_name(other), other.what());
    } catch (...) {
        return {"Error", "Unknown error"};
    }
}

}  // namespace tagforge
