#include "emoji_grid.h"

#include <iterator>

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

QPixmap emoji_pixmap(const std::string& emoji, int px) {
    const Image thumbnail = emoji_thumbnail(emoji, px);
    const QImage::Format format = thumbnail.format() == Image::Format::RGBA ? QImage::Format_RGBA8888
                                  : thumbnail.format() == Image::Format::RGB ? QImage::Format_RGB888
                                                                             : QImage::Format_Grayscale8;
    const QImage view(thumbnail.data(), thumbnail.width(), thumbnail.height(), static_cast<qsizetype>(thumbnail.stride()), format);
    return QPixmap::fromImage(view.copy());  // copy: the view does not own its pixels
}

ThumbnailCache::ThumbnailCache(int px, QObject* parent) : QObject(parent), px_(px) {
    idle_timer_.setInterval(0);  // a zero timer fires only once the pending events are handled
    connect(&idle_timer_, &QTimer::timeout, this, &ThumbnailCache::draw_some);
}

const QPixmap& ThumbnailCache::get(const std::string& emoji) {
    const auto known = pixmaps_.find(emoji);
    if (known != pixmaps_.end()) return known->second;
    QPixmap pixmap;
    try {
        pixmap = emoji_pixmap(emoji, px_);
    } catch (const std::exception&) {
        // Painting cannot report a failure; the cell stays empty. An unreadable emoji font
        // has already stopped start-up when the tab icons were drawn.
    }
    return pixmaps_.emplace(emoji, std::move(pixmap)).first->second;
}

void ThumbnailCache::draw_when_idle(std::vector<std::string> emoji) {
    pending_.insert(pending_.begin(), std::make_move_iterator(emoji.rbegin()), std::make_move_iterator(emoji.rend()));
    if (!pending_.empty()) idle_timer_.start();
}

void ThumbnailCache::draw_some() {
    // A handful per turn keeps each turn to a few milliseconds, so input is never held up.
    constexpr int PER_TURN = 4;
    for (int drawn = 0; drawn < PER_TURN && !pending_.empty();) {
        std::string emoji = std::move(pending_.back());
        pending_.pop_back();
        if (has(emoji)) continue;
        get(emoji);
        ++drawn;
    }
    if (pending_.empty()) idle_timer_.stop();
}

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
        return thumbnails_.get(entries_[row].emoji);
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
