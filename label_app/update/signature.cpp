/*
 * Checks a file against a detached minisign signature with libsodium. verify_minisign parses the
 * key and the signature text, compares their key ids, verifies the file, and last verifies the
 * trusted comment, which has a signature of its own. The parsers check form only, so a
 * MinisignSignature proves nothing until verify_minisign has returned it. Bad keys and signatures
 * give InvalidValueError, an unreadable file IOError.
 */
#include "signature.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "errors.h"
#include "posix_file.h"

namespace tagforge {

namespace {

void init_sodium() {
    // sodium_init returns 1 when the library is already initialised, so calling this for each
    // verification is fine.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

// Any decoding failure gives an empty vector. The callers need no separate test for it, because
// each demands an exact length (42, 74 or 64 bytes).
std::vector<std::uint8_t> from_base64(std::string_view text) {
    // Four characters carry three bytes, and the extra 3 cover an incomplete group: a key line of
    // 56 characters gets room for 45 bytes and uses 42.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    // With no characters to ignore and no end pointer, libsodium refuses the line for a stray
    // blank or for text after the data.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return {};
    bytes.resize(length);
    return bytes;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // A final line break adds no empty line: "a\nb\n" gives two lines. Empty lines in between are
    // kept, which matters to parse_minisign_signature, as it goes by position.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

[[noreturn]] void malformed(Message what) {
    throw InvalidValueError(
        Message(QT_TRANSLATE_NOOP("tagforge::Error", "the signature file is malformed (%1)"), std::move(what)));
}

UniqueFd open_for_reading(const std::string& path) {
    // O_NOFOLLOW makes the open fail when the last path component is a link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        throw IOError(Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not read %1: %2"), path, errno_text(errno)));
    return UniqueFd(fd);
}

// Calls `consume` with the file's contents, piece by piece.
template <typename Consume>
void read_file(const std::string& path, Consume&& consume) {
    // Closed by its destructor on every way out, also when `consume` throws, as the size limit in
    // verify_minisign does.
    UniqueFd file = open_for_reading(path);
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw IOError(
                Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not read %1: %2"), path, errno_text(errno)));
        }
        if (got == 0) return;
        consume(buffer.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

MinisignPublicKey parse_minisign_public_key(std::string_view text) {
    // A whole key file ends with the key line; comment lines before it are skipped.
    const auto lines = split_lines(text);
    // The last line that is neither empty nor a comment wins, so a bare key works as well as a
    // whole key file. With no such line this stays empty, decodes to nothing and fails the length
    // check.
    std::string_view line;
    for (const auto candidate : lines)
        if (!candidate.empty() && !candidate.starts_with("untrusted comment:")) line = candidate;
    const auto bytes = from_base64(line);
    // 42 bytes: 2 for the algorithm, 8 for the key id and 32 for the Ed25519 key. The length is
    // tested first, so the indexing and the copies below stay in range.
    if (bytes.size() != 42 || bytes[0] != 'E' || bytes[1] != 'd')
        throw InvalidValueError(Message(
            QT_TRANSLATE_NOOP("tagforge::Error", "the update public key is not a minisign Ed25519 public key")));
    MinisignPublicKey key;
    std::copy(bytes.begin() + 2, bytes.begin() + 10, key.key_id.begin());
    std::copy(bytes.begin() + 10, bytes.end(), key.key.begin());
    return key;
}

MinisignSignature parse_minisign_signature(std::string_view text) {
    const auto lines = split_lines(text);
    if (lines.size() < 4) malformed(Message(QT_TRANSLATE_NOOP("tagforge::Error", "it has fewer than four lines")));
    for (std::size_t i = 4; i < lines.size(); ++i)
        if (!lines[i].empty()) malformed(Message(QT_TRANSLATE_NOOP("tagforge::Error", "it has more than four lines")));
    if (!lines[0].starts_with("untrusted comment:"))
        malformed(Message(QT_TRANSLATE_NOOP("tagforge::Error", "no untrusted comment line")));

    MinisignSignature signature;
    const auto first = from_base64(lines[1]);
    // 2 bytes of algorithm, 8 of key id and 64 of signature.
    if (first.size() != 74)
        malformed(Message(QT_TRANSLATE_NOOP("tagforge::Error", "the signature line has the wrong length")));
    // The case of the second letter decides what was signed: "Ed" covers the file's own bytes,
    // "ED" their hash. verify_minisign chooses its branch by this flag.
    if (first[0] == 'E' && first[1] == 'd') {
        signature.prehashed = false;
    } else if (first[0] == 'E' && first[1] == 'D') {
        signature.prehashed = true;
    } else {
        malformed(Message(QT_TRANSLATE_NOOP("tagforge::Error", "unknown signature algorithm")));
    }
    std::copy(first.begin() + 2, first.begin() + 10, signature.key_id.begin());
    std::copy(first.begin() + 10, first.end(), signature.signature.begin());

    constexpr std::string_view trusted_prefix = "trusted comment: ";
    if (!lines[2].starts_with(trusted_prefix))
        malformed(Message(QT_TRANSLATE_NOOP("tagforge::Error", "no trusted comment line")));
    // Kept byte for byte after the prefix, because the global signature covers exactly this text;
    // trimming it would make the verification fail.
    signature.trusted_comment = std::string(lines[2].substr(trusted_prefix.size()));

    const auto global = from_base64(lines[3]);
    if (global.size() != 64)
        malformed(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "the trusted comment's signature has the wrong length")));
    std::copy(global.begin(), global.end(), signature.global_signature.begin());
    return signature;
}

std::string key_id_text(const MinisignKeyId& id) {
    // minisign shows the id as a little-endian 64-bit number.
    std::string text;
    // Goes from the last byte to the first: the bytes 01 02 03 04 05 06 07 08 give
    // "0807060504030201".
    for (auto it = id.rbegin(); it != id.rend(); ++it) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", *it);
        text += digits;
    }
    return text;
}

MinisignSignature verify_minisign(const std::string& path, std::string_view signature_text,
                                  std::string_view public_key) {
    init_sodium();
    const MinisignPublicKey key = parse_minisign_public_key(public_key);
    const MinisignSignature signature = parse_minisign_signature(signature_text);
    // Compared first so that a signature by another key is reported with both ids and not as a
    // mismatch. The id takes no part in the verification itself.
    if (signature.key_id != key.key_id)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "the signature was made by another key (key %1, expected %2)"),
                    key_id_text(signature.key_id), key_id_text(key.key_id)));

