/*
 * Turns version texts into short number lists and compares those, so that 1.10 ranks above 1.9 and
 * 1.2.0 above 1.2.
 */
#include "version.h"

#include <algorithm>
#include <limits>

namespace tagforge {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

VersionKey _version_tuple(std::string_view text) {
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    VersionKey key;
    std::size_t i = 0;
    // Stops after three runs: "v1.2.3-rc4" gives 1, 2, 3 and the 4 is ignored.
    while (i < text.size() && key.size() < 3) {
        if (!is_digit(text[i])) {
            ++i;
            continue;
        }
        std::uint64_t value = 0;
        for (; i < text.size() && is_digit(text[i]); ++i) {
            const auto digit = static_cast<std::uint64_t>(text[i] - '0');
            // Tests before multiplying, since the product could wrap; once at max, the value stays
            // there for further digits.
            value = value > (max - digit) / 10 ? max : value * 10 + digit;
        }
        key.push_back(value);
    }
    if (key.empty()) key.push_back(0);
    return key;
}

bool is_newer_version(std::string_view candidate, std::string_view current) {
    // std::vector's ordering is exactly the key order: first difference decides, prefix is smaller.
    return _version_tuple(candidate) > _version_tuple(current);
}

}  // namespace tagforge
