#include "verified_download.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "build_settings.h"
#include "errors.h"
#include "http.h"
#include "posix_file.h"
#include "signature.h"

namespace tagforge {

namespace {

constexpr std::size_t MAX_SIGNATURE_BYTES = 64 * 1024;
constexpr long SIGNATURE_TIMEOUT_S = 30;

[[noreturn]] void reject(const std::string& dest, const std::string& reason) {
    ::unlink(dest.c_str());
    throw InvalidValueError("The downloaded update could not be verified and was deleted: " + reason + ".");
}

}  // namespace

void download_update(const ReleaseInfo& release, const std::string& dest, const DownloadProgress& progress,
                     const UpdateSettings& settings) {
    if (!release.asset_url || release.asset_url->empty())
        throw InvalidValueError("Release " + release.version + " has no file " + std::string(UPDATE_ASSET) + ".");
    download(*release.asset_url, dest, progress);

    const std::string signature_name = std::string(UPDATE_ASSET) + ".minisig";
    if (!release.signature_url || release.signature_url->empty())
        reject(dest, "the release publishes no signature (" + signature_name + ")");
    std::string signature;
    try {
        signature = http_get_text(*release.signature_url, MAX_SIGNATURE_BYTES, SIGNATURE_TIMEOUT_S);
    } catch (const std::exception& e) {
        reject(dest, "its signature " + signature_name + " could not be fetched: " + e.what());
    }
    try {
        verify_minisign(dest, signature, settings.public_key);
    } catch (const std::exception& e) {
        reject(dest, e.what());
    }

#ifndef _WIN32
    if (::chmod(dest.c_str(), 0755) != 0)
        throw IOError("Could not make " + dest + " executable: " + errno_text(errno));
#endif
}

}  // namespace tagforge
