#pragma once
// Label templates: ready-made designs to start from. The built-in ones are design files
// installed with the program (share/tagforge/templates under its prefix; a development build
// reads the source tree's data/templates); the user's own are design files in
// $XDG_DATA_HOME/tagforge/templates (~/.local/share/tagforge/templates). A template's name
// is its file name without ".json".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "message.h"
#include "model.h"

namespace tagforge {

struct LabelTemplate {
    std::string name;
    std::string path;
    // The label's size as an opened design takes it (apply_preset_size).
    int width_mm = 0;
    int length_mm = 0;
    bool user = false;  // one of the user's own

    bool operator==(const LabelTemplate&) const = default;
};

// The folder of the built-in templates; empty when neither the installed nor the source
// folder exists.
std::string builtin_templates_dir();
// The folder of the user's templates (it need not exist yet).
std::string user_templates_dir();

// The templates of `dir`, sorted by name (case-insensitively): every "*.json" file that reads
// as a design. Files that do not are left out; a missing folder has none.
std::vector<LabelTemplate> list_templates(const std::string& dir, bool user);
// The built-in templates, then the user's.
std::vector<LabelTemplate> all_templates();
// The template called `name` (the exact name first, else one that differs only in case);
// built-in templates before the user's.
std::optional<LabelTemplate> find_template(std::string_view name);

// The design of a template, its size applied as opening a design file applies it.
Design read_template(const LabelTemplate& label_template);

// Why `name` cannot name a template file (empty, a "/", a leading ".", too long), or empty
// when it can. Blanks around it are not part of it.
std::string template_name_problem(std::string_view name);
// The same, as a sentence the window translates; an empty plain message when it can.
Message template_name_problem_message(std::string_view name);

// Writes `design` as the user's template `name` (replacing one of that name) by writing a
// new file and renaming it over the old; returns it. InvalidValueError for a name that
// cannot be one, IOError when it cannot be written.
LabelTemplate save_user_template(const Design& design, std::string_view name);
// Renames the user's template; InvalidValueError for a bad name or one already taken,
// IOError when the file cannot be renamed.
LabelTemplate rename_user_template(const LabelTemplate& label_template, std::string_view new_name);
// Deletes the user's template file; IOError when it cannot be deleted.
void delete_user_template(const LabelTemplate& label_template);

}  // namespace tagforge
