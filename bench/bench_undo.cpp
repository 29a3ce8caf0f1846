// Editing speed on a 100 mm label with ten items: undo and redo of one step with the
// re-render that follows, and one drag move (a merged move step plus its render and preview).
// Goals: undo or redo with re-render ≤ 16 ms; a drag move ≤ 8 ms.
//
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGFORGE_BUILD_BENCH=ON -DTAGFORGE_BUILD_TESTS=OFF
//   cmake --build build/release --target bench_undo
//   QT_QPA_PLATFORM=offscreen build/release/bin/bench_undo --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench_designs.h"
#include "bench_main.h"
#include "fonts.h"
#include "image.h"
#include "label_document.h"
#include "model.h"

namespace {

using tagforge::Design;
using tagforge::Item;
using tagforge::ItemId;
using tagforge::LabelDocument;

using tagforge::bench::hundred_mm_design;

// What the canvas does after every change: render, 1-bit, enlarge by the zoom (1 at 100 mm).
void preview(const LabelDocument& document) {
    const tagforge::RenderResult result = document.design().render();
    benchmark::DoNotOptimize(tagforge::enlarge_nearest(tagforge::to_1bit(result.image), 1));
}

// One step per iteration, undone and redone in turn, each re-rendered: a whole-design step
// (New) for range 0, a delete of three items for range 1.
void BM_UndoRedoWithRender(benchmark::State& state) {
    LabelDocument document(hundred_mm_design());
    preview(document);  // warm caches
    if (state.range(0) == 0) {
        Design cleared = document.design();
        cleared.items.clear();
        document.replace_design(cleared, "New", {});
    } else {
        document.remove_items({document.ids()[1], document.ids()[4], document.ids()[8]}, "Delete");
    }
    bool undo = true;
    for (auto _ : state) {
        if (undo) {
            document.undo_stack().undo();
        } else {
            document.undo_stack().redo();
        }
        undo = !undo;
        preview(document);
    }
    state.SetLabel(state.range(0) == 0 ? "New" : "Delete");
}

// One mouse move of a drag of two items: the merged move step and the render it asks for.
void BM_DragMoveWithRender(benchmark::State& state) {
    LabelDocument document(hundred_mm_design());
    preview(document);
    const ItemId first = document.ids()[0], third = document.ids()[2];
    const Item a = *document.item(first), b = *document.item(third);
    int step = 0;
    for (auto _ : state) {
        const int dx = (step++ % 40) - 20;
        Item moved_a = a, moved_b = b;
        moved_a.x += dx;
        moved_b.x += dx;
        document.change_items({{first, moved_a}, {third, moved_b}}, "Move", "drag");
        preview(document);
    }
}

BENCHMARK(BM_UndoRedoWithRender)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragMoveWithRender)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    tagforge::locate_fonts();
    return tagforge::bench::run_benchmarks(argc, argv);
}
