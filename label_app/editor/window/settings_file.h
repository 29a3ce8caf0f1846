#pragma once
// Reading the settings file so that nothing stored in it is lost without a word. A file the
// program cannot use is set aside under a ".bad" name before the defaults take over; a stored
// design this version reads only in part (an item key it does not know, say) keeps the items
// it can read, and the original is copied aside and written back unchanged until the design
// is edited.

#include <cstddef>
#include <optional>
#include <string>

#include "model.h"

namespace tagforge {

// Far above any real settings file, pictures embedded in the design included.
inline constexpr std::size_t MAX_SETTINGS_FILE_BYTES = 64u << 20;

struct LoadedSettings {
    ordered_json values = ordered_json::object();  // always an object; empty when unusable
    // What the status line says about the file at start; none when it was fine or missing.
    std::optional<std::string> note;
    // The unusable file could not be set aside: saving must not replace it.
    bool keep_file_in_place = false;
};

// Reads the settings file at `path`. A missing file gives empty settings and no note. A file
// that cannot be read, is not a regular file, is too large, is not JSON, nests too deeply or
// is not a JSON object is renamed to a free name (".bad", else ".bad-2", ".bad-3", …) and
// gives empty settings with a note. Never throws.
LoadedSettings load_settings_file(const std::string& path);

// The settings at `path` as read, for what is needed before the window reads them itself (the
// language): the same reading, but a file that cannot be used gives an empty object and is
// left where it is, for the window to set aside and report. Never throws.
ordered_json peek_settings_file(const std::string& path);

struct StoredDesign {
    Design design;
    // What could not be read, for the status line; none when everything was read.
    std::optional<std::string> problem;
    // The stored "design" value as found, when it could not be read whole.
    std::optional<ordered_json> original;
};

// The design under "design" in `settings`: the whole of it when it reads; else the same with
// only the items that read on their own (then without its data source as well, if need be);
// else the default design. An absent key or a value of another kind than an object gives the
// default design without a problem, as for a first start.
StoredDesign read_stored_design(const ordered_json& settings);

// Copies the file at `path` to a free ".bad" name beside it, unless such a copy with the same
// content exists already; returns the copy's file name. Throws IOError when it cannot.
std::string keep_copy_of(const std::string& path);

}  // namespace tagforge
