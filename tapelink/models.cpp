#include "models.h"

#include <cctype>

#include "log.h"
#include "text.h"

namespace tapelink {

const std::vector<PrinterModel> MODELS = {
    {"b1", 384, 5, false},  {"b18", 384, 3, false}, {"b21", 384, 5, false},
    {"d11", 96, 3, true},   {"d101", 192, 3, true}, {"d110", 96, 3, true},
};

const PrinterModel& get_model(const std::string& name) {
    // Model names are ASCII letters and digits, and no non-ASCII character lower-cases to
    // one of those, so ASCII lower-casing finds exactly what a full Unicode one would.
    const std::string key = text::ascii_lower(name);
    for (const PrinterModel& model : MODELS)
        if (model.name == key) return model;
    throw tagforge::InvalidValueError("Unknown printer model: " + text::quoted(name));
}

std::optional<PrinterModel> model_from_device_name(std::string_view device_name) {
    // Printers announce themselves as their model, a separator and a serial: "D110-A1B2",
    // "B21_1234". Only that first word counts, so "B1" inside another device's name does not.
    std::size_t end = 0;
    while (end < device_name.size() && std::isalnum(static_cast<unsigned char>(device_name[end]))) ++end;
    const std::string word = text::ascii_lower(device_name.substr(0, end));
    for (const PrinterModel& model : MODELS)
        if (model.name == word) return model;
    return std::nullopt;
}

PreparedPrint prepare_print(const std::variant<std::string, PrinterModel>& model,
                            const tagforge::Image& image, int density, int rotate) {
    const PrinterModel& chosen =
        std::holds_alternative<std::string>(model) ? get_model(std::get<std::string>(model)) : std::get<PrinterModel>(model);
    const std::string shown_name = text::ascii_upper(chosen.name);

    if (density > chosen.max_density) {
        log::warning(shown_name + " only supports density up to " + std::to_string(chosen.max_density));
        density = chosen.max_density;
    }

    const int turn = (rotate % 360 + 360) % 360;
    PreparedPrint prepared{turn == 0 ? image : tagforge::rotate(image, turn, tagforge::Resample::Nearest, 0),
                           density};

    if (prepared.image.width() > chosen.max_width_px)
        throw tagforge::InvalidValueError("Image width " + std::to_string(prepared.image.width()) +
                                          "px too big for " + shown_name + " (max " +
                                          std::to_string(chosen.max_width_px) + "px)");
    return prepared;
}

}  // namespace tapelink
