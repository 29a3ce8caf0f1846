/*
 * Turns bytes into base64 and back, and unwraps the picture carried by a data URI. Both directions
 * rest on one alphabet, from which the decoding table is computed at compile time, so they cannot
 * drift apart. A URI passes through checks of its scheme, header, media type and estimated size
 * before its payload is decoded, then its exact size is checked. The decoder reports bad text by
 * returning nothing, which the URI reader turns into an InvalidValueError.
 */
#include "data_uri.h"

#include <array>
#include <cstdint>

#include "errors.h"

namespace tagforge {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> make_decode_table() {
    std::array<std::int8_t, 256> table{};
    // Zero is the value of 'A', so unused entries need -1 to be told apart from it.
    for (auto& entry : table) entry = -1;
    // Stopping at 64 leaves out the literal's terminating NUL, which must stay invalid.
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto DECODE = make_decode_table();

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// ASCII only, so the result does not depend on the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Without the cast, a byte from 128 up could be negative where char is signed, and its sign
    // bits would spill over the neighbouring sextets.
    const auto at = [&bytes](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" gives 0x4D616E, split into 19, 22, 5 and 46: "TWFu".
        const unsigned group = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += ALPHABET[group >> 6 & 63];
        out += ALPHABET[group & 63];
    }
    // One or two bytes remain, and the missing ones count as zero bits: "M" gives "TQ==", "Ma"
    // gives "TWE=".
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        const unsigned group = at(i) << 16 | (rest == 2 ? at(i + 1) << 8 : 0u);
        out += ALPHABET[group >> 18 & 63];
        out += ALPHABET[group >> 12 & 63];
        out += rest == 2 ? ALPHABET[group >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned group = 0;
    int count = 0;    // sextets in `group`
    int padding = 0;  // '=' seen; only white space may follow them
    for (char c : text) {
        if (is_space(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = DECODE[static_cast<unsigned char>(c)];
        if (value < 0 || padding > 0) return std::nullopt;
        group = group << 6 | static_cast<unsigned>(value);
        if (++count == 4) {
            out += static_cast<char>(group >> 16 & 255);
            out += static_cast<char>(group >> 8 & 255);
            out += static_cast<char>(group & 255);
            group = 0;
            count = 0;
        }
    }
    // A last group of one sextet cannot hold a byte; padding must complete the last group.
    if (count == 1 || padding > 2 || (padding > 0 && count + padding != 4)) return std::nullopt;
    // Two sextets hold 12 bits: the upper eight are the byte, the lower four are dropped
    // unchecked. "TQ" is 19 and 16, so 1232 >> 4 = 77, "M".
    if (count == 2) {
        out += static_cast<char>(group >> 4 & 255);
    } else if (count == 3) {
        // Three sextets hold 18 bits: two bytes, then two dropped bits.
        out += static_cast<char>(group >> 10 & 255);
        out += static_cast<char>(group >> 2 & 255);
    }
    return out;
}

std::string make_data_uri(std::string_view media_type, std::string_view bytes) {
    return "data:" + std::string(media_type) + ";base64," + base64_encode(bytes);
}

std::string picture_bytes_of_data_uri(std::string_view uri) {
    uri = trimmed(uri);
    if (uri.empty())
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "No picture: the item's text is empty")));
    if (uri.size() < 5 || !equals_ignoring_case(uri.substr(0, 5), "data:"))
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP(
            "tagforge::Error",
            "The picture must be a data URI (data:image/png;base64,... or data:image/jpeg;base64,...)")));
    const std::size_t comma = uri.find(',');
    if (comma == std::string_view::npos)
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture's data URI has no data")));
    // The prefix holds no comma, so comma is at least 5 and the subtraction cannot wrap.
    const std::string_view header = uri.substr(5, comma - 5);
    // Without a semicolon, find gives npos and the whole header is taken.
    const std::string_view media_type = header.substr(0, header.find(';'));
    // Only the last parameter must be base64; others before it are ignored.
    const std::size_t last_semicolon = header.rfind(';');
    if (last_semicolon == std::string_view::npos || !equals_ignoring_case(header.substr(last_semicolon + 1), "base64"))
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture's data URI is not base64-encoded")));
    if (!equals_ignoring_case(media_type, "image/png") && !equals_ignoring_case(media_type, "image/jpeg") &&
        !equals_ignoring_case(media_type, "image/jpg"))
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "Pictures of type \"%1\" are not supported (PNG or JPEG only)"),
            media_type.substr(0, 40)));
    const std::string_view payload = uri.substr(comma + 1);
    // Four base64 characters per three bytes; white space only makes the estimate larger.
    if (payload.size() / 4 * 3 > MAX_PICTURE_BYTES + 3 * 1024)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture is too large (more than %1 MB)"),
                    MAX_PICTURE_BYTES / (1024 * 1024)));
    std::optional<std::string> bytes = base64_decode(payload);
    if (!bytes)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture's data URI holds invalid base64 text")));
    // The estimate leaves 3 KiB of slack, so a picture one byte over the limit is caught only
    // here.
    if (bytes->size() > MAX_PICTURE_BYTES)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture is too large (more than %1 MB)"),
                    MAX_PICTURE_BYTES / (1024 * 1024)));
    // An empty or all-blank payload decodes successfully to no bytes.
    if (bytes->empty())
        throw InvalidValueError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "The picture's data URI holds no bytes")));

    // Returning *bytes without the move would copy the whole picture.
    return std::move(*bytes);
}

}  // namespace tagforge
