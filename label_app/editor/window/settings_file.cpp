/*
 * Reads the settings file and the design stored in it, falling back step by step when something
 * does not read. Loading and peeking share one bounded reader and one parser setup; they differ in
 * that loading renames an unusable file and reports it, while peeking leaves it alone. The design
 * is then taken from the parsed settings, in part if need be. Renamed files and copies draw on the
 * same numbered names beside the settings file, so each looks for a free name before writing.
 */
#include "settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "atomic_file.h"
#include "errors.h"
#include "json_limits.h"
#include "recent_files.h"

namespace tagforge {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_SET_ASIDE_NAMES = 100;

// Why a settings file cannot be used, in a few words.
struct Unusable {
    std::string reason;
};

// The file's text, or why it cannot be had. Non-blocking, so that a named pipe put at the
// settings path cannot hang the start; anything but a regular file is refused.
std::optional<std::string> read_settings_text(const std::string& path, std::optional<Unusable>& unusable) {
    // An empty result has two meanings: with `unusable` set the file is there but cannot be used,
    // without it there is no file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // No file (nor, with ENOTDIR, a directory to hold one): a first start.
        if (errno != ENOENT && errno != ENOTDIR) unusable = Unusable{std::strerror(errno)};
        return std::nullopt;
    }
    // Closes the descriptor on every return below, the early ones included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer is about the very file that is
    // read below.
    if (::fstat(fd, &info) != 0) {
        unusable = Unusable{std::strerror(errno)};
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        unusable = Unusable{"not a regular file"};
        return std::nullopt;
    }
    // The shift turns bytes into MiB: 64 << 20 bytes reads as "64 MiB".
    const Unusable too_large{"larger than " + std::to_string(MAX_SETTINGS_FILE_BYTES >> 20) + " MiB"};
    if (static_cast<std::size_t>(info.st_size) > MAX_SETTINGS_FILE_BYTES) {
        unusable = too_large;
        return std::nullopt;
    }
    std::string text;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            // A signal interrupted the read before any data came; it is simply tried again.
            if (errno == EINTR) continue;
            unusable = Unusable{std::strerror(errno)};
            return std::nullopt;
        }
        if (got == 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(got));
        // The size was checked before reading, but the file may have grown since, so the limit is
        // applied again to what has really arrived.
        if (text.size() > MAX_SETTINGS_FILE_BYTES) {
            unusable = too_large;
            return std::nullopt;
        }
    }
    return text;
}

// Number 1 gives ".bad", 2 gives ".bad-2" and so on; there is no ".bad-1".
std::string set_aside_name(const std::string& path, int number) {
    return number == 1 ? path + ".bad" : path + ".bad-" + std::to_string(number);
}

