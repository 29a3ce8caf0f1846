// The emoji picker in the main window: tabs, search tab, hover line and clicks.

#include <filesystem>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

#include "editor_fixture.h"
#include "emoji.h"
#include "emoji_grid.h"
#include "theme.h"

namespace tagforge::testing {
namespace {

// Checks the emoji picker through its tab widget, in which tabs 0 to 8 are the categories and tab
// 9 holds the search results. A category's grid is made when it is first asked for or shown, and
// only then appears in emoji_index, so index_of needs a grid that already exists. Thumbnails
// arrive while the event loop runs, so tests that need them wait with a timeout. Pointer events go
// to a grid's viewport, at points that centre_of takes from the laid out view.
const QString SEARCH_ICON = QStringLiteral("\U0001F50D");

class PickerTest : public EditorTest {
protected:
    // A shown window, so that the grids have a size and lay out their thumbnails.
    LabelApp& start_shown() {
        LabelApp& app = start();
        app.show();
        // Being exposed is enough here, as these tests need layout and not keyboard focus.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&app));
        return app;
    }

    // Made now if its tab was not shown yet.
    static EmojiGrid* grid(LabelApp& app, int tab) { return app.picker().grid(tab); }
    // The tab's page is the widget around the search grid, not the grid itself, for which indexOf
    // would return -1.
    static int search_index(LabelApp& app) { return app.picker().nb()->indexOf(app.picker().search_tab()->parentWidget()); }
    // A hidden tab keeps its index, so visibility has to be asked for separately from
    // search_index.
    static bool search_shown(LabelApp& app) { return app.picker().nb()->isTabVisible(search_index(app)); }

    static const std::vector<PickerEntry>& index_of(LabelApp& app, QWidget* grid) {
        for (const auto& [widget, entries] : app.picker().emoji_index()) {
            if (widget == grid) return entries;
        }
        // The function returns a reference, so a missing grid needs an empty list that outlives
        // the call. The failure is recorded, and the caller goes on without a dangling reference.
        static const std::vector<PickerEntry> none;
        ADD_FAILURE() << "grid missing from emoji_index";
        return none;
    }

    // The centre of entry `row` of a tab, made visible first.
    static QPoint centre_of(LabelApp& app, int tab, int row) {
        app.picker().nb()->setCurrentIndex(tab);
        EmojiGrid* g = grid(app, tab);
        const QModelIndex index = g->model()->index(row, 0);
        // visualRect is in viewport coordinates and depends on the scroll position, so a row
        // further down must be scrolled into view before its centre can be clicked.
        g->scrollTo(index);
        return g->visualRect(index).center();
    }

