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

// The trusted comment of a signature for release 0.3.0, the release the tests offer.
inline constexpr std::string_view RELEASE_0_3_0_COMMENT = "timestamp:1700000000\tfile:Tagforge\tversion:0.3.0";

// A whole signature file for `data`: prehashed ("ED") or legacy ("Ed").
std::string sign_minisign(const SigningKey& key, std::string_view data, bool prehashed = true,
                          std::string_view trusted_comment = RELEASE_0_3_0_COMMENT);

}  // namespace tagforge::testing
