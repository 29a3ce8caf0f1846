#pragma once
// Release details taken from the release service that the update bar shows or opens. They come
// from outside, so they are shown as plain words and opened only as web pages.

#include <cstddef>
#include <string>
#include <string_view>

namespace tagforge {

// The longest version text shown, in code points; a longer one is cut and ends in "…".
inline constexpr std::size_t MAX_SHOWN_VERSION_CHARS = 64;

// `text` made fit for one line of plain text: control, line-break and text-direction
// characters are dropped, invalid UTF-8 becomes U+FFFD, and more than `max_chars` code points
// are cut to that many followed by "…". Markup is left as it is: the widget showing the result
// must treat it as plain text, not as rich text.
std::string plain_line(std::string_view text, std::size_t max_chars);

// A release's version for the update bar and the status line: plain_line(version,
// MAX_SHOWN_VERSION_CHARS).
std::string release_version_text(std::string_view version);

// Whether `url` may be handed to the web browser: an "http://" or "https://" address (either
// case) with a host, and no blank or control character anywhere. Anything else (file:, a
// custom scheme, javascript:, an empty address) is not opened.
bool is_openable_release_page(std::string_view url);

}  // namespace tagforge
