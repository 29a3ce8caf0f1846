/*
 * Makes Ed25519 keys and signature files in the minisign text format with libsodium.
 * make_signing_key comes first: it initialises the library and fills the key id and secret that
 * sign_minisign reads. The same key id goes into the public key line and the signature line, which
 * ties the two together. Signing goes through detached, and binary fields become text through
 * to_base64.
 */
#include "minisign_signer.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace tagforge::testing {

namespace {

// The length macro counts a closing NUL: 42 bytes give 57 characters before the cut and 56 after
// it.
std::string to_base64(const std::vector<std::uint8_t>& bytes) {
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating NUL
    return text;
}

std::array<std::uint8_t, 64> detached(const SigningKey& key, const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 64> signature{};
    crypto_sign_detached(signature.data(), nullptr, data, size, key.secret.data());
    return signature;
}

}  // namespace

SigningKey make_signing_key() {
    // Returns 1 when the library is already initialised, so several keys can be made in one
    // process.
    if (sodium_init() < 0) throw std::runtime_error("sodium_init failed");
    SigningKey key;
    std::array<std::uint8_t, 32> public_key{};
    crypto_sign_keypair(public_key.data(), key.secret.data());
    randombytes_buf(key.key_id.data(), key.key_id.size());
    // Mark, key id and key make 2 + 8 + 32 = 42 bytes. The mark stays "Ed" whichever kind of
    // signature is made later.
    std::vector<std::uint8_t> encoded = {'E', 'd'};
    encoded.insert(encoded.end(), key.key_id.begin(), key.key_id.end());
    encoded.insert(encoded.end(), public_key.begin(), public_key.end());
    key.public_key = to_base64(encoded);
    return key;
}

std::string sign_minisign(const SigningKey& key, std::string_view data, bool prehashed, std::string_view trusted_comment) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    std::array<std::uint8_t, 64> signature{};
    if (prehashed) {
        std::array<std::uint8_t, crypto_generichash_BYTES_MAX> hash{};
        // The null key makes this a plain, unkeyed 64-byte BLAKE2b hash.
        crypto_generichash(hash.data(), hash.size(), bytes, data.size(), nullptr, 0);
        signature = detached(key, hash.data(), hash.size());
    } else {
        signature = detached(key, bytes, data.size());
    }
    std::vector<std::uint8_t> line = {'E', prehashed ? std::uint8_t('D') : std::uint8_t('d')};
    line.insert(line.end(), key.key_id.begin(), key.key_id.end());
    line.insert(line.end(), signature.begin(), signature.end());

    // The second signature covers the first one followed by the trusted comment, so changing
    // either breaks it.
    std::vector<std::uint8_t> comment_signed(signature.begin(), signature.end());
    comment_signed.insert(comment_signed.end(), trusted_comment.begin(), trusted_comment.end());
    const auto global = detached(key, comment_signed.data(), comment_signed.size());

    return "untrusted comment: signature from a test key\n" + to_base64(line) + "\ntrusted comment: " +
           std::string(trusted_comment) + "\n" + to_base64(std::vector<std::uint8_t>(global.begin(), global.end())) +
           "\n";
}

}  // namespace tagforge::testing
