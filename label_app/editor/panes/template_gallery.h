#pragma once
// New…'s gallery: "Blank" first, then the built-in templates by tape width, then the user's
// own under "My templates". Each shows the label it prints, drawn through the one render path
// at the time the gallery opens, with its name and size. Double-click or Enter opens one.
// The user's own templates can be renamed and deleted from their context menu; questions
// and failures go through dialogs().

#include <optional>
#include <vector>

#include <QDialog>
#include <QString>

#include "label_templates.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tagforge {

class TemplateGallery : public QDialog {
    Q_OBJECT
public:
    explicit TemplateGallery(QWidget* parent = nullptr);

    // After the dialog was accepted: the chosen template's file, or empty text for "Blank".
    const QString& chosen_path() const { return chosen_path_; }

    QTreeWidget* list() const { return list_; }
    // The entry of the template called `name` (the user's own when `user`), or null.
    QTreeWidgetItem* entry(const QString& name, bool user = false) const;
    // Lists the templates anew, keeping the current entry where it still exists.
    void refresh();
    // The context menu's commands on one of the user's templates.
    void rename_template(QTreeWidgetItem* entry);
    void delete_template(QTreeWidgetItem* entry);

private:
    void open_entry(QTreeWidgetItem* entry);
    void show_context_menu(const QPoint& position);
    std::optional<LabelTemplate> template_of(QTreeWidgetItem* entry) const;

    QTreeWidget* list_ = nullptr;
    std::vector<LabelTemplate> templates_;  // in the order listed; entries hold their index
    QString chosen_path_;
};

}  // namespace tagforge
