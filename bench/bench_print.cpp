// Print jobs against the fake printer on a pseudo-terminal, through the serial transport.
//
// BM_CliPrintOverUsb is what a user waits for: `tagforge-cli print` of the default
// 12 x 40 mm label on a d110 over USB, from process start to exit, against a prompt
// printer. BM_PrintJobOverSerial splits one job into its waits: read_wait_s is the time
// spent waiting for replies, pauses_s the fixed pauses of the protocol (1 ms after each
// row, 0.1 s after each "still printing" status and each unconfirmed end of print), and
// overhead the rest — encoding, framing, writes, decoding, logging, and the row pauses
// sleeping longer than asked on a busy machine. BM_SlowPrinter times whole jobs in the
// printer's slow and faulty modes, BM_SlowReply single requests in them: their outcomes,
// and the waits that the printer itself causes, must not change by accident.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "errors.h"
#include "fake_printer.h"
#include "model.h"
#include "printer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using tapelink::RequestCodeEnum;
using tapelink::testing::FakePrinter;

// Passes everything through and adds up the time spent waiting for input.
class TimedTransport final : public tapelink::BaseTransport {
public:
    TimedTransport(std::unique_ptr<tapelink::BaseTransport> inner, double& read_seconds)
        : inner_(std::move(inner)), read_seconds_(read_seconds) {}
    tapelink::Bytes read(std::size_t length) override {
        const auto start = Clock::now();
        tapelink::Bytes bytes = inner_->read(length);
        read_seconds_ += Seconds(Clock::now() - start).count();
        return bytes;
    }
    tapelink::Bytes read_available(std::size_t length, std::chrono::milliseconds wait) override {
        const auto start = Clock::now();
        tapelink::Bytes bytes = inner_->read_available(length, wait);
        read_seconds_ += Seconds(Clock::now() - start).count();
        return bytes;
    }
    std::chrono::milliseconds read_window() const override { return inner_->read_window(); }
    std::size_t write(std::span<const std::uint8_t> data) override { return inner_->write(data); }

private:
    std::unique_ptr<tapelink::BaseTransport> inner_;
    double& read_seconds_;
};

tagforge::Image label(int width, int height) {
    tagforge::Image image = tagforge::Image::grey(width, height, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x / 4 + y / 6) % 3 == 0) image.at(x, y) = 0;
    return image;
}

// ---------------------------------------------------------------------------------------

