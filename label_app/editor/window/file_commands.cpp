// LabelApp: the design file commands — New, Open…, Save… and Save PNG….

#include <exception>

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "atomic_file.h"
#include "dialogs.h"
#include "error_text.h"
#include "image.h"
#include "label_app.h"
#include "label_dots.h"
#include "label_templates.h"
#include "locale_time.h"
#include "size_box.h"

namespace tagforge {
namespace {

QString design_filter() { return LabelApp::tr("Label design (*.json)"); }
QString png_filter() { return LabelApp::tr("PNG image (*.png)"); }

QString file_name_of(const QString& path) { return QFileInfo(path).fileName(); }

// The error's message names the path when the writer wrote it; otherwise the path goes first.
QString save_failure(const QString& path, const std::exception& error) {
    const QString reason = QString::fromStdString(error_message(error));
    return reason.contains(path) ? reason : QStringLiteral("%1\n%2").arg(path, reason);
}

// Writes the design file; the document then knows it as saved there.
bool write_design(LabelApp& app, const QString& path) {
    try {
        // A new file renamed over the target: a failed save leaves an existing file as it was.
        write_text_atomically(path.toStdString(), json_text(app.batch().design_to_save(path).to_dict()));
    } catch (const std::exception& error) {
        dialogs().show_error(&app, LabelApp::tr("Cannot save"), save_failure(path, error));
        return false;
    }
    app.document().mark_saved(path);
    app.status().set(LabelApp::tr("Saved %1").arg(file_name_of(path)));
    return true;
}

// A menu entry for a recent design: the file name, the whole path as its tooltip.
QString recent_entry_text(const QString& path, int number) {
    // "&" would mark a shortcut letter.
    QString name = file_name_of(path);
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(name) : QStringLiteral("%1 %2").arg(number).arg(name);
}

}  // namespace

QString LabelApp::design_name() const {
    const QString& path = document_.file_path();
    return path.isEmpty() ? tr("Untitled") : file_name_of(path);
}

bool LabelApp::confirm_unsaved_changes(PendingChange what) {
    if (document_.is_clean()) return true;
    QString before;
    switch (what) {
        case PendingChange::new_design:
            before = tr("starting a new design");
            break;
        case PendingChange::open_design:
            before = tr("opening another design");
            break;
        case PendingChange::close:
            before = tr("closing");
            break;
    }
    const QString question = tr("Save changes to \"%1\" before %2?").arg(design_name(), before);
    switch (dialogs().ask_save_changes(this, tr("Unsaved changes"), question)) {
        case SaveChoice::Save:
            // Save… (Save As… for a design without a file); a save cancelled or failed stops.
            save_design();
            return document_.is_clean();
        case SaveChoice::Discard:
            return true;
        case SaveChoice::Cancel:
            break;
    }
    return false;
}

namespace {

// A new design: the label's size and preset, no items and no data.
Design fresh_design(const Design& current) {
    Design fresh = current;
    fresh.items.clear();
    fresh.data.reset();
    return fresh;
}

}  // namespace

void LabelApp::new_design() {
    if (!confirm_unsaved_changes(PendingChange::new_design)) return;
    const std::optional<QString> picked = dialogs().pick_template(this);
    if (!picked) return;
    if (!picked->isEmpty()) {
        new_from_template(*picked);
        return;
    }
    // Blank: the label keeps its size and preset; undo brings the old design back.
    document_.replace_design(fresh_design(design()), tr("New"), QString());
    // A new design has nothing unsaved yet; undo brings back the old one as it was.
    document_.mark_saved(QString());
}

void LabelApp::_discard_changes_for_close() {
    if (document_.revert_to_saved()) return;
    // The history no longer reaches the saved state: the file's own design, read again.
    const QString path = document_.file_path();
    if (!path.isEmpty()) {
        try {
            Design opened = read_design_file(path.toStdString());
            apply_preset_size(opened);
            document_.replace_design(std::move(opened), tr("Open"), path);
            document_.mark_saved(path);
        } catch (const std::exception&) {
            // The file cannot give its design back: the changes stay, marked, for the next start.
        }
        return;
    }
    document_.replace_design(fresh_design(design()), tr("New"), QString());
    document_.mark_saved(QString());
}

QString LabelApp::last_folder() const {
    if (!recent_.empty()) return QFileInfo(QString::fromStdString(recent_.paths().front())).absolutePath();
    if (!document_.file_path().isEmpty()) return QFileInfo(document_.file_path()).absolutePath();
    return {};
}

namespace {

// Where a save dialog for the design at `file` (none when empty) starts: that file's folder,
// else `last_folder`; and the design's name with `suffix`.
std::pair<QString, QString> save_start(const QString& file, const QString& last_folder, const QString& name,
                                       const QString& suffix) {
    if (file.isEmpty()) return {last_folder, name + QLatin1Char('.') + suffix};
    const QFileInfo info(file);
    return {info.absolutePath(), info.completeBaseName() + QLatin1Char('.') + suffix};
}

}  // namespace

void LabelApp::new_from_template(const QString& path) {
    Design made;
    try {
        made = read_design_file(path.toStdString());
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot open"), QString::fromStdString(error_message(error)));
        return;
    }
    // As Open… takes a file's size, but the design belongs to no file: Save asks for a name.
    size_box_->show_file_values(made.width_mm, made.length_mm, QString::fromStdString(made.preset));
    apply_preset_size(made);
    document_.replace_design(std::move(made), tr("New"), QString());
    document_.mark_saved(QString());
}

void LabelApp::save_as_template() {
    const QString suggested = document_.file_path().isEmpty() ? QString() : QFileInfo(document_.file_path()).completeBaseName();
    const std::optional<QString> typed =
        dialogs().ask_text(this, tr("Save as Template"), tr("Template name:"), suggested);
    if (!typed) return;
    const std::string name = typed->trimmed().toStdString();
    if (const std::string problem = template_name_problem(name); !problem.empty()) {
        dialogs().show_error(this, tr("Cannot save template"), QString::fromStdString(problem));
        return;
    }
    const QString shown = QString::fromStdString(name);
    if (QFileInfo::exists(QString::fromStdString(user_templates_dir() + "/" + name + ".json")) &&
        !dialogs().ask_yes_no(this, tr("Save as Template"),
                              tr("Replace the template \"%1\"?").arg(shown)))
        return;
    try {
        // A CSV file's path is kept absolute: the template lives elsewhere than the design.
        save_user_template(batch().design_to_save(QString()), name);
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot save template"), QString::fromStdString(error_message(error)));
        return;
    }
    status_.set(tr("Saved template %1").arg(shown));
}

void LabelApp::open_design() {
    if (!confirm_unsaved_changes(PendingChange::open_design)) return;
    const QString path =
        dialogs().open_file(this, {tr("Open label design"), design_filter(), QString(), QString(), last_folder()});
    if (path.isEmpty()) return;
    open_design_file(path);
}

void LabelApp::open_design_file(const QString& path) {
    Design opened;
    try {
        opened = read_design_file(path.toStdString());
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot open"), QString::fromStdString(error_message(error)));
        return;
    }

    // The size box shows the file's own sizes, then the design takes the size they give: a
    // fixed preset's own size, or the file's sizes raised to at least 1.
    size_box_->show_file_values(opened.width_mm, opened.length_mm, QString::fromStdString(opened.preset));
    apply_preset_size(opened);
    document_.replace_design(std::move(opened), tr("Open"), path);
    document_.mark_saved(path);
    _remember_recent(path);
}

void LabelApp::save_design() {
    if (!document_.file_path().isEmpty()) {
        if (write_design(*this, document_.file_path())) _remember_recent(document_.file_path());
        return;
    }
    save_design_as();
}

void LabelApp::save_design_as() {
    const auto [folder, name] = save_start(document_.file_path(), last_folder(), design_name(), QStringLiteral("json"));
    const QString path =
        dialogs().save_file(this, {tr("Save label design"), design_filter(), QStringLiteral("json"), name, folder});
    if (path.isEmpty()) return;
    if (write_design(*this, path)) _remember_recent(path);
}

// ---- Recent designs

void LabelApp::_remember_recent(const QString& path) {
    // The file may be new while the design was clean already: no clean-state signal then.
    _update_title();
    // Kept in the settings file with the rest when the window closes; the menu is filled
    // again each time it opens (not now: the entry that opened this file may still be busy).
    recent_.add(path.toStdString());
}

void LabelApp::clear_recent() {
    recent_.clear();
}

void LabelApp::_fill_recent_menu() {
    if (recent_menu_ == nullptr) return;
    recent_menu_->clear();
    int number = 0;
    for (const std::string& stored : recent_.paths()) {
        const QString path = QString::fromStdString(stored);
        QAction* entry = recent_menu_->addAction(recent_entry_text(path, ++number));
        entry->setToolTip(path);
        entry->setData(path);
        // A file gone since stays listed, so that the list does not change under the user.
        entry->setEnabled(QFileInfo(path).isFile());
        connect(entry, &QAction::triggered, this, [this, path] {
            if (confirm_unsaved_changes(PendingChange::open_design)) open_design_file(path);
        });
    }
    if (recent_.empty()) recent_menu_->addAction(tr("No recent designs"))->setEnabled(false);
    recent_menu_->addSeparator();
    QAction* clear = recent_menu_->addAction(tr("Clear Recent"));
    clear->setEnabled(!recent_.empty());
    connect(clear, &QAction::triggered, this, [this] { clear_recent(); });
}

void LabelApp::save_png() {
    const auto [folder, name] = save_start(document_.file_path(), last_folder(), design_name(), QStringLiteral("png"));
    if (batch_->save_pngs_if_data(folder, name)) return;
    // The landscape label as the canvas previews it, not the image turned for printing. A
    // label that cannot be written is refused before a file name is asked for.
    LabelDots label;
    try {
        label = label_dots(design(), DotsFor::output, label_time_now());
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot save"), QString::fromStdString(error_message(error)));
        return;
    }
    const QString path =
        dialogs().save_file(this, {tr("Save label as PNG"), png_filter(), QStringLiteral("png"), name, folder});
    if (path.isEmpty()) return;
    try {
        write_png_1bit(label.dots, path.toStdString());
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot save"), save_failure(path, error));
        return;
    }
    status_.set(tr("Saved %1").arg(file_name_of(path)));
}

}  // namespace tagforge
