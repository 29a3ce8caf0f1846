// LabelApp: adding items by the kinds table. Each command builds the item with its table
// entry and adds it through the document, one undo step named by the entry, selected.

#include <algorithm>
#include <exception>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "declared_text.h"
#include "dialogs.h"
#include "error_text.h"
#include "errors.h"
#include "item_kinds.h"
#include "label_app.h"
#include "picture_item.h"

namespace tagforge {
namespace {

// The entry of the table that adds from `source`, or nullptr when none does.
const AddEntry* entry_for(AddSource source) {
    for (const ItemKind* kind : item_kinds()) {
        for (const AddEntry& entry : kind->adds) {
            // Entries are walked by reference, so the address returned is that of the table's own
            // entry, not of a loop copy. The first match in table order wins.
            if (entry.source == source) return &entry;
        }
    }
    return nullptr;
}

// The pixels of a pasted picture, RGBA with its transparency.
Image image_of(const QImage& picture) {
    // Fixes the layout at four bytes a pixel, whatever the clipboard held, so that whole rows can
    // be copied as bytes.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    Image image(rgba.width(), rgba.height(), Image::Format::RGBA);
    for (int y = 0; y < rgba.height(); ++y) {
        // Reads image.stride() bytes from each Qt row, so the stride must not exceed that row's
        // length: 400 bytes for a picture 100 pixels wide.
        std::copy_n(rgba.constScanLine(y), image.stride(), image.row(y));
    }
    return image;
}

}  // namespace

// Only a sample is built from the arguments here. The picture commands look their entry up again
// by source, so they use the table's first entry for it, whichever was passed in.
void LabelApp::add_item(const ItemKind& kind, const AddEntry& entry) {
    switch (entry.source) {
        case AddSource::sample:
            document_.add_items({entry.make(design(), std::string(kind.sample))}, declared_text(entry.step));
            return;
        case AddSource::picture_file:
            add_picture();
            return;
        case AddSource::clipboard_picture:
            paste_picture();
            return;
    }
}

void LabelApp::add_code(const std::string& kind) {
    const ItemKind* found = find_item_kind(kind);
    // An unknown kind, or one without entries, adds nothing and reports nothing. Of several
    // entries the first decides, so a kind that lists a picture file first opens the file dialog.
    if (found != nullptr && !found->adds.empty()) add_item(*found, found->adds.front());
}

void LabelApp::add_picture() {
    FileRequest request;
    request.title = tr("Add picture");
    request.filter = tr("Pictures (*.png *.jpg *.jpeg)");
    const QString path = dialogs().open_file(this, request);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty()) add_picture_file(path);
}

void LabelApp::add_picture_file(const QString& path) {
    const AddEntry* entry = entry_for(AddSource::picture_file);
    if (entry == nullptr) return;
    const auto [w, h] = design().size_px();
    try {
        // Embedding and making come before add_items, so a failure in either leaves the document
        // without a new item or undo step.
        Item item = entry->make(design(), embed_picture_file(path.toStdString(), w, h));
        document_.add_items({std::move(item)}, declared_text(entry->step));
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot add picture"), QString::fromStdString(error_message(error)));
    }
}

void LabelApp::paste_picture() {
    const AddEntry* entry = entry_for(AddSource::clipboard_picture);
    if (entry == nullptr) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // No clipboard data, data without an image and an image that does not convert all end as a
    // null QImage, which the one test below catches.
    const QImage picture = data != nullptr && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
    if (picture.isNull()) {
        status_.set(tr("Nothing to paste: the clipboard holds no picture"));
        return;
    }
    const auto [w, h] = design().size_px();
    try {
        Item item = entry->make(design(), embed_picture_image(image_of(picture), w, h));
        document_.add_items({std::move(item)}, declared_text(entry->step));
    } catch (const std::exception& error) {
        dialogs().show_error(this, tr("Cannot paste picture"), QString::fromStdString(error_message(error)));
    }
}

}  // namespace tagforge
