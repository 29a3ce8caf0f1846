#pragma once
// The emoji picker: one tab of thumbnails per category, a search tab, and a line naming the
// emoji under the pointer. A click on a thumbnail is reported as `emoji_chosen`. A tab's grid
// is made when the tab is first shown or asked for (`grid`): a start shows one tab.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QGroupBox>
#include <QPixmap>
#include <QPoint>

#include "field.h"
#include "picker_catalogue.h"
#include "theme.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace tagforge {

class EmojiGrid;
class ThumbnailCache;

class EmojiPicker : public QGroupBox {
    Q_OBJECT
public:
    explicit EmojiPicker(EmojiDb emoji_db, QWidget* parent = nullptr);

    // A new tab showing `entries`: with an icon, the icon alone is its tab; else the label.
    // Returns its index; its grid is made when first needed.
    int _make_emoji_tab(const std::string& label, std::vector<PickerEntry> entries, const QPixmap* icon);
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
    // The grid of tab `tab`, made now if it was not yet; nullptr for no such tab.
    EmojiGrid* grid(int tab);
    EmojiGrid* search_tab() { return grid(search_index_); }
    QLabel* hover_name() const { return hover_name_; }
    QLineEdit* search_entry() const { return search_entry_; }
    // The grids made so far, each with the entries it shows.
    const std::vector<std::pair<QWidget*, std::vector<PickerEntry>>>& emoji_index() const { return emoji_index_; }
    // Null until drawn (thumbnails are made off the UI thread).
    const std::vector<QPixmap>& tab_icons() const { return tab_icons_; }
    ThumbnailCache& thumbnails() const { return *thumbnails_; }

signals:
    void emoji_chosen(const std::string& emoji);

private:
    struct Tab {
        QWidget* page = nullptr;           // what the notebook holds; the grid fills it
        EmojiGrid* grid = nullptr;         // nullptr until made
        std::vector<PickerEntry> entries;  // what the grid shows once made
    };

    void show_tab_icons();
    EmojiGrid* make_grid(Tab& tab);

    EmojiDb emoji_db_;
    StringField search_;
    QTabWidget* nb_ = nullptr;
    std::vector<Tab> tabs_;  // in tab order
    int search_index_ = -1;
    std::optional<ThemeColors> colors_;  // for grids made later
    QLabel* hover_name_ = nullptr;
    QLineEdit* search_entry_ = nullptr;
    std::vector<std::pair<QWidget*, std::vector<PickerEntry>>> emoji_index_;
    std::vector<QPixmap> tab_icons_;
    ThumbnailCache* thumbnails_ = nullptr;  // shared by every tab
};

}  // namespace tagforge
