/*
 * Two passes go over the widgets below a root. The first makes a caption the buddy of the unnamed
 * control that follows it, and the second gives controls still without a name their tooltip. Both
 * passes ask for an existing name first, so captions win over tooltips.
 */
#include "access_names.h"

#include <QAccessible>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace tagforge {
namespace {

bool has_access_name(QWidget* widget) {
    if (!widget->accessibleName().isEmpty()) return true;
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    return access != nullptr && !access->text(QAccessible::Name).trimmed().isEmpty();
}

bool takes_focus(const QWidget* widget) { return (widget->focusPolicy() & Qt::TabFocus) != 0; }

// The layout holding `widget` directly, searched from `layout` down.
QLayout* layout_holding(QLayout* layout, QWidget* widget) {
    if (layout == nullptr) return nullptr;
    if (layout->indexOf(widget) >= 0) return layout;
    for (int i = 0; i < layout->count(); ++i) {
        // An item that holds a plain widget has no layout, so the recursion gets null and returns
        // at once.
        if (QLayout* found = layout_holding(layout->itemAt(i)->layout(), widget)) return found;
    }
    return nullptr;
}

}  // namespace

void name_controls_for_access(QWidget* root) {
    // A caption followed by a control in the same layout names that control.
    for (QLabel* caption : root->findChildren<QLabel*>()) {
        if (caption->buddy() != nullptr || caption->text().isEmpty() || caption->parentWidget() == nullptr) continue;
        QLayout* layout = layout_holding(caption->parentWidget()->layout(), caption);
        if (layout == nullptr) continue;
        // The index after the last item yields null, so a caption that ends its layout names
        // nothing. In a grid the index follows the order of adding, not the place on screen.
        const QLayoutItem* next = layout->itemAt(layout->indexOf(caption) + 1);
        QWidget* control = next != nullptr ? next->widget() : nullptr;
        if (control != nullptr && takes_focus(control) && !has_access_name(control)) caption->setBuddy(control);
    }
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (takes_focus(control) && !has_access_name(control) && !control->toolTip().isEmpty())
            control->setAccessibleName(control->toolTip());
    }
}

}  // namespace tagforge
