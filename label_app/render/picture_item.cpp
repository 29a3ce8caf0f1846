#include "picture_item.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <iterator>
#include <new>
#include <tuple>
#include <vector>

#include "data_uri.h"
#include "dither.h"
#include "errors.h"
#include "flip_keys.h"
#include "kind_values.h"
#include "picture_codec.h"
#include "render_context.h"
#include "translatable.h"

namespace tagforge {

namespace {

constexpr std::array<KeyChoice, 3> DITHERINGS{{{"floyd-steinberg", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Floyd\u2013Steinberg (photos)")},
                                                {"threshold", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Threshold (logos)")},
                                                {"ordered", QT_TRANSLATE_NOOP("tagforge::ItemKind", "Ordered (halftone)")}}};

constexpr std::array<KeySpec, 5> PICTURE_KEYS{{
    {.key = "dither", .type = KeyType::choice, .choice_default = "floyd-steinberg",
     .choices = [] { return std::span<const KeyChoice>(DITHERINGS); }, .control = KeyControl::choice,
     .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Dithering"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Dithering")},
    {.key = "threshold", .type = KeyType::whole, .low = 0, .high = 255, .whole_default = 128,
     .control = KeyControl::slider, .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Threshold"), .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Threshold"), .used_when_key = "dither",
     .used_when_value = "threshold"},
    {.key = "invert", .type = KeyType::flag, .flag_default = false, .control = KeyControl::check, .label = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Invert"),
     .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Change Invert")},
    FLIP_H_KEY,
    FLIP_V_KEY,
}};

// The width that keeps the aspect ratio at `height` rows, rounded, at least 1.
long long width_at(int height, int width, int picture_height) {
    return std::max<long long>(1, std::llround(static_cast<double>(width) * height / picture_height));
}

// Averages each k × k block into one pixel (blocks at the right and bottom edges may be
// smaller).
Image box_reduce(const Image& grey, int k) {
    const int width = (grey.width() + k - 1) / k;
    const int height = (grey.height() + k - 1) / k;
    Image out = Image::grey(width, height);
    std::vector<unsigned> sums(static_cast<std::size_t>(width));
    for (int by = 0; by < height; ++by) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int y_end = std::min(grey.height(), (by + 1) * k);
        for (int y = by * k; y < y_end; ++y) {
            const std::uint8_t* row = grey.row(y);
            for (int x = 0; x < grey.width(); ++x) sums[static_cast<std::size_t>(x / k)] += row[x];
        }
        const unsigned rows = static_cast<unsigned>(y_end - by * k);
        std::uint8_t* dst = out.row(by);
        for (int bx = 0; bx < width; ++bx) {
            const unsigned count = rows * static_cast<unsigned>(std::min(grey.width(), (bx + 1) * k) - bx * k);
            dst[bx] = static_cast<std::uint8_t>((sums[static_cast<std::size_t>(bx)] + count / 2) / count);
        }
    }
    return out;
}

Image scale_to(const Image& grey, int width, int height) {
    if (grey.width() == width && grey.height() == height) return grey;
    // Lanczos costs grow with the reduction; a plain block average first takes a large
    // picture down to about twice the size wanted, where Lanczos finishes the job well.
    const int k = std::min(grey.width() / width, grey.height() / height) / 2;
    if (k >= 2) return resize_lanczos(box_reduce(grey, k), width, height);
    return resize_lanczos(grey, width, height);
}

// The label pastes a sprite through its own inverse, which suits anti-aliased edges but
// lightens a grey area: s lands on white paper as s·(510 − s)/255, so 128 would print as 192.
// A picture left grey for the label's error diffusion is darkened first by the inverse of
// that curve, so that it lands on white at its own tone. Black and white are unchanged.
const std::array<std::uint8_t, 256>& paper_tone_lut() {
    static const std::array<std::uint8_t, 256> lut = [] {
        std::array<std::uint8_t, 256> table{};
        for (int tone = 0; tone < 256; ++tone) {
            int best = tone;
            for (int s = 0; s <= tone; ++s) {
                if (std::abs(s * (510 - s) - tone * 255) < std::abs(best * (510 - best) - tone * 255)) best = s;
            }
            table[static_cast<std::size_t>(tone)] = static_cast<std::uint8_t>(best);
        }
        return table;
    }();
    return lut;
}

Message too_wide(long long width, int height) {
    return Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture would be %1 px wide at %2 px high (at most %3)"),
                   width, height, MAX_PICTURE_SIDE);
}

// Reads the picture's file bytes and header size into `source` the first time they are needed.
void read_source(const std::string& data_uri, PictureCache::Source& source) {
    if (source.read) return;
    source.read = true;
    try {
        source.bytes = picture_bytes_of_data_uri(data_uri);
        std::tie(source.width, source.height) = picture_dimensions(source.bytes);
    } catch (const Error& error) {
        source.bytes.clear();
        source.problem = error.what();
    }
}

// Counts the work of drawing a picture `width` × `height` from its decoding of
// decoded_width × decoded_height, before any of it is done: the decoding, once per render and
// decoded size; the scaling, which reads every decoded pixel; and the sprite, which the
// composer charges once drawn but which must fit as well.
void charge_picture(RenderContext& context, PictureCache::Source& source, int decoded_width, int decoded_height,
                    long long width, int height) {
    const std::int64_t decoded = std::int64_t{decoded_width} * decoded_height;
    const bool decode = !source.charged.contains(decoded_height);
    const bool scale = decoded_width != width || decoded_height != height;
    const std::int64_t work = (decode ? decoded : 0) + (scale ? decoded : 0);
    const std::string what = "Picture of " + std::to_string(decoded_width) + " x " + std::to_string(decoded_height) +
                             " pixels drawn " + std::to_string(height) + " px high";
    context.require_work(work + width * height, what);
    context.charge_work(work, what);
    source.charged.insert(decoded_height);
}

KindSprite placeholder(int height, std::string problem) {
    const int side = std::clamp(height, 8, 400);
    return {crossed_box(side, side), std::move(problem)};
}

KindSprite draw_picture(const Item& item, RenderContext& context) {
    if (item.size < 1 || item.size > MAX_PICTURE_SIDE)
        return placeholder(item.size, "Picture size " + std::to_string(item.size) + " px is outside 1.." +
                                          std::to_string(MAX_PICTURE_SIDE));
    std::string dither;
    int threshold = 0;
    bool negative = false;
    Flips flips;
    try {
        dither = IMAGE_KIND.read_key("dither", item.option("dither")).get<std::string>();
        threshold = IMAGE_KIND.read_key("threshold", item.option("threshold")).get<int>();
        negative = IMAGE_KIND.read_key("invert", item.option("invert")).get<bool>();
        flips = item_flips(item, IMAGE_KIND);
    } catch (const InvalidValueError& error) {
        return placeholder(item.size, error.what());
    }

    PictureCache::Source& source = context.pictures.source(item.text, context.render_serial());
    bool made = false;
    const PictureCache::Entry cached =
        context.pictures.get(item.text, item.size, [&item, &source, &context, &made]() -> PictureCache::Entry {
            made = true;
            read_source(item.text, source);
            if (!source.problem.empty()) return {nullptr, source.problem};
            const long long width = width_at(item.size, source.width, source.height);
            if (width > MAX_PICTURE_SIDE) return {nullptr, too_wide(width, item.size).english()};
            const auto [decoded_width, decoded_height] =
                decoded_picture_size(source.bytes, source.width, source.height, item.size);
            // A refusal for work passes through: it belongs to this render, not to the picture.
            charge_picture(context, source, decoded_width, decoded_height, width, item.size);
            try {
                std::shared_ptr<const Image>& decoded = source.decoded[decoded_height];
                if (!decoded) decoded = std::make_shared<const Image>(decode_picture(source.bytes, item.size).grey);
                return {std::make_shared<const Image>(scale_to(*decoded, static_cast<int>(width), item.size)), {},
                        decoded_width, decoded_height};
            } catch (const Error& error) {
                return {nullptr, error.what()};
            } catch (const std::bad_alloc&) {
                return {nullptr, "the picture is too large to decode"};
            }
        });
    // A kept picture costs what drawing it afresh would, so that a design renders or is
    // refused alike whatever the cache holds.
    if (!made && cached.picture)
        charge_picture(context, source, cached.decoded_width, cached.decoded_height, cached.picture->width(),
                       cached.picture->height());
    if (!cached.picture) return placeholder(item.size, cached.problem);

    // Mirrored last, so that its dots are the unflipped picture's dots mirrored.
    Image picture = negative ? invert(*cached.picture) : *cached.picture;
    if (dither == "threshold") return {flipped_by(threshold_1bit(picture, threshold), flips), {}};
    if (dither == "ordered") return {flipped_by(ordered_1bit(picture), flips), {}};
    return {flipped_by(map_lut(picture, paper_tone_lut()), flips), {}};
}

std::string embed_grey(Image grey, int max_width, int max_height) {
    const double scale = std::min(static_cast<double>(max_width) / grey.width(),
                                  static_cast<double>(max_height) / grey.height());
    if (scale < 1.0) {
        const int width = static_cast<int>(std::clamp<long long>(std::llround(grey.width() * scale), 1, max_width));
        const int height = static_cast<int>(std::clamp<long long>(std::llround(grey.height() * scale), 1, max_height));
        grey = scale_to(grey, width, height);
    }
    return make_data_uri("image/png", encode_png(grey));
}

void check_bounds(int max_width, int max_height) {
    if (max_width < 1 || max_height < 1)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "A picture cannot be fitted into %1 x %2 pixels"), max_width,
                    max_height));
}