    bool valid = false;
    if (signature.prehashed) {
        crypto_generichash_state state;
        // An unkeyed BLAKE2b hash of 64 bytes. The output length enters the hash, so init and
        // final must be given the same one.
        crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES_MAX);
        // Hashing piece by piece keeps memory use the same for any file size.
        read_file(path, [&](const std::uint8_t* data, std::size_t size) { crypto_generichash_update(&state, data, size); });
        std::array<std::uint8_t, crypto_generichash_BYTES_MAX> hash{};
        crypto_generichash_final(&state, hash.data(), hash.size());
        valid = crypto_sign_verify_detached(signature.signature.data(), hash.data(), hash.size(), key.key.data()) == 0;
    } else {
        // This form signs the contents themselves, so the whole file has to be in memory at once,
        // hence the limit.
        std::vector<std::uint8_t> contents;
        read_file(path, [&](const std::uint8_t* data, std::size_t size) {
            // `contents` never grows past the limit, so the subtraction cannot go below zero. With
            // a limit of 100 and 90 bytes held, a piece of 10 still fits and one of 11 is refused
            // before it is copied.
            if (size > MAX_LEGACY_SIGNED_BYTES - contents.size())
                throw InvalidValueError(
                    Message(QT_TRANSLATE_NOOP("tagforge::Error",
                                              "the file is too large for the legacy signature form; it must be signed "
                                              "prehashed (minisign's default)")));
            contents.insert(contents.end(), data, data + size);
        });
        valid = crypto_sign_verify_detached(signature.signature.data(), contents.data(), contents.size(),
                                            key.key.data()) == 0;
    }
    if (!valid)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "the signature does not match the downloaded file")));

    // The global signature covers the 64 signature bytes followed by the comment. This ties the
    // comment to this one file signature: a comment moved over from another signature by the same
    // key fails here.
    std::vector<std::uint8_t> signed_comment(signature.signature.begin(), signature.signature.end());
    signed_comment.insert(signed_comment.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
    if (crypto_sign_verify_detached(signature.global_signature.data(), signed_comment.data(), signed_comment.size(),
                                    key.key.data()) != 0)
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "the signature's trusted comment does not match")));

    // Reached only when both signatures hold. What the comment says is not examined here, so
    // whether it names the right release is left to the caller.
    return signature;
}

}  // namespace tagforge
