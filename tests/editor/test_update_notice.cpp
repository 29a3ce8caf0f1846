// The update notice and the self-update through the main window, against a release service of
// our own on loopback: the check at start, the manual check's outcomes, the skipped version
// kept in the settings file, and the verified download with its failures and the hand-over.
// What the bar shows for each release is tested on the controller alone
// (test_update_controller.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "build_settings.h"
#include "dialogs.h"
#include "editor_fixture.h"
#include "hand_over.h"
#include "label_app.h"
#include "update_controller.h"
#include "update/minisign_signer.h"
#include "support/release_service.h"
#include "web_browser.h"

namespace tagforge::testing {
namespace {

namespace fs = std::filesystem;

constexpr int WAIT_MS = 20000;
constexpr const char* LATEST = "/api/v1/repos/tagforge/tagforge/releases/latest";

class UpdateNoticeTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // update_destination() lies in the temporary directory: one of this test's own.
        ASSERT_TRUE(tmp_.isValid());
        saved_tmpdir_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp_.path().toLocal8Bit());
        publish(release_json("v0.3.0", true));
    }
    void TearDown() override {
        EditorTest::TearDown();
        if (saved_tmpdir_.isNull()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", saved_tmpdir_);
        }
    }

    // A latest-release answer whose assets live on this service.
    std::string release_json(const std::string& tag, bool with_asset, bool with_signature = true) const {
        nlohmann::json assets = nlohmann::json::array();
        if (with_asset) assets.push_back({{"name", "Tagforge"}, {"browser_download_url", service.url("/assets/Tagforge")}});
        if (with_signature)
            assets.push_back(
                {{"name", "Tagforge.minisig"}, {"browser_download_url", service.url("/assets/Tagforge.minisig")}});
        return nlohmann::json{{"tag_name", tag}, {"html_url", "https://example.org/releases/" + tag}, {"assets", assets}}
            .dump();
    }
    void publish(const std::string& body) { service.route(LATEST, Response{200, body, {}, true}); }

    // A window looking for releases on this service, trusting `key`, recording its status texts.
    LabelApp& open_window() {
        LabelApp& app = start();
        app.updates().update_settings().base_url = service.base_url();
        app.updates().update_settings().repo = "tagforge/tagforge";
        app.updates().update_settings().public_key = key.public_key;
        app.status().set_watcher([this, &app] { statuses.push_back(app.status().get().toStdString()); });
        return app;
    }

    // Runs a manual check and waits until its outcome has been applied.
    void check_manually(LabelApp& app) {
        statuses.clear();
        app.check_updates(true);
        ASSERT_TRUE(QTest::qWaitFor([&] { return statuses.size() >= 2; }, WAIT_MS)) << "no outcome was posted";
    }

    std::optional<std::string> stored_skip_version() const {
        const std::string text = read_settings();
        if (text.empty()) return std::nullopt;
        const auto value = nlohmann::json::parse(text).at("skip_version");
        return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    }

    ReleaseService service;
    SigningKey key = make_signing_key();
    ScriptedDialogs dialogs;
    DialogsOverride dialogs_override{dialogs};
    std::vector<QString> opened_urls;
    BrowserOverride browser_override{[this](const QString& url) { opened_urls.push_back(url); }};
    std::vector<std::string> statuses;
    QTemporaryDir tmp_;
    QByteArray saved_tmpdir_;
};

TEST_F(UpdateNoticeTest, TheAutomaticCheckAfterStartShowsANewerRelease) {
    LabelApp& app = open_window();
    app.show();
    EXPECT_TRUE(app.update_bar()->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.update_bar()->isVisible(); }, WAIT_MS));
    EXPECT_EQ(app.status().get(), "Update available: v0.3.0");
    EXPECT_EQ(app.update_bar()->update_label()->text(), "Version 0.3.0 is available (you have 0.2.1).");
    // The development build cannot replace itself.
    EXPECT_EQ(app.update_bar()->update_btn()->text(), "Download");
    ASSERT_TRUE(app.updates().found_update().has_value());
    EXPECT_EQ(app.updates().found_update()->version, "0.3.0");
    // Above everything else, across the whole width.
    EXPECT_EQ(app.update_bar()->mapTo(&app, QPoint(0, 0)).y(), app.centralWidget()->y());
    EXPECT_EQ(app.update_bar()->width(), app.centralWidget()->width());
    // Its buttons, made when it first showed, show with it in their order.
    QStringList shown;
    for (const QPushButton* button : app.update_bar()->findChildren<QPushButton*>()) {
        if (button->isVisible()) shown << button->text();
    }
    EXPECT_EQ(shown, QStringList({"Download", "Release notes", "Later", "Skip this version"}));
}

