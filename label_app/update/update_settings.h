#pragma once
// Where the self-update looks for releases and which key it trusts. The defaults are the build
// settings; tests point the release check at a service of their own.

#include <string>

#include "build_settings.h"

namespace tagforge {

struct UpdateSettings {
    std::string base_url{UPDATE_BASE_URL};
    std::string repo{UPDATE_REPO};
    std::string public_key{UPDATE_PUBLIC_KEY};

    // The latest-release endpoint: base, "/api/v1/repos/", repo, "/releases/latest".
    std::string api_url() const { return base_url + "/api/v1/repos/" + repo + "/releases/latest"; }
};

}  // namespace tagforge
