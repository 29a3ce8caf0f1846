#pragma once
// Producing minisign-format keys and signatures in tests, with libsodium.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tagforge::testing {

struct SigningKey {
    std::array<std::uint8_t, 8> key_id{};
    std::array<std::uint8_t, 64> secret{};
    std::string public_key;  // the base64 line of the public key
};

SigningKey make_signing_key();

// A whole signature file for `data`: prehashed ("ED") or legacy ("Ed").
std::string sign_minisign(const SigningKey& key, std::string_view data, bool prehashed = true,
                          std::string_view trusted_comment = "timestamp:1700000000\tfile:Tagforge");

}  // namespace tagforge::testing
