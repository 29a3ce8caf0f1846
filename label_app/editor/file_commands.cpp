// LabelApp: the design file commands — New, Open…, Save… and Save PNG….

#include <exception>

#include <QFileInfo>

#include "atomic_file.h"
#include "dialogs.h"
#include "image.h"
#include "label_app.h"

namespace tagforge {
namespace {

const QString DESIGN_FILTER = QStringLiteral("Label design (*.json)");
const QString PNG_FILTER = QStringLiteral("PNG image (*.png)");

QString file_name_of(const QString& path) { return QFileInfo(path).fileName(); }

// The error's message names the path when the writer wrote it; otherwise the path goes first.
QString save_failure(const QString& path, const std::exception& error) {
    const QString reason = QString::fromUtf8(error.what());
    return reason.contains(path) ? reason : QStringLiteral("%1\n%2").arg(path, reason);
}

}  // namespace

void LabelApp::new_design() {
    if (!design.items.empty() &&
        !dialogs().ask_yes_no(this, QStringLiteral("New label"), QStringLiteral("Clear all items?"))) {
        return;
    }
    design.items.clear();
    _select(std::nullopt);
}

void LabelApp::open_design() {
    const QString path = dialogs().open_file(this, {QStringLiteral("Open label design"), DESIGN_FILTER, QString(), QString()});
    if (path.isEmpty()) return;

    Design opened;
    try {
        opened = read_design_file(path.toStdString());
    } catch (const std::exception& error) {
        dialogs().show_error(this, QStringLiteral("Cannot open"), QString::fromUtf8(error.what()));
        return;
    }

    const int width = opened.width_mm;
    const int length = opened.length_mm;
    const QString preset_name = QString::fromStdString(opened.preset);
    design = std::move(opened);
    selected.reset();  // the old index means nothing in the new design
    // The file's sizes first, then the preset: a fixed preset then overrides them, while
    // "Custom" and unknown names keep them (each raised to at least 1 by the size watcher).
    width_mm.set(width);
    length_mm.set(length);
    preset.set(preset_name);

    _select(design.items.empty() ? std::nullopt : std::optional<std::size_t>(design.items.size() - 1));
}

void LabelApp::save_design() {
    const QString path = dialogs().save_file(this, {QStringLiteral("Save label design"), DESIGN_FILTER, QStringLiteral("json"), QString()});
    if (path.isEmpty()) return;
    try {
        // A new file renamed over the target: a failed save leaves an existing file as it was.
        write_text_atomically(path.toStdString(), json_text(design.to_dict()));
    } catch (const std::exception& error) {
        dialogs().show_error(this, QStringLiteral("Cannot save"), save_failure(path, error));
        return;
    }
    status.set(QStringLiteral("Saved %1").arg(file_name_of(path)));
}

void LabelApp::save_png() {
    const QString path = dialogs().save_file(this, {QStringLiteral("Save label as PNG"), PNG_FILTER, QStringLiteral("png"), QString()});
    if (path.isEmpty()) return;
    try {
        // The landscape label as the canvas previews it, not the image turned for printing.
        write_png_1bit(to_1bit(design.render().image), path.toStdString());
    } catch (const std::exception& error) {
        dialogs().show_error(this, QStringLiteral("Cannot save"), save_failure(path, error));
        return;
    }
    status.set(QStringLiteral("Saved %1").arg(file_name_of(path)));
}

}  // namespace tagforge
