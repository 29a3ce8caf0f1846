// A full print job of a 96 x 320 label against the fake printer on a pseudo-terminal, through
// the serial transport. Most of a job is the protocol's own waiting: the serial read window
// of every request (0.5 s, as replies are shorter than a read asks for), 1 ms after each
// row, 0.1 s after each "still printing" status and each unconfirmed end of print. The
// counters report the time left over beyond those waits — encoding, framing, writes,
// decoding, logging — which must stay under 5 % of the job.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "fake_printer.h"
#include "printer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using tapelink::RequestCodeEnum;

// Passes everything through and adds up the time spent inside read().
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

void BM_PrintJobOverSerial(benchmark::State& state) {
    const tagforge::Image image = label(96, 320);
    tapelink::testing::FakePrinter printer;
    double read_seconds = 0;
    tapelink::PrinterClient client(std::make_unique<TimedTransport>(
        std::make_unique<tapelink::SerialTransport>(printer.device_path()), read_seconds));

    double total_seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        client.print_image(image, 3, std::string("d11"));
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

// The part of a job that is pure computation: encoding the rows of the label.
void BM_EncodeRows(benchmark::State& state) {
    const tagforge::Image image = label(96, 320);
    tapelink::testing::FakePrinter printer;
    tapelink::PrinterClient client(printer.connect_in_memory());
    for (auto _ : state) benchmark::DoNotOptimize(client._encode_image(image));
}
BENCHMARK(BM_EncodeRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
