// tagforge-cli render DESIGN.json OUT.png [--grey] [--boxes]
//                    [--csv DATA.csv | --serial START:STEP:COUNT] [--rows 2-5,9] [--yes]
// The label image of a design file, written exactly as the editor's PNG export writes it;
// with data, one image per row: OUT-001.png, OUT-002.png, … numbered by the row.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "batch.h"
#include "batch_data.h"
#include "commands.h"
#include "errors.h"
#include "fonts.h"
#include "image.h"
#include "interrupt.h"
#include "label_dots.h"
#include "label_templates.h"
#include "model.h"
#include "render_context.h"

namespace tagforge::cli {
namespace {

constexpr const char* RENDER_USAGE =
    "usage: tagforge-cli render DESIGN.json OUT.png [--grey] [--boxes]\n"
    "                           [--csv DATA.csv | --serial START:STEP:COUNT] [--rows 2-5,9] [--yes]\n"
    "                           [--now YYYY-MM-DDTHH:MM[:SS]]\n"
    "       tagforge-cli render --template NAME OUT.png [...]\n";

// More files than this are written only when --yes says so: a mistyped --serial or a huge
// CSV must not fill a directory unasked.
constexpr std::size_t MAX_FILES_UNASKED = 10'000;

// Filled in by parse alone and passed on as const to the rendering functions. Either template_name
// is set and design_path stays empty, or the other way round.
struct RenderOptions {
    std::string design_path;
    std::optional<std::string> template_name;  // instead of design_path
    std::string out_path;
    bool grey = false;
    bool boxes = false;
    bool yes = false;
    BatchArguments batch;
    LabelTime time;  // what the date fields show
};

// What is wrong with the command line, said before the usage.
struct UsageError {
    std::string message;  // empty: only the usage
};

// Walks the arguments once, left to right, so options and paths may be mixed in any order.
// Whatever is wrong leaves as a UsageError, which render_command turns into the usage text and
// status 2.
void parse(const Args& args, RenderOptions& options) {
    std::vector<std::string> paths;
    std::optional<std::string> now;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A copy, because take_inline_value cuts it down to the option name: "--csv=a.csv" is
        // compared below as "--csv", while args[i] keeps the full text.
        std::string arg = args[i];
        // --csv=PATH as well as --csv PATH.
        const std::optional<std::string> inline_value = take_inline_value(arg);
        // Stores the value of the current option in its slot. An inline value wins; otherwise the
        // next argument is consumed whatever it looks like, so "--csv --grey" names a file
        // "--grey". A filled slot means the option was repeated, which is refused instead of
        // letting the last one win.
        const auto value = [&](std::optional<std::string>& slot) {
            if (slot) throw UsageError{arg + " is given twice"};
            if (inline_value) {
                slot = *inline_value;
            } else if (i + 1 < args.size()) {
                // Advancing the loop's own index keeps the value from being read again as an
                // option or a path.
                slot = args[++i];
            } else {
                throw UsageError{arg + " needs a value"};
            }
        };
        // A flag takes no value: "--grey=1" fails this test and the ones after it, and ends as the
        // unknown option '--grey=1'.
        if (arg == "--grey" && !inline_value) {
            options.grey = true;
        } else if (arg == "--boxes" && !inline_value) {
            options.boxes = true;
        } else if (arg == "--yes" && !inline_value) {
            options.yes = true;
        } else if (arg == "--csv") {
            value(options.batch.csv);
        } else if (arg == "--rows") {
            value(options.batch.rows);
        } else if (arg == "--serial") {
            value(options.batch.serial);
        } else if (arg == "--now") {
            value(now);
        } else if (arg == "--template") {
            // A lone "-" is too short to be an option and counts as a path; as the output it is
            // refused further down.
            value(options.template_name);
        } else if (arg.size() > 1 && arg.starts_with("-")) {
            throw UsageError{"unknown option '" + args[i] + "'"};
        } else {
            paths.push_back(arg);
        }
    }
    // With --template the only path is the output, without it the design comes first, so
    // paths.back() is the output either way.
    if (paths.size() != (options.template_name ? 1u : 2u)) throw UsageError{};
    if (!options.template_name) options.design_path = paths[0];
    options.out_path = paths.back();
    if (options.out_path == "-")
        throw UsageError{"OUT.png must be a file name; the PNG is not written to standard output"};
    const std::optional<LabelTime> time = job_time(now);
    // Reading *now relies on job_time giving no time only when --now was given.
    if (!time) throw UsageError{now_option_error(*now)};
    options.time = *time;
}

// One line of JSON with an array per box, such as [[0,0,10,20]]; no boxes give [].
std::string boxes_json(const std::vector<Box>& boxes) {
    nlohmann::json array = nlohmann::json::array();
    for (const Box& box : boxes) array.push_back({box.x0, box.y0, box.x1, box.y1});
    return array.dump();
}

// The image is written first, so a failed write prints neither boxes nor warnings. Boxes go to
// standard output and warnings to standard error, which keeps the output one JSON line per label,
// in the order the files are written.
void write_label(const LabelDots& label, const std::string& path, const RenderOptions& options,
                 SymlinkPolicy links = SymlinkPolicy::Follow) {
    if (options.grey) {
        write_png_grey(label.grey, path, links);
    } else {
        write_png_1bit(label.dots, path, links);
    }
    if (options.boxes) std::printf("%s\n", boxes_json(label.boxes).c_str());
    for (const std::string& warning : label.warnings) std::fprintf(stderr, "%s%s\n", RENDER_WARNING_PREFIX, warning.c_str());
}

int render_single(const Design& design, const RenderOptions& options) {
    for (const std::string& warning : date_field_warnings(design)) std::fprintf(stderr, "Warning: %s\n", warning.c_str());
    try {
        write_label(label_dots(design, DotsFor::output, options.time), options.out_path, options);
    } catch (const PlaceholderError& refused) {
        // No prefix, since there is no row to name.
        report_placeholders(refused, "");
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

// Writes one file for each entry of data.rows and stops at the first row that fails; files already
// written stay. Takes the design by value because the BatchRenderer takes it over.
int render_batch(Design design, const BatchData& data, const RenderOptions& options) {
    const BatchRenderer batch(std::move(design), data.data);
    for (const std::string& warning : batch.warnings()) std::fprintf(stderr, "Warning: %s\n", warning.c_str());
    RenderContext context;
    // A long batch shows how far it has come on a terminal, and Ctrl+C stops it between two
    // files: every file written is whole.
    const InterruptScope interrupt;
    ProgressBar progress;
    const std::size_t total = data.rows.size();
    for (std::size_t written = 0; written < total; ++written) {
        // Checked before a row is started, so written is exactly the number of finished files. A
        // Ctrl+C during the last file is not looked at any more, and the batch ends with status 0.
        if (interrupt_requested()) {
            progress.finish();
            std::fprintf(stderr, "Render cancelled; wrote %zu of %zu files\n", written, total);
            return CANCELLED_STATUS;
        }
        // The text counts the file being drawn, the percentage the files finished: of three files
        // the second shows 2/3 and 33.
        progress.draw("Rendering " + std::to_string(written + 1) + "/" + std::to_string(total),
                      static_cast<int>(100 * written / total));
        // Rows are zero-based here but one-based in messages and file names. The number is that of
        // the row in the data, not its place in the selection: --rows 2-5,9 ends with number 9,
        // not 5.
        const std::size_t row = data.rows[written];
        const std::string prefix = "Row " + std::to_string(row + 1) + ": ";
        try {
            write_label(row_label_dots(batch, row, DotsFor::output, context, options.time),
                        row_file_path(options.out_path, row + 1, batch.row_count()), options, SymlinkPolicy::Refuse);
        } catch (const PlaceholderError& refused) {
            progress.finish();
            report_placeholders(refused, prefix);
            return 1;
        } catch (const std::exception& e) {
            progress.finish();
            std::fprintf(stderr, "%s%s\n", prefix.c_str(), e.what());
            return 1;
        }
    }
    progress.finish();
    return 0;
}

}  // namespace

// Prints a line for each placeholder, so that all can be put right in one go. The caller picks the
// prefix and the exit status.
void report_placeholders(const PlaceholderError& refused, const std::string& prefix) {
    for (const std::string& placeholder : refused.placeholders())
        std::fprintf(stderr, "%s%s%s\n", prefix.c_str(), RENDER_ERROR_PREFIX, placeholder.c_str());
}

// Returns 2 when the arguments, design or data are refused, 1 when fonts, drawing or writing fail,
// and CANCELLED_STATUS after an interrupt. The checks run before the first image is written.
int render_command(const Args& args) {
    RenderOptions options;
    try {
        parse(args, options);
    } catch (const UsageError& error) {
        if (!error.message.empty()) std::fprintf(stderr, "tagforge-cli render: %s\n", error.message.c_str());
        std::fputs(RENDER_USAGE, stderr);
        return 2;
    }
    Design design;
    std::string design_path = options.design_path;  // what the design's data paths are relative to
    try {
        if (options.template_name) {
            const std::optional<LabelTemplate> found = find_template(*options.template_name);
            if (!found)
                throw InvalidValueError("no template called '" + *options.template_name +
                                        "' (tagforge-cli templates lists them)");
            design = read_template(*found);
            // From here on a template behaves like a design file opened from its own path.
            design_path = found->path;
        } else {
            design = read_design_file(options.design_path);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Cannot open: %s\n", e.what());
        return 2;
    }
    // Done once here, so that designs from files and templates, drawn singly or in a batch, all
    // get it.
    apply_preset_size(design);
    // The data (given, or named by the design) is read before any label is drawn.
    std::optional<BatchData> data;
    try {
        data = load_batch_data(options.batch, design.data, design_path);
    } catch (const BatchDataError& error) {
        std::fprintf(stderr, "tagforge-cli render: %s\n", error.what());
        return 2;
    }
    // Counts the selected rows, not all the rows of the data, so --rows can bring a huge CSV under
    // the limit. Exactly 10000 files still pass without --yes.
    if (data && data->rows.size() > MAX_FILES_UNASKED && !options.yes) {
        std::fprintf(stderr,
                     "tagforge-cli render: this would write %zu files (more than %zu); add --yes to write them\n",
                     data->rows.size(), MAX_FILES_UNASKED);
        return 2;
    }
    try {
        locate_fonts();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (!data) {
        // Without data a field is drawn as typed, braces and all: said, and drawn so.
        for (const std::string& name : unfilled_fields(design))
            std::fprintf(stderr, "Warning: field {%s} has no data to fill it; it is left as typed\n", name.c_str());
    }
    return data ? render_batch(std::move(design), *data, options) : render_single(design, options);
}

}  // namespace tagforge::cli
