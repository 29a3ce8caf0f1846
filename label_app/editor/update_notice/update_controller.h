#pragma once
// The update notice and the self-update: the release check, the update bar that offers a
// newer release, the skipped version, and the verified download handed over to replace the
// program. The check and the download each run on a worker thread of their own; the workers
// hold a guarded pointer to the controller only and report by posting to the UI thread.
// Errors are shown through dialogs(); status texts go out as status_changed.

#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>

#include "build_settings.h"
#include "release_check.h"
#include "update_settings.h"

class QWidget;

namespace tagforge {

class UpdateBar;

// Where start-up looks for the note a failed update left behind (take_update_failure_note),
// unless a replacement is installed: for the lifetime of this object, `replacement` is asked
// instead.
using UpdateNoteSource = std::function<std::optional<std::string>()>;
class UpdateNoteOverride {
public:
    explicit UpdateNoteOverride(UpdateNoteSource replacement);
    ~UpdateNoteOverride();
    UpdateNoteOverride(const UpdateNoteOverride&) = delete;
    UpdateNoteOverride& operator=(const UpdateNoteOverride&) = delete;

private:
    UpdateNoteSource previous_;
};

class UpdateController : public QObject {
    Q_OBJECT
public:
    // `bar` offers the release and reports its buttons here; `window` is the parent of the
    // dialogs. Both outlive the controller.
    UpdateController(UpdateBar& bar, QWidget* window);
    // Waits a little for web requests still running, so that none is inside the HTTP library
    // while the program takes its libraries down.
    ~UpdateController() override;

    // The note of a failed update, from the installed UpdateNoteSource; asked once at start.
    static std::optional<std::string> take_update_note();

    // Starts one check on a worker thread; `manual` (the version button) says every outcome,
    // the automatic check only a newer release that was not skipped.
    void check_updates(bool manual);
    // Applies a check's outcome: the release found newer, or none, or the failure.
    void show_check_result(const std::optional<ReleaseInfo>& release, bool manual,
                           const std::optional<std::string>& failure);
    // Hides the bar; with `skip`, the release offered is not announced by the automatic
    // check again.
    void dismiss(bool skip = false);
    // Downloads the release offered and verifies it on a worker thread, then hands it over.
    void apply_update();
    // Applies the download's outcome: hands the file at `dest` over, or says the failure.
    void finish_download(const std::string& dest, const std::optional<std::string>& failure);
    // Opens the offered release's page in the browser, when it is a web address.
    void open_release_page();

    // The release the bar offers, once a check found one.
    const std::optional<ReleaseInfo>& found_update() const { return update_; }
    // The version the user chose to skip, as kept in the settings file.
    const std::optional<std::string>& skipped_version() const { return skipped_version_; }
    void set_skipped_version(std::optional<std::string> version) { skipped_version_ = std::move(version); }

    // Where releases are looked for and which key signs them; whether this run is the
    // packaged build, the only one that can replace itself; what starts the replacement
    // (empty: swap_executable_and_restart).
    UpdateSettings& update_settings() { return update_settings_; }
    void set_frozen(bool frozen) { frozen_ = frozen; }
    void set_hand_over(std::function<void(const std::string& new_file)> hand_over) { hand_over_ = std::move(hand_over); }

signals:
    void status_changed(const QString& text);
    // A check's outcome has been applied.
    void check_finished();
    // What the settings file keeps changed, or the program is about to be replaced: the
    // settings are to be saved now.
    void settings_to_save();
    // The replacement has started and waits for this program to end.
    void handed_over();

private:
    UpdateBar& bar_;
    QPointer<QWidget> window_;
    std::optional<ReleaseInfo> update_;
    std::optional<std::string> skipped_version_;
    UpdateSettings update_settings_;
    bool frozen_ = FROZEN;
    std::function<void(const std::string& new_file)> hand_over_;
};

}  // namespace tagforge