    // A press without a release is sent, so the tests that use it expect the emoji to be added on
    // the press already.
    static void press(EmojiGrid* g, QPoint position) { QTest::mousePress(g->viewport(), Qt::LeftButton, {}, position); }
    static void move(EmojiGrid* g, QPoint position) {
        QMouseEvent event(QEvent::MouseMove, position, g->viewport()->mapToGlobal(position), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        // Sent directly and handled before the call returns, so the hover line can be read on the
        // next line and the real pointer plays no part.
        QCoreApplication::sendEvent(g->viewport(), &event);
    }
};

TEST_F(PickerTest, OneIconTabPerCategoryThenAHiddenSearchTab) {
    LabelApp& app = start();
    // Icons and thumbnails are made off the UI thread, the icons first, and arrive while the
    // loop runs.
    const std::string& first_emoji = app.picker().emoji_db()[0].second[0].emoji;
    // The icons are made before the thumbnails, so once the first thumbnail is there the icons
    // checked below are there too.
    QTRY_VERIFY_WITH_TIMEOUT(app.picker().thumbnails().has(first_emoji, PICKER_PX), 60000);
    ASSERT_EQ(app.picker().nb()->count(), 10);
    ASSERT_EQ(app.picker().tab_icons().size(), 9u);
    for (int tab = 0; tab < 9; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_TRUE(app.picker().nb()->tabText(tab).isEmpty());
        EXPECT_FALSE(app.picker().nb()->tabIcon(tab).isNull());
        EXPECT_LE(std::max(app.picker().tab_icons()[tab].width(), app.picker().tab_icons()[tab].height()), 22);
        EXPECT_EQ(grid(app, tab)->model()->rowCount(), static_cast<int>(app.picker().emoji_db()[tab].second.size()));
        // The inner call makes the tab's grid if needed, and index_of runs after it. Looked up
        // before that, an unopened tab would be reported as missing.
        EXPECT_EQ(index_of(app, grid(app, tab)), app.picker().emoji_db()[tab].second);
    }
    EXPECT_EQ(search_index(app), 9);
    EXPECT_FALSE(search_shown(app));
    EXPECT_EQ(app.picker().nb()->currentIndex(), 0);
    // An idle hover line holds a single space and not an empty string.
    EXPECT_EQ(app.picker().hover_name()->text(), " ");

    // A thumbnail is the colour emoji at no more than 26 pixels.
    const QPixmap first = grid(app, 0)->model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>();
    ASSERT_FALSE(first.isNull());
    // The longer side is exactly 26 pixels, and the other may be shorter for an emoji that is not
    // square.
    EXPECT_EQ(std::max(first.width(), first.height()), 26);
}

// A start makes the shown tab's grid only; another tab's grid is made as the tab is shown,
// filling its page and coloured as the others, before it is painted.
TEST_F(PickerTest, AGridIsMadeWhenItsTabIsFirstShown) {
    LabelApp& app = start_shown();
    ASSERT_EQ(app.picker().emoji_index().size(), 1u);
    QWidget* first = app.picker().emoji_index()[0].first;
    EXPECT_EQ(first->parentWidget(), app.picker().nb()->widget(0));

    // The theme changes before the second grid exists, so that grid cannot have been recoloured
    // along with the first and must take the current colours as it is made.
    app.set_theme("dark");
    app.picker().nb()->setCurrentIndex(3);
    ASSERT_EQ(app.picker().emoji_index().size(), 2u);
    // emoji_index grows in the order in which grids are made, not in tab order, so the grid of tab
    // 3 is entry 1.
    auto* made = qobject_cast<EmojiGrid*>(app.picker().emoji_index()[1].first);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentWidget(), app.picker().nb()->widget(3));
    EXPECT_TRUE(made->isVisible());
    // The test does not run the event loop after switching tabs, so the grid must already have its
    // page's full size.
    EXPECT_EQ(made->size(), app.picker().nb()->widget(3)->size());
    EXPECT_EQ(made->model()->rowCount(), static_cast<int>(app.picker().emoji_db()[3].second.size()));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        EXPECT_EQ(made->palette().color(group, QPalette::Base), dark_theme().input_background) << group;
        // The viewport is a widget with a palette of its own, so both it and the grid are checked,
        // in the disabled state too.
        EXPECT_EQ(made->viewport()->palette().color(group, QPalette::Base), dark_theme().input_background) << group;
    }

