/*
 * Fetches a release's asset to disk and accepts it once its signature and the signature's trusted
 * comment both check out. download_update turns away unusable or not newer releases first, then
 * hands over to fetch_and_verify, which downloads, gets the signature, verifies and finally sets
 * the file mode. Both work on the same dest path. A failure in any of those steps travels as an
 * exception to download_update, which discards the download and rethrows.
 */
#include "verified_download.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "build_settings.h"
#include "errors.h"
#include "http.h"
#include "posix_file.h"
#include "release_comment.h"
#include "signature.h"
#include "version.h"

namespace tagforge {

namespace {

constexpr std::size_t MAX_SIGNATURE_BYTES = 64 * 1024;
constexpr long SIGNATURE_TIMEOUT_S = 30;

// Called outside the try blocks or from their handlers, so a reason is not wrapped in this
// sentence twice.
[[noreturn]] void reject(Message reason) {
    throw InvalidValueError(Message(
        QT_TRANSLATE_NOOP("tagforge::Error", "The downloaded update could not be verified and was deleted: %1."),
        std::move(reason)));
}

void fetch_and_verify(const ReleaseInfo& release, const std::string& dest, const DownloadProgress& progress,
                      const UpdateSettings& settings) {
    download(*release.asset_url, dest, progress, DownloadLimits{settings.max_download_bytes, settings.download_deadline_ms});

    const std::string signature_name = std::string(UPDATE_ASSET) + ".minisig";
    if (!release.signature_url || release.signature_url->empty())
        reject(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "the release publishes no signature (%1)"), signature_name));
    std::string signature;
    try {
        signature = http_get_text(*release.signature_url, MAX_SIGNATURE_BYTES, SIGNATURE_TIMEOUT_S,
                                  settings.signature_deadline_ms);
    } catch (const std::exception& e) {
        reject(Message(QT_TRANSLATE_NOOP("tagforge::Error", "its signature %1 could not be fetched: %2"),
                       signature_name, message_of(e)));
    }
    try {
        // The order matters: the trusted comment proves nothing until verify_minisign has
        // returned, because that call verifies it too.
        const MinisignSignature verified = verify_minisign(dest, signature, settings.public_key);
        check_release_comment(verified.trusted_comment, release.version, UPDATE_ASSET);
    } catch (const std::exception& e) {
        reject(message_of(e));
    }

#ifndef _WIN32
    // Reached after both checks have passed, so a refused file is not made executable here.
    if (::chmod(dest.c_str(), 0755) != 0)
        throw IOError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Could not make %1 executable: %2"), dest, errno_text(errno)));
#endif
}

}  // namespace

void download_update(const ReleaseInfo& release, const std::string& dest, const DownloadProgress& progress,
                     const UpdateSettings& settings) {
    // fetch_and_verify dereferences asset_url without testing it, so this check has to come first.
    if (!release.asset_url || release.asset_url->empty())
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Release %1 has no file %2."), release.version, UPDATE_ASSET));
    // An equal version is refused as well. Both refusals stand before the try, so they leave dest
    // alone.
    if (!is_newer_version(release.version, APP_VERSION))
        throw InvalidValueError(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "Release %1 is not newer than this version (%2)."),
                    release.version, APP_VERSION));

    try {
        fetch_and_verify(release, dest, progress, settings);
    } catch (...) {
        // Nothing unverified or partial stays behind, nor the private directory around it.
        discard_download(dest);
        throw;
    }
}

}  // namespace tagforge
