// PrinterSession: the queue of requests on its worker thread, the cached connection, cancel
// and progress, against the fake printer.

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errors.h"
#include "fake_printer.h"
#include "session.h"

namespace tapelink::testing {
namespace {

using Code = RequestCodeEnum;
using Outcome = PrintResult::Outcome;
using namespace std::chrono_literals;

// A generous bound for "it finished"; no test is meant to come anywhere near it.
constexpr auto FINISHES = 60s;

// Draws a picture that depends on the seed, so two pages with different seeds compare unequal and
// a swapped or repeated page shows up. With seed 1 and width 96, pixel (0, 2) is black because 0 +
// 6 + 1 = 7, and column 1 is black from top to bottom. That solid column leaves no row entirely
// white.
tagforge::Image pattern(int width, int height, int seed) {
    tagforge::Image image = tagforge::Image::grey(width, height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x * 5 + y * 3 + seed) % 7 == 0 || x == seed % width) image.at(x, y) = 0;
    return image;
}

// Fills in only pages, copies and model; the rest of the batch keeps its defaults, and a test that
// needs another medium sets it on the result.
PrintBatch batch_of(std::vector<tagforge::Image> pages, int copies = 1) {
    PrintBatch batch;
    batch.pages = std::move(pages);
    batch.copies = copies;
    batch.model = get_model("d110");
    return batch;
}

// What the session reported, in order, with a wait for a number of outcomes.
class Reports {
public:
    // The callback keeps a pointer to this object, so the object must still exist whenever an
    // outcome can arrive. Progress is left empty; a test that wants it assigns its own function
    // before printing.
    PrintCallbacks print(const std::string& name) {
        return {.progress = {}, .done = [this, name](const PrintResult& r) { add(name, r); }};
    }
    // Status readings go into a list of their own but share the list of names with the print jobs.
    // Indexes therefore differ: after "running", "queued", "status", "later", the job "later" is
    // result(2), not result(3).
    PrinterSession::StatusCallback status(const std::string& name) {
        return [this, name](const StatusResult& r) {
            std::lock_guard lock(mutex_);
            statuses_.push_back(r);
            order_.push_back(name);
            changed_.notify_all();
        };
    }
    // The result and its name are stored under one lock, so a test woken by the name count can
    // already read the matching result.
    void add(const std::string& name, const PrintResult& r) {
        std::lock_guard lock(mutex_);
        results_.push_back(r);
        order_.push_back(name);
        changed_.notify_all();
    }
    // Counts all outcomes since the object was made, prints and status readings together, so a
    // second wait passes the running total and not the number of new ones. The condition is tested
    // before sleeping, which means outcomes that came in earlier are not missed. Returns false
    // once the time is up.
    bool wait_for(std::size_t outcomes) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, FINISHES, [&] { return order_.size() >= outcomes; });
    }
    std::vector<std::string> order() const {
        std::lock_guard lock(mutex_);
        return order_;
    }
    // Returns a copy taken under the lock, so the caller can keep it while more outcomes arrive.
    // An index with no result throws std::out_of_range, which fails the test.
    PrintResult result(std::size_t i) const {
        std::lock_guard lock(mutex_);
        return results_.at(i);
    }
    StatusResult status_result(std::size_t i) const {
        std::lock_guard lock(mutex_);
        return statuses_.at(i);
    }

private:
    // Guards the three lists, which the session's callbacks fill while the test thread reads them.
    // Mutable, so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> order_;
    std::vector<PrintResult> results_;
    std::vector<StatusResult> statuses_;
};

