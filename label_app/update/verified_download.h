#pragma once
// The worker side of "Update now": download the asset, check its signature, make it executable.

#include <string>

#include "download.h"
#include "release_check.h"
#include "update_settings.h"

namespace tagforge {

// Downloads `release`'s asset into `dest` (see download; at most settings.max_download_bytes
// within settings.download_deadline_ms), fetches the release's signature
// "{UPDATE_ASSET}.minisig" and verifies the file with settings.public_key. The signature's
// trusted comment must name this release's version and UPDATE_ASSET (see release_comment.h), so
// a correctly signed file of another release is refused too. A file that fails verification (no
// signature published, signature unreadable or malformed, made by another key, not matching,
// for another version or file) is deleted, and InvalidValueError says why. Only a verified file
// gets mode 0755. A release that is not newer than APP_VERSION is refused before anything is
// fetched (InvalidValueError). Throws IOError for transport and file failures. On any failure
// the partial or refused file is removed (discard_download). Blocks; meant for a worker thread.
void download_update(const ReleaseInfo& release, const std::string& dest, const DownloadProgress& progress = {},
                     const UpdateSettings& settings = {});

}  // namespace tagforge
