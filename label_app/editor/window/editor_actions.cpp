// LabelApp: the window's actions — shortcuts, tooltips, Undo and Redo.

#include "editor_actions.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QStyle>

#include "canvas_view.h"
#include "declared_text.h"
#include "item_kinds.h"
#include "label_app.h"
#include "lazy_icons.h"

namespace tagforge {
namespace {

// The arrow the style draws where no icon theme has one ("left" or "right"), from the
// renditions Qt carries; a null icon where this Qt has none.
QIcon builtin_arrow_icon(const char* direction) {
    std::vector<std::pair<QString, int>> renditions;
    for (const int side : {16, 32, 128}) {
        const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(QLatin1String(direction)).arg(side);
        if (!QFile::exists(file)) return {};
        renditions.emplace_back(file, side);
    }
    return png_renditions_icon(std::move(renditions));
}

}  // namespace

QString tooltip_for(const QString& text, const QAction* action) {
    const QKeySequence key = action->shortcut();
    if (key.isEmpty()) return text;
    return QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

QAction* make_action(QWidget* owner, const QString& text, const QList<QKeySequence>& keys, std::function<void()> run) {
    auto* action = new QAction(text, owner);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(tooltip_for(text, action));
    QObject::connect(action, &QAction::triggered, owner, [run = std::move(run)] { run(); });
    owner->addAction(action);
    return action;
}

QPushButton* action_button(QAction* action, const QString& text, ButtonLook look, Tone tone) {
    auto* button = new QPushButton(text);
    set_button_look(button, look, tone);
    button->setToolTip(action->toolTip());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip());
    });
    return button;
}

namespace {

// The add actions the window's parts name, by the id of their entry in the kinds table.
QAction* EditorActions::* named_add_action(std::string_view id) {
    static constexpr std::pair<std::string_view, QAction* EditorActions::*> named[] = {
        {"text", &EditorActions::add_text},
        {"qr", &EditorActions::add_qr},
        {"barcode", &EditorActions::add_barcode},
        {"picture", &EditorActions::add_picture},
        {"paste_picture", &EditorActions::paste_picture},
        {"line", &EditorActions::add_line},
        {"box", &EditorActions::add_box},
        {"rounded_box", &EditorActions::add_rounded_box},
        {"ellipse", &EditorActions::add_ellipse},
        {"frame", &EditorActions::add_frame},
    };
    for (const auto& [name, member] : named) {
        if (name == id) return member;
    }
    return nullptr;
}

// One action per add command of the kinds table; the emoji picker adds by itself.
void make_add_actions(LabelApp* app, EditorActions& a) {
    for (const ItemKind* kind : item_kinds()) {
        for (const AddEntry& entry : kind->adds) {
            if (entry.place == AddPlace::picker) continue;
            QList<QKeySequence> keys;
            if (!entry.shortcut.empty()) keys.append(QKeySequence(QString::fromUtf8(entry.shortcut.data(), static_cast<qsizetype>(entry.shortcut.size())),
                                             QKeySequence::PortableText));
            QAction* action = nullptr;
            if (entry.standard == StandardKeys::paste) {
                // Edit ▸ Paste: a picture on the clipboard goes through this entry, items and
                // texts are pasted too. The text box and the spin boxes keep the paste keys
                // for themselves while they have the focus.
                keys.append(QKeySequence(QKeySequence::Paste));
                action = make_action(app, LabelApp::tr("Paste"), keys, [app] { app->paste(); });
                a.paste = action;
            } else {
                action = make_action(app, declared_text(entry.text), keys, [app, kind, &entry] { app->add_item(*kind, entry); });
            }
            if (!entry.tip.empty() && action != a.paste) action->setToolTip(declared_text(entry.tip));
            if (auto member = named_add_action(entry.id)) a.*member = action;
            a.adds.emplace_back(&entry, action);
        }
    }
}

}  // namespace

std::vector<QAction*> arrange_actions(const EditorActions& a) {
    std::vector<QAction*> arrange{a.flip_h, a.flip_v, nullptr, a.center_h, a.center_v, a.fit, nullptr};
    arrange.insert(arrange.end(), a.align_and_distribute.begin(), a.align_and_distribute.end());
    arrange.insert(arrange.end(), {nullptr, a.bring_to_front, a.bring_forward, a.send_backward, a.send_to_back});
    return arrange;
}