// An exception_ptr has to be rethrown before its message can be read. A null pointer gives an
// empty text, so this can also be used in failure messages of jobs that carry no error.
std::string error_text(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The connector refers to the printer and does not own it. Tests declare the printer before the
// session, so it is destroyed after it.
PrinterSession::Connector in_memory(FakePrinter& printer) {
    return [&printer] { return printer.connect_in_memory(); };
}

// Takes the same reference as in_memory, but the bytes pass through a real SerialTransport opened
// on the fake printer's device path.
PrinterSession::Connector over_serial(FakePrinter& printer) {
    return [&printer] { return std::make_unique<SerialTransport>(printer.device_path()); };
}

TEST(PrinterSession, RequestsRunInTheOrderMadeOnOneConnection) {
    FakePrinter printer;
    PrinterSession session(over_serial(printer));
    Reports reports;
    // The two pages differ in height as well as in seed, so printing them in the wrong order
    // cannot pass the page comparison below.
    const tagforge::Image first = pattern(96, 30, 1), second = pattern(96, 20, 2);
    // Nothing waits between the three requests, so the later ones can be made while the first is
    // still printing; their order has to come from the queue.
    session.print(batch_of({first}), reports.print("print 1"));
    session.query_status(reports.status("status"));
    session.print(batch_of({second}), reports.print("print 2"));
    ASSERT_TRUE(reports.wait_for(3));

    EXPECT_EQ(reports.order(), (std::vector<std::string>{"print 1", "status", "print 2"}));
    EXPECT_EQ(reports.result(0).outcome, Outcome::Printed);
    EXPECT_EQ(reports.result(1).outcome, Outcome::Printed);
    const StatusResult status = reports.status_result(0);
    ASSERT_TRUE(status.status) << error_text(status.error);
    EXPECT_EQ(status.status->labels_remaining, 158);
    EXPECT_EQ(status.status->serial_number, "01ab5c7f");
    EXPECT_EQ(printer.pages(), (std::vector<tagforge::Image>{first, second}));
    EXPECT_EQ(printer.open_count(), 1);
    // The status was read between the two jobs, not during one.
    const auto codes = printer.request_codes();
    // Finds the first heartbeat, which the status reading sends. The first job's requests stand
    // ahead of it, so there is an element to step back to, and it must be the END_PRINT that
    // closed that job.
    const auto heartbeat = std::find(codes.begin(), codes.end(), Code::HEARTBEAT);
    ASSERT_NE(heartbeat, codes.end());
    EXPECT_EQ(*(heartbeat - 1), Code::END_PRINT);
}

TEST(PrinterSession, BatchProgressCountsPagesCopiesAndRows) {
    FakePrinter printer;
    PrinterSession session(in_memory(printer));
    std::vector<PrintProgress> starts;  // the reports of rows_sent 0
    PrintProgress last;
    Reports reports;
    PrintCallbacks callbacks = reports.print("batch");
    // Runs while the job prints and writes to plain locals without a lock. The test reads them
    // only after wait_for has seen the job's outcome through the mutex in Reports, by which time
    // the job has no more progress to report.
    callbacks.progress = [&](const PrintProgress& p) {
        if (p.rows_sent == 0) starts.push_back(p);
        last = p;
    };
    const tagforge::Image a = pattern(96, 6, 1), b = pattern(96, 9, 2);
    session.print(batch_of({a, b}, 2), callbacks);
    ASSERT_TRUE(reports.wait_for(1));

    // The page number changes slowest: both copies of the 6-row page come before the first copy of
    // the 9-row page. Two pages in two copies give four starts, one for each label.
    EXPECT_EQ(starts, (std::vector<PrintProgress>{{1, 2, 1, 2, 0, 6}, {1, 2, 2, 2, 0, 6},
                                                  {2, 2, 1, 2, 0, 9}, {2, 2, 2, 2, 0, 9}}));
    // The final report has as many rows sent as the page is high, 9 of 9, on the last copy of the
    // last page.
    EXPECT_EQ(last, (PrintProgress{2, 2, 2, 2, 9, 9}));
    EXPECT_EQ(reports.result(0).labels_printed, 4);
    EXPECT_EQ(printer.pages(), (std::vector<tagforge::Image>{a, a, b, b}));
    EXPECT_EQ(printer.start_print_count(), 4);  // each label a job of its own, one connection
    EXPECT_EQ(printer.open_count(), 1);
}

TEST(PrinterSession, CancelInTheMiddleOfTheRowsLeavesThePrinterReadyForTheNextJob) {
    FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
    behaviour.busy_until_end_print = true;  // a print left open would refuse the next one
    FakePrinter printer(behaviour);
    PrinterSession session(over_serial(printer));
    Reports reports;

    PrintCallbacks callbacks = reports.print("cancelled");
    int most_rows = 0;
    // The cancel is made from inside the job's own progress report, so it has to return without
    // waiting for the job to end; waiting there would block the job on itself. The highest row is
    // recorded first, so row 40 itself is counted.
    callbacks.progress = [&](const PrintProgress& p) {
        most_rows = std::max(most_rows, p.rows_sent);
        if (p.rows_sent == 40) session.cancel();
    };
    session.print(batch_of({pattern(96, 320, 1)}, 3), callbacks);
    ASSERT_TRUE(reports.wait_for(1));
    EXPECT_EQ(reports.result(0).outcome, Outcome::Cancelled);
    EXPECT_EQ(reports.result(0).labels_printed, 0);
    EXPECT_EQ(most_rows, 40);  // not one row after the cancel
    const auto codes = printer.request_codes();
    // The cancelled job is still closed with END_PRINT, although its page was cut off at row 40 of
    // 320 and so never gets an END_PAGE_PRINT.
    EXPECT_EQ(codes.back(), Code::END_PRINT);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), Code::END_PAGE_PRINT), 0);
    EXPECT_EQ(printer.start_print_count(), 1);  // the other copies never started

    const tagforge::Image next = pattern(96, 50, 2);
    session.print(batch_of({next}), reports.print("next"));
    ASSERT_TRUE(reports.wait_for(2));
    EXPECT_EQ(reports.result(1).outcome, Outcome::Printed) << error_text(reports.result(1).error);
    // Only the second job's page is listed: the 40 rows of the cancelled label do not count as a
    // page.
    EXPECT_EQ(printer.pages(), std::vector<tagforge::Image>{next});
    EXPECT_EQ(printer.open_count(), 1);  // no reconnection needed
    EXPECT_EQ(printer.damaged_input_count(), 0);
}

