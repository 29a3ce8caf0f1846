/*
 * Keeps a short list of design paths, newest first, and turns it into JSON and back. Reading
 * compares entries as plain text and leaves them as stored; adding compares canonical forms, which
 * asks the file system about each kept path.
 */
#include "recent_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tagforge {

std::string canonical_design_path(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    // This fallback works on the text alone, so a relative path stays relative and links stay
    // unresolved.
    if (error) return std::filesystem::path(path).lexically_normal().string();
    return canonical.string();
}

std::optional<RecentFiles> RecentFiles::from_json(const nlohmann::ordered_json& value) {
    // The length is checked before repeats are dropped, so eleven entries are refused even if two
    // are equal.
    if (!value.is_array() || value.size() > LIMIT) return std::nullopt;
    RecentFiles recent;
    for (const auto& entry : value) {
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) return std::nullopt;
        const std::string& path = entry.get_ref<const std::string&>();
        // A repeated entry keeps its first, newest place.
        if (std::find(recent.paths_.begin(), recent.paths_.end(), path) == recent.paths_.end()) recent.paths_.push_back(path);
    }
    return recent;
}

nlohmann::ordered_json RecentFiles::to_json() const {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const std::string& path : paths_) array.push_back(path);
    return array;
}

void RecentFiles::add(const std::string& path) {
    if (path.empty()) return;
    const std::string canonical = canonical_design_path(path);
    // Entries read from the settings file may be in another form of the same path.
    std::erase_if(paths_, [&](const std::string& kept) { return canonical_design_path(kept) == canonical; });
    paths_.insert(paths_.begin(), canonical);
    // With ten other files listed, the insertion makes eleven and this drops the last.
    if (paths_.size() > LIMIT) paths_.resize(LIMIT);
}

}  // namespace tagforge
