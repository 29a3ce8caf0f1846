// tagforge-cli render DESIGN.json OUT.png [--grey] [--boxes]
//                    [--csv DATA.csv | --serial START:STEP:COUNT] [--rows 2-5,9]
// The label image of a design file, written exactly as the editor's PNG export writes it;
// with data, one image per row: OUT-1.png, OUT-2.png, … numbered by the row.

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "batch.h"
#include "commands.h"
#include "data_source.h"
#include "errors.h"
#include "fonts.h"
#include "image.h"
#include "model.h"
#include "render_context.h"
#include "row_selection.h"

namespace tagforge::cli {
namespace {

constexpr const char* RENDER_USAGE =
    "usage: tagforge-cli render DESIGN.json OUT.png [--grey] [--boxes]\n"
    "                           [--csv DATA.csv | --serial START:STEP:COUNT] [--rows 2-5,9]\n";

struct RenderOptions {
    std::string design_path;
    std::string out_path;
    bool grey = false;
    bool boxes = false;
    std::optional<std::string> csv_path;
    std::optional<SerialNumbers> serial;
    std::optional<RowSelection> rows;

    bool batch() const { return csv_path || serial; }
};

// What is wrong with the command line, said before the usage.
struct UsageError {
    std::string message;  // empty: only the usage
};

void parse(const Args& args, RenderOptions& options) {
    std::vector<std::string> paths;
    std::optional<std::string> rows_text, serial_text;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inline_value;
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            inline_value = arg.substr(equals + 1);
            arg.erase(equals);
        }
        const auto value = [&](std::optional<std::string>& slot) {
            if (slot) throw UsageError{arg + " is given twice"};
            if (inline_value) {
                slot = *inline_value;
            } else if (i + 1 < args.size()) {
                slot = args[++i];
            } else {
                throw UsageError{arg + " needs a value"};
            }
        };
        if (arg == "--grey" && !inline_value) {
            options.grey = true;
        } else if (arg == "--boxes" && !inline_value) {
            options.boxes = true;
        } else if (arg == "--csv") {
            value(options.csv_path);
        } else if (arg == "--rows") {
            value(rows_text);
        } else if (arg == "--serial") {
            value(serial_text);
        } else if (arg.size() > 1 && arg.starts_with("-")) {
            throw UsageError{"unknown option '" + args[i] + "'"};
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) throw UsageError{};
    options.design_path = paths[0];
    options.out_path = paths[1];
    if (options.csv_path && serial_text) throw UsageError{"--csv and --serial cannot be used together"};
    if (rows_text && !options.csv_path && !serial_text) throw UsageError{"--rows needs --csv or --serial"};
    try {
        if (serial_text) options.serial = parse_serial_numbers(*serial_text);
    } catch (const InvalidValueError& e) {
        throw UsageError{std::string("--serial: ") + e.what()};
    }
    try {
        if (rows_text) options.rows = RowSelection::parse(*rows_text);
    } catch (const InvalidValueError& e) {
        throw UsageError{std::string("--rows: ") + e.what()};
    }
}

std::string boxes_json(const std::vector<Box>& boxes) {
    nlohmann::json array = nlohmann::json::array();
    for (const Box& box : boxes) array.push_back({box.x0, box.y0, box.x1, box.y1});
    return array.dump();
}

void write_label(const RenderResult& rendered, const std::string& path, const RenderOptions& options) {
    if (options.grey) {
        write_png_grey(rendered.image, path);
    } else {
        write_png_1bit(to_1bit(rendered.image), path);
    }
    if (options.boxes) std::printf("%s\n", boxes_json(rendered.boxes).c_str());
}

int render_single(const Design& design, const RenderOptions& options) {
    try {
        write_label(design.render(), options.out_path, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

int render_batch(Design design, const RenderOptions& options) {
    std::shared_ptr<const DataSource> data;
    std::vector<std::size_t> rows;
    try {
        data = std::make_shared<const DataSource>(options.csv_path
                                                      ? DataSource::from_table(read_csv_file(*options.csv_path))
                                                      : DataSource::running_number(*options.serial));
        if (data->row_count() == 0) throw InvalidValueError(*options.csv_path + " has a header but no rows");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Cannot read data: %s\n", e.what());
        return 2;
    }
    try {
        rows = options.rows.value_or(RowSelection::all()).indices(data->row_count());
    } catch (const InvalidValueError& e) {
        std::fprintf(stderr, "tagforge-cli render: --rows: %s\n", e.what());
        return 2;
    }

    const BatchRenderer batch(std::move(design), data);
    for (const std::string& warning : batch.warnings()) std::fprintf(stderr, "Warning: %s\n", warning.c_str());
    RenderContext context;
    for (const std::size_t row : rows) {
        try {
            const RenderResult rendered = batch.render_row(row, context);
            for (const std::string& problem : rendered.problems)
                std::fprintf(stderr, "Warning: row %zu: %s\n", row + 1, problem.c_str());
            write_label(rendered, numbered_path(options.out_path, row + 1), options);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Row %zu: %s\n", row + 1, e.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int render_command(const Args& args) {
    RenderOptions options;
    try {
        parse(args, options);
    } catch (const UsageError& error) {
        if (!error.message.empty()) std::fprintf(stderr, "tagforge-cli render: %s\n", error.message.c_str());
        std::fputs(RENDER_USAGE, stderr);
        return 2;
    }
    try {
        locate_fonts();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    Design design;
    try {
        design = read_design_file(options.design_path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Cannot open: %s\n", e.what());
        return 2;
    }
    apply_preset_size(design);
    return options.batch() ? render_batch(std::move(design), options) : render_single(design, options);
}

}  // namespace tagforge::cli