// A bar shown by any means, not only by the check's result, has its text and buttons in place.
TEST_F(UpdateNoticeTest, ABarShownDirectlyHasItsButtons) {
    LabelApp& app = open_window();
    app.show();
    app.update_bar()->show();
    EXPECT_EQ(app.update_bar()->findChildren<QPushButton*>().size(), 4);
    for (const QPushButton* button : app.update_bar()->findChildren<QPushButton*>()) EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(app.update_bar()->update_label()->isVisible());
}

TEST_F(UpdateNoticeTest, TheNoteOfAFailedUpdateIsShownOnceAtStart) {
    int asked = 0;
    UpdateNoteOverride note([&asked] {
        ++asked;
        return std::optional<std::string>(UPDATE_FAILED_NOTE);
    });
    LabelApp& app = open_window();
    EXPECT_EQ(app.status().get().toStdString(), UPDATE_FAILED_NOTE);
    EXPECT_EQ(asked, 1);
}

TEST_F(UpdateNoticeTest, ManualCheckReportsEveryOutcome) {
    struct Case {
        const char* name;
        std::optional<Response> answer;  // none: nothing listens at the address
        const char* status;
    };
    const Case cases[] = {
        {"error status", Response{500, "oops", {}, true}, "Update check failed"},
        {"not JSON", Response{200, "<html>", {}, true}, "Update check failed"},
        {"not an object", Response{200, "[1, 2]", {}, true}, "Update check failed"},
        {"tag not text", Response{200, R"({"tag_name": 3})", {}, true}, "Update check failed"},
        {"unreachable", std::nullopt, "Update check failed"},
        {"same version", Response{200, release_json("v0.2.1", true), {}, true}, "v0.2.1 is the latest version"},
        {"older version", Response{200, release_json("0.2", true), {}, true}, "v0.2.1 is the latest version"},
    };
    LabelApp& app = open_window();
    for (const Case& c : cases) {
        dialogs.shown.clear();
        if (c.answer) {
            app.updates().update_settings().base_url = service.base_url();
            service.route(LATEST, *c.answer);
        } else {
            app.updates().update_settings().base_url = "http://127.0.0.1:1";
        }
        check_manually(app);
        EXPECT_EQ(app.status().get().toStdString(), c.status) << c.name;
        EXPECT_TRUE(app.update_bar()->isHidden()) << c.name;
        if (std::string(c.status) == "Update check failed") {
            ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
            EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Warning) << c.name;
            EXPECT_EQ(dialogs.shown[0].title, "Updates") << c.name;
            const QString prefix = "Could not reach the releases page:\n";
            EXPECT_TRUE(dialogs.shown[0].text.startsWith(prefix)) << c.name;
            EXPECT_GT(dialogs.shown[0].text.size(), prefix.size()) << c.name << ": the failure's text is missing";
        } else {
            EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        }
    }
}

TEST_F(UpdateNoticeTest, SkippingAVersionIsKeptInTheSettingsFileForTheNextWindow) {
    LabelApp& app = open_window();
    app.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.update_bar()->isVisible(); }, WAIT_MS));
    EXPECT_FALSE(fs::exists(settings_file()));
    emit app.update_bar()->skip_clicked();
    EXPECT_TRUE(app.update_bar()->isHidden());
    EXPECT_EQ(stored_skip_version(), "0.3.0");

    // The next window's check at start does not announce that version, a manual one does.
    app_.reset();
    LabelApp& next = open_window();
    QSignalSpy checked(&next.updates(), &UpdateController::check_finished);
    ASSERT_TRUE(checked.wait(WAIT_MS));
    EXPECT_TRUE(next.update_bar()->isHidden());
    EXPECT_FALSE(next.updates().found_update().has_value());
    check_manually(next);
    EXPECT_FALSE(next.update_bar()->isHidden());
}

// ---- Download through "Update now"

class UpdateNowTest : public UpdateNoticeTest {
protected:
    void SetUp() override {
        UpdateNoticeTest::SetUp();
        service.route("/assets/Tagforge", Response{200, program, {}, true});
    }

