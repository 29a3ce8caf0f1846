#pragma once
// What the library knows about each printer model, its own error kind, and the preparation
// of a label image for a model.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "errors.h"
#include "image.h"

namespace tapelink {

// The printer refused a request, did not support it, did not answer it, or reported a fault.
class PrinterError : public tagforge::Error {
public:
    explicit PrinterError(const std::string& message) : tagforge::Error(message) {}
    const char* kind_name() const noexcept override { return "Printer error"; }
};

struct PrinterModel {
    std::string name;  // lower case; also its key in MODELS
    int max_width_px = 0;
    int max_density = 0;
    bool needs_print_clear = false;
    bool operator==(const PrinterModel&) const = default;
};

// The supported models in table order: b1, b18, b21, d11, d101, d110.
extern const std::vector<PrinterModel> MODELS;

// The model under `name` lower-cased; InvalidValueError "Unknown printer model: '{name}'".
const PrinterModel& get_model(const std::string& name);

// The model a device's name reveals: its first word of letters and digits, in any case,
// when that is a model name ("D110-A1B2" and "d110_xyz" give d110, "B21" gives b21).
// Nothing for any other name ("D1100-1", "My B21").
std::optional<PrinterModel> model_from_device_name(std::string_view device_name);

struct PreparedPrint {
    tagforge::Image image;
    int density = 0;
};

// Resolves the model, lowers the density to its maximum (with a warning), turns the image
// clockwise by `rotate` degrees and rejects an image wider than the print head.
PreparedPrint prepare_print(const std::variant<std::string, PrinterModel>& model,
                            const tagforge::Image& image, int density, int rotate = 0);

}  // namespace tapelink
