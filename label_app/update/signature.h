#pragma once
// Checking minisign signatures (Ed25519, libsodium).
//
// A public key is the base64 of "Ed", an 8-byte key id and the 32-byte key. A signature file
// has four lines: "untrusted comment: ...", the base64 of the algorithm ("Ed": the file itself
// is signed; "ED": its BLAKE2b-512 hash is), the key id and the 64-byte signature, then
// "trusted comment: {text}", and the base64 of a 64-byte signature over signature || text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tagforge {

using MinisignKeyId = std::array<std::uint8_t, 8>;

struct MinisignPublicKey {
    MinisignKeyId key_id{};
    std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
    bool prehashed = false;  // "ED"
    MinisignKeyId key_id{};
    std::array<std::uint8_t, 64> signature{};
    std::string trusted_comment;
    std::array<std::uint8_t, 64> global_signature{};
};

// Accepts the base64 line alone or the whole two-line key file. Throws InvalidValueError.
MinisignPublicKey parse_minisign_public_key(std::string_view text);

// Throws InvalidValueError naming what is malformed.
MinisignSignature parse_minisign_signature(std::string_view text);

// The key id as minisign shows it: 16 upper-case hex digits.
std::string key_id_text(const MinisignKeyId& id);

// The largest file checked against the legacy whole-file form ("Ed"), which needs the whole
// file in memory; the prehashed form ("ED", minisign's default) streams any size.
inline constexpr std::uint64_t MAX_LEGACY_SIGNED_BYTES = 64ull * 1024 * 1024;

// Verifies that the file at `path` carries `signature_text`, made with `public_key`, and returns
// the signature, whose trusted comment has then been verified too. Throws InvalidValueError
// with the reason when it does not (malformed, another key, no match, a legacy signature over
// a file larger than MAX_LEGACY_SIGNED_BYTES), IOError when the file cannot be read.
MinisignSignature verify_minisign(const std::string& path, std::string_view signature_text,
                                  std::string_view public_key);

}  // namespace tagforge
