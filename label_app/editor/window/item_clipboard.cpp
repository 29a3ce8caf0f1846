/*
 * Turns copied items into clipboard content and back. The items are drawn alone on a copy of the
 * design, and the boxes that drawing reports decide the crop of the picture. The JSON form is set
 * first; picture and text join it only when there is something in them, so items whose drawing
 * fails can still be copied.
 */
#include "item_clipboard.h"

#include <algorithm>
#include <string>

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QStringList>

#include "label_dots.h"
#include "locale_time.h"

namespace tagforge {
namespace {

// The 1-bit picture of `items` on the label, cropped to where they are; null when they draw
// nothing on it or cannot be drawn.
QImage picture_of(const std::vector<Item>& items, const Design& design) {
    Design alone = design;
    alone.items = items;
    alone.data.reset();
    LabelDots label;
    try {
        label = label_dots(alone, DotsFor::preview, label_time_now());
    } catch (const std::exception&) {
        return {};
    }
    const Image& dots = label.dots;
    // The bounds start inside out, so a label without boxes fails the test below. Boxes are
    // clipped to the label: one from -20 to 50 gives columns 0 to 49.
    int x0 = dots.width(), y0 = dots.height(), x1 = 0, y1 = 0;
    for (const Box& box : label.boxes) {
        x0 = std::min(x0, std::max(0, box.x0));
        y0 = std::min(y0, std::max(0, box.y0));
        x1 = std::max(x1, std::min(dots.width(), box.x1));
        y1 = std::max(y1, std::min(dots.height(), box.y1));
    }
    if (x0 >= x1 || y0 >= y1 || dots.format() != Image::Format::Grey) return {};
    QImage picture(x1 - x0, y1 - y0, QImage::Format_Grayscale8);
    // Row by row, because QImage pads each line to a multiple of 4 bytes: 50 dots take 52.
    for (int y = y0; y < y1; ++y) std::copy_n(dots.row(y) + x0, x1 - x0, picture.scanLine(y - y0));
    return picture;
}

// Texts a person typed: not the data of an embedded picture, nor the empty text of a shape.
QString plain_text_of(const std::vector<Item>& items) {
    QStringList lines;
    for (const Item& item : items) {
        if (item.text.empty() || item.text.rfind("data:", 0) == 0) continue;
        lines << QString::fromStdString(item.text);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The result has no parent; the caller owns it until something such as QClipboard takes it over.
QMimeData* items_mime_data(const std::vector<Item>& items, const Design& design) {
    auto* data = new QMimeData;
    ordered_json list = ordered_json::array();
    for (const Item& item : items) list.push_back(item.to_dict());
    ordered_json form = ordered_json::object();
    form["items"] = std::move(list);
    data->setData(ITEMS_MIME_TYPE, QByteArray::fromStdString(json_text(form)));
    if (const QImage picture = picture_of(items, design); !picture.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        data->setData(QStringLiteral("image/png"), png);
    }
    // Left out when empty, so that hasText() stays false.
    if (const QString text = plain_text_of(items); !text.isEmpty()) data->setText(text);
    return data;
}

std::optional<std::vector<Item>> items_from_mime(const QMimeData& data) {
    if (!data.hasFormat(ITEMS_MIME_TYPE)) return std::nullopt;
    return design_from_text(data.data(ITEMS_MIME_TYPE).toStdString()).items;
}

}  // namespace tagforge
