#pragma once
// Unicode-aware case changes for the texts the editor shows and searches.

#include <string>
#include <string_view>

namespace tagforge {

// Every word with its first letter in title case and its other letters in lower case. A word
// is a run of consecutive letters that have case, so anything without case (an apostrophe,
// a digit, a space, a colon) ends the word: "woman’s hat" → "Woman’S Hat". UTF-8 in and out;
// bytes that are not valid UTF-8 come out as U+FFFD.
std::string title_case(std::string_view text);

// The text in lower case, by Unicode's full mappings. UTF-8 in and out.
std::string lower_case(std::string_view text);

}  // namespace tagforge
