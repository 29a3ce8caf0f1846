/*
 * Shows the label templates as a tree of thumbnails and keeps the path of the one opened.
 * refresh() loads templates_, draws each template and stores its index on its entry; the other
 * methods go from an entry back to its template through template_of(). An entry is therefore
 * meaningful only with the templates_ it was built from, and refresh() rebuilds both together. A
 * heading carries no index, which is how it is told from "Blank" with its -1. Renaming and
 * deleting act on the stored template first and then refresh the tree.
 */
#include "template_gallery.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <variant>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "batch.h"
#include "data_source.h"
#include "dialogs.h"
#include "error_text.h"
#include "label_dots.h"
#include "locale_time.h"
#include "render_context.h"

namespace tagforge {
namespace {

// The thumbnails' box; a label keeps its proportions inside it.
constexpr int THUMB_W = 200;
constexpr int THUMB_H = 100;
constexpr int INDEX_ROLE = Qt::UserRole;  // index into templates_, -1 for "Blank"

// The label a template prints: its first row when it carries data (a running number, a CSV
// file that can be read), at `time`.
QImage label_picture(const Design& design, const std::string& path, const LabelTime& time) {
    RenderContext& context = RenderContext::for_this_thread();
    LabelDots label;
    bool drawn = false;
    // The flag is set last: if opening the source or drawing its first row throws, it is still
    // false and the design is drawn without data. A setting of the unread kind is not tried at
    // all.
    if (design.data && !std::holds_alternative<UnreadDataSetting>(*design.data)) {
        try {
            const BatchRenderer batch(design, std::make_shared<const DataSource>(DataSource::open(*design.data, path)));
            label = row_label_dots(batch, 0, DotsFor::preview, context, time);
            drawn = true;
        } catch (const std::exception&) {
            // Data that cannot be read: the design as typed.
        }
    }
    if (!drawn) label = label_dots(design, DotsFor::preview, context, time);
    QImage picture(label.dots.width(), label.dots.height(), QImage::Format_Grayscale8);
    // Copied line by line because QImage pads each line to a multiple of 4 bytes: a label 50 dots
    // wide fills 50 bytes of a 52-byte line.
    for (int y = 0; y < label.dots.height(); ++y)
        std::memcpy(picture.scanLine(y), label.dots.row(y), static_cast<std::size_t>(label.dots.width()));
    return picture;
}

// The label scaled into the thumbnail box (dots stay square and sharp), with a frame so that
// the white label stands out on any theme.
QIcon thumbnail(const QImage& label) {
    QPixmap box(THUMB_W, THUMB_H);
    box.fill(Qt::transparent);
    if (!label.isNull()) {
        const QImage scaled = label.scaled(THUMB_W - 2, THUMB_H - 2, Qt::KeepAspectRatio,
                                           label.width() > THUMB_W ? Qt::SmoothTransformation : Qt::FastTransformation);
        QPainter painter(&box);
        // A label of 100 x 50 dots is scaled to 196 x 98, so the frame starts at (1, 0) and the
        // picture one pixel inside it at (2, 1). drawRect() covers one pixel more than the size
        // given, hence + 1 and not + 2.
        const QRect frame((THUMB_W - scaled.width()) / 2 - 1, (THUMB_H - scaled.height()) / 2 - 1, scaled.width() + 1,
                          scaled.height() + 1);
        painter.drawImage(frame.topLeft() + QPoint(1, 1), scaled);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(frame);
    }
    // The same picture when selected: the label is shown as it prints, not tinted.
    QIcon icon;
    icon.addPixmap(box, QIcon::Normal);
    icon.addPixmap(box, QIcon::Selected);
    return icon;
}

QString size_text(int width_mm, int length_mm) {
    return TemplateGallery::tr("%1 \u00d7 %2 mm").arg(width_mm).arg(length_mm);
}

}  // namespace

TemplateGallery::TemplateGallery(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("New Label"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget;
    list_->setHeaderHidden(true);
    list_->setColumnCount(1);
    list_->setIconSize(QSize(THUMB_W, THUMB_H));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(false);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setMinimumSize(460, 480);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);

    connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* entry) { open_entry(entry); });
    connect(list_, &QTreeWidget::customContextMenuRequested, this, &TemplateGallery::show_context_menu);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { open_entry(list_->currentItem()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto update_open = [this, buttons] {
        QTreeWidgetItem* current = list_->currentItem();
        // The same test as in open_entry(): -1 is valid data, so "Blank" enables the button, and a
        // heading without data does not.
        buttons->button(QDialogButtonBox::Open)->setEnabled(current != nullptr && current->data(0, INDEX_ROLE).isValid());
    };
    connect(list_, &QTreeWidget::currentItemChanged, this, update_open);
    refresh();
    update_open();
}

void TemplateGallery::refresh() {
    // Taken before the clearing below, because the index on the entry refers to the old
    // templates_. On the first call nothing is current and "Blank" gets chosen.
    const std::optional<LabelTemplate> current = template_of(list_->currentItem());
    // A heading has no index and toInt() gives 0 for it, so it is not taken for "Blank".
    const bool blank_current = list_->currentItem() != nullptr && list_->currentItem()->data(0, INDEX_ROLE).toInt() == -1;
    list_->clear();
    templates_ = all_templates();
    // One time for all pictures, so that labels printing the time agree with each other.
    const LabelTime time = label_time_now();

    auto* blank = new QTreeWidgetItem(list_, {tr("Blank") + QLatin1Char('\n') + tr("An empty label")});
    blank->setData(0, INDEX_ROLE, -1);
    blank->setIcon(0, thumbnail(QImage()));

    // Built-in templates by tape width, narrowest first; then the user's own.
    std::map<int, QTreeWidgetItem*> groups;
    QTreeWidgetItem* own = nullptr;
    // Stays null while a template was current, until its path turns up again; if it is gone, the
    // last line falls back to "Blank".
    QTreeWidgetItem* select = blank_current || !current ? blank : nullptr;
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        const LabelTemplate& each = templates_[i];
        QTreeWidgetItem* group = nullptr;
        if (each.user) {
            if (own == nullptr) own = new QTreeWidgetItem({tr("My templates")});
            group = own;
        } else {
            // A width seen for the first time gets a null slot here. The map sorts the groups,
            // which enter the tree after the loop, so the order of templates_ does not matter to
            // them.
            QTreeWidgetItem*& slot = groups[each.width_mm];
            if (slot == nullptr) slot = new QTreeWidgetItem({tr("%1 mm tape").arg(each.width_mm)});
            group = slot;
        }
        auto* entry = new QTreeWidgetItem(group, {QString::fromStdString(each.name) + QLatin1Char('\n') +
                                                  size_text(each.width_mm, each.length_mm)});
        entry->setData(0, INDEX_ROLE, static_cast<int>(i));
        entry->setToolTip(0, QString::fromStdString(each.path));
        QImage picture;
        try {
            picture = label_picture(read_template(each), each.path, time);
        } catch (const std::exception& error) {
            // A template that cannot be read or drawn keeps its entry, with the error as its
            // tooltip and an empty picture.
            entry->setToolTip(0, QString::fromStdString(error_message(error)));
        }
        entry->setIcon(0, thumbnail(picture));
        if (current && current->path == each.path) select = entry;
    }
    const auto add_group = [this](QTreeWidgetItem* group) {
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        group->setFlags(Qt::ItemIsEnabled);
        list_->addTopLevelItem(group);
        // Has an effect only once the item is in a tree, so it follows addTopLevelItem().
        group->setExpanded(true);
    };
    for (const auto& [width, group] : groups) add_group(group);
    if (own != nullptr) add_group(own);
    list_->setCurrentItem(select != nullptr ? select : blank);
}

