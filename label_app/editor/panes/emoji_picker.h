#pragma once
// The emoji picker: one tab of thumbnails per category, a search tab, and a line naming the
// emoji under the pointer. A click on a thumbnail is reported as `emoji_chosen`.

#include <string>
#include <utility>
#include <vector>

#include <QGroupBox>
#include <QPixmap>
#include <QPoint>

#include "field.h"
#include "picker_catalogue.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace tagforge {

class EmojiGrid;
class ThumbnailCache;
struct ThemeColors;

class EmojiPicker : public QGroupBox {
    Q_OBJECT
public:
    explicit EmojiPicker(EmojiDb emoji_db, QWidget* parent = nullptr);

    // A new tab showing `entries`: with an icon, the icon alone is its tab; else the label.
    EmojiGrid* _make_emoji_tab(const std::string& label, std::vector<PickerEntry> entries, const QPixmap* icon);
    void _fill_emoji_tab(EmojiGrid* grid, std::vector<PickerEntry> entries);
    // The entry under `position` (viewport coordinates) of the grid, or nullptr.
    const PickerEntry* _picker_entry(EmojiGrid* grid, QPoint position) const;
    void _tab_changed(int index);
    void _picker_hover(EmojiGrid* grid, QPoint position);
    void _picker_click(EmojiGrid* grid, QPoint position);
    // The watcher of `search`.
    void _search_changed();
    void apply_colors(const ThemeColors& colors);

    const EmojiDb& emoji_db() const { return emoji_db_; }
    StringField& search() { return search_; }
    QTabWidget* nb() const { return nb_; }
    EmojiGrid* search_tab() const { return search_tab_; }
    QLabel* hover_name() const { return hover_name_; }
    QLineEdit* search_entry() const { return search_entry_; }
    const std::vector<std::pair<QWidget*, std::vector<PickerEntry>>>& emoji_index() const { return emoji_index_; }
    // Null until drawn (thumbnails are made off the UI thread).
    const std::vector<QPixmap>& tab_icons() const { return tab_icons_; }
    ThumbnailCache& thumbnails() const { return *thumbnails_; }

signals:
    void emoji_chosen(const std::string& emoji);

private:
    void show_tab_icons();

    EmojiDb emoji_db_;
    StringField search_;
    QTabWidget* nb_ = nullptr;
    EmojiGrid* search_tab_ = nullptr;
    QLabel* hover_name_ = nullptr;
    QLineEdit* search_entry_ = nullptr;
    std::vector<std::pair<QWidget*, std::vector<PickerEntry>>> emoji_index_;
    std::vector<QPixmap> tab_icons_;
    ThumbnailCache* thumbnails_ = nullptr;  // shared by every tab
};

}  // namespace tagforge
