/*
 * Cleans text for display on one line and decides which addresses may be opened. plain_line takes
 * one code point at a time, drops it or encodes it again, and stops at the limit. The address test
 * looks at raw bytes and leaves the address unchanged.
 */
#include "release_text.h"

#include <cstdint>

#include "utf8.h"

namespace tagforge {

namespace {

// Characters that would break the line, steer the text direction or stay invisible.
bool is_dropped(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

// Only `text` is lowered, so `prefix` must already be in lower case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

std::string plain_line(std::string_view text, std::size_t max_chars) {
    std::string out;
    std::size_t shown = 0;
    while (!text.empty()) {
        std::size_t length = 0;
        const char32_t cp = decode_utf8(text, length);
        text.remove_prefix(length);
        if (is_dropped(cp)) continue;
        // Tested only when another visible character has turned up: with a limit of 3, "abc" stays
        // whole and "abcd" becomes "abc…". Dropped characters neither count nor bring on the
        // ellipsis.
        if (shown == max_chars) {
            out += "\u2026";
            break;
        }
        append_utf8(out, cp);
        ++shown;
    }
    return out;
}

std::string release_version_text(std::string_view version) { return plain_line(version, MAX_SHOWN_VERSION_CHARS); }

bool is_openable_release_page(std::string_view url) {
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    std::string_view rest;
    if (starts_with_ignoring_case(url, "https://")) {
        rest = url.substr(8);
    } else if (starts_with_ignoring_case(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::string_view host = authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
    return !host.empty() && host.front() != ':';
}

}  // namespace tagforge
