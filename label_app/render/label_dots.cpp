/*
 * Renders a design or one batch row and packs the result as a LabelDots, or refuses it. The label
 * functions render at the time they are given and hand the RenderResult to finish, the one place
 * where the intended use decides whether problems throw. Drawing goes through a RenderContext,
 * either the caller's or the one of the calling thread. with_measured_length works on the dots of
 * a finished label, while row_file_path only computes a path.
 */
#include "label_dots.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "batch.h"
#include "render_context.h"

namespace tagforge {
namespace {

std::string placeholder_text(const std::vector<std::string>& placeholders) {
    std::string text;
    for (const std::string& placeholder : placeholders) {
        if (!text.empty()) text += '\n';
        text += RENDER_ERROR_PREFIX + placeholder;
    }
    return text;
}

// Both refusals come before anything is moved into the label. A preview skips them and carries the
// problems and the capped flag along for display.
LabelDots finish(RenderResult rendered, DotsFor use) {
    if (use == DotsFor::output && !rendered.problems.empty()) throw PlaceholderError(std::move(rendered.problems));
    if (use == DotsFor::output && rendered.length_capped)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                      "The content needs a label longer than %1 mm, the longest automatic length"),
                    MAX_AUTO_LENGTH_MM));

    LabelDots label;
    label.layout_shift = rendered.layout_shift;
    label.length_capped = rendered.length_capped;
    // The 1-bit form is made from the grey image, so this has to run before the next line moves
    // that image away.
    label.dots = to_1bit(rendered.image);
    label.grey = std::move(rendered.image);
    label.boxes = std::move(rendered.boxes);
    label.placeholders = std::move(rendered.problems);
    label.warnings = std::move(rendered.warnings);
    return label;
}

}  // namespace

// The base class is initialised before the member, so the message is built while the vector still
// holds its strings; only then is it moved.
PlaceholderError::PlaceholderError(std::vector<std::string> placeholders)
    : InvalidValueError(placeholder_text(placeholders)), placeholders_(std::move(placeholders)) {}

LabelDots label_dots(const Design& design, DotsFor use, RenderContext& context, const LabelTime& time) {
    return finish(design_at_time(design, time).render(context), use);
}

LabelDots label_dots(const Design& design, DotsFor use, const LabelTime& time) {
    return label_dots(design, use, RenderContext::for_this_thread(), time);
}

LabelDots row_label_dots(const BatchRenderer& batch, std::size_t row, DotsFor use, RenderContext& context,
                         const LabelTime& time) {
    return finish(batch.design_for_row(row, time).render(context), use);
}

// Rounds to the nearest millimetre by adding half a millimetre of dots before dividing: at 8 dots
// per mm, 83 dots give (83 + 4) / 8 = 10. An image without width leaves the length as it was.
Design with_measured_length(Design design, const Image& dots) {
    if (design.auto_length && dots.width() > 0)
        design.length_mm = std::max(1, (dots.width() + PX_PER_MM / 2) / PX_PER_MM);
    return design;
}

std::string row_file_path(const std::string& path, std::size_t row_number, std::size_t row_count) {
    const std::filesystem::path original(path);
    // The width follows the row count: with 1500 rows it is 4, so row 7 gets the counter "0007";
    // with 20 rows it stays 3 and gives "007".
    const std::size_t digits = std::max<std::size_t>(3, std::to_string(row_count).size());
    std::string counter = std::to_string(row_number);
    if (counter.size() < digits) counter.insert(0, digits - counter.size(), '0');
    const std::string name = original.stem().string() + "-" + counter + original.extension().string();
    return (original.parent_path() / name).string();
}

}  // namespace tagforge
