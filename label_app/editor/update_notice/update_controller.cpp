// UpdateController: the release check, the update bar, and the download with its hand-over.
// The workers report by posting to the UI thread, where the bar changes and the status texts
// and boxes go out.

#include "update_controller.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <QLabel>
#include <QPushButton>

#include "dialogs.h"
#include "download.h"
#include "hand_over.h"
#include "release_text.h"
#include "update_bar.h"
#include "ui_thread.h"
#include "verified_download.h"
#include "web_browser.h"

namespace tagforge {
namespace {

// The web requests running on their own threads. Never destroyed: a thread may outlive main.
struct RunningRequests {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};
RunningRequests& running_requests() {
    static auto* const running = new RunningRequests;
    return *running;
}

// Counts one request from before its thread starts until its thread lets go of it.
class RequestRunning {
public:
    RequestRunning() {
        const std::lock_guard lock(running_requests().mutex);
        ++running_requests().count;
    }
    ~RequestRunning() {
        RunningRequests& running = running_requests();
        const std::lock_guard lock(running.mutex);
        if (--running.count == 0) running.idle.notify_all();
    }
    RequestRunning(const RequestRunning&) = delete;
    RequestRunning& operator=(const RequestRunning&) = delete;
};

// How long closing waits for a request: a refused or quick one ends well within it; a slow
// network is abandoned as before.
constexpr std::chrono::seconds REQUEST_WAIT_AT_CLOSE{3};

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The text of whatever a worker caught, so that every failure reaches the UI thread as words.
std::string failure_text(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

UpdateNoteSource& update_note_source() {
    static UpdateNoteSource source = [] { return take_update_failure_note(); };
    return source;
}

}  // namespace

UpdateNoteOverride::UpdateNoteOverride(UpdateNoteSource replacement)
    : previous_(std::exchange(update_note_source(), std::move(replacement))) {}

UpdateNoteOverride::~UpdateNoteOverride() { update_note_source() = std::move(previous_); }

std::optional<std::string> UpdateController::take_update_note() { return update_note_source()(); }

UpdateController::UpdateController(UpdateBar& bar, QWidget* window) : bar_(bar), window_(window) {
    connect(&bar_, &UpdateBar::update_clicked, this, [this] {
        if (!update_) return;
        if (can_self_update(*update_, frozen_)) {
            apply_update();
        } else {
            open_release_page();
        }
    });
    connect(&bar_, &UpdateBar::notes_clicked, this, [this] { open_release_page(); });
    connect(&bar_, &UpdateBar::later_clicked, this, [this] { dismiss(false); });
    connect(&bar_, &UpdateBar::skip_clicked, this, [this] { dismiss(true); });
}

UpdateController::~UpdateController() {
    RunningRequests& running = running_requests();
    std::unique_lock lock(running.mutex);
    running.idle.wait_for(lock, REQUEST_WAIT_AT_CLOSE, [&running] { return running.count == 0; });
}

// ---- Release check

void UpdateController::check_updates(bool manual) {
    if (manual) emit status_changed(tr("Checking for updates\u2026"));
    const QPointer<UpdateController> controller(this);
    try {
        // Detached: a check still running when the window closes must not hold the program.
        std::thread([controller, manual, where = update_settings_, running = std::make_shared<RequestRunning>()] {
            std::optional<ReleaseInfo> release;
            std::optional<std::string> failure;
            try {
                release = check_for_update(where);
            } catch (...) {
                failure = failure_text(std::current_exception());
            }
            post_to_ui_thread([controller, manual, release = std::move(release), failure = std::move(failure)] {
                if (controller) controller->show_check_result(release, manual, failure);
            });
        }).detach();
    } catch (const std::system_error& error) {
        show_check_result(std::nullopt, manual, error.what());
    }
}

void UpdateController::show_check_result(const std::optional<ReleaseInfo>& release, bool manual,
                                         const std::optional<std::string>& failure) {
    if (failure) {
        if (manual) {
            emit status_changed(tr("Update check failed"));
            dialogs().show_warning(window_, tr("Updates"),
                                   tr("Could not reach the releases page:\n") + qtext(*failure));
        }
        emit check_finished();
        return;
    }
    if (!release) {
        if (manual) emit status_changed(tr("v%1 is the latest version").arg(qtext(APP_VERSION)));
        emit check_finished();
        return;
    }
    if (!manual && skipped_version_ == release->version) {
        emit check_finished();
        return;
    }

    update_ = *release;
    // The version comes from the release service: shown as one line of plain text.
    const QString version = qtext(release_version_text(release->version));
    emit status_changed(tr("Update available: v%1").arg(version));
    bar_.update_label()->setText(tr("Version %1 is available (you have %2).").arg(version, qtext(APP_VERSION)));
    const bool installs = can_self_update(*release, frozen_);
    const bool has_page = is_openable_release_page(release->url);
    bar_.update_btn()->setText(installs ? tr("Update now") : tr("Download"));
    // Without a web page to open, "Download" and "Release notes" have nothing to do. ("Update
    // now" keeps its state: off while a download runs.)
    if (!installs) bar_.update_btn()->setEnabled(has_page);
    bar_.update_notes_btn()->setEnabled(has_page);
    bar_.show();
    emit check_finished();
}

void UpdateController::open_release_page() {
    // Anything but an http(s) address (file:, a custom scheme) is never handed to the desktop.
    if (update_ && is_openable_release_page(update_->url)) open_in_browser(qtext(update_->url));
}

void UpdateController::dismiss(bool skip) {
    bar_.hide();
    if (skip && update_) {
        skipped_version_ = update_->version;
        emit settings_to_save();
    }
}

// ---- Download and hand-over

void UpdateController::apply_update() {
    if (!update_) return;
    const ReleaseInfo release = *update_;
    bar_.update_btn()->setEnabled(false);

    std::string dest;
    try {
        dest = update_destination();
    } catch (...) {
        finish_download(dest, failure_text(std::current_exception()));
        return;
    }

    const QPointer<UpdateController> controller(this);
    try {
        // Detached, like the check: closing the window abandons the download.
        std::thread([controller, release, dest, where = update_settings_, running = std::make_shared<RequestRunning>()] {
            const auto progress = [controller, &release](std::uint64_t written, std::uint64_t total) {
                post_to_ui_thread([controller, text = qtext(download_progress_text(release.version, written, total))] {
                    if (controller) emit controller->status_changed(text);
                });
            };
            std::optional<std::string> failure;
            try {
                download_update(release, dest, progress, where);
            } catch (...) {
                failure = failure_text(std::current_exception());
            }
            post_to_ui_thread([controller, dest, failure = std::move(failure)] {
                if (controller) controller->finish_download(dest, failure);
            });
        }).detach();
    } catch (const std::system_error& error) {
        finish_download(dest, error.what());
    }
}

void UpdateController::finish_download(const std::string& dest, const std::optional<std::string>& failure) {
    bar_.update_btn()->setEnabled(true);
    if (failure) {
        emit status_changed(tr("Update failed"));
        dialogs().show_error(window_, tr("Update failed"), qtext(*failure));
        return;
    }

    // The design and printer settings must survive the restart, even if the hand-over fails.
    emit settings_to_save();
    try {
        if (hand_over_) {
            hand_over_(dest);
        } else {
            swap_executable_and_restart(dest);
        }
    } catch (const HandOverError& error) {
        dialogs().show_error(window_, tr("Update failed"), qtext(error.box_message()));
        return;
    } catch (...) {
        const HandOverError error(dest, failure_text(std::current_exception()));
        dialogs().show_error(window_, tr("Update failed"), qtext(error.box_message()));
        return;
    }

    // The script is waiting for this process to end: the window goes, and with it the event
    // loop; the entry point then destroys the window and returns.
    emit handed_over();
}

}  // namespace tagforge
