#pragma once
// Small text helpers shared by the library's decoders and messages.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tapelink::text {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool is_valid_utf8(std::string_view text);

// The text in single quotes, with quotes, backslashes, control characters and bytes that
// are not valid UTF-8 escaped, so a message shows exactly what was given.
std::string quoted(std::string_view text);
// Bytes in single quotes the same way, every byte outside ASCII in hex.
std::string quoted_bytes(std::span<const std::uint8_t> bytes);

// Two lower-case hex digits per byte, joined by `separator` (none when it is '\0').
std::string hex(std::span<const std::uint8_t> bytes, char separator = '\0');

// Six pairs of hex digits joined by colons, nothing before or after.
bool is_bluetooth_address(std::string_view text);

std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);

}  // namespace tapelink::text
