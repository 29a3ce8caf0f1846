/*
 * Turns the release service's JSON answer into a ReleaseInfo, or into nothing when its tag is not
 * newer than the running version. check_for_update does the blocking fetch and passes the body to
 * _parse_latest_release, which needs no network. The version is compared before the assets are
 * read, so a malformed asset list is reported only for a newer release. can_self_update then
 * judges the result by the asset address, not by the signature's.
 */
#include "release_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "errors.h"
#include "http.h"
#include "json_limits.h"
#include "version.h"

namespace tagforge {

namespace {

// 4,194,304 bytes; a longer answer ends in http_get_text's IOError and is never parsed.
constexpr std::size_t MAX_ANSWER_BYTES = 4 * 1024 * 1024;
constexpr long CHECK_TIMEOUT_S = 8;

using nlohmann::json;

[[noreturn]] void bad_answer(Message what) {
    throw InvalidValueError(Message(
        QT_TRANSLATE_NOOP("tagforge::Error", "The release service gave an unexpected answer: %1"), std::move(what)));
}

// An absent key gives an empty string, while a value of another type, null included, is refused. A
// missing "tag_name" therefore reaches the version comparison as empty text.
std::string text_field(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    if (!it->is_string()) bad_answer(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"%1\" is not text"), key));
    return it->get<std::string>();
}

// `index` counts from 0, so the second entry is reported as asset 1.
std::optional<std::string> asset_address(const json& asset, std::size_t index) {
    const auto url = asset.find("browser_download_url");
    if (url == asset.end() || !url->is_string())
        bad_answer(
            Message(QT_TRANSLATE_NOOP("tagforge::Error", "asset %1 has no \"browser_download_url\" text"), index));
    return url->get<std::string>();
}

}  // namespace

std::optional<ReleaseInfo> _parse_latest_release(std::string_view body) {
    json answer;
    // Both kinds of parser failure are rephrased through bad_answer, so the caller sees one
    // InvalidValueError wording whatever went wrong.
    try {
        answer = parse_json_limited<json>(body);
    } catch (const json::exception&) {
        bad_answer(Message(QT_TRANSLATE_NOOP("tagforge::Error", "it is not JSON")));
    } catch (const InvalidValueError&) {
        // The only refusal besides malformed text: too deep a nesting.
        bad_answer(Message(QT_TRANSLATE_NOOP("tagforge::Error", "it is nested too deeply (more than %1 levels)"),
                           MAX_JSON_NESTING));
    }
    if (!answer.is_object()) bad_answer(Message(QT_TRANSLATE_NOOP("tagforge::Error", "it is not a JSON object")));

    // A tag made only of "v"s becomes empty here, as if it were missing.
    std::string version = text_field(answer, "tag_name");
    // Only lower-case "v" prefixes go: "vv1.2" is 1.2, "V1.2" stays as it is.
    version.erase(0, std::min(version.find_first_not_of('v'), version.size()));
    if (!is_newer_version(version, APP_VERSION)) return std::nullopt;

    ReleaseInfo release;
    release.version = std::move(version);
    release.url = text_field(answer, "html_url");

    const auto assets_it = answer.find("assets");
    // A newer release without assets is still returned, so its page can be offered;
    // can_self_update is false for it.
    if (assets_it == answer.end()) return release;
    const json& assets = *assets_it;
    if (!assets.is_array()) bad_answer(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"assets\" is not an array")));
    // The whole array is checked first, so a non-object entry refuses the answer even when it
    // comes after the wanted asset, and both loops below can rely on objects.
    for (const json& asset : assets)
        if (!asset.is_object())
            bad_answer(Message(QT_TRANSLATE_NOOP("tagforge::Error", "\"assets\" is not an array of objects")));

    // The asset: the first entry named exactly UPDATE_ASSET; entries after it are not examined.
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // Entries up to the match must have a text name: with the match at index 2, a nameless
        // entry 1 refuses the answer, while a nameless entry 3 goes unnoticed.
        const auto name = assets[i].find("name");
        if (name == assets[i].end() || !name->is_string())
            bad_answer(Message(QT_TRANSLATE_NOOP("tagforge::Error", "asset %1 has no \"name\" text"), i));

        if (name->get_ref<const std::string&>() == UPDATE_ASSET) {
            release.asset_url = asset_address(assets[i], i);
            break;
        }
    }

    // Its signature is looked for separately, so that a release without it still gets a
    // "Download" button and the failure is reported when the update is attempted.
    const std::string signature_name = std::string(UPDATE_ASSET) + ".minisig";
    // Starts again from the first entry, because the signature may be listed before the asset.
    // Entries with missing or non-text fields are passed over here, not refused.
    for (const json& asset : assets) {
        const auto name = asset.find("name");
        const auto url = asset.find("browser_download_url");
        if (name != asset.end() && name->is_string() && name->get_ref<const std::string&>() == signature_name &&
            url != asset.end() && url->is_string()) {
            release.signature_url = url->get<std::string>();
            break;
        }
    }
    return release;
}

std::optional<ReleaseInfo> check_for_update(const UpdateSettings& settings) {
    return _parse_latest_release(
        http_get_text(settings.api_url(), MAX_ANSWER_BYTES, CHECK_TIMEOUT_S, settings.check_deadline_ms));
}

bool can_self_update(const ReleaseInfo& release, bool frozen) {
    // An empty address counts as no asset.
    return frozen && release.asset_url && !release.asset_url->empty();
}

}  // namespace tagforge
