// Finding, reading and keeping label templates.

#include "label_templates.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "atomic_file.h"
#include "errors.h"
#include "fonts.h"

namespace tagforge {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_TEMPLATE_NAME = 120;
constexpr const char* EXTENSION = ".json";

// Changes only the ASCII letters and ignores the locale, so the bytes of UTF-8 characters pass
// through unchanged.
std::string lower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lowered;
}

// Strips only spaces and tabs. A line break at either end stays and is then refused by the control
// character check on names. The result is a view into the caller's text.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The error_code form makes a path that cannot be examined count as no folder instead of throwing.
bool is_dir(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// Gate for the functions that write a name to disk: it throws for a bad name and otherwise returns
// the trimmed one, so the file name and the returned template agree.
std::string checked_name(std::string_view name) {
    Message problem = template_name_problem_message(name);
    if (!problem.english().empty()) throw InvalidValueError(std::move(problem));
    return std::string(trimmed(name));
}

fs::path user_template_path(const std::string& name) { return fs::path(user_templates_dir()) / (name + EXTENSION); }

}  // namespace

std::string builtin_templates_dir() {
    // Installed: <prefix>/bin/tagforge and <prefix>/share/tagforge/templates.
    const fs::path installed = fs::path(resource_base_dir()) / ".." / "share" / "tagforge" / "templates";
    // weakly_canonical resolves the ".." in the path, so the folder comes back in its plain form.
    if (is_dir(installed)) return fs::weakly_canonical(installed).string();
#ifdef TAGFORGE_SOURCE_TEMPLATES_DIR
    if (is_dir(TAGFORGE_SOURCE_TEMPLATES_DIR)) return TAGFORGE_SOURCE_TEMPLATES_DIR;
#endif
    return {};
}

std::string user_templates_dir() {
    fs::path data;
    // Only an absolute path is taken. An unset, empty or relative XDG_DATA_HOME falls through to
    // HOME, and a HOME like that falls through to the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        data = fs::path(home) / ".local" / "share";
    } else {
        data = fs::current_path() / ".local" / "share";
    }
    return (data / "tagforge" / "templates").string();
}

std::vector<LabelTemplate> list_templates(const std::string& dir, bool user) {
    std::vector<LabelTemplate> found;
    if (dir.empty() || !is_dir(dir)) return found;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and the list comes back
    // empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        const fs::path& path = entry.path();
        // The extension is compared exactly, so "a.JSON" is not listed. Dot files are skipped, in
        // line with the rule that a template name cannot start with ".".
        if (path.extension() != EXTENSION || path.stem().string().starts_with('.')) continue;
        try {
            Design design = read_design_file(path.string());
            // The preset's size replaces the stored one before it is listed, so the list shows the
            // same size that read_template gives.
            apply_preset_size(design);
            found.push_back({path.stem().string(), path.string(), design.width_mm, design.length_mm, user});
        } catch (const std::exception&) {
            // Not a design: not offered. The file itself is left alone.
        }
    }
    std::sort(found.begin(), found.end(), [](const LabelTemplate& a, const LabelTemplate& b) {
        const std::string la = lower(a.name), lb = lower(b.name);
        // Names equal apart from case are ordered by their exact bytes, so the order does not
        // depend on how the folder was read.
        return la != lb ? la < lb : a.name < b.name;
    });
    return found;
}

std::vector<LabelTemplate> all_templates() {
    std::vector<LabelTemplate> templates = list_templates(builtin_templates_dir(), false);
    std::vector<LabelTemplate> own = list_templates(user_templates_dir(), true);
    templates.insert(templates.end(), own.begin(), own.end());
    return templates;
}

std::optional<LabelTemplate> find_template(std::string_view name) {
    const std::vector<LabelTemplate> templates = all_templates();
    const std::string_view wanted = trimmed(name);
    // The exact pass covers the whole list before case is ignored: asked for "Shelf", a user's
    // "Shelf" wins over a built-in "shelf" although the built-in one comes first.
    for (const LabelTemplate& each : templates)
        if (each.name == wanted) return each;
    for (const LabelTemplate& each : templates)
        if (lower(each.name) == lower(wanted)) return each;
    return std::nullopt;
}

Design read_template(const LabelTemplate& label_template) {
    Design design = read_design_file(label_template.path);
    apply_preset_size(design);
    return design;
}

Message template_name_problem_message(std::string_view name) {
    // Trimming comes first, so a name of blanks counts as empty and "  .x" is caught as starting
    // with a dot.
    name = trimmed(name);
    if (name.empty()) return Message(QT_TRANSLATE_NOOP("tagforge::Error", "A template needs a name"));
    if (name.size() > MAX_TEMPLATE_NAME)
        return Message(QT_TRANSLATE_NOOP("tagforge::Error", "A template name may have at most %1 characters"),
                       MAX_TEMPLATE_NAME);
    if (name.starts_with('.'))
        return Message(QT_TRANSLATE_NOOP("tagforge::Error", "A template name cannot start with \".\""));
    for (char c : name) {
        if (c == '/' || c == '\\')
            return Message(QT_TRANSLATE_NOOP("tagforge::Error", "A template name cannot hold \"/\" or \"\\\""));
        // Without the cast, bytes of UTF-8 characters would be negative where char is signed, and
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                             "A template name cannot hold a line break or a control character"));
    }
    return {};
}

std::string template_name_problem(std::string_view name) { return template_name_problem_message(name).english(); }

LabelTemplate save_user_template(const Design& design, std::string_view name) {
    // The name is checked before the disk is touched, so a refused name leaves no folder behind.
    const std::string checked = checked_name(name);
    const fs::path path = user_template_path(checked);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // An existing folder is not an error here: create_directories then returns false with a clear
    // error code, which is why only the code is tested.
    if (error)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot make the folder %1: %2"),
                              path.parent_path().string(), error.message()));
    write_text_atomically(path.string(), json_text(design.to_dict()));
    // The file holds the design as given. The preset's size is applied to a copy only, so the
    // returned entry matches what list_templates would report for the file.
    Design applied = design;
    apply_preset_size(applied);
    return {checked, path.string(), applied.width_mm, applied.length_mm, true};
}

LabelTemplate rename_user_template(const LabelTemplate& label_template, std::string_view new_name) {
    const std::string checked = checked_name(new_name);
    const fs::path target = user_template_path(checked);
    LabelTemplate renamed = label_template;
    renamed.name = checked;
    renamed.path = target.string();
    // The name is unchanged, so no file is touched.
    if (checked == label_template.name) return renamed;
    std::error_code error;
    // Only a change of case may land on the file itself.
    if (fs::exists(target, error) && !fs::equivalent(target, label_template.path, error))
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "A template called \"%1\" exists already"), checked));
    // A rename replaces an existing target without asking, which is why the check above has to
    // come first. The call also clears the error code when it succeeds, so nothing left by that
    // check is reported.
    fs::rename(label_template.path, target, error);
    if (error)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot rename %1: %2"), label_template.path,
                              error.message()));
    return renamed;
}

void delete_user_template(const LabelTemplate& label_template) {
    std::error_code error;
    // remove returns false without an error when the file is not there. That case throws too, with
    // the message that gives no reason.
    if (!fs::remove(label_template.path, error) || error)
        throw IOError(error ? Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot delete %1: %2"), label_template.path,
                                      error.message())
                            : Message(QT_TRANSLATE_NOOP("tagforge::Error", "Cannot delete %1"), label_template.path));
}

}  // namespace tagforge
