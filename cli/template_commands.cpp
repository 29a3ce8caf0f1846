// tagforge-cli templates [--json]
// The label templates, built-in first, then the user's own: name, size and file, one a line.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "label_templates.h"

namespace tagforge::cli {

int templates_command(const Args& args) {
    bool as_json = false;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            as_json = true;
        } else {
            std::fprintf(stderr, "tagforge-cli templates: unknown argument '%s'\nusage: tagforge-cli templates [--json]\n",
                         arg.c_str());
            return 2;
        }
    }
    const std::vector<LabelTemplate> templates = all_templates();
    if (as_json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const LabelTemplate& each : templates)
            list.push_back({{"name", each.name},
                            {"width_mm", each.width_mm},
                            {"length_mm", each.length_mm},
                            {"path", each.path},
                            {"user", each.user}});
        std::printf("%s\n", list.dump(2).c_str());
        return 0;
    }
    // Tabs between the columns, so that a script can cut them apart.
    for (const LabelTemplate& each : templates)
        std::printf("%s\t%d x %d mm\t%s\n", each.name.c_str(), each.width_mm, each.length_mm, each.path.c_str());
    return 0;
}

}  // namespace tagforge::cli
