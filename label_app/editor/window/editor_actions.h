#pragma once
// Helpers for the window's actions: an action with its shortcuts and a tooltip that names
// them, and a push button that stands for an action.

#include <functional>

#include <QList>
#include <QKeySequence>
#include <QString>

#include "theme.h"

class QAction;
class QPushButton;
class QWidget;

namespace tagforge {

// An action of `owner`'s window: its shortcuts work anywhere in that window, except in a
// text field or spin box that takes the same keys for itself.
QAction* make_action(QWidget* owner, const QString& text, const QList<QKeySequence>& keys, std::function<void()> run);
// "Text (Ctrl+D)": the action's text and its first shortcut.
QString tooltip_for(const QString& text, const QAction* action);
// A button that triggers `action` and follows its enabled state and tooltip.
QPushButton* action_button(QAction* action, const QString& text, ButtonLook look, Tone tone);

}  // namespace tagforge