    // Shown again, the tab keeps the grid it has.
    app.picker().nb()->setCurrentIndex(0);
    app.picker().nb()->setCurrentIndex(3);
    EXPECT_EQ(app.picker().emoji_index().size(), 2u);
    EXPECT_EQ(app.picker().grid(3), made);
}

TEST_F(PickerTest, TypedQueryShowsAndSelectsTheSearchTabWhateverItsCase) {
    LabelApp& app = start();
    // Spaces around the word and capitals must not matter: this has to give the same hits, in the
    // same order, as searching for "cat" directly.
    QTest::keyClicks(app.picker().search_entry(), "  CAT ");

    ASSERT_TRUE(search_shown(app));
    EXPECT_EQ(app.picker().nb()->currentIndex(), 9);
    EXPECT_EQ(app.picker().hover_name()->text(), SEARCH_ICON);
    const std::vector<PickerEntry>& hits = index_of(app, app.picker().search_tab());
    EXPECT_EQ(hits, search_emoji(app.picker().emoji_db(), "cat"));
    EXPECT_EQ(app.picker().nb()->tabText(9), QStringLiteral("%1 %2").arg(SEARCH_ICON).arg(hits.size()));
    EXPECT_EQ(app.picker().search_tab()->model()->rowCount(), static_cast<int>(hits.size()));
}

TEST_F(PickerTest, SearchTabTextCountsTheHitsKept) {
    struct Case {
        const char* query;
        int count;
    };
    LabelApp& app = start();
    // A query without hits still shows the tab, with the count 0 and an empty grid. Only a blank
    // query hides it, as the next test checks.
    for (const Case& c : std::vector<Case>{{"a", 300}, {"zzzz", 0}, {"grinning face with big eyes", 1}}) {
        SCOPED_TRACE(c.query);
        app.picker().search().set(QString::fromUtf8(c.query));
        EXPECT_TRUE(search_shown(app));
        EXPECT_EQ(app.picker().nb()->tabText(9), QStringLiteral("%1 %2").arg(SEARCH_ICON).arg(c.count));
        EXPECT_EQ(app.picker().search_tab()->model()->rowCount(), c.count);
    }
}

TEST_F(PickerTest, ClearingTheQueryHidesTheSearchTabAndShowsFlags) {
    for (const char* cleared : {"", "   "}) {
        SCOPED_TRACE(std::string("cleared to '") + cleared + "'");
        LabelApp& app = start();
        // A search has to be open first, so that there is a tab to hide and a selection that must
        // move.
        app.picker().search().set(QStringLiteral("heart"));
        ASSERT_EQ(app.picker().nb()->currentIndex(), 9);
        app.picker().search().set(QString::fromUtf8(cleared));
        EXPECT_FALSE(search_shown(app));
        // Tab 9 can no longer be current once it is hidden, so the selection goes to its
        // neighbour, tab 8. A query of spaces counts as empty.
        EXPECT_EQ(app.picker().nb()->currentIndex(), 8);
        EXPECT_EQ(app.picker().hover_name()->text(), "Flags");
    }
}

TEST_F(PickerTest, HoverNamesTheEmojiUnderThePointerAndLeavingClearsIt) {
    LabelApp& app = start_shown();
    EmojiGrid* smileys = grid(app, 0);
    // centre_of also makes tab 0 current and scrolls to the entry, so the point is valid for the
    // grid that gets the event.
    move(smileys, centre_of(app, 0, 1));
    EXPECT_EQ(app.picker().hover_name()->text().toStdString(), app.picker().emoji_db()[0].second[1].name);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(smileys->viewport(), &leave);
    EXPECT_EQ(app.picker().hover_name()->text(), " ");

    app.picker().nb()->setCurrentIndex(8);
    // Choosing a tab writes the category's name into the same line that hovering uses.
    EXPECT_EQ(app.picker().hover_name()->text(), "Flags");
}

TEST_F(PickerTest, ClickAddsExactlyOneEmojiWithItsWholeSequence) {
    LabelApp& app = start_shown();
    const std::vector<PickerEntry>& flags = app.picker().emoji_db()[8].second;
    const auto japan = std::find_if(flags.begin(), flags.end(), [](const PickerEntry& e) { return e.name == "Flag: Japan"; });
    ASSERT_NE(japan, flags.end());
    // Grid rows follow the order of the entries, so the distance from the start of the list is the
    // row to click.
    const int row = static_cast<int>(japan - flags.begin());
    const std::size_t before = app.design().items.size();

    press(grid(app, 8), centre_of(app, 8, row));

    ASSERT_EQ(app.design().items.size(), before + 1);
    EXPECT_EQ(app.design().items.back().kind, "emoji");
    // The flag is a pair of code points, and taking only the first would leave half of it. Both
    // must arrive in one item.
    EXPECT_EQ(app.design().items.back().text, "\U0001F1EF\U0001F1F5");
    // The count from before the click is also the index of the item appended by it, which must now
    // be the selected one.
    EXPECT_EQ(app.document().primary_index(), std::optional<std::size_t>(before));
    EXPECT_FALSE(grid(app, 8)->hasFocus());
}

TEST_F(PickerTest, ClickOnASearchHitAddsThatHit) {
    LabelApp& app = start_shown();
    app.picker().search().set(QStringLiteral("red heart"));
    // With exactly one hit, row 0 is certain to be the emoji that the click below aims at.
    ASSERT_EQ(app.picker().search_tab()->model()->rowCount(), 1);
    press(app.picker().search_tab(), centre_of(app, 9, 0));
    EXPECT_EQ(app.design().items.back().text, "\u2764\ufe0f");
}

TEST_F(PickerTest, ClickWhereNoThumbnailIsAddsNothing) {
    LabelApp& app = start_shown();
    app.picker().search().set(QStringLiteral("red heart"));  // one hit: the rest of the grid is empty
    const std::size_t before = app.design().items.size();
    const QRect only = app.picker().search_tab()->visualRect(app.picker().search_tab()->model()->index(0, 0));
    // Three cell widths right and three heights down from the only thumbnail is well outside its
    // cell, so the press meets no entry.
    press(app.picker().search_tab(), only.center() + QPoint(only.width() * 3, only.height() * 3));
    EXPECT_EQ(app.design().items.size(), before);
}

TEST_F(PickerTest, ThumbnailsArriveInTheShownGridAndAreKeptOnDisk) {
    LabelApp& app = start_shown();
    EmojiGrid* smileys = grid(app, 0);
    QTRY_VERIFY_WITH_TIMEOUT(smileys->shows_all_thumbnails(), 60000);
    // The shown grid can be complete while other thumbnails are still being made, so the file is
    // looked for only after the whole run has finished.
    QTRY_VERIFY_WITH_TIMEOUT(app.picker().thumbnails().finished(), 120000);
    EXPECT_TRUE(std::filesystem::exists(home_.path().toStdString() + "/.cache/tagforge/picker-thumbnails.bin"));
}

}  // namespace
}  // namespace tagforge::testing
