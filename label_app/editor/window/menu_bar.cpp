/*
 * Fills a main window's menu bar with actions that were made beforehand. The menus hold the same
 * QAction objects the rest of the window uses, so a change to an action's enabled or checked state
 * shows here without further code. The pointers are read once, so the actions must exist before
 * the call.
 */
#include "menu_bar.h"

#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "item_kinds.h"
#include "label_app.h"

namespace tagforge {
namespace {

// Adds `actions` to `menu`; nullptr puts a separator, and an action not made (yet) is left out.
void add_all(QMenu* menu, const std::vector<QAction*>& actions) {
    for (QAction* action : actions) {
        if (action == nullptr) {
            menu->addSeparator();
        } else {
            menu->addAction(action);
        }
    }
}

}  // namespace

void build_menu_bar(QMainWindow& window, const EditorActions& a, QMenu* recent_menu) {
    // QMainWindow creates the bar on first use and returns that same bar afterwards, so a second
    // call would append a second set of menus.
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QCoreApplication::translate("tagforge::MenuBar", "&File"));
    add_all(file, {a.new_design, a.open_design});
    // File is filled in two steps so that this submenu lands between Open and Save. addMenu does
    // not take ownership, so the caller's menu must outlive its use here.
    if (recent_menu != nullptr) {
        recent_menu->setTitle(QCoreApplication::translate("tagforge::MenuBar", "Open &Recent"));
        file->addMenu(recent_menu);
    }
    add_all(file, {a.save_design, a.save_design_as, a.save_template, nullptr, a.data, nullptr, a.save_png, a.print, nullptr,
                   a.quit});

    QMenu* edit = bar->addMenu(QCoreApplication::translate("tagforge::MenuBar", "&Edit"));
    add_all(edit, {a.undo, a.redo, nullptr, a.cut, a.copy, a.paste, a.duplicate, a.remove, nullptr, a.select_all,
                   nullptr, a.preferences});

    QMenu* view = bar->addMenu(QCoreApplication::translate("tagforge::MenuBar", "&View"));
    add_all(view, {a.zoom_in, a.zoom_out, a.zoom_fit, nullptr, a.show_grid, a.snap_to_guides, nullptr, a.dark_theme});

    // The add commands in the kinds table's order; pasting is Edit's.
    QMenu* insert = bar->addMenu(QCoreApplication::translate("tagforge::MenuBar", "&Insert"));
    for (const auto& [entry, action] : a.adds) {
        if (entry->place != AddPlace::window_shortcut) insert->addAction(action);
    }

    QMenu* arrange = bar->addMenu(QCoreApplication::translate("tagforge::MenuBar", "&Arrange"));
    // The closing nullptr parts the rotations from the shared arrange list that follows.
    add_all(arrange, {a.rotate_left, a.rotate_right, nullptr});
    add_all(arrange, arrange_actions(a));

    QMenu* printer = bar->addMenu(QCoreApplication::translate("tagforge::MenuBar", "&Printer"));
    add_all(printer, {a.find_printer, a.read_status, a.printer_settings});

    QMenu* help = bar->addMenu(QCoreApplication::translate("tagforge::MenuBar", "&Help"));
    add_all(help, {a.readme, a.about});
}

}  // namespace tagforge
