// Zoom and window resizes on a 100 mm label with ten items: each shows the last 1-bit picture
// at the new size and paints the visible part of the canvas, with no render of the design.
// Goal: within one frame (16 ms).
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGFORGE_BUILD_BENCH=ON -DTAGFORGE_BUILD_TESTS=OFF
//   cmake --build build/bench --target bench_zoom
//   QT_QPA_PLATFORM=offscreen build/bench/bin/bench_zoom --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "bench_designs.h"
#include "bench_main.h"
#include "canvas.h"
#include "canvas_view.h"
#include "emoji_grid.h"
#include "emoji_picker.h"
#include "fonts.h"
#include "label_app.h"

namespace {

using tagforge::LabelApp;

// A shown window holding the 100 mm design, rendered once.
class Window {
public:
    Window() {
        app_.document().replace_design(tagforge::bench::hundred_mm_design(), QStringLiteral("New"), QString());
        app_.resize(1280, 680);
        app_.show();
        QApplication::processEvents();
        app_.render_canvas();
        // The picker's thumbnails arrive from their worker: all in place before timing
        // starts, so that only the canvas's own work is measured.
        const tagforge::ThumbnailCache& thumbnails = app_.picker().thumbnails();
        while (!thumbnails.finished()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    LabelApp& operator*() { return app_; }
    LabelApp* operator->() { return &app_; }

private:
    LabelApp app_;
};

// Steps through 1× … 8×; every step re-shows the picture and paints the canvas.
void BM_ZoomChange(benchmark::State& state) {
    Window window;
    int zoom = 0;
    for (auto _ : state) {
        zoom = zoom % 8 + 1;
        window->canvas_view().set_zoom(zoom);
        window->canvas()->repaint();
    }
}

// Resizes between two window sizes with the zoom at Fit: the layout settles, Fit is chosen
// again and the canvas paints.
void BM_WindowResizeAtFit(benchmark::State& state) {
    Window window;
    window->canvas_view().zoom_fit();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        window->resize(wide ? 1600 : 1280, wide ? 900 : 680);
        QApplication::processEvents();
        window->canvas()->repaint();
    }
}

BENCHMARK(BM_ZoomChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowResizeAtFit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The window reads and writes its settings under HOME: a throw-away one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    tagforge::locate_fonts();
    return tagforge::bench::run_benchmarks(argc, argv);
}