// Runs the command-line tool with its output thrown away; its exit status.
int run_cli(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = TAGFORGE_CLI;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_CliPrintOverUsb(benchmark::State& state) {
    // The editor's first design: 12 x 40 mm with its greeting.
    tagforge::Design design;
    design.items.push_back(tagforge::Item("text", "Hello \xF0\x9F\x91\x8B", 160, 48, 40));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tagforge-bench-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << tagforge::json_text(design.to_dict());

    FakePrinter printer;
    for (auto _ : state) {
        if (run_cli({"print", path.string(), "--model", "d110", "--via", "usb", "--addr", printer.device_path()}) != 0)
            state.SkipWithError("tagforge-cli print failed");
    }
    std::filesystem::remove(path);
    if (printer.pages().size() != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("the printer did not get every label");
}
BENCHMARK(BM_CliPrintOverUsb)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PrintJobOverSerial(benchmark::State& state) {
    const tagforge::Image image = label(96, 320);
    FakePrinter printer;
    double read_seconds = 0;
    tapelink::PrinterClient client(std::make_unique<TimedTransport>(
        std::make_unique<tapelink::SerialTransport>(printer.device_path()), read_seconds));

    double total_seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        client.print_image(image, 3, tapelink::get_model("d11"));
        total_seconds += Seconds(Clock::now() - start).count();
    }

    // The fixed pauses the protocol took, from what the printer saw.
    const auto codes = printer.request_codes();
    const auto count = [&](int code) { return static_cast<double>(std::count(codes.begin(), codes.end(), code)); };
    const double jobs = static_cast<double>(state.iterations());
    const double pause_seconds = jobs * image.height() * 0.001 +
                                 (count(RequestCodeEnum::GET_PRINT_STATUS) - jobs) * 0.1 +
                                 (count(RequestCodeEnum::END_PRINT) - jobs) * 0.1;
    const double overhead = total_seconds - read_seconds - pause_seconds;

    state.counters["job_s"] = total_seconds / jobs;
    state.counters["read_wait_s"] = read_seconds / jobs;
    state.counters["pauses_s"] = pause_seconds / jobs;
    state.counters["overhead_ms"] = 1000 * overhead / jobs;
    state.counters["overhead_pct"] = 100 * overhead / total_seconds;
    if (printer.pages().size() != static_cast<std::size_t>(state.iterations()) || printer.pages().back() != image)
        state.SkipWithError("the printer did not get the label");
}
BENCHMARK(BM_PrintJobOverSerial)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// ---------------------------------------------------------------------------------------

enum SlowMode { SPLIT, NOISE, SILENCE, REJECTION, STATUS_ERROR };

FakePrinter::Behaviour slow_behaviour(SlowMode mode) {
    using Answer = FakePrinter::Answer;
    FakePrinter::Behaviour b = FakePrinter::default_behaviour();
    switch (mode) {
        case SPLIT:
            b.answers[RequestCodeEnum::START_PRINT] = Answer::SplitFrame;
            b.answers[RequestCodeEnum::END_PAGE_PRINT] = Answer::SplitFrame;
            break;
        case NOISE:
            b.answers[RequestCodeEnum::START_PRINT] = Answer::UnrelatedFirst;
            b.answers[RequestCodeEnum::END_PAGE_PRINT] = Answer::UnrelatedFirst;
            break;
        case SILENCE: b.answers[RequestCodeEnum::START_PRINT] = Answer::Silent; break;
        case REJECTION: b.answers[RequestCodeEnum::START_PAGE_PRINT] = Answer::Reject; break;
        case STATUS_ERROR:
            b.fail_page = 1;
            b.page_failure = FakePrinter::PageFailure::StatusError;
            break;
    }
    return b;
}

// One job of the 96 x 320 label in each mode, on a fresh connection; `printed` tells
// whether the mode lets the job through, the time is the job's until its outcome.
void BM_SlowPrinter(benchmark::State& state) {
    const auto mode = static_cast<SlowMode>(state.range(0));
    const bool should_print = mode == SPLIT || mode == NOISE;
    const tagforge::Image image = label(96, 320);
    int printed = 0;
    for (auto _ : state) {
        FakePrinter printer(slow_behaviour(mode));
        tapelink::PrinterClient client(std::make_unique<tapelink::SerialTransport>(printer.device_path()));
        try {
            client.print_image(image, 3, tapelink::get_model("d110"));
            ++printed;
        } catch (const tagforge::Error&) {
        }
    }
    state.counters["printed"] = printed;
    if ((printed == state.iterations()) != should_print) state.SkipWithError("unexpected outcome");
}
BENCHMARK(BM_SlowPrinter)
    ->ArgName("split0_noise1_silence2_reject3_statuserror4")
    ->DenseRange(SPLIT, STATUS_ERROR)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// One heartbeat in each of the printer's answering modes, on one connection: the time a
// request takes until its reply or its error. Silence must stay the six polls of a
// request (about 3.6 s); a split reply cannot come faster than its second half.
void BM_SlowReply(benchmark::State& state) {
    using Answer = FakePrinter::Answer;
    const Answer answers[] = {Answer::Normal, Answer::SplitFrame, Answer::UnrelatedFirst, Answer::Silent,
                              Answer::Reject};
    FakePrinter::Behaviour behaviour = FakePrinter::default_behaviour();
    behaviour.answers[RequestCodeEnum::HEARTBEAT] = answers[state.range(0)];
    FakePrinter printer(behaviour);
    tapelink::PrinterClient client(std::make_unique<tapelink::SerialTransport>(printer.device_path()));
    int answered = 0;
    for (auto _ : state) {
        try {
            client.heartbeat();
            ++answered;
        } catch (const tapelink::PrinterError&) {
        }
    }
    state.counters["answered"] = answered;
}
BENCHMARK(BM_SlowReply)
    ->ArgName("normal0_split1_noise2_silence3_reject4")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// The part of a job that is pure computation: the setup requests against the in-memory
// printer, which answers at once, and the encoding of every row of the label; the job is
// cancelled where its first row would be written, before any pause.
void BM_EncodeRows(benchmark::State& state) {
    const tagforge::Image image = label(96, 320);
    FakePrinter printer;
    tapelink::PrinterClient client(printer.connect_in_memory());
    // The job asks before its first request, after the density, the label type and the
    // start of the print, and then before every row: the fifth question is the first row's.
    int questions = 0;
    bool row_written = false;
    tapelink::PrintHooks hooks;
    hooks.cancelled = [&] { return ++questions == 5; };
    hooks.rows_sent = [&](int, int) { row_written = true; };
    const tapelink::PrinterModel& d11 = tapelink::get_model("d11");
    for (auto _ : state) {
        questions = 0;
        if (client.print_image(image, 3, d11, 30.0, hooks)) state.SkipWithError("the job was not cancelled");
    }
    const auto codes = printer.request_codes();
    const auto quantities = std::count(codes.begin(), codes.end(), RequestCodeEnum::SET_QUANTITY);
    if (row_written || quantities != static_cast<std::ptrdiff_t>(state.iterations()))
        state.SkipWithError("the job was not cancelled at its first row");
}
BENCHMARK(BM_EncodeRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