    // A packaged window showing the 0.3.0 release; its hand-over is recorded, not carried out.
    LabelApp& window_offering_update() {
        LabelApp& app = open_window();
        app.updates().set_frozen(true);
        app.updates().set_hand_over([this, &app](const std::string& new_file) {
            handed_over.push_back(new_file);
            settings_saved_before_hand_over = fs::exists(settings_file());
            visible_during_hand_over = app.isVisible();
            if (hand_over_failure) throw HandOverError(new_file, *hand_over_failure);
        });
        // The check scheduled at start finds the release; being the only automatic one, it
        // cannot announce the release again in the middle of a download.
        app.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.update_bar()->isVisible(); }, WAIT_MS));
        EXPECT_EQ(app.update_bar()->update_btn()->text(), "Update now");
        return app;
    }

    // Presses "Update now" and waits until the download's outcome has been applied.
    void update_now(LabelApp& app) {
        statuses.clear();
        app.update_bar()->update_btn()->click();
        EXPECT_FALSE(app.update_bar()->update_btn()->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return app.update_bar()->update_btn()->isEnabled(); }, WAIT_MS));
    }

    // The download goes into a private directory of its own in the temporary directory; none is
    // left once a failed download has been discarded.
    std::string dest() const {
        const fs::path tmp = tmp_.path().toStdString();
        for (const auto& entry : fs::directory_iterator(tmp))
            if (entry.path().filename().string().starts_with("tagforge-download-")) return (entry.path() / "Tagforge.new").string();
        return (tmp / "tagforge-download-none" / "Tagforge.new").string();
    }

    std::string program = "#!/bin/sh\necho 0.3.0\n" + std::string(300000, '#');
    std::vector<std::string> handed_over;
    bool settings_saved_before_hand_over = false;
    bool visible_during_hand_over = false;
    std::optional<std::string> hand_over_failure;
};

TEST_F(UpdateNowTest, AVerifiedDownloadIsHandedOverAfterTheSettingsAreSaved) {
    service.route("/assets/Tagforge.minisig", Response{200, sign_minisign(key, program), {}, true});
    LabelApp& app = window_offering_update();
    update_now(app);

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(statuses, (std::vector<std::string>{"Downloading v0.3.0\u2026 87%", "Downloading v0.3.0\u2026 100%"}));
    EXPECT_EQ(handed_over, std::vector<std::string>{dest()});
    EXPECT_TRUE(settings_saved_before_hand_over);
    EXPECT_TRUE(visible_during_hand_over);
    EXPECT_FALSE(app.isVisible()) << "the window must go after the hand-over";
    EXPECT_EQ(fs::status(dest()).permissions() & fs::perms::all, static_cast<fs::perms>(0755));
}

TEST_F(UpdateNowTest, AFailedHandOverNamesTheDownloadAndKeepsTheWindow) {
    service.route("/assets/Tagforge.minisig", Response{200, sign_minisign(key, program), {}, true});
    hand_over_failure = "Permission denied";
    LabelApp& app = window_offering_update();
    update_now(app);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Error);
    EXPECT_EQ(dialogs.shown[0].title, "Update failed");
    EXPECT_EQ(dialogs.shown[0].text.toStdString(),
              "Downloaded to " + dest() + " but could not replace the program:\nPermission denied");
    EXPECT_TRUE(settings_saved_before_hand_over);
    EXPECT_TRUE(app.isVisible());
    EXPECT_TRUE(app.update_bar()->update_btn()->isEnabled());
    EXPECT_EQ(app.status().get(), "Downloading v0.3.0\u2026 100%");
    EXPECT_TRUE(fs::exists(dest()));
}

TEST_F(UpdateNowTest, AFileThatFailsVerificationIsDeletedAndReported) {
    struct Case {
        const char* name;
        std::optional<std::string> signature;  // none: the release publishes no signature
    };
    const SigningKey other = make_signing_key();
    const Case cases[] = {
        {"tampered file", sign_minisign(key, program + "tampered")},
        {"another key", sign_minisign(other, program)},
        {"missing signature", std::nullopt},
    };
    for (const Case& c : cases) {
        publish(release_json("v0.3.0", true, c.signature.has_value()));
        if (c.signature) service.route("/assets/Tagforge.minisig", Response{200, *c.signature, {}, true});
        dialogs.shown.clear();
        LabelApp& app = window_offering_update();
        update_now(app);

        EXPECT_EQ(app.status().get(), "Update failed") << c.name;
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Error) << c.name;
        EXPECT_EQ(dialogs.shown[0].title, "Update failed") << c.name;
        EXPECT_TRUE(dialogs.shown[0].text.startsWith("The downloaded update could not be verified and was deleted"))
            << c.name << ": " << dialogs.shown[0].text.toStdString();
        EXPECT_FALSE(fs::exists(fs::symlink_status(dest()))) << c.name;
        EXPECT_TRUE(handed_over.empty()) << c.name;
        EXPECT_TRUE(app.isVisible()) << c.name;
    }
}

TEST_F(UpdateNowTest, AFailedDownloadReportsTheTransportError) {
    service.route("/assets/Tagforge", Response{500, "", {}, true});
    LabelApp& app = window_offering_update();
    update_now(app);
    EXPECT_EQ(app.status().get(), "Update failed");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Update failed");
    EXPECT_FALSE(dialogs.shown[0].text.isEmpty());
    EXPECT_TRUE(handed_over.empty());
    // The button works again for another attempt.
    EXPECT_EQ(app.update_bar()->update_btn()->text(), "Update now");
}

}  // namespace
}  // namespace tagforge::testing
