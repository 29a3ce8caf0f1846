/*
 * Asks fontconfig which families are installed and which file and face draw a family in a weight
 * and slant. find_font_file() answers from a map of earlier lookups and goes to match_face() for a
 * new one, while installed_font_families() walks the font list on each call. Both hold the same
 * lock, which also guards the map. load_fontconfig_aside() can start the initialisation early on
 * another thread and await_fontconfig() waits for it; without them the lookups initialise
 * fontconfig themselves.
 */
#include "font_families.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>

namespace tagforge {
namespace {

// fontconfig's default configuration is loaded once and never released: worker threads may
// still look fonts up while the process exits.
std::mutex& lookup_lock() {
    static auto* lock = new std::mutex();
    return *lock;
}

bool same_name(std::string_view a, std::string_view b) {
    // The casts matter: std::tolower is undefined for the negative values that non-ASCII bytes
    // take where char is signed.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A font may carry several family names, for instance one per language, so each is tried until
// fontconfig reports no more.
bool pattern_has_family(FcPattern* pattern, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (same_name(reinterpret_cast<const char*>(name), family)) return true;
    }
    return false;
}

// Expects the caller to hold lookup_lock(), as find_font_file() does.
std::optional<FontFile> match_face(std::string_view family, bool bold, bool italic) {
    if (FcInit() == FcFalse) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    // The view need not end in a null byte, which fontconfig's strings require.
    const std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch needs both substitutions done first, the configuration's rules and then the
    // defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (found == nullptr) return std::nullopt;

    std::optional<FontFile> file;
    FcChar8* path = nullptr;
    // A match that does not state whether it scales is accepted; a stated value other than true
    // refuses it.
    FcBool scalable = FcFalse;
    // fontconfig always offers something: only a face of the family asked for counts.
    if (pattern_has_family(found, family) && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch &&
        (FcPatternGetBool(found, FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable == FcTrue)) {
        int index = 0;
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(found, FC_SLANT, 0, &slant);
        // Asked for italic, an upright match is marked oblique, while a face that is already
        // italic or slanted is not, or it would be slanted twice. The path belongs to the found
        // pattern and is copied here before that is destroyed.
        file = FontFile{reinterpret_cast<const char*>(path), index, italic && slant == FC_SLANT_ROMAN};
    }
    FcPatternDestroy(found);
    return file;
}

// The loading started by load_fontconfig_aside(), if any; never released, as a thread may
// still be loading while the process exits.
std::shared_future<void>*& aside_loading() {
    static std::shared_future<void>* loading = nullptr;
    return loading;
}

}  // namespace

void load_fontconfig_aside() {
    // The pointer is read and set without a lock, so this function and await_fontconfig() have to
    // be called from one thread.
    if (aside_loading() != nullptr) return;
    std::packaged_task<void()> load([] { FcInit(); });
    // The future must be taken before the task is moved into the thread.
    std::shared_future<void> loading = load.get_future().share();
    try {
        std::thread(std::move(load)).detach();
    } catch (const std::system_error&) {
        return;  // no thread to spare: fontconfig loads on its first use instead
    }
    // Set once the thread has started, so after a failed start await_fontconfig() finds null and
    // returns at once.
    aside_loading() = new std::shared_future<void>(std::move(loading));
}

void await_fontconfig() {
    if (aside_loading() != nullptr) aside_loading()->wait();
}

std::vector<std::string> installed_font_families() {
    const std::lock_guard lock(lookup_lock());
    std::vector<std::string> families;
    if (FcInit() == FcFalse) return families;
    // An empty pattern matches every font; the object set names the properties the listed fonts
    // will carry, so a property read below must be named there.
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, FC_SCALABLE, FC_COLOR, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    std::set<std::string> seen;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcBool scalable = FcFalse;
        FcBool colour = FcFalse;
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable != FcTrue) continue;
        // Colour fonts draw emoji; text is set in black.
        if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour == FcTrue) continue;
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
            // The set merges the repeats that come from a family's separate regular, bold and
            // italic files.
            seen.insert(reinterpret_cast<const char*>(name));
        }
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    families.assign(seen.begin(), seen.end());
    // The names arrive in byte order, and the stable sort keeps that order between names differing
    // only in case: "ARIAL" stays before "Arial".
    std::stable_sort(families.begin(), families.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    });
    return families;
}

std::optional<FontFile> find_font_file(std::string_view family, bool bold, bool italic) {
    const std::lock_guard lock(lookup_lock());
    // Failed lookups are kept too, so a family missing once is not asked for again. The map is
    // never destroyed, as threads may still use it at exit.
    static auto* known = new std::map<std::tuple<std::string, bool, bool>, std::optional<FontFile>>();
    std::string key(family);
    // Lower case lets "DejaVu Sans" and "dejavu sans" share one entry.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto entry = std::make_tuple(std::move(key), bold, italic);
    if (const auto found = known->find(entry); found != known->end()) return found->second;
    std::optional<FontFile> file = match_face(family, bold, italic);
    known->emplace(entry, file);
    return file;
}

}  // namespace tagforge
