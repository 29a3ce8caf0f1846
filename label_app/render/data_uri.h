#pragma once
// Base64 and the data URIs in which image items carry their picture, so that a design file
// holds everything it shows.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tagforge {

// The largest picture file an image item may carry (the bytes, before base64).
inline constexpr std::size_t MAX_PICTURE_BYTES = 20u * 1024 * 1024;

std::string base64_encode(std::string_view bytes);
// The bytes of standard base64 text (padding optional, ASCII white space ignored), or
// nothing when the text holds another character or cannot be base64.
std::optional<std::string> base64_decode(std::string_view text);

// "data:<media_type>;base64,<bytes in base64>".
std::string make_data_uri(std::string_view media_type, std::string_view bytes);

// The picture bytes of a "data:image/png;base64,…" or "data:image/jpeg;base64,…" URI.
// Throws InvalidValueError saying what is wrong: not a data URI, another media type, not
// base64, or more than MAX_PICTURE_BYTES (refused before decoding).
std::string picture_bytes_of_data_uri(std::string_view uri);

}  // namespace tagforge
