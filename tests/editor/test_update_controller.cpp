// The update controller on its own, with an update bar of its own and no window: checks against
// the loopback release service, what the bar shows for each release, which pages are opened,
// and the skipped version.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include "dialogs.h"
#include "support/release_service.h"
#include "update_bar.h"
#include "update_controller.h"
#include "web_browser.h"

namespace tagforge::testing {
namespace {

constexpr int WAIT_MS = 20000;
// Carries the same owner and name as the repo set in SetUp(). Change both together, or the answer
// from publish() is no longer at the address the controller asks.
constexpr const char* LATEST = "/api/v1/repos/tagforge/tagforge/releases/latest";

// A test sets the service's answer with publish(), has the controller fetch and apply it with
// check(), then reads the bar and the recorders: statuses, saves, opened_urls and the dialogs. The
// recorders run on through a test, so one that compares a whole list may have to clear it first.
class UpdateControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller.update_settings().base_url = service.base_url();
        controller.update_settings().repo = "tagforge/tagforge";
        QObject::connect(&controller, &UpdateController::status_changed,
                         [this](const QString& text) { statuses.push_back(text.toStdString()); });
        QObject::connect(&controller, &UpdateController::settings_to_save, [this] { ++saves; });
    }

    // Publishes a latest release: its tag, its page, and whether the program's asset is there.
    void publish(const std::string& tag, const std::string& page, bool with_asset = false) {
        // Made an array explicitly. A default json value is null, and a release without the asset
        // would then be sent with null in place of an empty list.
        nlohmann::json assets = nlohmann::json::array();
        if (with_asset) assets.push_back({{"name", "Tagforge"}, {"browser_download_url", service.url("/assets/Tagforge")}});
        service.route(LATEST, Response{200, nlohmann::json{{"tag_name", tag}, {"html_url", page}, {"assets", assets}}.dump(), {}, true});
    }

    // Runs one check and waits until its outcome has been applied.
    void check(bool manual) {
        // Set up before the check starts, so that an outcome posted at once is counted. The count
        // is tested before wait(), which would sit out the full time for a signal that has already
        // come.
        QSignalSpy finished(&controller, &UpdateController::check_finished);
        controller.check_updates(manual);
        ASSERT_TRUE(finished.count() > 0 || finished.wait(WAIT_MS)) << "no outcome was posted";
    }

    ReleaseService service;
    ScriptedDialogs dialogs;
    DialogsOverride dialogs_override{dialogs};
    std::vector<QString> opened_urls;
    BrowserOverride browser_override{[this](const QString& url) { opened_urls.push_back(url); }};
    QWidget window;
    // A child of window and a member too. Declared after window, it is destroyed first and leaves
    // the parent's list of children; the other way round, window would delete an object not made
    // with new.
    UpdateBar bar{&window};
    UpdateController controller{bar, &window};
    std::vector<std::string> statuses;
    int saves = 0;
};

TEST_F(UpdateControllerTest, TheSkippedVersionIsHonouredOnlyByTheAutomaticCheck) {
    // window is not shown, so isVisible() would be false whatever the controller did. isHidden()
    // tells the bar's own state, and hiding it here gives that state a known start.
    bar.hide();
    // Given without the leading v, and yet it has to match the tag v0.3.0.
    controller.set_skipped_version("0.3.0");
    publish("v0.3.0", "https://example.org/releases/v0.3.0");
    check(false);
    EXPECT_TRUE(bar.isHidden());
    EXPECT_FALSE(controller.found_update().has_value());
    EXPECT_TRUE(statuses.empty());

    // A still newer release is announced again.
    publish("v0.4.0", "https://example.org/releases/v0.4.0");
    check(false);
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(statuses.back(), "Update available: v0.4.0");

    controller.dismiss();
    EXPECT_TRUE(bar.isHidden());
    publish("v0.3.0", "https://example.org/releases/v0.3.0");
    statuses.clear();
    check(true);
    EXPECT_FALSE(bar.isHidden());
    // A manual check first says that it is running; the automatic check of this same version left
    // statuses empty.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Checking for updates\u2026", "Update available: v0.3.0"}));
    EXPECT_EQ(saves, 0);
}

