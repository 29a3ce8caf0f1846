#pragma once
// One tab of the emoji picker: a list view in icon mode over a small model of entries.
// Thumbnails come from a cache shared by all tabs that draws each one the first time it is
// shown; the view shows them in a wrapping grid and forwards the pointer to its owner.

#include <string>
#include <unordered_map>
#include <vector>

#include <QAbstractListModel>
#include <QListView>
#include <QPixmap>
#include <QPoint>
#include <QTimer>

#include "picker_catalogue.h"

namespace tagforge {

// A colour thumbnail of `emoji` fitting a px × px square. Throws what emoji_thumbnail throws.
QPixmap emoji_pixmap(const std::string& emoji, int px);

// The picker's thumbnails, drawn on first request and kept for the life of the window.
// Drawing one takes a millisecond or two, so drawing them all at start-up or a few hundred
// per search keystroke would be felt; instead the ones shown are drawn when first shown,
// and the rest a few at a time whenever the event loop is idle.
class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailCache(int px, QObject* parent = nullptr);

    // The thumbnail of `emoji`; a null pixmap when it cannot be drawn.
    const QPixmap& get(const std::string& emoji);
    bool has(const std::string& emoji) const { return pixmaps_.count(emoji) != 0; }
    // Draws these in idle moments, in order, skipping any drawn meanwhile.
    void draw_when_idle(std::vector<std::string> emoji);
    bool idle_work_pending() const { return !pending_.empty(); }

private:
    void draw_some();

    int px_;
    std::unordered_map<std::string, QPixmap> pixmaps_;
    std::vector<std::string> pending_;  // drawn from the back
    QTimer idle_timer_;
};

class EmojiListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EmojiListModel(ThumbnailCache& thumbnails, QObject* parent = nullptr)
        : QAbstractListModel(parent), thumbnails_(thumbnails) {}

    void set_entries(std::vector<PickerEntry> entries);
    const std::vector<PickerEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // DecorationRole: the thumbnail; AccessibleTextRole: the name. No display text.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ThumbnailCache& thumbnails_;
    std::vector<PickerEntry> entries_;
};

class EmojiGrid : public QListView {
    Q_OBJECT
public:
    explicit EmojiGrid(ThumbnailCache& thumbnails, QWidget* parent = nullptr);

    EmojiListModel* entries_model() const { return model_; }

signals:
    // Positions are in viewport coordinates, as indexAt expects them.
    void pointer_moved(QPoint position);
    void pointer_left();
    void left_pressed(QPoint position);

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    EmojiListModel* model_;
};

}  // namespace tagforge
