/*
 * Validates, escapes and converts text byte by byte with plain range comparisons, so no result
 * depends on the locale. utf8_sequence_length is the shared scanner: is_valid_utf8 stops at its
 * first 0, while quoted turns that one byte into a hex escape and scans on from the next. quoted
 * and quoted_bytes share the escape helpers, so ASCII looks the same in both.
 */
#include "text.h"

namespace tapelink::text {
namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";

// Length of the valid UTF-8 sequence at the start of `s`, or 0 when it is not one.
std::size_t utf8_sequence_length(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Needs a non-empty `s`; both callers loop only while text remains.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        // Reached by a stray continuation byte (80 to BF), C0, C1 and F5 upwards.
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; checking here also keeps the reads
    // below in bounds.
    if (s.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

void append_hex_escape(std::string& out, unsigned char byte) {
    out += "\\x";
    out += HEX_DIGITS[byte >> 4];
    out += HEX_DIGITS[byte & 0xF];
}

// One ASCII byte as it stands between single quotes: quotes and backslashes escaped, the
// common control characters by name, the others in hex.
void append_escaped_ascii(std::string& out, unsigned char c) {
    if (c == '\'' || c == '\\') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (c == '\n') {
        out += "\\n";
    } else if (c == '\r') {
        out += "\\r";
    } else if (c == '\t') {
        out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
        append_hex_escape(out, c);
    } else {
        out += static_cast<char>(c);
    }
}

}  // namespace

bool is_valid_utf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t n = utf8_sequence_length(text);
        if (n == 0) return false;
        text.remove_prefix(n);
    }
    return true;
}

std::string quoted(std::string_view text) {
    std::string out = "'";
    while (!text.empty()) {
        const std::size_t n = utf8_sequence_length(text);
        // Only one byte is dropped, so a valid character right after a bad byte survives. A final
        // E2 82 comes out as \xe2\x82, in two rounds.
        if (n == 0) {
            append_hex_escape(out, static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (n > 1) {
            out.append(text.substr(0, n));
        } else {
            append_escaped_ascii(out, static_cast<unsigned char>(text.front()));
        }
        text.remove_prefix(n);
    }
    out += '\'';
    return out;
}

std::string quoted_bytes(std::span<const std::uint8_t> bytes) {
    std::string out = "'";
    for (std::uint8_t byte : bytes) {
        // Nothing is decoded here: C3 A9 becomes \xc3\xa9, where quoted would show the character.
        if (byte >= 0x80) {
            append_hex_escape(out, byte);
        } else {
            append_escaped_ascii(out, byte);
        }
    }
    out += '\'';
    return out;
}

std::string hex(std::span<const std::uint8_t> bytes, char separator) {
    std::string out;
    // With a separator this is one more than needed: three bytes reserve 9 and use 8.
    out.reserve(bytes.size() * (separator ? 3 : 2));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (separator && i > 0) out += separator;
        out += HEX_DIGITS[bytes[i] >> 4];
        out += HEX_DIGITS[bytes[i] & 0xF];
    }
    return out;
}

bool is_bluetooth_address(std::string_view text) {
    constexpr std::size_t LENGTH = 17;  // "AA:BB:CC:DD:EE:FF"
    if (text.size() != LENGTH) return false;
    for (std::size_t i = 0; i < LENGTH; ++i) {
        const char c = text[i];
        const bool is_hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        // Indexes 2, 5, 8, 11 and 14 must hold colons, the other twelve hex digits of either case.
        if (i % 3 == 2 ? c != ':' : !is_hex) return false;
    }
    return true;
}

std::string ascii_lower(std::string_view text) {
    std::string out(text);
    // Bytes outside A to Z, including those of UTF-8 sequences, stay as they are, so the length
    // never changes.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ascii_upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace tapelink::text
