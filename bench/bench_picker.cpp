// Emoji picker speed: the time from launch until the main window, picker included, has been
// painted, the first search keystroke after start-up (thumbnails made as they are shown),
// and search keystrokes once the worker has made every thumbnail.
//
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGFORGE_BUILD_BENCH=ON
//         -DTAGFORGE_BUILD_TESTS=OFF -DTAGFORGE_BUILD_APP=ON
//   cmake --build build/release --target bench_picker
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_picker
//
// Runs with a fresh temporary home directory, so no settings file is read or written.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>

#include "emoji_grid.h"
#include "fonts.h"
#include "emoji_picker.h"
#include "label_app.h"

namespace {

using Clock = std::chrono::steady_clock;

tagforge::LabelApp* window = nullptr;

// Milliseconds since this process was started, from the kernel's record of its start.
double ms_since_process_start() {
    std::ifstream stat_file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(stat_file)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: start time in clock ticks after boot
    const double started_s = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream uptime_file("/proc/uptime");
    double uptime_s = 0;
    uptime_file >> uptime_s;
    return (uptime_s - started_s) * 1000.0;
}

double ms_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The window shown and painted in full, as the user first sees it.
void show_and_paint(tagforge::LabelApp& app) {
    app.show();
    while (app.windowHandle() == nullptr || !app.windowHandle()->isExposed()) QCoreApplication::processEvents();
    app.repaint();
}

// One keystroke: the search field takes the new text, as the entry writes it, and the search
// tab is painted with its hits.
void keystroke(tagforge::LabelApp& app, const QString& query) {
    app.picker().search().set(query);
    app.picker().search_tab()->viewport()->repaint();
}

void BM_SearchKeystroke300Hits(benchmark::State& state) {
    int turn = 0;
    for (auto _ : state) {
        keystroke(*window, (turn++ % 2 == 0) ? QStringLiteral("a") : QStringLiteral("e"));
        if (window->picker().search_tab()->model()->rowCount() != 300) state.SkipWithError("expected 300 hits");
    }
}
BENCHMARK(BM_SearchKeystroke300Hits)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const auto entered_main = Clock::now();
    const double launch_ms = ms_since_process_start();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication qt(argc, argv);
    tagforge::locate_fonts();

    auto app = std::make_unique<tagforge::LabelApp>();
    const auto constructed = Clock::now();
    show_and_paint(*app);
    const auto shown = Clock::now();
    std::printf("window with picker painted: %.0f ms after launch (%.0f ms before main, %.0f ms constructing, %.0f ms showing)\n",
                launch_ms + ms_between(entered_main, shown), launch_ms, ms_between(entered_main, constructed),
                ms_between(constructed, shown));

    const auto before_key = Clock::now();
    keystroke(*app, QStringLiteral("a"));
    std::printf("first keystroke after start-up, 300 hits, thumbnails still being made: %.1f ms\n",
                ms_between(before_key, Clock::now()));

    const auto idle_start = Clock::now();
    while (!app->picker().thumbnails().finished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("all thumbnails made by the worker: %.0f ms later\n", ms_between(idle_start, Clock::now()));

    window = app.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window = nullptr;
    return 0;
}
