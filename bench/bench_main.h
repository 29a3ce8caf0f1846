#pragma once
// How the benchmark programs that prepare something first (fonts, a Qt application) end
// their main: Google Benchmark's own run, with its command-line options.

#include <benchmark/benchmark.h>

namespace tagforge::bench {

inline int run_benchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace tagforge::bench
