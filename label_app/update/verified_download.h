#pragma once
// The worker side of "Update now": download the asset, check its signature, make it executable.

#include <string>

#include "download.h"
#include "release_check.h"
#include "update_settings.h"

namespace tagforge {

// Downloads `release`'s asset into `dest` (see download), fetches the release's signature
// "{UPDATE_ASSET}.minisig" and verifies the file with settings.public_key. A file that fails
// verification (no signature published, signature unreadable or malformed, made by another key,
// not matching) is deleted, and InvalidValueError says why. Only a verified file gets mode 0755.
// Throws IOError for transport and file failures. Blocks; meant for a worker thread.
void download_update(const ReleaseInfo& release, const std::string& dest, const DownloadProgress& progress = {},
                     const UpdateSettings& settings = {});

}  // namespace tagforge
