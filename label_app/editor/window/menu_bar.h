#pragma once
// The window's menu bar: every entry is the window's own action for that command (the one
// its buttons and shortcuts trigger), so a command is enabled, named and keyed alike
// everywhere it appears.

class QMainWindow;
class QMenu;

namespace tagforge {

struct EditorActions;

// Fills `window`'s menu bar: File, Edit, View, Insert, Arrange, Printer and Help.
// `recent_menu` is the list of recent designs, shown as File ▸ Open Recent.
void build_menu_bar(QMainWindow& window, const EditorActions& actions, QMenu* recent_menu);

}  // namespace tagforge
