#pragma once
// Where the self-update looks for releases, which key it trusts and how much time and room it
// gives the release service. The defaults are the build settings and fixed bounds; tests point
// the release check at a service of their own and shorten the bounds.

#include <cstdint>
#include <string>

#include "build_settings.h"

namespace tagforge {

// The largest release asset the program downloads.
inline constexpr std::uint64_t MAX_UPDATE_BYTES = 256ull * 1024 * 1024;
// The release check as a whole, however slowly the answer trickles in.
inline constexpr long CHECK_DEADLINE_MS = 20'000;
// The asset download as a whole (256 MiB at about 2 Mbit/s), and the signature fetch.
inline constexpr long DOWNLOAD_DEADLINE_MS = 20 * 60'000;
inline constexpr long SIGNATURE_DEADLINE_MS = 30'000;

struct UpdateSettings {
    std::string base_url{UPDATE_BASE_URL};
    std::string repo{UPDATE_REPO};
    std::string public_key{UPDATE_PUBLIC_KEY};

    std::uint64_t max_download_bytes = MAX_UPDATE_BYTES;
    long check_deadline_ms = CHECK_DEADLINE_MS;
    long download_deadline_ms = DOWNLOAD_DEADLINE_MS;
    long signature_deadline_ms = SIGNATURE_DEADLINE_MS;

    // The latest-release endpoint: base, "/api/v1/repos/", repo, "/releases/latest".
    std::string api_url() const { return base_url + "/api/v1/repos/" + repo + "/releases/latest"; }
};

}  // namespace tagforge
