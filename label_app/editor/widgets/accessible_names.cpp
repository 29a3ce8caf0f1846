#include "accessible_names.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

namespace tagforge {
namespace {

// A label's text as a name: no accelerator marks, no closing colon, no markup.
QString name_from_label(const QLabel& label) {
    QString text = label.text();
    if (label.textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text;
}

// The layout under `layout` (itself included) that holds `widget` directly, if any.
QLayout* layout_holding(QLayout* layout, const QWidget* widget) {
    if (layout == nullptr) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) return layout;
        if (QLayout* found = layout_holding(item->layout(), widget)) return found;
    }
    return nullptr;
}

// The label that stands just before `widget` in its layout: the cell to its left in a grid,
// the item before it in a row.
const QLabel* label_before(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    if (parent == nullptr) return nullptr;
    QLayout* layout = layout_holding(parent->layout(), &widget);
    if (layout == nullptr) return nullptr;
    const int index = layout->indexOf(&widget);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, row_span = 0, column_span = 0;
        grid->getItemPosition(index, &row, &column, &row_span, &column_span);
        if (column == 0) return nullptr;
        QLayoutItem* left = grid->itemAtPosition(row, column - 1);
        return left != nullptr ? qobject_cast<const QLabel*>(left->widget()) : nullptr;
    }
    if (qobject_cast<QBoxLayout*>(layout) != nullptr && index > 0) {
        QLayoutItem* before = layout->itemAt(index - 1);
        return before != nullptr ? qobject_cast<const QLabel*>(before->widget()) : nullptr;
    }
    return nullptr;
}

QString accessible_name(QWidget* widget) {
    if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
    return access != nullptr ? access->text(QAccessible::Name).trimmed() : QString();
}

QString name_for(QWidget& widget, const QList<QLabel*>& labels) {
    for (const QLabel* label : labels) {
        if (label->buddy() == &widget) {
            if (QString name = name_from_label(*label); !name.isEmpty()) return name;
        }
    }
    if (const QLabel* label = label_before(widget)) {
        if (QString name = name_from_label(*label); !name.isEmpty()) return name;
    }
    // The first line of a tooltip, without the shortcut the action's tooltips end with.
    if (QString tip = widget.toolTip().section(QLatin1Char('\n'), 0, 0).simplified(); !tip.isEmpty() && !Qt::mightBeRichText(tip))
        return tip;
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget); line != nullptr && !line->placeholderText().isEmpty())
        return line->placeholderText();
    // A combo box's list is named as the combo box (the list lies in a popup window of its own).
    if (qobject_cast<QAbstractItemView*>(&widget) != nullptr) {
        for (QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (auto* combo = qobject_cast<QComboBox*>(up)) return accessible_name(combo);
        }
    }
    for (QWidget* up = widget.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(up); group != nullptr && !group->title().isEmpty())
            return group->title().remove(QLatin1Char('&'));
        if (QString name = up->accessibleName(); !name.isEmpty()) return name;
        if (up->isWindow()) return up->windowTitle();
    }
    return {};
}

}  // namespace

void name_unnamed_controls(QWidget& top) {
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    const QList<QLabel*> labels = top.findChildren<QLabel*>();
    // Combo boxes first, so that their lists can take the names they get.
    std::stable_partition(widgets.begin(), widgets.end(), [](QWidget* w) { return qobject_cast<QComboBox*>(w) != nullptr; });
    for (QWidget* widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() != nullptr) continue;
        if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) != nullptr) continue;  // a spin box's own line
        if (!accessible_name(widget).isEmpty()) continue;
        if (QString name = name_for(*widget, labels); !name.isEmpty()) widget->setAccessibleName(name);
    }
}

}  // namespace tagforge