void LabelApp::_make_actions() {
    using K = QKeySequence;
    EditorActions& a = actions_;
    a.undo = make_action(this, tr("Undo"), {K(QStringLiteral("Ctrl+Z"))}, [this] { undo(); });
    a.redo = make_action(this, tr("Redo"), {K(QStringLiteral("Ctrl+Shift+Z")), K(QStringLiteral("Ctrl+Y"))},
                         [this] { redo(); });
    a.new_design = make_action(this, tr("New"), {K(QStringLiteral("Ctrl+N"))}, [this] { new_design(); });
    a.open_design = make_action(this, tr("Open\u2026"), {K(QStringLiteral("Ctrl+O"))}, [this] { open_design(); });
    a.save_design = make_action(this, tr("Save"), {K(QStringLiteral("Ctrl+S"))}, [this] { save_design(); });
    a.save_design_as = make_action(this, tr("Save As\u2026"), {K(QStringLiteral("Ctrl+Shift+S"))},
                                   [this] { save_design_as(); });
    a.save_template = make_action(this, tr("Save as Template\u2026"), {}, [this] { save_as_template(); });
    a.save_png = make_action(this, tr("Export PNG\u2026"), {K(QStringLiteral("Ctrl+E"))}, [this] { save_png(); });
    a.print = make_action(this, tr("Print\u2026"), {K(QStringLiteral("Ctrl+P"))}, [this] { print_label(); });
    a.printer_settings = make_action(this, tr("Printer settings\u2026"), {}, [this] { show_printer_settings(); });
    a.duplicate = make_action(this, tr("Duplicate"), {K(QStringLiteral("Ctrl+D"))}, [this] { duplicate_selected(); });
    a.remove = make_action(this, tr("Delete"), {K(Qt::Key_Delete), K(Qt::Key_Backspace)}, [this] { delete_selected(); });
    a.rotate_left = make_action(this, tr("\u27f2 90\u00b0"), {}, [this] { rotate(-90); });
    a.rotate_right = make_action(this, tr("\u27f3 90\u00b0"), {}, [this] { rotate(90); });
    a.center_h = make_action(this, tr("Center H"), {}, [this] { center("h"); });
    a.center_v = make_action(this, tr("Center V"), {}, [this] { center("v"); });
    a.fit = make_action(this, tr("Fit"), {}, [this] { fit_selected(); });
    // One sequence each: the platform's key map offers a press of Ctrl+Shift+] as both
    // "Ctrl+Shift+]" and "Ctrl+}", so a second sequence for the same keys would make the
    // press ambiguous, and Qt then triggers neither.
    a.bring_to_front = make_action(this, tr("Bring to Front"), {K(QStringLiteral("Ctrl+Shift+]"))},
                                   [this] { bring_to_front(); });
    a.send_to_back = make_action(this, tr("Send to Back"), {K(QStringLiteral("Ctrl+Shift+["))},
                                 [this] { send_to_back(); });
    a.bring_forward = make_action(this, tr("Bring Forward"), {K(QStringLiteral("Ctrl+]"))}, [this] { bring_forward(); });
    a.send_backward = make_action(this, tr("Send Backward"), {K(QStringLiteral("Ctrl+["))}, [this] { send_backward(); });
    a.select_all = make_action(this, tr("Select All"), {K(QStringLiteral("Ctrl+A"))}, [this] { select_all(); });
    a.clear_selection = make_action(this, tr("Select None"), {K(Qt::Key_Escape)}, [this] { clear_selection(); });

    make_add_actions(this, a);
    // Ctrl+= is Ctrl++ without Shift on layouts that put + above =.
    a.zoom_in = make_action(this, tr("Zoom In"), {K(QStringLiteral("Ctrl++")), K(QStringLiteral("Ctrl+="))},
                            [this] { canvas_view_->zoom_in(); });
    a.zoom_out = make_action(this, tr("Zoom Out"), {K(QStringLiteral("Ctrl+-"))},
                             [this] { canvas_view_->zoom_out(); });
    a.zoom_fit = make_action(this, tr("Zoom to Fit"), {K(QStringLiteral("Ctrl+0"))},
                             [this] { canvas_view_->zoom_fit(); });
    a.show_grid = make_action(this, tr("Show Grid"), {K(QStringLiteral("Ctrl+'"))}, [] {});
    a.show_grid->setCheckable(true);
    a.show_grid->setToolTip(tooltip_for(tr("Show the grid and snap to it (Alt while dragging: no snapping)"),
                                        a.show_grid));
    a.snap_to_guides = make_action(this, tr("Snap to Guides"), {}, [] {});
    a.snap_to_guides->setCheckable(true);
    a.snap_to_guides->setChecked(true);
    a.snap_to_guides->setToolTip(
        tr("While dragging, line up with the label's edges and centre and with other items"));
    _make_arrange_actions();
    a.data = make_action(this, tr("Data\u2026"), {}, [this] { show_data_pane(); });
    a.cut = make_action(this, tr("Cut"), {K(K::Cut)}, [this] { cut_selected(); });
    a.copy = make_action(this, tr("Copy"), {K(K::Copy)}, [this] { copy_selected(); });
    a.quit = make_action(this, tr("Quit"), {K(QStringLiteral("Ctrl+Q"))}, [this] { close(); });
    a.preferences = make_action(this, tr("Preferences\u2026"), {}, [this] { show_preferences(); });
    a.dark_theme = make_action(this, tr("Dark Theme"), {}, [this] { toggle_theme(); });
    a.dark_theme->setCheckable(true);
    a.dark_theme->setToolTip(tr("Switch between the light and the dark theme"));
    a.about = make_action(this, tr("About Tagforge Designer"), {}, [this] { show_about(); });
    a.readme = make_action(this, tr("README"), {}, [this] { show_readme(); });
    a.find_printer = make_action(this, tr("Find\u2026"), {}, [] {});
    a.find_printer->setToolTip(tr("List serial ports and paired Bluetooth devices"));
    a.read_status = make_action(this, tr("Read Printer Status"), {}, [] {});
    a.read_status->setToolTip(tr("Read the printer's status"));
    a.data->setToolTip(tr("Fill fields from a CSV file or a running number, one label per row"));

    // The style's arrows first, read only when drawn; the icon theme's own icons, where it has
    // them, once the first frame is up: the theme's first look-up (reading its index) takes
    // longer than a start should wait. Looked up as the style would, one name per turn of the
    // event loop; not at all when the desktop names no theme and only the fallback theme, which
    // holds the icons of applications, is there.
    const QIcon undo_arrow = builtin_arrow_icon(isRightToLeft() ? "right" : "left");
    const QIcon redo_arrow = builtin_arrow_icon(isRightToLeft() ? "left" : "right");
    const bool desktop_theme = !QIcon::themeName().isEmpty() && QIcon::themeName() != QIcon::fallbackThemeName();
    if (undo_arrow.isNull() || redo_arrow.isNull()) {
        a.undo->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
        a.redo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"), style()->standardIcon(QStyle::SP_ArrowForward)));
    } else {
        a.undo->setIcon(undo_arrow);
        a.redo->setIcon(redo_arrow);
    }
    if (desktop_theme && !undo_arrow.isNull() && !redo_arrow.isNull()) {
        const auto look_up = [](QAction* action, std::shared_ptr<bool> found, const char* name) {
            return [action, found, name] {
                if (*found) return;
                const QIcon themed = QIcon::fromTheme(QString::fromLatin1(name));
                if (themed.isNull() || themed.availableSizes().isEmpty()) return;
                action->setIcon(themed);
                *found = true;
            };
        };
        const auto undo_found = std::make_shared<bool>(false), redo_found = std::make_shared<bool>(false);
        std::vector<std::function<void()>> steps{
            look_up(a.undo, undo_found, "edit-undo"), look_up(a.undo, undo_found, isRightToLeft() ? "go-next" : "go-previous"),
            look_up(a.redo, redo_found, "edit-redo"), look_up(a.redo, redo_found, isRightToLeft() ? "go-previous" : "go-next")};
        after_first_frame(*this, [this, steps = std::move(steps)]() mutable { run_in_turns(this, std::move(steps)); });
    }
    // Undo and Redo name the step they would take, and are off when there is none.
    QUndoStack& history = document_.undo_stack();
    const auto follow_history = [this, &history] {
        const QString undo_text = history.undoText().isEmpty() ? tr("Undo") : tr("Undo %1").arg(history.undoText());
        const QString redo_text = history.redoText().isEmpty() ? tr("Redo") : tr("Redo %1").arg(history.redoText());
        actions_.undo->setText(undo_text);
        actions_.undo->setToolTip(tooltip_for(undo_text, actions_.undo));
        actions_.undo->setEnabled(history.canUndo());
        actions_.redo->setText(redo_text);
        actions_.redo->setToolTip(tooltip_for(redo_text, actions_.redo));
        actions_.redo->setEnabled(history.canRedo());
    };
    connect(&history, &QUndoStack::indexChanged, this, follow_history);
    connect(&history, &QUndoStack::cleanChanged, this, follow_history);
    follow_history();
}

}  // namespace tagforge
