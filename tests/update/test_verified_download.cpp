/*
 * Drives the whole update download against a local test service: fetch the program, fetch its
 * signature, verify both, then leave an executable file or nothing. The fixture publishes the
 * program for each test but no signature, so a test has to publish one before a download can
 * succeed. The release description, the signed comment and the settings are varied separately to
 * show which step refuses and what remains on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "errors.h"
#include "minisign_signer.h"
#include "support/release_service.h"
#include "temp_dir.h"
#include "verified_download.h"

namespace tagforge {
namespace {

using namespace tagforge::testing;

class VerifiedDownload : public ::testing::Test {
protected:
    // The settings must trust the fixture's own key, or signatures made with it would be refused
    // as coming from another key.
    void SetUp() override {
        settings.public_key = key.public_key;
        service.route("/Tagforge", Response{200, program, {}, true});
    }
    // With the default argument the signature address is filled in whether or not a signature was
    // published. Passing false models a release that lists none.
    ReleaseInfo release(bool with_signature = true) const {
        return ReleaseInfo{"0.3.0", service.url("/release"), service.url("/Tagforge"),
                           with_signature ? std::optional(service.url("/Tagforge.minisig")) : std::nullopt};
    }
    void publish_signature(const std::string& text) { service.route("/Tagforge.minisig", Response{200, text, {}, true}); }

    // Runs the download and returns the failure's text ("" on success).
    std::string failure_of(const ReleaseInfo& info) {
        // Only Error and types derived from it become text. Anything else escapes and fails the
        // test.
        try {
            download_update(info, dest, {}, settings);
        } catch (const Error& e) {
            return e.what();
        }
        return "";
    }

    ReleaseService service;
    TempDir dir;
    std::string dest = dir.file("Tagforge.new");
    // The text is 27 bytes and the padding 300000, so the 300027 bytes exceed one 262144-byte step
    // and progress is reported more than once.
    std::string program = "#!/bin/sh\necho new version\n" + std::string(300000, '#');
    SigningKey key = make_signing_key();
    UpdateSettings settings;
};

TEST_F(VerifiedDownload, AVerifiedFileBecomesExecutable) {
    publish_signature(sign_minisign(key, program));
    std::vector<std::uint64_t> counts;
    // The callback receives running totals, not step sizes: 262144 after the first step, then the
    // full 300027.
    download_update(release(), dest, [&](std::uint64_t written, std::uint64_t) { counts.push_back(written); }, settings);
    EXPECT_EQ(read_file(dest), program);
    EXPECT_EQ(file_mode(dest), 0755u);
    EXPECT_EQ(counts, (std::vector<std::uint64_t>{262144, program.size()}));
}

TEST_F(VerifiedDownload, AFileThatFailsVerificationIsDeleted) {
    struct Case {
        std::string name;
        std::optional<std::string> signature;  // absent: the release publishes none
        std::string reason;
    };
    const SigningKey other = make_signing_key();
    const std::vector<Case> cases = {
        {"tampered file", sign_minisign(key, program + "tampered"), "the signature does not match the downloaded file"},
        {"another key", sign_minisign(other, program), "the signature was made by another key"},
        {"missing signature", std::nullopt, "the release publishes no signature (Tagforge.minisig)"},
        {"malformed signature", "untrusted comment: x\nnonsense\n", "the signature file is malformed"},
    };
    const std::string prefix = "The downloaded update could not be verified and was deleted: ";
    // The cases share one service, so the signature from the case before is still served during
    // the missing signature case. That case depends on the release carrying no signature address.
    for (const auto& c : cases) {
        if (c.signature) publish_signature(*c.signature);
        const std::string failure = failure_of(release(c.signature.has_value()));
        EXPECT_TRUE(failure.starts_with(prefix + c.reason)) << c.name << ": " << failure;
        // symlink_status does not follow links, so even a dangling link left at dest would count
        // as existing.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dest))) << c.name;
    }
}

// A correctly signed file of another release must not be installed: an old build served as
// the newest one would otherwise roll the program back.
TEST_F(VerifiedDownload, TheSignatureMustNameThisReleaseAndFile) {
    struct Case {
        std::string comment;
        std::string reason;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {"timestamp:1700000000\tfile:Tagforge\tversion:0.3.0", ""},
        {"version:v0.3.0 file:Tagforge", ""},
        {"file:Tagforge version:0.3.0 hashed", ""},
        {"timestamp:1600000000\tfile:Tagforge\tversion:0.1.0", "the signature is for version 0.1.0, not for 0.3.0"},
        {"version:0.3.0 file:Tagforge version:0.1.0", "the signature is for version 0.1.0, not for 0.3.0"},
        {"version:0.3.0 file:Tagforge.exe", "the signature is for the file Tagforge.exe, not for Tagforge"},
        {"version:0.3.0.1 file:Tagforge", "the signature is for version 0.3.0.1, not for 0.3.0"},
        {"timestamp:1700000000\tfile:Tagforge",
         "the signature's trusted comment does not name the release (it must contain \"version:0.3.0 file:Tagforge\")"},
        {"Tagforge 0.3.0", "the signature's trusted comment does not name the release"},
        {"version:0.3.0", "the signature's trusted comment does not name the release"},
    };
    const std::string prefix = "The downloaded update could not be verified and was deleted: ";
    for (const auto& c : cases) {
        // The signature is valid in every case, so the comment alone decides the result. Accepted
        // cases leave their file at dest, so the next download starts with an old file there, and
        // the first refused case must remove it.
        publish_signature(sign_minisign(key, program, true, c.comment));
        const std::string failure = failure_of(release());
        if (c.reason.empty()) {
            EXPECT_EQ(failure, "") << c.comment;
            EXPECT_EQ(read_file(dest), program) << c.comment;
        } else {
            EXPECT_TRUE(failure.starts_with(prefix + c.reason)) << c.comment << ": " << failure;
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dest))) << c.comment;
        }
    }
}

TEST_F(VerifiedDownload, AReleaseThatIsNotNewerIsRefusedBeforeFetching) {
    // The signature names 0.2.1 as the release does, so a mismatch cannot be the cause of the
    // refusal. The empty request list shows that the version is compared before any network
    // access.
    publish_signature(sign_minisign(key, program, true, "version:0.2.1 file:Tagforge"));
    ReleaseInfo same = release();
    same.version = "0.2.1";
    EXPECT_THROW(download_update(same, dest, {}, settings), InvalidValueError);
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(VerifiedDownload, AnyFailureRemovesTheFileAndItsPrivateDirectory) {
    const std::filesystem::path private_dir = dir.path() / "tagforge-download-a1b2c3";
    std::filesystem::create_directory(private_dir);
    const std::string private_dest = (private_dir / "Tagforge.new").string();

    // Too large for the cap, then a signature of another version.
    settings.max_download_bytes = 1000;
    EXPECT_THROW(download_update(release(), private_dest, {}, settings), IOError);
    EXPECT_FALSE(std::filesystem::exists(private_dir));

    // The first failure removed the directory, so it has to be made again. The cap is raised as
    // well, or the second download would stop at the size limit and never reach the version check.
    std::filesystem::create_directory(private_dir);
    settings.max_download_bytes = MAX_UPDATE_BYTES;
    publish_signature(sign_minisign(key, program, true, "version:0.2.9 file:Tagforge"));
    EXPECT_THROW(download_update(release(), private_dest, {}, settings), InvalidValueError);
    EXPECT_FALSE(std::filesystem::exists(private_dir));
}

TEST_F(VerifiedDownload, AnUnreachableSignatureAlsoDeletesTheFile) {
    // The program itself downloads here. A signature that cannot be fetched is reported as failed
    // verification, not as a failed download.
    const std::string failure = failure_of(release(true));  // "/Tagforge.minisig" answers 404
    EXPECT_TRUE(failure.starts_with(
        "The downloaded update could not be verified and was deleted: its signature Tagforge.minisig could not be fetched"))
        << failure;
    EXPECT_FALSE(std::filesystem::exists(dest));
}

TEST_F(VerifiedDownload, AFailedDownloadIsReportedAsSuch) {
    // The error type tells the two cases apart: an address that cannot be fetched gives IOError,
    // while a release without a program address gives InvalidValueError.
    ReleaseInfo gone = release();
    gone.asset_url = service.url("/gone");
    EXPECT_THROW(download_update(gone, dest, {}, settings), IOError);

    ReleaseInfo no_asset = release();
    no_asset.asset_url.reset();
    EXPECT_THROW(download_update(no_asset, dest, {}, settings), InvalidValueError);
}

}  // namespace
}  // namespace tagforge
