#pragma once
// Items on the clipboard. Copied items travel in a form of our own, ITEMS_MIME_TYPE: the
// design file's JSON with just its "items", so that another window (or another run of the
// program) pastes them exactly; beside it a PNG of the items as they print and their texts,
// for other programs.

#include <optional>
#include <vector>

#include <QString>

#include "model.h"

class QMimeData;

namespace tagforge {

inline const QString ITEMS_MIME_TYPE = QStringLiteral("application/x-tagforge-items+json");

// The clipboard's content for `items` (in stacking order, bottom first) as drawn on the label
// of `design`: our own form, a PNG cropped to the items, and their texts one per line.
QMimeData* items_mime_data(const std::vector<Item>& items, const Design& design);

// The items `data` holds in our own form; none when it holds none. Throws InvalidValueError
// when the form is there but cannot be read by the design file's reading rules.
std::optional<std::vector<Item>> items_from_mime(const QMimeData& data);

}  // namespace tagforge
