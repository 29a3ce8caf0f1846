// LabelApp: the update notice and the self-update. The release check and the download each
// run on a worker thread of their own; the workers hold a guarded pointer to the window only
// and report by posting to the UI thread, where the bar, the status line and the boxes change.

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "dialogs.h"
#include "download.h"
#include "hand_over.h"
#include "label_app.h"
#include "release_text.h"
#include "update_bar.h"
#include "ui_thread.h"
#include "verified_download.h"
#include "web_browser.h"

namespace tagforge {
namespace {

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

std::optional<std::string> LabelApp::_take_update_note() { return update_note_source()(); }

// ---- Release check

void LabelApp::check_updates(bool manual) {
    if (manual) status_.set(QStringLiteral("Checking for updates\u2026"));
    const QPointer<LabelApp> window(this);
    try {
        // Detached: a check still running when the window closes must not hold the program.
        std::thread([window, manual, where = update_settings_] {
            std::optional<ReleaseInfo> release;
            std::optional<std::string> failure;
            try {
                release = check_for_update(where);
            } catch (...) {
                failure = failure_text(std::current_exception());
            }
            post_to_ui_thread([window, manual, release = std::move(release), failure = std::move(failure)] {
                if (window) window->_update_checked(release, manual, failure);
            });
        }).detach();
    } catch (const std::system_error& error) {
        _update_checked(std::nullopt, manual, error.what());
    }
}

void LabelApp::_update_checked(const std::optional<ReleaseInfo>& release, bool manual,
                               const std::optional<std::string>& failure) {
    if (failure) {
        if (manual) {
            status_.set(QStringLiteral("Update check failed"));
            dialogs().show_warning(this, QStringLiteral("Updates"),
                                   QStringLiteral("Could not reach the releases page:\n") + qtext(*failure));
        }
        return;
    }
    if (!release) {
        if (manual) status_.set(QStringLiteral("v%1 is the latest version").arg(qtext(APP_VERSION)));
        return;
    }
    if (!manual) {
        const auto skipped = settings_.find("skip_version");
        if (skipped != settings_.end() && skipped->is_string() && skipped->get<std::string>() == release->version) return;
    }

    _update = *release;
    // The version comes from the release service: shown as one line of plain text.
    const QString version = qtext(release_version_text(release->version));
    status_.set(QStringLiteral("Update available: v%1").arg(version));
    update_bar_->update_label()->setText(QStringLiteral("Version %1 is available (you have %2).").arg(version, qtext(APP_VERSION)));
    const bool installs = can_self_update(*release, frozen_);
    const bool has_page = is_openable_release_page(release->url);
    update_bar_->update_btn()->setText(installs ? QStringLiteral("Update now") : QStringLiteral("Download"));
    // Without a web page to open, "Download" and "Release notes" have nothing to do. ("Update
    // now" keeps its state: off while a download runs.)
    if (!installs) update_bar_->update_btn()->setEnabled(has_page);
    update_bar_->update_notes_btn()->setEnabled(has_page);
    update_bar_->show();
}

void LabelApp::_open_release_page() {
    // Anything but an http(s) address (file:, a custom scheme) is never handed to the desktop.
    if (_update && is_openable_release_page(_update->url)) open_in_browser(qtext(_update->url));
}

void LabelApp::_dismiss_update(bool skip) {
    update_bar_->hide();
    if (skip && _update) {
        settings_["skip_version"] = _update->version;
        _save_settings();
    }
}

// ---- Download and hand-over

void LabelApp::apply_update() {
    if (!_update) return;
    const ReleaseInfo release = *_update;
    update_bar_->update_btn()->setEnabled(false);

    std::string dest;
    try {
        dest = update_destination();
    } catch (...) {
        _update_downloaded(dest, failure_text(std::current_exception()));
        return;
    }

    const QPointer<LabelApp> window(this);
    try {
        // Detached, like the check: closing the window abandons the download.
        std::thread([window, release, dest, where = update_settings_] {
            const auto progress = [window, &release](std::uint64_t written, std::uint64_t total) {
                post_to_ui_thread([window, text = qtext(download_progress_text(release.version, written, total))] {
                    if (window) window->status_.set(text);
                });
            };
            std::optional<std::string> failure;
            try {
                download_update(release, dest, progress, where);
            } catch (...) {
                failure = failure_text(std::current_exception());
            }
            post_to_ui_thread([window, dest, failure = std::move(failure)] {
                if (window) window->_update_downloaded(dest, failure);
            });
        }).detach();
    } catch (const std::system_error& error) {
        _update_downloaded(dest, error.what());
    }
}

void LabelApp::_update_downloaded(const std::string& dest, const std::optional<std::string>& failure) {
    update_bar_->update_btn()->setEnabled(true);
    if (failure) {
        status_.set(QStringLiteral("Update failed"));
        dialogs().show_error(this, QStringLiteral("Update failed"), qtext(*failure));
        return;
    }

    // The design and printer settings must survive the restart, even if the hand-over fails.
    _save_settings();
    try {
        if (hand_over_) {
            hand_over_(dest);
        } else {
            swap_executable_and_restart(dest);
        }
    } catch (const HandOverError& error) {
        dialogs().show_error(this, QStringLiteral("Update failed"), qtext(error.box_message()));
        return;
    } catch (...) {
        const HandOverError error(dest, failure_text(std::current_exception()));
        dialogs().show_error(this, QStringLiteral("Update failed"), qtext(error.box_message()));
        return;
    }

    // The script is waiting for this process to end: the window goes, and with it the event
    // loop; the entry point then destroys the window and returns.
    hide();
    QCoreApplication::quit();
}

}  // namespace tagforge