TEST_F(UpdateControllerTest, TheMainButtonInstallsOnlyThePackagedBuildWithTheAsset) {
    struct Case {
        const char* name;
        bool frozen;
        bool with_asset;
        const char* button;
    };
    const Case cases[] = {
        {"development build", false, true, "Download"},
        {"packaged, no asset", true, false, "Download"},
        {"packaged with asset", true, true, "Update now"},
    };
    for (const Case& c : cases) {
        controller.set_frozen(c.frozen);
        publish("v0.3.0", "https://example.org/releases/v0.3.0", c.with_asset);
        check(true);
        EXPECT_EQ(bar.update_btn()->text(), c.button) << c.name;
    }

    // "Download" and "Release notes" open the release page.
    controller.set_frozen(false);
    // The last case left "Update now" on the button and its asset published. A new check applies
    // the changed flag and brings "Download" back.
    check(true);
    bar.update_btn()->click();
    bar.update_notes_btn()->click();
    EXPECT_EQ(opened_urls, (std::vector<QString>{"https://example.org/releases/v0.3.0", "https://example.org/releases/v0.3.0"}));
}

TEST_F(UpdateControllerTest, ReleaseDetailsAreShownAsPlainTextAndOnlyWebPagesAreOpened) {
    struct Case {
        const char* name;
        std::string version;
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"markup in the tag", "9.9.9 <h1>big</h1><img src=x>", "https://example.org/releases/9.9.9", true},
        {"plain http", "9.9.9", "HTTP://example.org/releases/9.9.9", true},
        {"line break in the tag", "9.9.9\nInstall at once!", "https://example.org/r", true},
        {"file address", "9.9.9", "file:///etc/passwd", false},
        {"script", "9.9.9", "javascript:alert(1)", false},
        {"custom scheme", "9.9.9", "tagforge-helper://run", false},
        {"no page", "9.9.9", "", false},
    };
    QLabel* label = bar.update_label();
    // As plain text, a tag holding <h1> appears letter by letter; the label's default format would
    // guess and could render it.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened_urls.clear();
        publish(c.version, c.url);
        check(true);

        const QString text = label->text();
        EXPECT_TRUE(text.startsWith("Version 9.9.9")) << text.toStdString();
        EXPECT_TRUE(text.endsWith(" is available (you have 0.2.1).")) << text.toStdString();
        EXPECT_FALSE(text.contains('\n'));
        if (c.version.find('<') != std::string::npos) {
            EXPECT_TRUE(text.contains("<h1>big</h1>")) << "shown, not obeyed";
        }
        EXPECT_TRUE(QString::fromStdString(statuses.back()).startsWith("Update available: v9.9.9"));

        EXPECT_EQ(bar.update_btn()->text(), "Download");
        // A disabled button ignores click(), so the signals are emitted by hand below to reach the
        // controller's own test of the address.
        EXPECT_EQ(bar.update_btn()->isEnabled(), c.opens);
        EXPECT_EQ(bar.update_notes_btn()->isEnabled(), c.opens);
        // Even when asked directly, only a web page is handed to the browser.
        emit bar.update_clicked();
        emit bar.notes_clicked();
        const QString url = QString::fromStdString(c.url);
        const std::vector<QString> expected = c.opens ? std::vector<QString>{url, url} : std::vector<QString>{};
        EXPECT_EQ(opened_urls, expected);
    }
}

TEST_F(UpdateControllerTest, AutomaticFailuresAndNoNewsStaySilentAndLeaveTheBarAsItIs) {
    bar.hide();
    controller.update_settings().base_url = "http://127.0.0.1:1";  // nothing listens there
    check(false);
    controller.update_settings().base_url = service.base_url();
    // The same version as the running 0.2.1, so the check succeeds with nothing to tell.
    publish("v0.2.1", "https://example.org/releases/v0.2.1");
    check(false);
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(bar.isHidden());

    // A shown bar stays shown when a later manual check finds nothing newer.
    publish("v0.3.0", "https://example.org/releases/v0.3.0");
    check(false);
    publish("v0.2.1", "https://example.org/releases/v0.2.1");
    check(true);
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(statuses.back(), "v0.2.1 is the latest version");
    // The finding of 0.3.0 outlives the later check, so the bar that is still shown has a release
    // behind it.
    EXPECT_EQ(controller.found_update()->version, "0.3.0");
}

TEST_F(UpdateControllerTest, LaterHidesAndSkipRecordsTheVersionToSave) {
    // Skipping with nothing pending only hides the bar.
    bar.show();
    emit bar.skip_clicked();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(controller.skipped_version().has_value());

    publish("v0.3.0", "https://example.org/releases/v0.3.0");
    check(false);
    emit bar.later_clicked();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(saves, 0);

    // Later recorded nothing, so the next automatic check announces 0.3.0 again.
    check(false);
    EXPECT_FALSE(bar.isHidden());
    emit bar.skip_clicked();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(controller.skipped_version(), "0.3.0");
    // Counted from the start of the test, so this one save belongs to Skip, and none to Later or
    // to the skip with nothing pending.
    EXPECT_EQ(saves, 1);

    // The automatic check does not announce that version again.
    check(false);
    EXPECT_TRUE(bar.isHidden());
}

}  // namespace
}  // namespace tagforge::testing
