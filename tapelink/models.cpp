#include "models.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "log.h"
#include "text.h"

namespace tapelink {

const std::vector<PrinterModel> MODELS = {
    {"b1", 384, 5, false},  {"b18", 384, 3, false}, {"b21", 384, 5, false},
    {"d11", 96, 3, true},   {"d101", 192, 3, true}, {"d110", 96, 3, true},
};

std::string PrinterModel::shown_name() const { return text::ascii_upper(name); }

namespace {

const PrinterModel* lookup(std::string_view name) {
    // Model names are ASCII letters and digits, and no non-ASCII character lower-cases to
    // one of those, so ASCII lower-casing finds exactly what a full Unicode one would.
    const std::string key = text::ascii_lower(name);
    for (const PrinterModel& model : MODELS)
        if (model.name == key) return &model;
    return nullptr;
}

// Whether any pixel of `image` in columns [x0, x1) is dark enough to be printed as a dot.
bool has_ink(const tagforge::Image& image, int x0, int x1) {
    const int channels = image.channels();
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* row = image.row(y);
        for (int x = x0; x < x1; ++x) {
            // Any channel below the middle counts: a 1-bit label is 0 or 255.
            for (int c = 0; c < std::min(channels, 3); ++c)
                if (row[x * channels + c] < 128) return true;
        }
    }
    return false;
}

// An image wider than the head is cut to the head's width about its middle.
void centre_on_head(const PrinterModel& model, PreparedPrint& prepared) {
    const int across = prepared.image.width();
    if (across <= model.max_width_px) return;
    const int before = model.cut_before(across);
    const int after = before + model.max_width_px;
    if (has_ink(prepared.image, 0, before) || has_ink(prepared.image, after, across))
        prepared.ink_cut_warning = model.shown_name() + " prints the middle " + std::to_string(model.max_width_px) +
                                   "px of this " + std::to_string(across) + "px label; ink in the " +
                                   std::to_string(across - model.max_width_px) + "px beyond its print head is cut";
    prepared.image = tagforge::crop(prepared.image, before, 0, after, prepared.image.height());
}

}  // namespace

const PrinterModel& get_model(const std::string& name) {
    if (const PrinterModel* model = lookup(name)) return *model;
    throw tagforge::InvalidValueError(
        tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Unknown printer model: %1"), text::quoted(name)));
}

std::optional<PrinterModel> find_model(std::string_view name) {
    const PrinterModel* model = lookup(name);
    return model ? std::optional<PrinterModel>(*model) : std::nullopt;
}

std::optional<PrinterModel> model_from_device_name(std::string_view device_name) {
    // Printers announce themselves as their model, a separator and a serial: "D110-A1B2",
    // "B21_1234". Only that first word counts, so "B1" inside another device's name does not.
    std::size_t end = 0;
    while (end < device_name.size() && std::isalnum(static_cast<unsigned char>(device_name[end]))) ++end;
    return find_model(device_name.substr(0, end));
}

PreparedPrint prepare_print(const PrinterModel& model, const tagforge::Image& image, int density, int rotate) {
    const int used_density = model.density_for(density);
    if (used_density != density)
        log::warning(model.shown_name() + " only supports density up to " + std::to_string(model.max_density));

    const int turn = (rotate % 360 + 360) % 360;
    PreparedPrint prepared{turn == 0 ? image : tagforge::rotate(image, turn, tagforge::Resample::Nearest, 0),
                           used_density, {}};

    if (!model.fits_print_head(prepared.image.width()))
        throw tagforge::InvalidValueError(
            tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Image width %1px too big for %2 (max %3px)"),
                              prepared.image.width(), model.shown_name(), model.max_width_px));
    centre_on_head(model, prepared);
    return prepared;
}

const char* media_name(Media media) {
    switch (media) {
        case Media::marks: return "marks";
        case Media::continuous: return "continuous";
        case Media::gaps: break;
    }
    return "gaps";
}

std::optional<Media> media_from_name(std::string_view name) {
    for (Media media : MEDIA_KINDS)
        if (name == media_name(media)) return media;
    return std::nullopt;
}

namespace {

// `image` with its content moved by (dx, dy) on a canvas of the same size, white coming in;
// `ink_cut` tells whether a dark pixel went past an edge.
tagforge::Image shifted(const tagforge::Image& image, int dx, int dy, bool& ink_cut) {
    const tagforge::Image grey = image.format() == tagforge::Image::Format::Grey ? image : tagforge::to_grey(image);
    tagforge::Image moved = tagforge::Image::grey(grey.width(), grey.height(), 255);
    tagforge::copy_into(moved, grey, dx, dy);
    ink_cut = false;
    for (int y = 0; y < grey.height() && !ink_cut; ++y) {
        const std::uint8_t* row = grey.row(y);
        const bool row_out = y + dy < 0 || y + dy >= grey.height();
        for (int x = 0; x < grey.width(); ++x) {
            if (row[x] >= 128) continue;
            if (row_out || x + dx < 0 || x + dx >= grey.width()) {
                ink_cut = true;
                break;
            }
        }
    }
    return moved;
}

}  // namespace

PreparedPrint prepare_print(const PrinterModel& model, const tagforge::Image& image, int density, int rotate,
                            const PrintOffset& offset) {
    if (!offset_in_range(offset))
        throw tagforge::InvalidValueError(
            tagforge::Message(QT_TRANSLATE_NOOP("tagforge::Error", "Print offset %1,%2 dots is beyond %3 dots (4 mm)"),
                              offset.across, offset.along, MAX_OFFSET_DOTS));

    if (offset == PrintOffset{}) return prepare_print(model, image, density, rotate);
    bool ink_cut = false;
    PreparedPrint prepared = prepare_print(model, shifted(image, offset.along, offset.across, ink_cut), density, rotate);
    prepared.ink_cut = ink_cut;
    return prepared;
}

PreparedPrint prepare_print(const std::string& model_name, const tagforge::Image& image, int density, int rotate) {
    return prepare_print(get_model(model_name), image, density, rotate);
}

}  // namespace tapelink
