#pragma once
// Installed font families, found through fontconfig: the families a text item may be set in,
// and the file that draws a family in a weight and slant. Lookups are kept for the life of
// the process (fontconfig is slow to ask and its answers do not change while the program
// runs); any thread may ask.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagforge {

// The family text items are set in unless they name another.
inline constexpr std::string_view DEFAULT_FONT_FAMILY = "DejaVu Sans";

// One face of a font file, and whether it has to be slanted to look italic.
struct FontFile {
    std::string path;
    int index = 0;         // the face within a collection
    bool oblique = false;  // no italic face: slant the upright one
    bool operator==(const FontFile&) const = default;
};

// Loads fontconfig's configuration and font list on a thread of its own. At start the UI
// thread has other work before its first font lookup, and the other core is mostly idle
// then; await_fontconfig() waits for what is left of the loading, or returns at once when it
// was never started or is done. Both are called from the thread that starts the program; the
// process may end with the loading thread still running.
void load_fontconfig_aside();
void await_fontconfig();

// Every scalable, non-colour family installed, sorted without regard to case, each name once.
std::vector<std::string> installed_font_families();

// The face of `family` (matched without regard to case) nearest to the weight and slant asked
// for; none when no such family is installed. A family without an italic face gives its
// upright face marked oblique.
std::optional<FontFile> find_font_file(std::string_view family, bool bold, bool italic);

}  // namespace tagforge
