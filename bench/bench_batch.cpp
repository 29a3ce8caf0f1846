// Batch speed: 1000 rows of the default design with one field, from CSV text to 1-bit label
// images, on one thread with its own render context. Goal: the whole batch in at most 1 s.
//
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGFORGE_BUILD_BENCH=ON
//         -DTAGFORGE_BUILD_TESTS=OFF -DTAGFORGE_BUILD_APP=OFF
//   cmake --build build/release --target bench_batch
//   build/release/bin/bench_batch --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "batch.h"
#include "label_dots.h"
#include "bench_main.h"
#include "csv_reader.h"
#include "data_source.h"
#include "fonts.h"
#include "image.h"
#include "model.h"
#include "render_context.h"

namespace {

using namespace tagforge;

constexpr int ROWS = 1000;

// Names of varied length and letters, so rows do not repeat one text.
std::string names_csv() {
    static const char* const first[] = {"Ada", "Bo", "Chidi", "Dora", "Émile", "Farida", "Gus", "Hana"};
    std::string text = "Name,Team\r\n";
    for (int i = 0; i < ROWS; ++i) {
        text += std::string(first[i % 8]) + " " + std::to_string(1000 + i * 7) + ",T" + std::to_string(i % 5) + "\r\n";
    }
    return text;
}

// The editor's first design, "Hello 👋" on 12 × 40 mm, with one field added.
Design default_design_with_field() {
    Design design;
    design.items.push_back(Item("text", "Hello {Name} \U0001F44B", 160, 48));
    return design;
}

void BM_ThousandRowsToOneBit(benchmark::State& state) {
    const std::string csv = names_csv();
    const Design design = default_design_with_field();
    RenderContext context;
    for (auto _ : state) {
        const BatchRenderer batch(design, std::make_shared<const DataSource>(DataSource::from_table(parse_csv(csv))));
        std::size_t black = 0;
        for (std::size_t row = 0; row < batch.row_count(); ++row) {
            const Image label = row_label_dots(batch, row, DotsFor::output, context, LabelTime{}).dots;
            black += label.at(label.width() / 2, label.height() / 2) == 0;
        }
        benchmark::DoNotOptimize(black);
    }
    state.counters["rows"] = ROWS;
    // Seconds per row (shown with an SI prefix, "u" for microseconds).
    state.counters["time_per_row"] =
        benchmark::Counter(ROWS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ThousandRowsToOneBit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    tagforge::locate_fonts();
    return tagforge::bench::run_benchmarks(argc, argv);
}