TEST(PrinterSession, CancelReachesQueuedJobsButNotLaterOnes) {
    FakePrinter printer;
    // The first connection waits until every request below is queued.
    std::promise<void> all_queued;
    // A shared future can be copied along with the connector and waited on more than once, which a
    // plain future does not allow.
    std::shared_future<void> queued = all_queued.get_future().share();
    PrinterSession session([&printer, queued] {
        queued.wait();
        return printer.connect_in_memory();
    });
    Reports reports;
    PrintCallbacks first = reports.print("running");
    // Cancels at the first row. No row can be sent before the connection opens, and by then the
    // queued job and the status request are both waiting.
    first.progress = [&](const PrintProgress& p) {
        if (p.rows_sent == 1) session.cancel();
    };
    session.print(batch_of({pattern(96, 10, 1)}), first);
    session.print(batch_of({pattern(96, 10, 2)}), reports.print("queued"));
    session.query_status(reports.status("status"));
    // Has to come after the three requests. Released earlier, the first job could reach row 1 and
    // cancel before "queued" was in the queue, and that job would then print.
    all_queued.set_value();
    ASSERT_TRUE(reports.wait_for(3));
    const tagforge::Image later = pattern(96, 10, 3);
    // Made after the cancel has taken effect, so it must print even though the session was
    // cancelled before.
    session.print(batch_of({later}), reports.print("later"));
    ASSERT_TRUE(reports.wait_for(4));

    EXPECT_EQ(reports.order(), (std::vector<std::string>{"running", "queued", "status", "later"}));
    EXPECT_EQ(reports.result(0).outcome, Outcome::Cancelled);
    EXPECT_EQ(reports.result(1).outcome, Outcome::Cancelled);
    EXPECT_TRUE(reports.status_result(0).status);  // a status reading is not a print job
    EXPECT_EQ(reports.result(2).outcome, Outcome::Printed);
    EXPECT_EQ(printer.pages(), std::vector<tagforge::Image>{later});
    // One start for the running job and one for "later".
    EXPECT_EQ(printer.start_print_count(), 2);  // the queued job sent nothing
}

