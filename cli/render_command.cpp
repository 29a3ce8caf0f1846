// tagforge-cli render DESIGN.json OUT.png [--grey] [--boxes]: the label image of a design
// file, written exactly as the editor's PNG export writes it.

#include <cstdio>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "errors.h"
#include "fonts.h"
#include "image.h"
#include "model.h"

namespace tagforge::cli {
namespace {

constexpr const char* RENDER_USAGE = "usage: tagforge-cli render DESIGN.json OUT.png [--grey] [--boxes]\n";

struct RenderOptions {
    std::string design_path;
    std::string out_path;
    bool grey = false;
    bool boxes = false;
};

bool parse(const Args& args, RenderOptions& options) {
    std::vector<std::string> paths;
    for (const std::string& arg : args) {
        if (arg == "--grey") {
            options.grey = true;
        } else if (arg == "--boxes") {
            options.boxes = true;
        } else if (arg.size() > 1 && arg.starts_with("-")) {
            std::fprintf(stderr, "tagforge-cli render: unknown option '%s'\n", arg.c_str());
            return false;
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) return false;
    options.design_path = paths[0];
    options.out_path = paths[1];
    return true;
}

std::string boxes_json(const std::vector<Box>& boxes) {
    nlohmann::json array = nlohmann::json::array();
    for (const Box& box : boxes) array.push_back({box.x0, box.y0, box.x1, box.y1});
    return array.dump();
}

}  // namespace

int render_command(const Args& args) {
    RenderOptions options;
    if (!parse(args, options)) {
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

    try {
        const RenderResult rendered = design.render();
        // An item drawn as a placeholder (a code whose data its symbology refuses) makes no
        // label worth writing.
        if (!rendered.problems.empty()) {
            for (const std::string& problem : rendered.problems) std::fprintf(stderr, "Render error: %s\n", problem.c_str());
            return 1;
        }
        if (options.grey) {
            write_png_grey(rendered.image, options.out_path);
        } else {
            write_png_1bit(to_1bit(rendered.image), options.out_path);
        }
        if (options.boxes) std::printf("%s\n", boxes_json(rendered.boxes).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace tagforge::cli
