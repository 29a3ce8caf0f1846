// Rendering speed: warm renders and the full preview path (render, 1-bit, enlarge by the
// zoom) of three designs, a wrapped text shrunk to fit its box, the first render of an emoji at a new size, and picker thumbnails.
//
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAGFORGE_BUILD_BENCH=ON
//         -DTAGFORGE_BUILD_TESTS=OFF -DTAGFORGE_BUILD_APP=OFF
//   cmake --build build/release --target bench_render
//   build/release/bin/bench_render --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_main.h"
#include "emoji.h"
#include "bench_designs.h"
#include "fonts.h"
#include "image.h"
#include "label_dots.h"
#include "model.h"
#include "text_kinds.h"

namespace {

using tagforge::Design;
using tagforge::Item;

constexpr int PREVIEW_ZOOM = 3;

// The editor's first design: "Hello 👋" on 12 × 40 mm.
Design default_design() {
    Design design;
    design.items.push_back(Item("text", "Hello \U0001F44B", 160, 48));
    return design;
}

// 12 × 40 mm with three text blocks (one of several lines with inline emoji, one turned by
// 30°) and two emoji items.
Design five_item_design() {
    Design design;
    design.items = {
        Item("text", "Tea \u2615\nGreen \U0001F343 4 min", 96, 48, 22, 0, true, "left"),
        Item("text", "SALE", 180, 30, 28, 30),
        Item("text", "No. 42", 180, 78, 16, 0, false),
        Item("emoji", "\U0001F600", 250, 48, 40),
        Item("emoji", "\U0001F469\U0001F3FD\u200D\U0001F4BB", 295, 30, 24),
    };
    return design;
}

using tagforge::bench::hundred_mm_design;

Design design_for(int which) {
    switch (which) {
        case 0: return default_design();
        case 1: return five_item_design();
        default: return hundred_mm_design();
    }
}

const char* design_name(int which) {
    static const char* names[] = {"default", "12x40_five_items", "100mm_ten_items"};
    return names[which];
}

void BM_WarmRender(benchmark::State& state) {
    const Design design = design_for(static_cast<int>(state.range(0)));
    design.render();  // fills the font, glyph and emoji tile caches
    for (auto _ : state) benchmark::DoNotOptimize(design.render());
    state.SetLabel(design_name(static_cast<int>(state.range(0))));
}

void BM_WarmPreview(benchmark::State& state) {
    const Design design = design_for(static_cast<int>(state.range(0)));
    design.render();
    for (auto _ : state) {
        const tagforge::RenderResult result = design.render();
        benchmark::DoNotOptimize(tagforge::enlarge_nearest(tagforge::to_1bit(result.image), PREVIEW_ZOOM));
    }
    state.SetLabel(design_name(static_cast<int>(state.range(0))));
}

// The one path from a design to its dots (render and 1-bit), with the stored length and with
// automatic length, which draws the content on a strip first and measures its ink.
void BM_LabelDots(benchmark::State& state) {
    Design design = design_for(static_cast<int>(state.range(0)));
    const bool automatic = state.range(1) != 0;
    if (automatic) design.auto_length = tagforge::AutoLength{};
    tagforge::label_dots(design, tagforge::DotsFor::preview, tagforge::LabelTime{});
    for (auto _ : state) benchmark::DoNotOptimize(tagforge::label_dots(design, tagforge::DotsFor::preview, tagforge::LabelTime{}));
    state.SetLabel(std::string(design_name(static_cast<int>(state.range(0)))) + (automatic ? " auto" : " fixed"));
}

// Every iteration asks for a (cluster, height) pair never asked for before, across
// repetitions too; heights run from 20 px upwards.
void BM_FirstRenderOfNewEmojiSize(benchmark::State& state) {
    const std::vector<std::string> clusters = {"\U0001F600", "\U0001F44B", "\U0001F469\U0001F3FD\u200D\U0001F4BB",
                                               "\u2615", "\U0001F1E9", "\U0001F527", "\u2764\uFE0F"};
    static std::size_t asked = 0;
    for (auto _ : state) {
        const int height = 20 + static_cast<int>(asked / clusters.size());
        benchmark::DoNotOptimize(tagforge::render_emoji(clusters[asked % clusters.size()], height));
        ++asked;
    }
}

void BM_PickerThumbnail(benchmark::State& state) {
    const std::vector<std::string> clusters = {"\U0001F600", "\U0001F44B", "\U0001F469\U0001F3FD\u200D\U0001F4BB",
                                               "\u2615", "\U0001F1E9\U0001F1EA", "\U0001F527", "\u2764\uFE0F"};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tagforge::emoji_thumbnail(clusters[next]));
        if (++next == clusters.size()) next = 0;
    }
}

// A text wrapped in a box and shrunk to fit it: three lines with one emoji on 12 × 40 mm,
// fitted down from size 40 (the search tries every size from there to the one that fits).
void BM_WarmFittedText(benchmark::State& state) {
    Design design;
    Item item("text", "Fresh basil from the garden \U0001F33F", 160, 48, 40, 0, true, "center");
    item.set_option("box_w", 150);
    item.set_option("box_h", 80);
    item.set_option("fit", true);
    design.items.push_back(item);
    design.render();
    const tagforge::SetTextBlock set = tagforge::set_text_block(item.text, item.size, tagforge::text_style_of(item));
    for (auto _ : state) benchmark::DoNotOptimize(design.render());
    state.SetLabel("size " + std::to_string(set.size) + ", " + std::to_string(set.lines) + " lines");
}

BENCHMARK(BM_WarmRender)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarmFittedText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarmPreview)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelDots)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstRenderOfNewEmojiSize)->Iterations(140)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickerThumbnail)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    tagforge::locate_fonts();
    return tagforge::bench::run_benchmarks(argc, argv);
}
