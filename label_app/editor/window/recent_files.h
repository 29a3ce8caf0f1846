#pragma once
// The design files last opened or saved, newest first: at most LIMIT of them, each once.
// Paths are kept in their canonical form, so the same file reached by another path is
// still one entry. Stored in the settings file as a JSON array of path strings.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tagforge {

class RecentFiles {
public:
    static constexpr std::size_t LIMIT = 10;

    RecentFiles() = default;
    // The list as stored; none when `value` is not an array of at most LIMIT non-empty strings.
    static std::optional<RecentFiles> from_json(const nlohmann::ordered_json& value);
    nlohmann::ordered_json to_json() const;

    const std::vector<std::string>& paths() const { return paths_; }
    bool empty() const { return paths_.empty(); }

    // Puts `path` first, dropping an earlier entry for the same file and the oldest entry
    // beyond LIMIT. An empty path is ignored.
    void add(const std::string& path);
    void clear() { paths_.clear(); }

    bool operator==(const RecentFiles&) const = default;

private:
    std::vector<std::string> paths_;
};

// The absolute, normalised form of `path`, symbolic links resolved as far as the file exists.
std::string canonical_design_path(const std::string& path);

}  // namespace tagforge
