/*
 * Runs two string functions over tables of inputs and expected results: one decides whether a
 * release link may be opened, the other turns a version string into one displayable line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "release_text.h"

namespace tagforge {
namespace {

TEST(ReleaseText, OnlyWebPagesAreOpened) {
    struct Case {
        std::string url;
        bool openable;
    };
    const std::vector<Case> cases = {
        {"https://codeberg.org/tagforge/tagforge/releases/tag/v0.3.0", true},
        {"http://example.org/r", true},
        {"HTTPS://example.org", true},
        {"https://user@example.org:8443/r?x=1#notes", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smb://host/share/Tagforge", false},
        {"tagforge-update://run", false},
        {"/home/user/release.html", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@/path", false},
        {"https://:443/path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\nfile:///etc", false},
        {" https://example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(is_openable_release_page(c.url), c.openable) << c.url;
}

TEST(ReleaseText, TheVersionIsOnePlainLine) {
    struct Case {
        std::string version;
        std::string shown;
    };
    // Line breaks and direction controls are dropped, while each invalid byte becomes U+FFFD. 5000
    // nines are cut to 64 plus an ellipsis, but exactly 64 pass unmarked.
    const std::vector<Case> cases = {
        {"0.3.0", "0.3.0"},
        // Markup stays as typed: the widget shows it as plain text, not as a heading.
        {"9.9.9 <h1>Click</h1>", "9.9.9 <h1>Click</h1>"},
        {"1.0\nFake line\r\n", "1.0Fake line"},
        {"1.0\u202Egnp.exe", "1.0gnp.exe"},
        {"1.0\u2028\u2066x\u2069", "1.0x"},
        {"1.0 \xff\xfe", "1.0 \uFFFD\uFFFD"},
        {"caf\u00e9 \U0001F600", "caf\u00e9 \U0001F600"},
        {std::string(64, '9'), std::string(64, '9')},
        {std::string(5000, '9'), std::string(64, '9') + "\u2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(release_version_text(c.version), c.shown) << c.version;
}

}  // namespace
}  // namespace tagforge
