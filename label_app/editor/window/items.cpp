// LabelApp: the toolbar, the selection and the item commands (the pointer on the canvas:
// canvas_commands.cpp).
// Every command computes new item values and sends them to the document, which makes the
// change, records the undo step and tells the views.

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include "canvas_view.h"
#include "declared_text.h"
#include "editor_actions.h"
#include "error_text.h"
#include "errors.h"
#include "label_app.h"
#include "numbers.h"
#include "properties_panel.h"
#include "text_kinds.h"
#include "theme.h"

namespace tagforge {

// ---- Toolbar

void LabelApp::_build_toolbar() {
    // A toolbar across the window: buttons that do not fit go to its "»" menu, so the
    // toolbar never sets the window's width.
    toolbar_ = new QToolBar(tr("Tools"));
    toolbar_->setObjectName(QStringLiteral("tools"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->toggleViewAction()->setVisible(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    const auto add_button = [this](QAbstractButton* button) {
        toolbar_->addWidget(button);
        auto* gap = new QWidget;
        gap->setFixedWidth(4);
        toolbar_->addWidget(gap);
        return button;
    };
    const auto add_action_button = [&add_button](QAction* action, ButtonLook look, Tone tone) {
        return add_button(action_button(action, action->text(), look, tone));
    };
    // A drop-down button with `actions`; nullptr puts a separator.
    const auto add_menu_button = [&add_button](const QString& text, Tone tone, const std::vector<QAction*>& actions) {
        auto* button = new QPushButton(text);
        set_button_look(button, ButtonLook::Outlined, tone);
        auto* menu = new QMenu(button);
        for (QAction* action : actions) {
            if (action == nullptr) {
                menu->addSeparator();
            } else {
                menu->addAction(action);
            }
        }
        button->setMenu(menu);
        // The menu took the pointer: the button never heard it leave, and would keep its
        // hover look (which reads as pressed) until the pointer next crossed it.
        QObject::connect(menu, &QMenu::aboutToHide, button, [button] {
            QTimer::singleShot(0, button, [button] {
                button->setDown(false);
                button->setAttribute(Qt::WA_UnderMouse, button->rect().contains(button->mapFromGlobal(QCursor::pos())));
                button->update();
            });
        });
        return add_button(button);
    };

    // The add commands, as the kinds table places them: buttons, then the shapes' menu with
    // its groups apart.
    std::map<int, std::vector<QAction*>> shape_groups;
    for (const auto& [entry, action] : actions_.adds) {
        if (entry->place == AddPlace::first_button || entry->place == AddPlace::button) {
            add_action_button(action, entry->place == AddPlace::first_button ? ButtonLook::Filled : ButtonLook::Outlined,
                              Tone::Primary);
        } else if (entry->place == AddPlace::shape_menu) {
            shape_groups[entry->group].push_back(action);
        }
    }
    std::vector<QAction*> shapes;
    for (const auto& [group, actions] : shape_groups) {
        if (!shapes.empty()) shapes.push_back(nullptr);
        shapes.insert(shapes.end(), actions.begin(), actions.end());
    }
    if (!shapes.empty()) add_menu_button(tr("+ Shape"), Tone::Primary, shapes);
    toolbar_->addSeparator();
    add_action_button(actions_.duplicate, ButtonLook::Outlined, Tone::Secondary);
    add_action_button(actions_.remove, ButtonLook::Outlined, Tone::Danger);
    toolbar_->addSeparator();
    set_width_chars(add_action_button(actions_.rotate_left, ButtonLook::Outlined, Tone::Secondary), 6, 16);
    set_width_chars(add_action_button(actions_.rotate_right, ButtonLook::Outlined, Tone::Secondary), 6, 16);
    // Centring, fitting and the stacking order: one menu.
    add_menu_button(tr("Arrange"), Tone::Secondary, arrange_actions(actions_));
    toolbar_->addSeparator();
    toolbar_->addAction(actions_.undo);
    toolbar_->addAction(actions_.redo);
}

// ---- Selection and properties

void LabelApp::_select(std::optional<std::size_t> index) {
    const std::vector<ItemId>& ids = document_.ids();
    document_.select_one(index && *index < ids.size() ? std::optional<ItemId>(ids[*index]) : std::nullopt);
}

void LabelApp::_props_changed() { properties_->_props_changed(); }

void LabelApp::_prop_text_modified() { properties_->_prop_text_modified(); }

void LabelApp::select_all() { document_.select(document_.ids(), document_.primary()); }

void LabelApp::clear_selection() { document_.select_one(std::nullopt); }

void LabelApp::undo() { document_.undo_stack().undo(); }

void LabelApp::redo() { document_.undo_stack().redo(); }

void LabelApp::_change_selected(const QString& step, const QString& merge, const std::function<void(Item&)>& edit) {
    std::vector<std::pair<ItemId, Item>> after;
    for (ItemId id : document_.selected_in_order()) {
        Item item = *document_.item(id);
        edit(item);
        after.emplace_back(id, std::move(item));
    }
    if (!after.empty()) document_.change_items(std::move(after), step, merge);
}

// ---- Item commands

void LabelApp::add_text(const std::string& text) {
    const AddEntry& entry = TEXT_KIND.adds.front();
    document_.add_items({entry.make(design(), text)}, declared_text(entry.step));
}

void LabelApp::add_emoji(const std::string& emoji) {
    const AddEntry& entry = EMOJI_KIND.adds.front();
    document_.add_items({entry.make(design(), emoji)}, declared_text(entry.step));
}

void LabelApp::duplicate_selected() {
    std::vector<Item> copies;
    std::optional<std::size_t> primary;
    for (ItemId id : document_.selected_in_order()) {
        if (id == document_.primary()) primary = copies.size();
        Item copy = *document_.item(id);
        copy.x = saturating_add(copy.x, 10);
        copy.y = saturating_add(copy.y, 10);
        copies.push_back(std::move(copy));
    }
    document_.add_items(std::move(copies), tr("Duplicate"), primary);
}

void LabelApp::delete_selected() { document_.remove_items(document_.selection().ids, tr("Delete")); }

void LabelApp::rotate(int delta) {
    _change_selected(tr("Rotate"), {}, [delta](Item& item) {
        item.angle = static_cast<int>(floor_mod(static_cast<long long>(item.angle) + delta, 360));
    });
}

void LabelApp::center(const std::string& axis) {
    const std::vector<ItemId> selected = document_.selected_in_order();
    if (selected.empty()) return;
    auto [w, h] = design().size_px();
    const bool across = axis == "h";
    // With automatic length the label is what the canvas drew: its middle, in the items'
    // own coordinates, is the middle of the content.
    long long middle_x = w / 2;
    if (design().auto_length && !canvas_view_->photo().isNull())
        middle_x = canvas_view_->photo().width() / 2 - static_cast<long long>(canvas_view_->layout_shift());
    // One item: its centre goes to the label's centre. Several: their bounding box does, so
    // they keep their arrangement.
    long long shift = 0;
    if (selected.size() == 1) {
        const Item& item = *document_.item(selected[0]);
        shift = (across ? middle_x : h / 2) - static_cast<long long>(across ? item.x : item.y);
    } else {
        long long low = LLONG_MAX, high = LLONG_MIN;
        try {
            for (ItemId id : selected) {
                const Item& item = *document_.item(id);
                const Image sprite = item.sprite();
                const long long start = across ? item.x - sprite.width() / 2 : item.y - sprite.height() / 2;
                low = std::min(low, start);
                high = std::max(high, start + (across ? sprite.width() : sprite.height()));
            }
        } catch (const std::exception& error) {
            status_.set(tr("Render error: %1").arg(QString::fromStdString(error_message(error))));
            return;
        }
        shift = (across ? middle_x : h / 2) - floor_div(low + high, 2);
    }
    _change_selected(tr("Center"), {}, [across, shift](Item& item) {
        (across ? item.x : item.y) = saturating_add(across ? item.x : item.y, shift);
    });
}

void LabelApp::fit_selected() {
    const Item* selected = document_.primary_item();
    if (selected == nullptr) return;
    auto [w, h] = design().size_px();
    Item item = *selected;
    // With automatic length only the tape's width bounds the item; it stays where it is
    // along the label, which grows to hold it.
    const bool automatic = design().auto_length.has_value();
    if (automatic) w = INT_MAX / 2;
    const int fitted_x = automatic ? item.x : w / 2;
    if (const ItemKind& kind = kind_of(item.kind); kind.sized_to_fit != nullptr) {
        // A kind that fits in its own way (a code in whole modules: scaled by a fraction it
        // would not scan).
        item = kind.sized_to_fit(item, h);
        item.x = fitted_x;
        item.y = h / 2;
        document_.change_items({{*document_.primary(), std::move(item)}}, tr("Fit"));
        return;
    }
    try {
        for (int size = 300; size > 8; size -= std::max(1, size / 20)) {
            item.size = size;
            Image sprite;
            try {
                sprite = item.sprite();
            } catch (const InvalidValueError&) {
                continue;  // refused as too large to render: it does not fit either
            }
            if (sprite.width() <= w - 8 && sprite.height() <= h - 8) break;
        }
    } catch (const std::exception& error) {
        status_.set(tr("Render error: %1").arg(QString::fromStdString(error_message(error))));
        return;
    }
    item.x = fitted_x;
    item.y = h / 2;
    document_.change_items({{*document_.primary(), std::move(item)}}, tr("Fit"));
}

void LabelApp::nudge(int dx, int dy) {
    _change_selected(tr("Move"), QStringLiteral("nudge"), [dx, dy](Item& item) {
        item.x = saturating_add(item.x, dx);
        item.y = saturating_add(item.y, dy);
    });
}

void LabelApp::bring_to_front() { document_.restack(Stacking::ToFront); }

void LabelApp::send_to_back() { document_.restack(Stacking::ToBack); }

void LabelApp::bring_forward() { document_.restack(Stacking::Forward); }

void LabelApp::send_backward() { document_.restack(Stacking::Backward); }

}  // namespace tagforge
