// A drag on a 100 mm label with ten items, the grid shown and the smart guides on: every
// pointer move snaps the selection (to the grid, the label's lines and the other items'
// edges and centres), moves it in the document (one merged undo step) and paints the canvas
// with its frames, handles, grid and guides. The label itself is rendered 30 ms after the
// last move, not per move. Goal: within one frame (8 ms per move).
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGFORGE_BUILD_BENCH=ON -DTAGFORGE_BUILD_TESTS=OFF
//   cmake --build build/bench --target bench_canvas_drag
//   QT_QPA_PLATFORM=offscreen build/bench/bin/bench_canvas_drag --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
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

void send_mouse(tagforge::LabelCanvas* canvas, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &event);
}

// Drags the third item back and forth across the label at `zoom` (state.range(0) / 100).
void BM_DragWithGuides(benchmark::State& state) {
    LabelApp window;
    window.document().replace_design(tagforge::bench::hundred_mm_design(), QStringLiteral("New"), QString());
    window.resize(1280, 680);
    window.show();
    QApplication::processEvents();
    const auto* thumbnails = window.picker().findChild<tagforge::ThumbnailCache*>();
    // The picker's thumbnails arrive first, so that their paints are not timed with the drag.
    while (thumbnails != nullptr && !thumbnails->finished()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window.canvas_view().set_zoom(static_cast<double>(state.range(0)) / 100);
    window.actions().show_grid->setChecked(true);
    window.render_canvas();

    tagforge::LabelCanvas* canvas = window.canvas();
    const double zoom = canvas->zoom();
    const tagforge::Box box = canvas->boxes().at(2);
    const QPointF start((box.x0 + box.x1) / 2.0 * zoom, (box.y0 + box.y1) / 2.0 * zoom);
    // The press lands on the emoji's body, which the drag then moves.
    send_mouse(canvas, QEvent::MouseButtonPress, start);
    if (canvas->gesture() != tagforge::LabelCanvas::Gesture::Pressing) {
        state.SkipWithError("the press did not land on the item");
        return;
    }
    const int x_before = window.design().items.at(2).x;
    long long guides = 0;
    int step = 0;
    for (auto _ : state) {
        // 3 screen pixels a move, turning back every 100 moves. Each move is handled as the
        // event loop would: the event, then the paints it asked for (canvas, rulers), until
        // nothing is left to do; the label's render waits for the pointer to rest.
        step = (step + 1) % 200;
        const double offset = 3.0 * (step < 100 ? step : 200 - step);
        send_mouse(canvas, QEvent::MouseMove, start + QPointF(offset, offset / 8));
        QApplication::processEvents();
        guides += static_cast<long long>(canvas->guides().size());
    }
    const bool moved = window.design().items.at(2).x != x_before || state.iterations() % 200 == 0;
    send_mouse(canvas, QEvent::MouseButtonRelease, start);
    if (!moved) state.SkipWithError("the drag did not move the item");
    state.counters["guides_per_move"] = benchmark::Counter(static_cast<double>(guides) / static_cast<double>(state.iterations()));
}

BENCHMARK(BM_DragWithGuides)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The window reads and writes its settings under HOME: a throw-away one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    tagforge::locate_fonts();
    return tagforge::bench::run_benchmarks(argc, argv);
}
