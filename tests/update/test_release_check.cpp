/*
 * Checks how the latest-release answer of a service becomes an optional ReleaseInfo or an error.
 * The fixture starts a local ReleaseService; a test sets the answer with answer() and calls
 * check_for_update with settings() that point to it. No value means there is nothing newer. An
 * answer with the wrong content ends in InvalidValueError, while failures of transport, size or
 * time end in IOError. The last tests cover the update decision and the address by themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "errors.h"
#include "release_check.h"
#include "support/release_service.h"

namespace tagforge {
namespace {

using testing::ReleaseService;
using testing::Response;

// Must match the repo in settings(), because the service answers only on routes that were set.
constexpr const char* LATEST = "/api/v1/repos/tagforge/tagforge/releases/latest";

class ReleaseCheck : public ::testing::Test {
protected:
    // Returns a new copy each time, so a test can change one field without touching the others.
    UpdateSettings settings() const {
        UpdateSettings s;
        s.base_url = service.base_url();
        s.repo = "tagforge/tagforge";
        return s;
    }
    // Setting the route again replaces the last answer, which lets the tests below loop over many
    // cases with one service.
    void answer(const std::string& body, int status = 200) { service.route(LATEST, Response{status, body, {}, true}); }

    ReleaseService service;
};

TEST_F(ReleaseCheck, FindsANewerReleaseWithItsAssetAndSignature) {
    // Names must match in full: "Tagforge.exe" is passed over although it comes first. Of the two
    // entries named "Tagforge" the first one wins, so the asset is .../linux and not .../second.
    answer(R"({"tag_name": "v0.3.0", "html_url": "https://example.org/r/0.3.0", "assets": [
        {"name": "Tagforge.exe", "browser_download_url": "https://example.org/exe"},
        {"name": "Tagforge", "browser_download_url": "https://example.org/linux"},
        {"name": "Tagforge", "browser_download_url": "https://example.org/second"},
        {"name": "Tagforge.minisig", "browser_download_url": "https://example.org/linux.minisig"}]})");

    const auto release = check_for_update(settings());

    ASSERT_TRUE(release);
    EXPECT_EQ(*release, (ReleaseInfo{"0.3.0", "https://example.org/r/0.3.0", "https://example.org/linux",
                                     "https://example.org/linux.minisig"}));
    const auto requests = service.requests();
    // One request is enough: the links in the answer are returned and not fetched.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, LATEST);
    EXPECT_EQ(requests[0].user_agent, "Tagforge/0.2.1");
}

// The answer has neither "html_url" nor "assets". Both may be missing: the page address is then
// empty and the asset address has no value.
TEST_F(ReleaseCheck, FollowsRedirects) {
    service.redirect(LATEST, "/moved");
    service.route("/moved", Response{200, R"({"tag_name": "1.0"})", {}, true});
    const auto release = check_for_update(settings());
    ASSERT_TRUE(release);
    EXPECT_EQ(release->version, "1.0");
    EXPECT_EQ(release->url, "");
    EXPECT_FALSE(release->asset_url);
}

// The running version is 0.2.1. Every leading small "v" is dropped, so "vv1.2" gives "1.2", but a
// capital "V" stays part of the version. An equal or lower version, a release candidate of the
// same version and a missing tag all give no release.
TEST_F(ReleaseCheck, ReadsTheTagAndDecidesNewer) {
    struct Case {
        std::string answer;
        std::optional<std::string> version;  // absent: no newer release
    };
    const std::vector<Case> cases = {
        {R"({"tag_name": "v0.2.2"})", "0.2.2"},
        {R"({"tag_name": "vv1.2"})", "1.2"},
        {R"({"tag_name": "v0.2.1"})", std::nullopt},
        {R"({"tag_name": "V1.2"})", "V1.2"},
        {R"({"tag_name": "0.2"})", std::nullopt},
        {R"({"tag_name": "0.2.1-rc2"})", std::nullopt},
        {R"({"name": "no tag at all"})", std::nullopt},
        // Not newer: a malformed "assets" is never looked at.
        {R"({"tag_name": "0.1", "assets": 7})", std::nullopt},
    };
    for (const auto& c : cases) {
        answer(c.answer);
        const auto release = check_for_update(settings());
        EXPECT_EQ(release.has_value(), c.version.has_value()) << c.answer;
        // The line before has already reported a mismatch; this keeps an empty optional from being
        // read.
        if (release && c.version) {
            EXPECT_EQ(release->version, *c.version) << c.answer;
        }
    }
}

// Each reason names the field at fault, and assets are counted from 0. In the case with a nameless
// entry before "Tagforge" the check stops at that entry, so a good name further on does not rescue
// the answer. An empty body counts as not JSON.
TEST_F(ReleaseCheck, BadAnswersFailWithAClearText) {
    struct Case {
        std::string answer;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"<html>busy</html>", "it is not JSON"},
        {"", "it is not JSON"},
        {R"(["v1.0"])", "it is not a JSON object"},
        {R"({"tag_name": 1.5})", "\"tag_name\" is not text"},
        {R"({"tag_name": "v1.0", "html_url": 3})", "\"html_url\" is not text"},
        {R"({"tag_name": "v1.0", "assets": {"name": "Tagforge"}})", "\"assets\" is not an array"},
        {R"({"tag_name": "v1.0", "assets": ["Tagforge"]})", "\"assets\" is not an array of objects"},
        {R"({"tag_name": "v1.0", "assets": [{"size": 1}, {"name": "Tagforge"}]})", "asset 0 has no \"name\" text"},
        {R"({"tag_name": "v1.0", "assets": [{"name": "Tagforge"}]})",
         "asset 0 has no \"browser_download_url\" text"},
    };
    for (const auto& c : cases) {
        answer(c.answer);
        try {
            check_for_update(settings());
            ADD_FAILURE() << "no failure for " << c.answer;
        } catch (const InvalidValueError& e) {
            // The fixed opening is checked here, so the cases list only the part that differs.
            EXPECT_EQ(std::string(e.what()), "The release service gave an unexpected answer: " + c.reason) << c.answer;
        }
    }
}

TEST_F(ReleaseCheck, EntriesAfterTheMatchingAssetAreNotExamined) {
    // The nameless entry would be an error before the match, but after it does no harm. The
    // missing signature is no error here either: signature_url just has no value.
    answer(R"({"tag_name": "v1.0", "assets": [
        {"name": "Tagforge", "browser_download_url": "http://h/a"}, {"size": 1}]})");
    const auto release = check_for_update(settings());
    ASSERT_TRUE(release);
    EXPECT_EQ(release->asset_url, "http://h/a");
    EXPECT_FALSE(release->signature_url);
}

TEST_F(ReleaseCheck, TransportFailuresAreIOErrors) {
    // The body alone would announce a newer release, so the failure can only come from the status
    // 500.
    answer(R"({"tag_name": "v9"})", 500);
    EXPECT_THROW(check_for_update(settings()), IOError);

    UpdateSettings wrong_repo = settings();
    // No route exists for this repository, so the service answers 404.
    wrong_repo.repo = "someone/else";
    try {
        check_for_update(wrong_repo);
        ADD_FAILURE() << "a 404 was taken as an answer";
    } catch (const IOError& e) {
        EXPECT_NE(std::string(e.what()).find("404"), std::string::npos) << e.what();
    }

    UpdateSettings nobody_listens = settings();
    // Nothing is expected to listen on port 1, so the connection itself fails.
    nobody_listens.base_url = "http://127.0.0.1:1";
    EXPECT_THROW(check_for_update(nobody_listens), IOError);

    UpdateSettings not_the_web = settings();
    // A scheme other than the web's must be refused, even though the transfer library may be able
    // to read local files.
    not_the_web.base_url = "file:///etc";
    EXPECT_THROW(check_for_update(not_the_web), IOError);
}

TEST_F(ReleaseCheck, RefusesAnOversizedAnswer) {
    // Valid JSON with a newer version, so its size of just over 5 MiB is the only reason to refuse
    // it. That counts as a transport failure, not as a bad answer.
    const std::string huge = R"({"tag_name": "v1.0", "padding": ")" + std::string(5 * 1024 * 1024, 'x') + "\"}";
    answer(huge);
    EXPECT_THROW(check_for_update(settings()), IOError);
}

// Nesting is refused while parsing: a deep answer must fail with words, not with a stack
// overflow, and the limit must not refuse an answer that stays within 64 levels.
TEST_F(ReleaseCheck, RefusesAnswersNestedDeeperThan64Levels) {
    // Writes all openings and then all closings: nested(2, "[", "]") gives "[[]]".
    const auto nested = [](std::size_t depth, const std::string& open, const std::string& close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open;
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        std::string name;
        std::string answer;
        bool refused;
    };
    // In the object case the innermost {"a":} has no value and is not valid JSON, but the 65th
    // level is reached before that spot. Inside "assets" three levels are already open, so 70 more
    // make 73. The unclosed brackets are a syntax error as well; the expected text shows that the
    // depth is noticed first.
    const std::vector<Case> cases = {
        // The outer object is level 1: 63 more arrays make 64 levels.
        {"64 levels", R"({"tag_name": "v1.0", "x": )" + nested(63, "[", "]") + "}", false},
        {"65 levels of arrays", R"({"tag_name": "v1.0", "x": )" + nested(64, "[", "]") + "}", true},
        {"65 levels of objects", R"({"tag_name": "v1.0", "x": )" + nested(64, R"({"a":)", "}") + "}", true},
        {"deep inside assets", R"({"tag_name": "v1.0", "assets": [{"name": "x", "y": )" + nested(70, "[", "]") + "}]}",
         true},
        // 300 KB of unclosed brackets: used to overflow the stack.
        {"150000 open brackets", std::string(150000, '['), true},
        {"150000 brackets closed", nested(150000, "[", "]"), true},
    };
    for (const auto& c : cases) {
        answer(c.answer);
        try {
            const auto release = check_for_update(settings());
            EXPECT_FALSE(c.refused) << c.name;
            // The accepted answer must also be read properly, not merely let through.
            ASSERT_TRUE(release) << c.name;
            EXPECT_EQ(release->version, "1.0") << c.name;
        } catch (const InvalidValueError& e) {
            EXPECT_TRUE(c.refused) << c.name << ": " << e.what();
            EXPECT_EQ(std::string(e.what()),
                      "The release service gave an unexpected answer: it is nested too deeply (more than 64 levels)")
                << c.name;
        }
    }
}

// A server that keeps sending a few bytes now and then never trips the read time-out; the
// deadline of the whole check ends it.
TEST_F(ReleaseCheck, ADribblingServerRunsIntoTheDeadline) {
    // About 100000 bytes at 10 per 100 ms would take some 1000 seconds.
    Response dribble{200, R"({"tag_name": "v1.0", "padding": ")" + std::string(100000, ' ') + "\"}", {}, true};
    dribble.dribble_bytes = 10;
    dribble.dribble_interval_ms = 100;
    service.route(LATEST, dribble);
    UpdateSettings quick = settings();
    // 1000 ms appears in the message as "1 s".
    quick.check_deadline_ms = 1000;
    try {
        check_for_update(quick);
        ADD_FAILURE() << "the check outlived its deadline";
    } catch (const IOError& e) {
        EXPECT_NE(std::string(e.what()).find("did not finish within 1 s"), std::string::npos) << e.what();
    }
}

// The second argument tells whether this is a packaged build. Both conditions must hold, and an
// empty asset address counts as none.
TEST(UpdateDecision, UpdateNowOnlyWhenPackagedWithTheAsset) {
    const ReleaseInfo with_asset{"1.0", "https://r", "https://a", "https://a.minisig"};
    const ReleaseInfo without_asset{"1.0", "https://r", std::nullopt, std::nullopt};
    const ReleaseInfo empty_asset{"1.0", "https://r", "", std::nullopt};
    EXPECT_TRUE(can_self_update(with_asset, true));
    EXPECT_FALSE(can_self_update(with_asset, false));
    EXPECT_FALSE(can_self_update(without_asset, true));
    EXPECT_FALSE(can_self_update(empty_asset, true));
}

TEST(UpdateSettingsTest, EndpointIsBaseApiRepoLatest) {
    UpdateSettings s;
    s.base_url = "https://git.example.org";
    s.repo = "owner/name";
    EXPECT_EQ(s.api_url(), "https://git.example.org/api/v1/repos/owner/name/releases/latest");
    // The default settings must build the same address as the UPDATE_API constant, so the two have
    // to be changed together.
    EXPECT_EQ(UpdateSettings{}.api_url(), std::string(UPDATE_API));
}

}  // namespace
}  // namespace tagforge
