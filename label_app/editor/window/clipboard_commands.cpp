// LabelApp: Cut, Copy and Paste. Items go to the clipboard in our own form beside a picture
// and their texts (item_clipboard.h); Paste takes our own form first, then a picture, then a
// text, so that what other programs copy still lands as a picture or a text item.

#include <exception>
#include <string>
#include <vector>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "dialogs.h"
#include "error_text.h"
#include "item_clipboard.h"
#include "label_app.h"
#include "numbers.h"
#include "text_kinds.h"

namespace tagforge {
namespace {

// How far each paste of the same items moves them from where they were copied.
constexpr int PASTE_OFFSET = 10;

}  // namespace

void LabelApp::copy_selected() {
    std::vector<Item> items;
    for (ItemId id : document_.selected_in_order()) items.push_back(*document_.item(id));
    if (items.empty()) return;
    QGuiApplication::clipboard()->setMimeData(items_mime_data(items, design()));
    // The next paste of these goes beside them.
    last_pasted_.clear();
    paste_count_ = 0;
}

void LabelApp::cut_selected() {
    if (document_.selection().ids.empty()) return;
    copy_selected();
    document_.remove_items(document_.selection().ids, tr("Cut"));
}

void LabelApp::paste() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr) return;
    if (data->hasFormat(ITEMS_MIME_TYPE)) {
        std::vector<Item> items;
        try {
            items = items_from_mime(*data).value_or(std::vector<Item>{});
            if (design().items.size() + items.size() > MAX_DESIGN_ITEMS)
                throw std::length_error("a design holds at most " + std::to_string(MAX_DESIGN_ITEMS) + " items");
        } catch (const std::exception& error) {
            dialogs().show_error(this, tr("Cannot paste"), QString::fromStdString(error_message(error)));
            return;
        }
        if (items.empty()) return;
        const QByteArray payload = data->data(ITEMS_MIME_TYPE);
        paste_count_ = payload == last_pasted_ ? paste_count_ + 1 : 1;
        last_pasted_ = payload;
        const int offset = PASTE_OFFSET * paste_count_;
        for (Item& item : items) {
            item.x = saturating_add(item.x, offset);
            item.y = saturating_add(item.y, offset);
        }
        document_.add_items(std::move(items), tr("Paste"));
        return;
    }
    if (data->hasImage()) {
        paste_picture();
        return;
    }
    const QString text = data->text();
    if (text.trimmed().isEmpty()) {
        status_.set(tr("Nothing to paste: the clipboard holds no items, picture or text"));
        return;
    }
    const AddEntry& entry = TEXT_KIND.adds.front();
    document_.add_items({entry.make(design(), text.toStdString())}, tr("Paste Text"));
}

}  // namespace tagforge
