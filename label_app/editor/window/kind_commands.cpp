// LabelApp: adding codes, pictures and shapes. Each command builds the item with the
// renderer's helpers and adds it through the document, one undo step, selected.

#include <algorithm>
#include <exception>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "code_item.h"
#include "dialogs.h"
#include "errors.h"
#include "label_app.h"
#include "picture_item.h"
#include "shape_items.h"

namespace tagforge {
namespace {

// What a new code shows until the user types its data: short enough to fit a small label.
const char* sample_data(const std::string& kind) { return kind == "qr" ? "https://example.com" : "12345678"; }

// The pixels of a pasted picture, RGBA with its transparency.
Image image_of(const QImage& picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    Image image(rgba.width(), rgba.height(), Image::Format::RGBA);
    for (int y = 0; y < rgba.height(); ++y) {
        std::copy_n(rgba.constScanLine(y), image.stride(), image.row(y));
    }
    return image;
}

}  // namespace

void LabelApp::add_code(const std::string& kind) {
    const auto [w, h] = design().size_px();
    const Item item = Item::of_kind(kind, sample_data(kind), w / 2, h / 2);
    document_.add_items({code_sized_to_fit(item, h)}, kind == "qr" ? QStringLiteral("Add QR Code") : QStringLiteral("Add Barcode"));
}

void LabelApp::add_picture() {
    FileRequest request;
    request.title = QStringLiteral("Add picture");
    request.filter = QStringLiteral("Pictures (*.png *.jpg *.jpeg)");
    const QString path = dialogs().open_file(this, request);
    if (!path.isEmpty()) add_picture_file(path);
}

void LabelApp::add_picture_file(const QString& path) {
    const auto [w, h] = design().size_px();
    try {
        Item item = picture_item(embed_picture_file(path.toStdString(), w, h), design());
        document_.add_items({std::move(item)}, QStringLiteral("Add Picture"));
    } catch (const std::exception& error) {
        dialogs().show_error(this, QStringLiteral("Cannot add picture"), QString::fromUtf8(error.what()));
    }
}

void LabelApp::paste_picture() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QImage picture = data != nullptr && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
    if (picture.isNull()) {
        status_.set(QStringLiteral("Nothing to paste: the clipboard holds no picture"));
        return;
    }
    const auto [w, h] = design().size_px();
    try {
        Item item = picture_item(embed_picture_image(image_of(picture), w, h), design());
        document_.add_items({std::move(item)}, QStringLiteral("Paste Picture"));
    } catch (const std::exception& error) {
        dialogs().show_error(this, QStringLiteral("Cannot paste picture"), QString::fromUtf8(error.what()));
    }
}

void LabelApp::add_shape(ShapeChoice choice) {
    document_.add_items({shape_item(choice, design())}, QStringLiteral("Add Shape"));
}

void LabelApp::add_frame() { document_.add_items({frame_item(design())}, QStringLiteral("Add Frame")); }

}  // namespace tagforge
