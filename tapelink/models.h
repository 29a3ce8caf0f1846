#pragma once
// What the library knows about each printer model, its own error kind, and the preparation
// of a label image for a model.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors.h"
#include "image.h"

namespace tapelink {

// The printer refused a request, did not support it, did not answer it, or reported a fault.
class PrinterError : public tagforge::Error {
public:
    explicit PrinterError(const std::string& message) : tagforge::Error(message) {}
    explicit PrinterError(tagforge::Message message) : tagforge::Error(std::move(message)) {}
    const char* kind_name() const noexcept override { return QT_TRANSLATE_NOOP("tagforge::Error", "Printer error"); }
};

// One printer model: looked up once (get_model, find_model) and then handed on as a value
// to whatever depends on the model, so that its rules are written here and nowhere else.
struct PrinterModel {
    std::string name;  // lower case; also its key in MODELS
    int max_width_px = 0;  // the print head's width in dots
    int max_density = 0;
    bool needs_print_clear = false;  // the print job adds allow_print_clear and set_quantity
    int dots_per_mm = 8;
    int min_density = 1;      // the printer refuses less (set_label_density)
    int default_density = 3;  // for a print that names none

    // The name as messages show it: "D110".
    std::string shown_name() const;
    // Label stock may be wider than the print head by up to 2 mm (a 50 mm label on a 48 mm
    // head): it prints centred, and what lies beyond the head is not printed.
    int overhang_px() const { return 2 * dots_per_mm; }
    // Whether an image `dots_across` wide can be printed: on the head, or centred on it with
    // at most overhang_px() beyond. A label runs along the tape, so after the print's quarter
    // turn its height is what goes across the head.
    bool fits_print_head(int dots_across) const { return dots_across <= max_width_px + overhang_px(); }
    // The dots cut off the first edge of an image `dots_across` wide centred on the head; the
    // other edge loses the rest of what lies beyond it.
    int cut_before(int dots_across) const { return dots_across > max_width_px ? (dots_across - max_width_px) / 2 : 0; }
    // The density a print asked for `requested` uses: lowered to max_density. A density
    // below min_density is left as it is, for the printer request to refuse.
    int density_for(int requested) const { return std::min(requested, max_density); }

    bool operator==(const PrinterModel&) const = default;
};

// The supported models in table order: b1, b18, b21, d11, d101, d110.
extern const std::vector<PrinterModel> MODELS;

// The model under `name` lower-cased; InvalidValueError "Unknown printer model: '{name}'".
const PrinterModel& get_model(const std::string& name);
// The same lookup without the error: nothing when no model has that name.
std::optional<PrinterModel> find_model(std::string_view name);

// The model a device's name reveals: its first word of letters and digits, in any case,
// when that is a model name ("D110-A1B2" and "d110_xyz" give d110, "B21" gives b21).
// Nothing for any other name ("D1100-1", "My B21").
std::optional<PrinterModel> model_from_device_name(std::string_view device_name);

// A print turns the label a quarter turn clockwise, so that the tape width runs across
// the print head.
inline constexpr int PRINT_TURN_DEGREES = 90;

// What the labels are on, sent to the printer as the print job's label type: die-cut labels
// with gaps between them (1), labels marked by black marks on the back (2), or continuous
// tape (3).
enum class Media { gaps = 1, marks = 2, continuous = 3 };
inline constexpr Media MEDIA_KINDS[] = {Media::gaps, Media::marks, Media::continuous};
// The label type of the print job's request.
constexpr int label_type(Media media) { return static_cast<int>(media); }
// "gaps", "marks", "continuous": the names the settings and the command line use.
const char* media_name(Media media);
std::optional<Media> media_from_name(std::string_view name);

// A shift of the printed content, in dots, for a printer that prints off its mark: across
// the tape (positive: towards the label's bottom edge as designed) and along it (positive:
// towards the label's end).
struct PrintOffset {
    int across = 0;
    int along = 0;
    bool operator==(const PrintOffset&) const = default;
};
// An offset goes up to 4 mm either way.
inline constexpr int MAX_OFFSET_DOTS = 32;
constexpr bool offset_in_range(const PrintOffset& offset) {
    return offset.across >= -MAX_OFFSET_DOTS && offset.across <= MAX_OFFSET_DOTS &&
           offset.along >= -MAX_OFFSET_DOTS && offset.along <= MAX_OFFSET_DOTS;
}

struct PreparedPrint {
    tagforge::Image image;
    int density = 0;
    // Set when dark dots lay in what centring on the print head cut off: "{MODEL} prints the
    // middle {max}px of this {w}px label; ink in the {w - max}px beyond its print head is cut".
    std::string ink_cut_warning;
    // The offset moved ink past the page's edge, where it was cut.
    bool ink_cut = false;
};

// The page for `model`: the density lowered to what the model takes (with a warning), the
// image turned clockwise by `rotate` degrees, an image up to overhang_px() wider than the
// print head centred on it and cut to its width, and a wider one rejected with an
// InvalidValueError "Image width {w}px too big for {MODEL} (max {max}px)".
PreparedPrint prepare_print(const PrinterModel& model, const tagforge::Image& image, int density, int rotate = 0);
// The same for the model named `model_name` (see get_model).
PreparedPrint prepare_print(const std::string& model_name, const tagforge::Image& image, int density,
                            int rotate = 0);
// The same, the label's content first moved by `offset` (in the label's own directions) on a
// page of unchanged size; white comes in at the other edge. InvalidValueError for an offset
// beyond MAX_OFFSET_DOTS.
PreparedPrint prepare_print(const PrinterModel& model, const tagforge::Image& image, int density, int rotate,
                            const PrintOffset& offset);

}  // namespace tapelink
