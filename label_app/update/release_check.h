#pragma once
// Asking the release service for its latest release and deciding whether it is newer.

#include <optional>
#include <string>
#include <string_view>

#include "build_settings.h"
#include "update_settings.h"

namespace tagforge {

// A newer release found by a check.
struct ReleaseInfo {
    std::string version;                   // tag with every leading "v" removed
    std::string url;                       // the release page ("html_url"), possibly empty
    std::optional<std::string> asset_url;  // the asset named UPDATE_ASSET, if the release has one
    // The asset "{UPDATE_ASSET}.minisig", the asset's signature, if the release publishes one.
    std::optional<std::string> signature_url;

    bool operator==(const ReleaseInfo&) const = default;
};

// Fetches the latest-release endpoint (User-Agent "Tagforge/{APP_VERSION}", 8 s time-outs on
// connecting and on each read, settings.check_deadline_ms for the whole exchange) and returns the
// release when it is newer than APP_VERSION, else nothing. Throws IOError when the service
// cannot be reached, answers with an error status or too slowly, InvalidValueError when the
// answer is not the expected JSON (nested more than 64 levels deep included). Blocks; meant for
// a worker thread.
std::optional<ReleaseInfo> check_for_update(const UpdateSettings& settings = {});

// The reading rules of the latest-release answer, apart from the transport.
std::optional<ReleaseInfo> _parse_latest_release(std::string_view body);

// Whether "Update now" can replace the program (the packaged build and a release with the
// asset); otherwise the update bar offers "Download", which opens the release page.
bool can_self_update(const ReleaseInfo& release, bool frozen = FROZEN);

}  // namespace tagforge
