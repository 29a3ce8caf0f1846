// Font lookup: the shipped assets directory first, then the fixed system font directories.

#include "fonts.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "errors.h"

namespace tagforge {

namespace fs = std::filesystem;

const std::vector<std::string> SYSTEM_FONT_DIRS{
    "/usr/share/fonts/TTF",
    "/usr/share/fonts/truetype/dejavu",
    "/usr/share/fonts/noto",
    "/usr/share/fonts/truetype/noto",  // Debian's fonts-noto-color-emoji: the installed program's emoji font
    "C:/Windows/Fonts",
    "/Library/Fonts",
};

std::map<std::string, std::string> TEXT_FONTS;
std::string EMOJI_FONT;

namespace {

std::optional<std::string>& base_dir_override() {
    static std::optional<std::string> dir;
    return dir;
}

// The development build puts assets/fonts beside the executables, so the executable's own
// directory (links resolved) is the base; the working directory is the last resort.
std::string executable_dir() {
    std::error_code error;
    const fs::path executable = fs::canonical("/proc/self/exe", error);
    if (!error && executable.has_parent_path()) return executable.parent_path().string();
    const fs::path current = fs::current_path(error);
    return error ? std::string(".") : current.string();
}

}  // namespace

std::string resource_base_dir() {
    if (const auto& dir = base_dir_override()) return *dir;
    static const std::string from_executable = executable_dir();
    return from_executable;
}

void set_resource_base_dir(const std::string& dir) { base_dir_override() = dir; }

std::string _asset_dir() { return resource_base_dir() + "/assets/fonts"; }

std::string _find_font(const std::string& name, const std::vector<std::string>& system_dirs) {
    const auto holds_font = [&name](const std::string& dir) {
        std::error_code error;  // an unreadable directory just does not hold the font
        return fs::is_regular_file(fs::path(dir) / name, error);
    };
    if (const std::string assets = _asset_dir(); holds_font(assets)) return assets + "/" + name;
    for (const auto& dir : system_dirs) {
        if (holds_font(dir)) return dir + "/" + name;
    }
    throw FileNotFoundError(Message(
        QT_TRANSLATE_NOOP("tagforge::Error", "Font %1 not found (looked in assets/fonts and system dirs)"), name));
}

void locate_fonts(const std::vector<std::string>& system_dirs) {
    // Nothing is published until all three are found, so a failure leaves no half-set state.
    std::string bold = _find_font("DejaVuSans-Bold.ttf", system_dirs);
    std::string regular = _find_font("DejaVuSans.ttf", system_dirs);
    std::string emoji = _find_font("NotoColorEmoji.ttf", system_dirs);
    TEXT_FONTS = {{"bold", std::move(bold)}, {"regular", std::move(regular)}};
    EMOJI_FONT = std::move(emoji);
}

}  // namespace tagforge
