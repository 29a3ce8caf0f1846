// Code items: the sprite of a QR code holding 100 characters (goal: at most 1 ms), a Code 128
// with its human-readable line, and a 12 × 40 mm label holding a QR code and a barcode.
//
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGFORGE_BUILD_BENCH=ON
//         -DTAGFORGE_BUILD_TESTS=OFF -DTAGFORGE_BUILD_APP=OFF
//   cmake --build build/release --target bench_codes
//   build/release/bin/bench_codes --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <string>

#include "bench_main.h"
#include "fonts.h"
#include "image.h"
#include "model.h"

namespace {

using tagforge::Design;
using tagforge::Item;

// 100 characters, as a link on an asset tag might be.
const std::string HUNDRED =
    "https://assets.example.com/inventory/room-214/shelf-3/item?id=0042-7731&owner=lab&tag=blue-000000001";

void BM_QrSprite100Chars(benchmark::State& state) {
    const Item qr = Item::of_kind("qr", HUNDRED, 160, 48, 90);
    for (auto _ : state) benchmark::DoNotOptimize(qr.sprite());
}
BENCHMARK(BM_QrSprite100Chars)->Unit(benchmark::kMicrosecond);

void BM_Code128SpriteWithText(benchmark::State& state) {
    const Item code = Item::of_kind("barcode", "SHELF-0042-A", 160, 48, 60);
    for (auto _ : state) benchmark::DoNotOptimize(code.sprite());
}
BENCHMARK(BM_Code128SpriteWithText)->Unit(benchmark::kMicrosecond);

void BM_LabelWithCodesTo1Bit(benchmark::State& state) {
    Design design;
    design.items = {Item::of_kind("qr", HUNDRED, 60, 48, 90), Item::of_kind("barcode", "SHELF-0042-A", 220, 40, 60),
                    Item("text", "Shelf 42", 220, 85, 14)};
    for (auto _ : state) benchmark::DoNotOptimize(tagforge::to_1bit(design.render().image));
}
BENCHMARK(BM_LabelWithCodesTo1Bit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    tagforge::locate_fonts();
    return tagforge::bench::run_benchmarks(argc, argv);
}