Item new_picture(const Design& design, const std::string& data_uri) { return picture_item(data_uri, design); }

// A picture comes from a file the user picks, or from the clipboard.
constexpr std::array<AddEntry, 2> PICTURE_ADDS{{
    {.id = "picture", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "+ Picture\u2026"), .source = AddSource::picture_file, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Add Picture"),
     .make = new_picture},
    {.id = "paste_picture", .text = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Paste Picture"), .standard = StandardKeys::paste, .place = AddPlace::window_shortcut,
     .source = AddSource::clipboard_picture, .step = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Paste Picture"), .make = new_picture},
}};

}  // namespace

const ItemKind IMAGE_KIND{
    .name = "image", .title = QT_TRANSLATE_NOOP("tagforge::ItemKind", "Picture"),
    .keys = PICTURE_KEYS,
    .adds = PICTURE_ADDS,
    .draw = draw_picture,
};

Image scaled_picture(const std::string& data_uri, int height) {
    if (height < 1 || height > MAX_PICTURE_SIDE)
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Picture size %1 px is outside 1..%2"),
                                        height, MAX_PICTURE_SIDE));
    const std::string bytes = picture_bytes_of_data_uri(data_uri);
    const DecodedPicture decoded = decode_picture(bytes, height);
    const long long width = width_at(height, decoded.width, decoded.height);
    if (width > MAX_PICTURE_SIDE) throw InvalidValueError(too_wide(width, height));
    return scale_to(decoded.grey, static_cast<int>(width), height);
}