// The flag is compared too, so a user's template is not mistaken for a built-in one of the same
// name; the first match is returned.
QTreeWidgetItem* TemplateGallery::entry(const QString& name, bool user) const {
    for (QTreeWidgetItemIterator it(list_); *it != nullptr; ++it) {
        const std::optional<LabelTemplate> each = template_of(*it);
        if (each && each->user == user && QString::fromStdString(each->name) == name) return *it;
    }
    return nullptr;
}

// Returns a copy, so it stays usable after refresh() has replaced templates_ and deleted the
// entry. Headings, "Blank" and a null entry give nothing.
std::optional<LabelTemplate> TemplateGallery::template_of(QTreeWidgetItem* entry) const {
    if (entry == nullptr || !entry->data(0, INDEX_ROLE).isValid()) return std::nullopt;
    const int index = entry->data(0, INDEX_ROLE).toInt();
    if (index < 0 || static_cast<std::size_t>(index) >= templates_.size()) return std::nullopt;
    return templates_[static_cast<std::size_t>(index)];
}

void TemplateGallery::open_entry(QTreeWidgetItem* entry) {
    if (entry == nullptr || !entry->data(0, INDEX_ROLE).isValid()) return;  // a group's heading
    const std::optional<LabelTemplate> chosen = template_of(entry);
    chosen_path_ = chosen ? QString::fromStdString(chosen->path) : QString();
    accept();
}

void TemplateGallery::show_context_menu(const QPoint& position) {
    QTreeWidgetItem* entry = list_->itemAt(position);
    const std::optional<LabelTemplate> chosen = template_of(entry);
    if (!chosen || !chosen->user) return;  // built-in templates are the program's
    QMenu menu(this);
    // The entry captured here is deleted by refresh(), so the actions must not touch it after that
    // call.
    menu.addAction(tr("Rename\u2026"), this, [this, entry] { rename_template(entry); });
    menu.addAction(tr("Delete"), this, [this, entry] { delete_template(entry); });
    menu.exec(list_->viewport()->mapToGlobal(position));
}

void TemplateGallery::rename_template(QTreeWidgetItem* entry) {
    const std::optional<LabelTemplate> chosen = template_of(entry);
    if (!chosen || !chosen->user) return;
    const std::optional<QString> name = dialogs().ask_text(this, tr("Rename template"), tr("New name:"),
                                                          QString::fromStdString(chosen->name));
    if (!name) return;
    try {
        const LabelTemplate renamed = rename_user_template(*chosen, name->toStdString());
        refresh();
        // refresh() looks for the old path, which a rename may have changed, so the entry is found
        // again by the name returned. The parameter hides the method entry(), hence this->.
        if (QTreeWidgetItem* moved = this->entry(QString::fromStdString(renamed.name), true)) list_->setCurrentItem(moved);
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot rename"), QString::fromStdString(error_message(error)));
    }
}

void TemplateGallery::delete_template(QTreeWidgetItem* entry) {
    const std::optional<LabelTemplate> chosen = template_of(entry);
    if (!chosen || !chosen->user) return;
    if (!dialogs().ask_yes_no(this, tr("Delete template"),
                              tr("Delete the template \"%1\"?").arg(QString::fromStdString(chosen->name))))
        return;
    try {
        delete_user_template(*chosen);
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot delete"), QString::fromStdString(error_message(error)));
    }
    // Runs after a failure too, so the list shows what is there now. A deleted template's path is
    // not found again, so "Blank" becomes current.
    refresh();
}

}  // namespace tagforge
