// Pictures: decoding and scaling a large source once, embedding it, and what a picture whose
// scaled form is cached adds to a label render.

#include <benchmark/benchmark.h>

#include <string>

#include "fonts.h"
#include "model.h"
#include "picture_fixtures.h"
#include "picture_item.h"
#include "render_context.h"
#include "shape_items.h"

namespace {

using namespace tagforge;

const Image& source_1000() {
    static const Image image = testing::photo_like(1000, 1000);
    return image;
}

const std::string& png_1000_uri() {
    static const std::string uri = testing::png_uri(source_1000());
    return uri;
}

const std::string& jpeg_1000_uri() {
    static const std::string uri = testing::jpeg_uri(source_1000());
    return uri;
}

// Decoding and scaling to 96 px high, as the first render of the item does.
void BM_DecodeScale1000PngTo96(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(scaled_picture(png_1000_uri(), 96));
}
BENCHMARK(BM_DecodeScale1000PngTo96)->Unit(benchmark::kMillisecond);

void BM_DecodeScale1000JpegTo96(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(scaled_picture(jpeg_1000_uri(), 96));
}
BENCHMARK(BM_DecodeScale1000JpegTo96)->Unit(benchmark::kMillisecond);

// Adding the picture file to a 12 x 40 mm label: decode, shrink to 96 px, encode as PNG.
void BM_Embed1000PngFor12x40(benchmark::State& state) {
    const std::string bytes = encode_png(source_1000());
    for (auto _ : state) benchmark::DoNotOptimize(embed_picture(bytes, 320, 96));
}
BENCHMARK(BM_Embed1000PngFor12x40)->Unit(benchmark::kMillisecond);

Design label_with(bool picture, const std::string& uri, const std::string& dither) {
    Design design;
    design.items = {Item("text", "Tagforge", 200, 48, 30), frame_item(design)};
    if (picture) {
        Item item = Item::of_kind("image", uri, 50, 48, 96);
        item.options["dither"] = dither;
        design.items.push_back(item);
    }
    return design;
}

// A label render without and with a 96 px picture whose scaled form is cached; the
// difference is what the picture adds.
void BM_RenderLabel(benchmark::State& state, bool picture, const char* dither) {
    locate_fonts();
    RenderContext context;
    const Design design = label_with(picture, png_1000_uri(), dither);
    design.render(context);  // fills the caches
    for (auto _ : state) benchmark::DoNotOptimize(design.render(context));
}
BENCHMARK_CAPTURE(BM_RenderLabel, without_picture, false, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderLabel, cached_floyd_steinberg, true, "floyd-steinberg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderLabel, cached_threshold, true, "threshold")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderLabel, cached_ordered, true, "ordered")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
