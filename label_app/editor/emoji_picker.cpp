// LabelApp: the emoji picker — one tab of thumbnails per category, the search tab and the
// line naming the emoji under the pointer.

#include <algorithm>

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
#include "label_app.h"
#include "theme.h"

namespace tagforge {
namespace {

// Fills one tab per emoji category plus a search tab, and turns pointer positions on them into
// names and clicks. emoji_index pairs each grid with its entries; _fill_emoji_tab writes the
// grid's model and this index together, so a row in the view is also the position in the stored
// entries. Hover and click both go through _picker_entry, which relies on that match.
// _build_emoji_picker reads emoji_db, so the catalogue must be loaded first, and _search_changed
// needs the search tab made there.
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

EmojiDb LabelApp::load_emoji_db() { return group_for_picker(emoji_catalogue()); }

void LabelApp::_build_emoji_picker(QBoxLayout* column) {
    auto* box = new QGroupBox(QStringLiteral("Emoji \u2014 click to add"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);

    auto* search_row = new QHBoxLayout;
    search_row->setSpacing(4);
    search_row->addWidget(new QLabel(QStringLiteral("Search")));
    search_entry = new QLineEdit;
    set_width_chars(search_entry, 24);
    search.bind(search_entry);
    search_row->addWidget(search_entry, 1);
    layout->addLayout(search_row);

    hover_name = new QLabel(QStringLiteral(" "));
    set_text_tone(hover_name, Tone::Secondary);
    hover_name->setContentsMargins(0, 4, 0, 2);
    layout->addWidget(hover_name);

    nb = new QTabWidget;
    nb->setMinimumSize(400, 300);
    nb->setIconSize({TAB_ICON_PX, TAB_ICON_PX});
    nb->setUsesScrollButtons(true);
    auto* tight_tabs = new TightTabStyle;
    // setStyle does not take ownership, so the tab bar is made the parent and deletes the style
    // with itself.
    tight_tabs->setParent(nb->tabBar());
    nb->tabBar()->setStyle(tight_tabs);
    layout->addWidget(nb, 1);

    emoji_index.clear();
    _tab_icons.clear();
    _tab_icons.reserve(EMOJI_CATEGORIES.size());
    // Made before the tabs, because _make_emoji_tab passes it to the grid it creates.
    _thumbnails = new ThumbnailCache(PICKER_PX, this);
    for (std::size_t tab = 0; tab < EMOJI_CATEGORIES.size(); ++tab) {
        const EmojiCategory& category = EMOJI_CATEGORIES[tab];
        // Drawn now, at start-up: an emoji font that cannot be read stops the program here.
        _tab_icons.push_back(emoji_pixmap(std::string(category.icon), TAB_ICON_PX));
        const std::string label(category.label);
        // A category without a row in emoji_db still gets its tab, empty, so the tabs keep the
        // order of EMOJI_CATEGORIES.
        const auto row = std::find_if(emoji_db.begin(), emoji_db.end(), [&](const auto& entry) { return entry.first == label; });
        _make_emoji_tab(label, row != emoji_db.end() ? row->second : std::vector<PickerEntry>{}, &_tab_icons.back());
    }
    search_tab = _make_emoji_tab(SEARCH_LABEL.toStdString(), {}, nullptr);
    nb->setTabVisible(nb->indexOf(search_tab), false);

    // Thumbnails are drawn when first shown; the rest follow in idle moments, in tab order,
    // so that later searches and tab switches find them ready.
    std::vector<std::string> all_emoji;
    for (const auto& [label, entries] : emoji_db) {
        for (const PickerEntry& entry : entries) all_emoji.push_back(entry.emoji);
    }
    _thumbnails->draw_when_idle(std::move(all_emoji));

    // Connected after the tabs exist: adding the first one makes it current, and that signal would
    // put a category name in the still blank hover line.
    connect(nb, &QTabWidget::currentChanged, this, [this](int index) { _tab_changed(index); });

    column->addSpacing(10);
    column->addWidget(box, 1);
}

// A null icon gives a tab with its label as text; with an icon the label moves to the tooltip. The
// pointer is used during the call only, as QIcon keeps its own copy.
EmojiGrid* LabelApp::_make_emoji_tab(const std::string& label, std::vector<PickerEntry> entries, const QPixmap* icon) {
    auto* grid = new EmojiGrid(*_thumbnails);
    grid->setProperty(CATEGORY_PROPERTY, QString::fromStdString(label));
    if (icon != nullptr) {
        const int index = nb->addTab(grid, QIcon(*icon), QString());
        nb->setTabToolTip(index, QString::fromStdString(label));
    } else {
        nb->addTab(grid, QString::fromStdString(label));
    }
    connect(grid, &EmojiGrid::left_pressed, this, [this, grid](QPoint position) { _picker_click(grid, position); });
    connect(grid, &EmojiGrid::pointer_moved, this, [this, grid](QPoint position) { _picker_hover(grid, position); });
    connect(grid, &EmojiGrid::pointer_left, this, [this] { hover_name->setText(QStringLiteral(" ")); });
    _fill_emoji_tab(grid, std::move(entries));
    return grid;
}

// Replaces the entries of a grid already in emoji_index, or adds the grid on its first fill. The
// model is filled before the move, which leaves the vector without dependable contents. Pointers
// from _picker_entry into replaced entries are invalid afterwards.
void LabelApp::_fill_emoji_tab(EmojiGrid* grid, std::vector<PickerEntry> entries) {
    grid->entries_model()->set_entries(entries);
    grid->scrollToTop();
    const auto known = std::find_if(emoji_index.begin(), emoji_index.end(), [grid](const auto& entry) { return entry.first == grid; });
    if (known != emoji_index.end()) {
        known->second = std::move(entries);
    } else {
        emoji_index.emplace_back(grid, std::move(entries));
    }
}

// Gives null where no thumbnail lies, for a grid not in emoji_index and for a row past its
// entries. The pointer leads into emoji_index, so it must be used before the next fill.
const PickerEntry* LabelApp::_picker_entry(EmojiGrid* grid, QPoint position) const {
    const QModelIndex index = grid->indexAt(position);
    if (!index.isValid()) return nullptr;
    const auto known = std::find_if(emoji_index.begin(), emoji_index.end(), [grid](const auto& entry) { return entry.first == grid; });
    if (known == emoji_index.end()) return nullptr;
    const auto row = static_cast<std::size_t>(index.row());
    return row < known->second.size() ? &known->second[row] : nullptr;
}

void LabelApp::_tab_changed(int index) {
    // widget() gives null for index -1, which means no current tab. The search tab shows its
    // symbol without the count here, since _search_changed alters the tab text and not the
    // property.
    const QWidget* page = nb->widget(index);
    const QString category = page != nullptr ? page->property(CATEGORY_PROPERTY).toString() : QString();
    hover_name->setText(category.isEmpty() ? QStringLiteral(" ") : category);
}

void LabelApp::_picker_hover(EmojiGrid* grid, QPoint position) {
    const PickerEntry* entry = _picker_entry(grid, position);
    hover_name->setText(entry != nullptr ? QString::fromStdString(entry->name) : QStringLiteral(" "));
}

void LabelApp::_picker_click(EmojiGrid* grid, QPoint position) {
    const PickerEntry* entry = _picker_entry(grid, position);
    if (entry == nullptr) return;
    const std::string emoji = entry->emoji;  // add_emoji may lead to a refill of this grid's entries
    add_emoji(emoji);
}

void LabelApp::_search_changed() {
    const std::string query = picker_query(search.get().toStdString());
    const int page = nb->indexOf(search_tab);
    // An empty query hides the tab but leaves the last hits in its grid until the next search.
    if (query.empty()) {
        nb->setTabVisible(page, false);
        return;
    }
    std::vector<PickerEntry> hits = search_emoji(emoji_db, query);
    // Counted before the move below. Without hits the tab still appears, with a 0.
    const auto count = hits.size();
    _fill_emoji_tab(search_tab, std::move(hits));
    nb->setTabText(page, QStringLiteral("%1 %2").arg(SEARCH_LABEL).arg(count));
    nb->setTabVisible(page, true);
    nb->setCurrentIndex(page);
}

}  // namespace tagforge