std::string embed_picture(std::string_view bytes, int max_width, int max_height) {
    check_bounds(max_width, max_height);
    if (bytes.size() > MAX_PICTURE_BYTES)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture is too large (more than %1 MB)"),
                    MAX_PICTURE_BYTES / (1024 * 1024)));
    // Decoding all of it also proves the picture is whole before it goes into a design. A
    // JPEG may come out reduced, never below max_height rows, which a fitted picture needs.
    DecodedPicture decoded = decode_picture(bytes, max_height);
    if (decoded.width <= max_width && decoded.height <= max_height)
        return make_data_uri(looks_like_png(bytes) ? "image/png" : "image/jpeg", bytes);
    return embed_grey(std::move(decoded.grey), max_width, max_height);
}

std::string embed_picture_file(const std::string& path, int max_width, int max_height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileNotFoundError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot read %1"), path));
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    if (length < 0) throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot read %1"), path));
    if (static_cast<unsigned long long>(length) > MAX_PICTURE_BYTES)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "%1 is too large for a picture (more than %2 MB)"), path,
                    MAX_PICTURE_BYTES / (1024 * 1024)));
    in.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!in.read(bytes.data(), length))
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot read %1"), path));
    return embed_picture(bytes, max_width, max_height);
}

std::string embed_picture_image(const Image& image, int max_width, int max_height) {
    check_bounds(max_width, max_height);
    if (image.empty())
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture has no pixels")));

    Image grey = image.format() == Image::Format::RGBA ? to_grey(flatten_on_white(image)) : to_grey(image);
    return embed_grey(std::move(grey), max_width, max_height);
}

Item picture_item(std::string data_uri, const Design& design) {
    const auto [label_width, label_height] = design.size_px();
    const auto [width, height] = picture_dimensions(picture_bytes_of_data_uri(data_uri));
    // As tall as the label, lower only when that would be wider than the label.
    int size = std::max(1, label_height);
    if (width_at(size, width, height) > label_width)
        size = static_cast<int>(std::clamp<long long>(
            static_cast<long long>(std::floor(static_cast<double>(label_width) * height / width)), 1, size));
    size = std::min(size, MAX_PICTURE_SIDE);
    return Item::of_kind("image", std::move(data_uri), label_width / 2, label_height / 2, size);
}

}  // namespace tagforge
