#pragma once
// The one path from a design to the dots that leave the program. The canvas preview, printing
// (one label or a batch), PNG export (one or per row) and the command-line tool all take their
// label from here, so that what is shown, saved and printed is the same image and is refused
// by the same rule.

#include <cstddef>
#include <string>
#include <vector>

#include "date_fields.h"
#include "errors.h"
#include "image.h"
#include "model.h"

namespace tagforge {

class BatchRenderer;
class RenderContext;

struct LabelDots {
    Image grey;              // the 8-bit grey label as rendered (kept for grey exports)
    Image dots;              // its 1-bit form: what is previewed, saved and printed
    std::vector<Box> boxes;  // one per item, in item order
    // Items drawn as a crossed box because they could not be drawn as asked: "Item N: reason".
    std::vector<std::string> placeholders;
    // How far the label moved the items along its length (automatic length), see RenderResult.
    int layout_shift = 0;
    // Automatic length: the content is longer than the longest label and was cut (preview only).
    bool length_capped = false;
    // Items drawn, but not quite as asked: "Item N: reason" (see RenderResult::warnings).
    std::vector<std::string> warnings;
};

// "Warning: " before a warning where it is shown.
inline constexpr const char* RENDER_WARNING_PREFIX = "Warning: ";

// Who asks for the label: the preview shows placeholders so the user sees what is wrong;
// output (a printer, a PNG file) refuses a label that has any.
enum class DotsFor { preview, output };

// A label refused for output because items were drawn as placeholders. The message has one
// line per item: "Render error: Item 2: EAN-13: …".
class PlaceholderError : public InvalidValueError {
public:
    explicit PlaceholderError(std::vector<std::string> placeholders);
    const std::vector<std::string>& placeholders() const { return placeholders_; }

private:
    std::vector<std::string> placeholders_;
};

// "Render error: " before each placeholder's reason.
inline constexpr const char* RENDER_ERROR_PREFIX = "Render error: ";

// The label of `design` with its date fields at `time`, drawn with `context` (or the calling
// thread's). For output, a label with placeholders throws PlaceholderError, and one whose
// content is longer than the longest automatic label an InvalidValueError; render failures
// throw as the renderer does. With automatic length the label is as long as its content
// needs (see AutoLength). A job takes its time once, so that all its labels agree.
LabelDots label_dots(const Design& design, DotsFor use, RenderContext& context, const LabelTime& time);
LabelDots label_dots(const Design& design, DotsFor use, const LabelTime& time);
// The label of row `row` (from 0) of a batch, by the same rule.
LabelDots row_label_dots(const BatchRenderer& batch, std::size_t row, DotsFor use, RenderContext& context,
                         const LabelTime& time);

// The design as saved: with automatic length, length_mm set to the label's measured length
// in whole millimetres (at least 1), so that readers without automatic length see a label of
// that size. `dots` is the measured label (label_dots). Other designs come back unchanged.
Design with_measured_length(Design design, const Image& dots);

// The file of row number `row_number` (from 1) of `row_count` rows exported next to `path`:
// "name.png" → "name-001.png", at least three digits and as many as `row_count` has, so that
// a sorted listing is in row order.
std::string row_file_path(const std::string& path, std::size_t row_number, std::size_t row_count);

}  // namespace tagforge
