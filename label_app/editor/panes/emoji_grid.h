#pragma once
// One tab of the emoji picker: a list view in icon mode over a small model of entries.
// Thumbnails come from a cache shared by all tabs, made off the UI thread; the view shows
// them in a wrapping grid as they arrive and forwards the pointer to its owner.

#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QListView>
#include <QPoint>

#include "emoji_grid_thumbnails.h"
#include "picker_catalogue.h"

namespace tagforge {

class EmojiListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit EmojiListModel(ThumbnailCache& thumbnails, QObject* parent = nullptr)
        : QAbstractListModel(parent), thumbnails_(thumbnails) {}

    void set_entries(std::vector<PickerEntry> entries);
    const std::vector<PickerEntry>& entries() const { return entries_; }
    ThumbnailCache& thumbnails() const { return thumbnails_; }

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
    // True when every thumbnail in view is ready to paint.
    bool shows_all_thumbnails() const;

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
