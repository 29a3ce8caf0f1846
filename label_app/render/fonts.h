#pragma once
// Locating the three font files: first in assets/fonts under the resource base directory,
// then in a fixed list of system font directories. Fonts are only located here; the
// renderers open them on first use.

#include <map>
#include <string>
#include <vector>

namespace tagforge {

// System font directories searched after the assets directory, in this order.
extern const std::vector<std::string> SYSTEM_FONT_DIRS;

// "bold" → path of DejaVuSans-Bold.ttf, "regular" → path of DejaVuSans.ttf.
extern std::map<std::string, std::string> TEXT_FONTS;
// Path of NotoColorEmoji.ttf.
extern std::string EMOJI_FONT;

// The directory holding the program's shipped resources. Defaults to the directory of the
// running executable; the packaged build points it at its unpacked resources.
std::string resource_base_dir();
void set_resource_base_dir(const std::string& dir);

// assets/fonts below the resource base directory.
std::string _asset_dir();

// The first regular file named `name` in the assets directory or in `system_dirs` (in
// order, never in subdirectories). Throws FileNotFoundError
// "Font {name} not found (looked in assets/fonts and system dirs)".
std::string _find_font(const std::string& name, const std::vector<std::string>& system_dirs = SYSTEM_FONT_DIRS);

// Fills TEXT_FONTS and EMOJI_FONT, looking for the bold, the regular and the emoji font in
// that order; the first missing one throws and the rest are not looked for (nothing is set
// then). `system_dirs` is there for tests; the program uses SYSTEM_FONT_DIRS.
void locate_fonts(const std::vector<std::string>& system_dirs = SYSTEM_FONT_DIRS);

}  // namespace tagforge
