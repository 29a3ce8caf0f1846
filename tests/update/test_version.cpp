/*
 * Checks how version text becomes a list of numbers and how two such lists decide whether a
 * release is newer.
 */
#include <gtest/gtest.h>

#include "build_settings.h"
#include "version.h"

namespace tagforge {
namespace {

TEST(VersionTuple, TakesTheFirstThreeDigitRuns) {
    // Any non-digit ends a run and leading zeros vanish, so release-10.04b7 gives 10, 4, 7. Text
    // without digits gives a single 0.
    const std::vector<std::pair<std::string, VersionKey>> cases = {
        {"0.2.1", {0, 2, 1}},
        {"0.2", {0, 2}},
        {"1", {1}},
        {"0.2.1.9", {0, 2, 1}},
        {"0.2.1-rc2", {0, 2, 1}},
        {"release-10.04b7", {10, 4, 7}},
        {"", {0}},
        {"latest", {0}},
        // Larger than 64 bits: held at the largest value, never wrapped to a small one.
        {"99999999999999999999999.1", {UINT64_MAX, 1}},
    };
    for (const auto& [text, key] : cases) EXPECT_EQ(_version_tuple(text), key) << text;
}

TEST(VersionTuple, ComparesAgainstTheProgramsVersion) {
    // The table below holds only for this version, so raising APP_VERSION means revising its
    // expected results. Numbers are compared, not text: 0.10.0 is newer because 10 exceeds 2.
    ASSERT_EQ(APP_VERSION, "0.2.1");
    const std::vector<std::pair<std::string, bool>> cases = {
        {"0.2.2", true},  {"0.3", true},       {"1", true},          {"0.2.1", false},
        {"0.2", false},   {"0.2.1.9", false},  {"0.2.1-rc2", false}, {"no digits", false},
        {"0.10.0", true}, {"0.2.0", false},
    };
    for (const auto& [tag, newer] : cases) EXPECT_EQ(is_newer_version(tag, APP_VERSION), newer) << tag;
}

}  // namespace
}  // namespace tagforge
