#include "emoji_grid.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "emoji.h"

namespace tagforge {
namespace {

// A thumbnail's cell: 3 px either side, and 1 px plus 2 px of line spacing above and below.
constexpr int CELL_WIDTH = PICKER_PX + 2 * 3;
constexpr int CELL_HEIGHT = PICKER_PX + 2 * (1 + 2);

// Draws the thumbnail centred in its cell and nothing else: no hover or selection marks.
class ThumbnailDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QPixmap pixmap = index.data(Qt::DecorationRole).value<QPixmap>();
        if (pixmap.isNull()) return;
        QRect target(QPoint(0, 0), pixmap.size());
        target.moveCenter(option.rect.center());
        painter->drawPixmap(target, pixmap);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {CELL_WIDTH, CELL_HEIGHT}; }
};

}  // namespace

void EmojiListModel::set_entries(std::vector<PickerEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int EmojiListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EmojiListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || static_cast<std::size_t>(index.row()) >= entries_.size()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DecorationRole:
        return thumbnails_.get(entries_[row].emoji, PICKER_PX);
    case Qt::AccessibleTextRole:
        return QString::fromStdString(entries_[row].name);
    default:
        return {};
    }
}

EmojiGrid::EmojiGrid(ThumbnailCache& thumbnails, QWidget* parent)
    : QListView(parent), model_(new EmojiListModel(thumbnails, this)) {
    setModel(model_);
    setItemDelegate(new ThumbnailDelegate(this));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setGridSize({CELL_WIDTH, CELL_HEIGHT});
    setIconSize({PICKER_PX, PICKER_PX});
    setSpacing(0);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setViewportMargins(4, 0, 4, 0);
    viewport()->setCursor(Qt::PointingHandCursor);
    viewport()->setMouseTracking(true);
    // Thumbnails that arrive while in view are painted as they come.
    connect(&thumbnails, &ThumbnailCache::arrived, viewport(), [this] { viewport()->update(); });
}

bool EmojiGrid::shows_all_thumbnails() const {
    const QRect view = viewport()->rect();
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (!visualRect(model_->index(row, 0)).intersects(view)) continue;
        if (!model_->thumbnails().has(model_->entries()[static_cast<std::size_t>(row)].emoji, PICKER_PX)) return false;
    }
    return true;
}

bool EmojiGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) emit pointer_left();
    return QListView::viewportEvent(event);
}

void EmojiGrid::mouseMoveEvent(QMouseEvent* event) {
    emit pointer_moved(event->position().toPoint());
    event->accept();
}

// A press goes no further than the owner: no focus, no current item, no selection.
void EmojiGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit left_pressed(event->position().toPoint());
    event->accept();
}

void EmojiGrid::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

// The second press of a quick double click is a press like any other: it adds one more.
void EmojiGrid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace tagforge
