#pragma once
// Version keys: a version text compares through the first three runs of decimal digits in it.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tagforge {

using VersionKey = std::vector<std::uint64_t>;

// The whole numbers of the first three digit runs of `text`, in order; (0) when it has no digit.
// A run too large for 64 bits counts as the largest value rather than wrapping around.
VersionKey _version_tuple(std::string_view text);

// True when `candidate`'s key is greater than `current`'s (element by element; a key that is a
// prefix of the other is the smaller).
bool is_newer_version(std::string_view candidate, std::string_view current);

}  // namespace tagforge
