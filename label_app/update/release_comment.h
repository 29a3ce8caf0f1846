#pragma once
// What a release's signature says about the file it signs. The trusted comment, which the
// signature covers, names the release version and the asset, so that a correctly signed file of
// another release (an older build served as the newest, say) is refused: it is a list of
// "key:value" fields separated by blanks or tabs, among them "version:{version}" and
// "file:{asset}"; other fields, such as minisign's "timestamp:", are ignored.

#include <string>
#include <string_view>

namespace tagforge {

// The trusted comment to sign a release with: "version:{version}\tfile:{asset}".
std::string release_trusted_comment(std::string_view version, std::string_view asset);

// Throws InvalidValueError with the reason unless `comment` names `version` and `asset`: at
// least one "version:" and one "file:" field, and every such field equal to them (leading "v"s
// of a version do not count, as in release tags).
void check_release_comment(std::string_view comment, std::string_view version, std::string_view asset);

}  // namespace tagforge