TEST(PrinterSession, TheConnectionIsKeptAfterSuccessAndDroppedAfterFailure) {
    struct Case {
        const char* name;
        std::function<void(PrinterSession&, FakePrinter&)> between;  // after a first job
        int opens;
        bool first_fails = false;
    };
    const std::vector<Case> cases = {
        {"two good jobs", [](PrinterSession&, FakePrinter&) {}, 1},
        {"a failed job", [](PrinterSession&, FakePrinter&) {}, 2, true},
        {"disconnect", [](PrinterSession& s, FakePrinter&) { s.disconnect(); }, 2},
        {"new connection settings", [](PrinterSession& s, FakePrinter& p) { s.set_connector(in_memory(p)); }, 2},
    };
    for (const Case& t : cases) {
        // A fresh printer for each case, so its count of opened connections starts again.
        FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
        // Makes the first page fail with a status error. The second job is expected to print on
        // the same printer, so its success depends on the session opening a new connection after
        // the failure.
        if (t.first_fails) {
            behaviour.fail_page = 1;
            behaviour.page_failure = FakePrinter::PageFailure::StatusError;
        }
        FakePrinter printer(behaviour);
        PrinterSession session(in_memory(printer));
        Reports reports;
        session.print(batch_of({pattern(96, 8, 1)}), reports.print("first"));
        ASSERT_TRUE(reports.wait_for(1)) << t.name;
        EXPECT_EQ(reports.result(0).outcome, t.first_fails ? Outcome::Failed : Outcome::Printed) << t.name;
        // Runs after the first outcome and before the second job is queued, so a disconnect or a
        // new connector is in place when that job needs a connection. The new connector leads to
        // the same printer, yet the old connection must still be given up.
        t.between(session, printer);
        const tagforge::Image second = pattern(96, 8, 2);
        session.print(batch_of({second}), reports.print("second"));
        ASSERT_TRUE(reports.wait_for(2)) << t.name;
        EXPECT_EQ(reports.result(1).outcome, Outcome::Printed) << t.name;
        // Looks at the last page only, because the number of pages before it depends on whether
        // the first job succeeded.
        EXPECT_EQ(printer.pages().back(), second) << t.name;
        EXPECT_EQ(printer.open_count(), t.opens) << t.name;
    }
}

TEST(PrinterSession, FailuresAreReportedWithTheLibrarysErrors) {
    struct Case {
        const char* name;
        PrinterSession::Connector connect;
        PrintBatch batch;
        std::string message;
    };
    FakePrinter printer;
    // Each case has one thing wrong: an empty batch comes with a working connector, and the bad
    // connectors come with a printable page. The malformed Bluetooth address must not throw while
    // this table is built; its error appears only as the outcome of the job.
    const std::vector<Case> cases = {
        {"no connection chosen", {}, batch_of({pattern(96, 4, 1)}), "No printer connection has been chosen"},
        {"nothing to print", in_memory(printer), batch_of({}), "There is nothing to print"},
        {"connector fails", PrinterSession::connector("bluetooth", "AA-BB"), batch_of({pattern(96, 4, 1)}),
         "Enter the printer's Bluetooth MAC address"},
    };
    for (const Case& t : cases) {
        PrinterSession session(t.connect);
        Reports reports;
        session.print(t.batch, reports.print(t.name));
        ASSERT_TRUE(reports.wait_for(1)) << t.name;
        EXPECT_EQ(reports.result(0).outcome, Outcome::Failed) << t.name;
        EXPECT_EQ(error_text(reports.result(0).error), t.message) << t.name;
        // This may run as soon as the done callback has released its lock, so the session must
        // already count as idle when it reports the last outcome.
        EXPECT_FALSE(session.busy()) << t.name;
    }
}