// Looks at the name itself without following a link, so a symbolic link whose target is gone still
// counts as taken.
bool name_taken(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Renames the file at `path` to the first free set-aside name; returns that name's file part.
std::string set_aside(const std::string& path) {
    for (int number = 1; number <= MAX_SET_ASIDE_NAMES; ++number) {
        const std::string target = set_aside_name(path, number);
        // A rename replaces an existing target file, so a taken name has to be skipped beforehand
        // to keep the earlier file.
        if (name_taken(target)) continue;
        std::error_code error;
        fs::rename(path, target, error);
        // A failed rename ends the search at once; further numbers are tried only for taken names.
        if (error) throw IOError("cannot rename it: " + error.message());
        return fs::path(target).filename().string();
    }
    throw IOError("every name up to " + set_aside_name(path, MAX_SET_ASIDE_NAMES) + " is taken");
}

std::string read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("Cannot read " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IOError("Cannot read " + path);
    return text;
}

// Tries the item as the only one in an otherwise empty design, so a fault elsewhere in the stored
// design does not count against it.
bool item_reads(const ordered_json& item) {
    try {
        Design::from_dict(ordered_json{{"items", ordered_json::array({item})}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string items_word(std::size_t count) { return count == 1 ? "1 item" : std::to_string(count) + " items"; }

}  // namespace

LoadedSettings load_settings_file(const std::string& path) {
    LoadedSettings loaded;
    std::optional<Unusable> unusable;
    const std::optional<std::string> text = read_settings_text(path, unusable);
    if (text) {
        try {
            // One more recent design than the list holds is kept, so that it is still seen as
            // too long; a million more cost nothing.
            ordered_json value =
                parse_json_limited(*text, MAX_JSON_NESTING, JsonListCap{"recent", RecentFiles::LIMIT + 1});
            if (value.is_object()) {
                loaded.values = std::move(value);
                return loaded;
            }
            unusable = Unusable{"not a JSON object"};
        } catch (const nlohmann::json::exception&) {
            unusable = Unusable{"not valid JSON"};
        } catch (const InvalidValueError&) {
            unusable = Unusable{"nested too deeply"};
        }
    }
    if (!unusable) return loaded;  // no file: a first start

    const std::string head = "Settings file could not be read (" + unusable->reason + ")";
    // The reason found above goes into the note either way. If the rename fails too, its error is
    // added and keep_file_in_place tells the caller not to save over the file.
    try {
        const std::string kept = set_aside(path);
        loaded.note = head + "; defaults are used and the file is kept as " + kept;
    } catch (const std::exception& error) {
        loaded.keep_file_in_place = true;
        loaded.note = head + " nor set aside (" + error.what() + "); defaults are used and it is not overwritten";
    }
    return loaded;
}

ordered_json peek_settings_file(const std::string& path) {
    std::optional<Unusable> unusable;
    const std::optional<std::string> text = read_settings_text(path, unusable);
    // The reason is dropped here: a missing file and an unusable one look the same to the caller.
    if (!text) return ordered_json::object();
    try {
        ordered_json value = parse_json_limited(*text, MAX_JSON_NESTING, JsonListCap{"recent", RecentFiles::LIMIT + 1});
        if (value.is_object()) return value;
    } catch (const std::exception&) {
        // Unusable: the window says so when it reads the file.
    }
    return ordered_json::object();
}

StoredDesign read_stored_design(const ordered_json& settings) {
    StoredDesign stored;
    const auto found = settings.find("design");
    if (found == settings.end() || !found->is_object()) {
        stored.design = Design::from_dict(ordered_json::object());
        return stored;
    }
    const ordered_json& value = *found;
    try {
        stored.design = Design::from_dict(value);
        return stored;
    } catch (const std::exception& error) {
        stored.problem = error.what();
        // Stays set even if a partial reading succeeds below, so the caller still has the value as
        // it was stored.
        stored.original = value;
    }

    // Only the items that read on their own, then also without the data source.
    ordered_json readable = value;
    std::size_t left_out = 0;
    if (const auto items = value.find("items"); items != value.end() && items->is_array()) {
        ordered_json kept = ordered_json::array();
        for (const ordered_json& item : *items) {
            if (item_reads(item)) {
                kept.push_back(item);
            } else {
                ++left_out;
            }
        }
        readable["items"] = std::move(kept);
    }
    // The first pass keeps the data source, the second drops it. The first that reads wins, so no
    // more is left out than these two steps need.
    for (const bool without_data : {false, true}) {
        if (without_data) {
            // Without a data source the second pass would only repeat the first.
            if (!readable.contains("data")) break;
            readable.erase("data");
        }
        try {
            stored.design = Design::from_dict(readable);
            // `problem` still holds the error from reading the whole design. With two bad items
            // and the data source dropped, the text becomes "Stored design read in part (error; 2
            // items left out; its data source left out)".
            std::string what = "Stored design read in part (" + *stored.problem;
            if (left_out > 0) what += "; " + items_word(left_out) + " left out";
            if (without_data) what += "; its data source left out";
            stored.problem = what + ")";
            return stored;
        } catch (const std::exception&) {
            // Try with less.
        }
    }
    stored.design = Design::from_dict(ordered_json::object());
    stored.problem = "Stored design could not be read (" + *stored.problem + ")";
    return stored;
}

// The source is read once, before the search, and the same text serves for comparing and writing.
// Names are tried in order and the first free one ends the search, so an equal copy is found only
// if no lower number is free.
std::string keep_copy_of(const std::string& path) {
    const std::string text = read_whole(path);
    for (int number = 1; number <= MAX_SET_ASIDE_NAMES; ++number) {
        const std::string target = set_aside_name(path, number);
        if (name_taken(target)) {
            std::string existing;
            try {
                existing = read_whole(target);
            } catch (const IOError&) {
                // A taken name that cannot be read, such as a directory, cannot be compared and is
                // passed over.
                continue;
            }
            // An equal copy is reused, so repeated calls for an unchanged file do not pile up
            // copies.
            if (existing == text) return fs::path(target).filename().string();
            continue;
        }
        write_text_atomically(target, text);
        return fs::path(target).filename().string();
    }
    throw IOError("every name up to " + set_aside_name(path, MAX_SET_ASIDE_NAMES) + " is taken");
}

}  // namespace tagforge
