// The emoji picker — one tab of thumbnails per category, the search tab and the
// line naming the emoji under the pointer.

#include <algorithm>
#include <utility>
#include <unordered_set>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "emoji.h"
#include "emoji_grid.h"
#include "emoji_picker_cache.h"
#include "emoji_picker.h"
#include "theme.h"

namespace tagforge {
namespace {

constexpr int TAB_ICON_PX = 22;
const char* const CATEGORY_PROPERTY = "category";
const QString SEARCH_LABEL = QStringLiteral("\U0001F50D");

// Tabs with 6 px beside and 2 px above and below their content, so that the nine icon
// tabs and the search tab fit the picker's width; otherwise the look of the theme's style.
class TightTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 2 * 6;
        if (metric == PM_TabBarTabVSpace) return 2 * 2 + 4;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

EmojiPicker::EmojiPicker(EmojiDb emoji_db, QWidget* parent)
    : QGroupBox(tr("Emoji \u2014 click to add"), parent), emoji_db_(std::move(emoji_db)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);

    auto* search_row = new QHBoxLayout;
    search_row->setSpacing(4);
    search_row->addWidget(new QLabel(tr("Search")));
    search_entry_ = new QLineEdit;
    set_width_chars(search_entry_, 24);
    search_.bind(search_entry_);
    search_row->addWidget(search_entry_, 1);
    layout->addLayout(search_row);

    hover_name_ = new QLabel(QStringLiteral(" "));
    set_text_tone(hover_name_, Tone::Secondary);
    hover_name_->setContentsMargins(0, 4, 0, 2);
    layout->addWidget(hover_name_);

    nb_ = new QTabWidget;
    // Narrow enough for the window to fit a 1024 px wide screen beside the canvas column.
    nb_->setMinimumSize(360, 300);
    nb_->setIconSize({TAB_ICON_PX, TAB_ICON_PX});
    nb_->setUsesScrollButtons(true);
    auto* tight_tabs = new TightTabStyle;
    tight_tabs->setParent(nb_->tabBar());
    nb_->tabBar()->setStyle(tight_tabs);
    layout->addWidget(nb_, 1);

    emoji_index_.clear();
    // The tab icons first, then every tab's thumbnails in tab order: the first page of the
    // first tab is ready soonest, and whatever is shown before its turn is made next.
    std::vector<ThumbnailRequest> wanted;
    std::unordered_set<std::string> seen;
    for (const EmojiCategory& category : EMOJI_CATEGORIES) wanted.push_back({std::string(category.icon), TAB_ICON_PX});
    for (const auto& [label, entries] : emoji_db_) {
        for (const PickerEntry& entry : entries) {
            if (seen.insert(entry.emoji).second) wanted.push_back({entry.emoji, PICKER_PX});
        }
    }
    thumbnails_ = new ThumbnailCache(std::move(wanted), thumbnail_cache_path(), this);
    connect(thumbnails_, &ThumbnailCache::arrived, this, [this] { show_tab_icons(); });

    tab_icons_.assign(EMOJI_CATEGORIES.size(), QPixmap());
    for (std::size_t tab = 0; tab < EMOJI_CATEGORIES.size(); ++tab) {
        const std::string label(EMOJI_CATEGORIES[tab].label);
        const auto row = std::find_if(emoji_db_.begin(), emoji_db_.end(), [&](const auto& entry) { return entry.first == label; });
        _make_emoji_tab(label, row != emoji_db_.end() ? row->second : std::vector<PickerEntry>{}, &tab_icons_[tab]);
    }
    search_index_ = _make_emoji_tab(SEARCH_LABEL.toStdString(), {}, nullptr);
    nb_->setTabVisible(search_index_, false);
    // The shown tab's grid now; any other when it is shown. The page is shown before the
    // notebook says it changed, and painted after, so a new grid is in place for its first paint.
    grid(nb_->currentIndex());

