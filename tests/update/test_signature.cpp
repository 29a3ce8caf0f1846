/*
 * Signs a small file with throwaway keys and checks which signatures the verifier accepts and
 * which message it gives for the others. The fixture writes the file before each test, and the
 * tests then vary the signature or the key while the file stays the same. Rejections are compared
 * by message, so each input has to fail at the intended check.
 */
#include <gtest/gtest.h>

#include "build_settings.h"
#include "errors.h"
#include "minisign_signer.h"
#include "signature.h"
#include "temp_dir.h"

namespace tagforge {
namespace {

using namespace tagforge::testing;

// Another exception type is not caught here and fails the calling test. The text returned on
// success matches no expected message, so a signature accepted by mistake also fails.
std::string message_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const InvalidValueError& e) {
        return e.what();
    }
    return "no failure";
}

class Minisign : public ::testing::Test {
protected:
    void SetUp() override { write_file(file, contents); }

    TempDir dir;
    // Members initialise in declaration order, so dir has to stay above file.
    std::string file = dir.file("Tagforge.new");
    // The literal is split because a hex escape takes every hex digit after it, and the E of ELF
    // would be read as part of it.
    std::string contents = "\x7f" "ELF the new program";
    SigningKey key = make_signing_key();
};

TEST_F(Minisign, AcceptsPrehashedAndLegacySignatures) {
    EXPECT_NO_THROW(verify_minisign(file, sign_minisign(key, contents, true), key.public_key));
    EXPECT_NO_THROW(verify_minisign(file, sign_minisign(key, contents, false), key.public_key));
    // The key may also be given as a whole key file.
    EXPECT_NO_THROW(verify_minisign(file, sign_minisign(key, contents),
                                    "untrusted comment: minisign public key\n" + key.public_key + "\n"));
}

TEST_F(Minisign, RejectsWhatDoesNotProveOrigin) {
    const std::string good = sign_minisign(key, contents);
    // Text after the last newline is dropped, so four lines are found only if the fourth also ends
    // in a newline.
    const auto lines_of = [](const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0, end;
        while ((end = text.find('\n', start)) != std::string::npos) {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    };
    const auto lines = lines_of(good);
    // A fatal check, because the table below indexes lines[0] to lines[3].
    ASSERT_EQ(lines.size(), 4u);
    const SigningKey other = make_signing_key();

    struct Case {
        std::string name;
        std::string signature;
        std::string expected;  // start of the message
    };
    // Most malformed entries keep three good lines and replace one, which isolates a single check.
    // The HTML page has five lines, so it passes the line count and must fail on its content.
    const std::vector<Case> cases = {
        {"tampered file", sign_minisign(key, contents + "!"), "the signature does not match the downloaded file"},
        {"another key", sign_minisign(other, contents), "the signature was made by another key"},
        {"forged trusted comment", lines[0] + "\n" + lines[1] + "\ntrusted comment: file:Evil\n" + lines[3] + "\n",
         "the signature's trusted comment does not match"},
        {"empty", "", "the signature file is malformed (it has fewer than four lines)"},
        {"html page", "<html>\n<body>\nnot found\n</body>\n</html>\n", "the signature file is malformed"},
        {"bad base64", lines[0] + "\n!!!!\n" + lines[2] + "\n" + lines[3] + "\n",
         "the signature file is malformed (the signature line has the wrong length)"},
        {"no trusted comment", lines[0] + "\n" + lines[1] + "\ncomment: x\n" + lines[3] + "\n",
         "the signature file is malformed (no trusted comment line)"},
        {"truncated global signature", lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\nAAAA\n",
         "the signature file is malformed (the trusted comment's signature has the wrong length)"},
    };
    for (const auto& c : cases) {
        const std::string message = message_of([&] { verify_minisign(file, c.signature, key.public_key); });
        EXPECT_TRUE(message.starts_with(c.expected)) << c.name << ": " << message;
    }
}

TEST_F(Minisign, NamesBothKeysWhenTheKeyDiffers) {
    SigningKey other = make_signing_key();
    // The id is shown with its bytes reversed: 20 a7 77 6e cc f7 43 bc is printed as
    // BC43F7CC6E77A720.
    other.key_id = {0x20, 0xa7, 0x77, 0x6e, 0xcc, 0xf7, 0x43, 0xbc};
    const std::string message = message_of([&] { verify_minisign(file, sign_minisign(other, contents), key.public_key); });
    EXPECT_NE(message.find("BC43F7CC6E77A720"), std::string::npos) << message;
}

TEST(MinisignPublicKey, TheBuildKeyParsesAndBadKeysAreRefused) {
    EXPECT_NO_THROW(parse_minisign_public_key(UPDATE_PUBLIC_KEY));
    for (const std::string bad : {"", "RWQ", "not base64 at all!", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"})
        EXPECT_THROW(parse_minisign_public_key(bad), InvalidValueError) << bad;
}

}  // namespace
}  // namespace tagforge