TEST(PrinterSession, DestroyingTheSessionCancelsTheRunningJobAndJoins) {
    FakePrinter printer;
    // Declared before the session, like the mutex, condition and flag below, because the callbacks
    // use them until the session's destructor has joined its thread.
    Reports reports;
    std::mutex mutex;
    std::condition_variable started;
    bool rows_flowing = false;
    {
        PrinterSession session(over_serial(printer));
        PrintCallbacks callbacks = reports.print("running");
        callbacks.progress = [&](const PrintProgress& p) {
            // Row 5 of 320, in the first of five copies, leaves plenty of work, so the session is
            // destroyed in the middle of the job and not after it.
            if (p.rows_sent == 5) {
                std::lock_guard lock(mutex);
                rows_flowing = true;
                started.notify_all();
            }
        };
        session.print(batch_of({pattern(96, 320, 1)}, 5), callbacks);
        session.print(batch_of({pattern(96, 320, 2)}), reports.print("queued"));
        // Declared after the session and so released before the session's destructor runs. A
        // progress callback that needs this mutex is therefore not left blocked while the
        // destructor waits for the thread.
        std::unique_lock lock(mutex);
        // The flag covers the case where row 5 was sent before the wait began, when the
        // notification alone would have been missed.
        ASSERT_TRUE(started.wait_for(lock, FINISHES, [&] { return rows_flowing; }));
    }
    // The running job has reported before the destructor returned; the queued one never ran.
    EXPECT_EQ(reports.order(), std::vector<std::string>{"running"});
    // Destruction reports the running job as cancelled and closes it on the printer, so the
    // printer is not left with an open print.
    EXPECT_EQ(reports.result(0).outcome, Outcome::Cancelled);
    EXPECT_EQ(printer.request_codes().back(), Code::END_PRINT);
    EXPECT_EQ(printer.start_print_count(), 1);
}

}  // namespace
}  // namespace tapelink::testing

namespace tapelink::testing {
namespace {

TEST(PrinterSession, EachPageOfABatchAsksForItsOwnLength) {
    FakePrinter printer;
    PrinterSession session(in_memory(printer));
    Reports reports;
    // Labels of three lengths, as automatic length gives a batch of names.
    const tagforge::Image short_label = pattern(96, 100, 1), middle = pattern(96, 141, 2), long_label = pattern(96, 187, 3);
    // All three pages share the width of 96 and differ in length, so a length sent once for the
    // whole batch would show in the requests.
    PrintBatch batch = batch_of({short_label, middle, long_label});
    batch.media = Media::continuous;
    session.print(std::move(batch), reports.print("names"));
    ASSERT_TRUE(reports.wait_for(1));
    ASSERT_EQ(reports.result(0).outcome, Outcome::Printed);

    std::vector<Bytes> dimensions, label_types;
    // Picks out the two kinds of request in the order the printer got them, so entry i of each
    // list belongs to page i.
    for (const NiimbotPacket& request : printer.requests()) {
        if (request.type == Code::SET_DIMENSION) dimensions.push_back(request.data);
        if (request.type == Code::SET_LABEL_TYPE) label_types.push_back(request.data);
    }
    // Rows (the length) first, then dots across, each most significant byte first.
    EXPECT_EQ(dimensions, (std::vector<Bytes>{{0, 100, 0, 96}, {0, 141, 0, 96}, {0, 187, 0, 96}}));
    EXPECT_EQ(label_types, (std::vector<Bytes>{{3}, {3}, {3}}));
    EXPECT_EQ(printer.pages(), (std::vector<tagforge::Image>{short_label, middle, long_label}));
}

}  // namespace
}  // namespace tapelink::testing