    connect(nb_, &QTabWidget::currentChanged, this, [this](int index) {
        grid(index);
        _tab_changed(index);
    });
    search_.set_watcher([this] { _search_changed(); });
}

void EmojiPicker::show_tab_icons() {
    for (std::size_t tab = 0; tab < tab_icons_.size(); ++tab) {
        if (!tab_icons_[tab].isNull()) continue;
        tab_icons_[tab] = thumbnails_->get(std::string(EMOJI_CATEGORIES[tab].icon), TAB_ICON_PX);
        if (!tab_icons_[tab].isNull()) nb_->setTabIcon(static_cast<int>(tab), QIcon(tab_icons_[tab]));
    }
}

void EmojiPicker::apply_colors(const ThemeColors& colors) {
    colors_ = colors;
    for (const auto& [grid, entries] : emoji_index_) colour_text_area(grid, colors);
}

int EmojiPicker::_make_emoji_tab(const std::string& label, std::vector<PickerEntry> entries, const QPixmap* icon) {
    auto* page = new QWidget;
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    page->setProperty(CATEGORY_PROPERTY, QString::fromStdString(label));
    int index = 0;
    if (icon != nullptr) {
        // Until the icon arrives the tab is as wide as it will be, and empty.
        QPixmap blank(TAB_ICON_PX, TAB_ICON_PX);
        blank.fill(Qt::transparent);
        index = nb_->addTab(page, QIcon(icon->isNull() ? blank : *icon), QString());
        nb_->setTabToolTip(index, QString::fromStdString(label));
        nb_->tabBar()->setAccessibleTabName(index, QString::fromStdString(label));  // an icon-only tab
    } else {
        // The search tab is named with its count when a search shows it; a name given now
        // would be measured at once, and its emoji loads Qt's colour emoji font for the start.
        index = nb_->addTab(page, QString());
    }
    tabs_.push_back({page, nullptr, std::move(entries)});
    return index;
}

EmojiGrid* EmojiPicker::grid(int tab) {
    if (tab < 0 || static_cast<std::size_t>(tab) >= tabs_.size()) return nullptr;
    Tab& shown = tabs_[static_cast<std::size_t>(tab)];
    return shown.grid != nullptr ? shown.grid : make_grid(shown);
}

EmojiGrid* EmojiPicker::make_grid(Tab& tab) {
    auto* grid = new EmojiGrid(*thumbnails_);
    tab.grid = grid;
    connect(grid, &EmojiGrid::left_pressed, this, [this, grid](QPoint position) { _picker_click(grid, position); });
    connect(grid, &EmojiGrid::pointer_moved, this, [this, grid](QPoint position) { _picker_hover(grid, position); });
    connect(grid, &EmojiGrid::pointer_left, this, [this] { hover_name_->setText(QStringLiteral(" ")); });
    if (colors_) colour_text_area(grid, *colors_);
    tab.page->layout()->addWidget(grid);
    // In place at once, not on the next turn of the event loop: a grid made for a shown page
    // is painted with it, and one asked for by code has its size.
    grid->show();
    tab.page->layout()->activate();
    _fill_emoji_tab(grid, std::exchange(tab.entries, {}));
    return grid;
}

void EmojiPicker::_fill_emoji_tab(EmojiGrid* grid, std::vector<PickerEntry> entries) {
    grid->entries_model()->set_entries(entries);
    grid->scrollToTop();
    const auto known = std::find_if(emoji_index_.begin(), emoji_index_.end(), [grid](const auto& entry) { return entry.first == grid; });
    if (known != emoji_index_.end()) {
        known->second = std::move(entries);
    } else {
        emoji_index_.emplace_back(grid, std::move(entries));
    }
}

const PickerEntry* EmojiPicker::_picker_entry(EmojiGrid* grid, QPoint position) const {
    const QModelIndex index = grid->indexAt(position);
    if (!index.isValid()) return nullptr;
    const auto known = std::find_if(emoji_index_.begin(), emoji_index_.end(), [grid](const auto& entry) { return entry.first == grid; });
    if (known == emoji_index_.end()) return nullptr;
    const auto row = static_cast<std::size_t>(index.row());
    return row < known->second.size() ? &known->second[row] : nullptr;
}

void EmojiPicker::_tab_changed(int index) {
    const QWidget* page = nb_->widget(index);
    const QString category = page != nullptr ? page->property(CATEGORY_PROPERTY).toString() : QString();
    hover_name_->setText(category.isEmpty() ? QStringLiteral(" ") : category);
}

void EmojiPicker::_picker_hover(EmojiGrid* grid, QPoint position) {
    const PickerEntry* entry = _picker_entry(grid, position);
    hover_name_->setText(entry != nullptr ? QString::fromStdString(entry->name) : QStringLiteral(" "));
}

void EmojiPicker::_picker_click(EmojiGrid* grid, QPoint position) {
    const PickerEntry* entry = _picker_entry(grid, position);
    if (entry == nullptr) return;
    const std::string emoji = entry->emoji;  // adding may lead to a refill of this grid's entries
    emit emoji_chosen(emoji);
}

void EmojiPicker::_search_changed() {
    const std::string query = picker_query(search_.get().toStdString());
    const int page = search_index_;
    if (query.empty()) {
        nb_->setTabVisible(page, false);
        return;
    }
    std::vector<PickerEntry> hits = search_emoji(emoji_db_, query);
    const auto count = hits.size();
    _fill_emoji_tab(search_tab(), std::move(hits));
    nb_->setTabText(page, tr("%1 %2").arg(SEARCH_LABEL).arg(count));
    nb_->setTabVisible(page, true);
    nb_->setCurrentIndex(page);
}

}  // namespace tagforge
