#pragma once
// The editor's main window. LabelApp assembles the window from its panes, owns the document
// (the design, the selection and the undo history) and wires the panes' signals to commands.
// Its methods are grouped in files by concern:
//   label_app.cpp      start-up, window layout, action bar, settings file, closing
//   canvas_commands.cpp the canvas area (a CanvasView) and its requests sent to the document
//   items.cpp          toolbar, selection, item commands
//   editor_actions.cpp the window's actions: shortcuts, tooltips
//   theme_commands.cpp theme toggle and theme colours
//   file_commands.cpp  New, Open…, Save… and Save PNG…
//   arrange_commands.cpp align, distribute and flip, sizing by a handle
// Printing, batch labels and the update notice are controllers of their own, which the
// window makes and wires: PrintController (print_controller.h), BatchController
// (batch_controller.h) and UpdateController (update_controller.h). The panes live in their
// own files: size_box, properties_panel, emoji_picker, printer_panel, update_bar, data_pane.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "batch_controller.h"
#include "field.h"
#include "handle_resize.h"
#include "label_document.h"
#include "model.h"
#include "picker_catalogue.h"
#include "print_controller.h"
#include "recent_files.h"
#include "release_check.h"
#include "settings_file.h"
#include "status_lines.h"
#include "update_controller.h"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSplitter;
class QToolBar;

namespace tapelink {
struct PrintResult;
}

namespace tagforge {

class CanvasHolder;
class PreferencesDialog;
class CanvasView;
class EmojiPicker;
class LabelCanvas;
class PrinterPanel;
class PropertiesPanel;
class SizeBox;
class UpdateBar;
struct AddEntry;
struct ItemKind;

// "settings.json" in ".config/tapelink-label" under the user's home directory.
std::string settings_path();

// The size the window opens at: its preferred size, or larger up to 80 % of the screen's
// available area where the screen has room.
QSize opening_window_size(QSize preferred, QSize available);

// The window title for the design file at `file_path` (none when empty), with "• " in front
// while there are unsaved changes: "• label.json — Tagforge Designer".
QString window_title_for(const QString& file_path, bool clean);

// The window's commands as actions: each carries its shortcuts and a tooltip naming them.
struct EditorActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* new_design = nullptr;
    QAction* open_design = nullptr;
    QAction* save_design = nullptr;
    QAction* save_design_as = nullptr;
    QAction* save_template = nullptr;
    QAction* save_png = nullptr;
    QAction* print = nullptr;
    // "Printer settings…": the print offset and the calibration label.
    QAction* printer_settings = nullptr;
    QAction* add_text = nullptr;
    QAction* duplicate = nullptr;
    QAction* remove = nullptr;
    QAction* rotate_left = nullptr;
    QAction* rotate_right = nullptr;
    QAction* center_h = nullptr;
    QAction* center_v = nullptr;
    QAction* fit = nullptr;
    QAction* bring_to_front = nullptr;
    QAction* send_to_back = nullptr;
    QAction* bring_forward = nullptr;
    QAction* send_backward = nullptr;
    QAction* select_all = nullptr;
    QAction* clear_selection = nullptr;
    // Codes, pictures and shapes (kind_commands.cpp).
    QAction* add_qr = nullptr;
    QAction* add_barcode = nullptr;
    QAction* add_picture = nullptr;
    QAction* paste_picture = nullptr;
    QAction* add_line = nullptr;
    QAction* add_box = nullptr;
    QAction* add_rounded_box = nullptr;
    QAction* add_ellipse = nullptr;
    QAction* add_frame = nullptr;
    // Every add command of the kinds table, in table order, with its entry; the named ones
    // above are among them.
    std::vector<std::pair<const AddEntry*, QAction*>> adds;
    // The canvas's zoom (the canvas view's, canvas_view.h).
    QAction* zoom_in = nullptr;
    QAction* zoom_out = nullptr;
    QAction* zoom_fit = nullptr;
    // The canvas's grid, shown and snapped to, and snapping to guides (both checkable).
    QAction* show_grid = nullptr;
    QAction* snap_to_guides = nullptr;
    // Align and distribute (arrange_commands.cpp), in the order menus list them; nullptr
    // marks where a separator goes. The toolbar's Arrange menu lists them.
    QAction* align_left = nullptr;
    QAction* align_h_centres = nullptr;
    QAction* align_right = nullptr;
    QAction* align_top = nullptr;
    QAction* align_v_centres = nullptr;
    QAction* align_bottom = nullptr;
    QAction* distribute_h = nullptr;
    QAction* distribute_v = nullptr;
    std::vector<QAction*> align_and_distribute;
    // Flip Horizontally and Vertically: the selected pictures and shapes mirrored.
    QAction* flip_h = nullptr;
    QAction* flip_v = nullptr;
    // Batch labels (BatchController).
    QAction* data = nullptr;
    // The clipboard (clipboard_commands.cpp). Paste is also the kinds table's paste entry
    // (`paste_picture`): one action, which pastes items, a picture or a text.
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    // The window and the program.
    QAction* quit = nullptr;
    QAction* preferences = nullptr;
    QAction* dark_theme = nullptr;  // checked in the dark theme; the theme button's action
    QAction* about = nullptr;
    QAction* readme = nullptr;
    // The printer panel's "Find…" and "⟳" (read the printer's status).
    QAction* find_printer = nullptr;
    QAction* read_status = nullptr;
};

// The arrange commands, in the order the toolbar's "Arrange" menu and the menu bar's Arrange
// menu list them; nullptr stands for a separator.
std::vector<QAction*> arrange_actions(const EditorActions& actions);

// What unsaved changes are about to meet; the prompt names it.
enum class PendingChange { new_design, open_design, close };

class LabelApp : public QMainWindow {
    Q_OBJECT
public:
    LabelApp();
    ~LabelApp() override;

    // ---- Start-up, settings and closing (label_app.cpp)
    // The settings file, an unusable one set aside (settings_file.h).
    static LoadedSettings _load_settings();
    // Writes the settings file; on failure the status line says "Settings not saved: {reason}"
    // and the reason is returned.
    std::optional<std::string> _save_settings();
    void _on_close();
    // Runs `callback` on the UI thread after everything posted before it, unless the window
    // is gone by then. Callable from any thread.
    void post(std::function<void()> callback);

    // ---- Label size, canvas and rendering (canvas_commands.cpp): thin calls to the canvas
    // view's own operations.
    void _apply_preset();
    void _size_changed();
    void schedule_render();
    void render_canvas();

    // ---- Selection and item commands (items.cpp). Commands act on every selected item
    // unless they say otherwise; the properties panel shows the primary one.
    // The item at `index` of the design's items alone, or none.
    void _select(std::optional<std::size_t> index);
    void _props_changed();
    void _prop_text_modified();
    void add_text(const std::string& text);
    void add_emoji(const std::string& emoji);
    // Adding by the kinds table (kind_commands.cpp): each adds one item, selected.
    // What `entry` of `kind` adds: from the kind's sample, or a picture the user picks or
    // pastes.
    void add_item(const ItemKind& kind, const AddEntry& entry);
    // A "qr" or "barcode" item with sample data, centred and sized to the label's height.
    void add_code(const std::string& kind);
    // Asks for a PNG or JPEG file and embeds it; add_picture_file embeds the given one.
    void add_picture();
    void add_picture_file(const QString& path);
    // A picture from the clipboard, placed as a picture file would be.
    void paste_picture();
    void duplicate_selected();
    void delete_selected();
    void rotate(int delta);
    // Centres the selection's bounding box across ("h") or down (anything else).
    void center(const std::string& axis);
    // The primary item only: as large as fits, centred.
    void fit_selected();
    void nudge(int dx, int dy);
    void bring_to_front();
    void send_to_back();
    void bring_forward();
    void send_backward();
    void select_all();
    void clear_selection();
    // Align and distribute (arrange_commands.cpp): the selected items' boxes lined up on the
    // selection's left, right, top or bottom edge or on its centre line; distributing spaces
    // three or more with equal gaps between the outermost, which stay. One undo step each.
    enum class AlignTo { Left, HCentre, Right, Top, VCentre, Bottom };
    void align(AlignTo edge);
    void distribute(bool across);
    // The selected pictures and shapes mirrored as they show on the label, each about its
    // own centre; other items stay. One undo step.
    void flip(bool horizontally);
    void undo();
    void redo();
    // The canvas's pointer transitions (canvas_commands.cpp): a left press at `position`
    // (canvas pixels) and a move with the button held.
    void _canvas_press(QPointF position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void _canvas_drag(QPointF position);

    // ---- Theme (theme_commands.cpp)
    void toggle_theme();
    void _apply_theme_colors();

    // ---- Emoji catalogue
    EmojiDb load_emoji_db();

    // ---- Printing (PrintController): the window's commands, as thin calls.
    // Print: asks which rows when the design has data, else prints the label.
    void print_label();
    void print_labels(const std::vector<Image>& labels);
    // The model, connection kind or address changed: drops the kept connection.
    void _disconnect();
    void _print_done(const tapelink::PrintResult& result);
    void find_printer();
    void _show_devices(std::vector<DeviceRecord> devices, std::exception_ptr failure);

    // ---- Design file commands (file_commands.cpp)
    // Every command that replaces or closes the design asks this first: with unsaved
    // changes, "Save changes to "{file}" before …?" with Save (through Save… or Save As…),
    // Discard and Cancel. True when the command may go on.
    bool confirm_unsaved_changes(PendingChange what);
    // The name the design goes by: its file's name, or "Untitled".
    QString design_name() const;
    // Asks for a template in the gallery (after New's confirmation) and starts from it.
    void new_design();
    // A new, unsaved design from the template file at `path`.
    void new_from_template(const QString& path);
    // Saves the design as one of the user's templates, under a name asked for.
    void save_as_template();
    void open_design();
    // Saves to the design file last opened or saved; asks for a path when there is none.
    void save_design();
    // Always asks for the path.
    void save_design_as();
    void save_png();
    // Opens the design file at `path` as Open… does once the path is chosen.
    void open_design_file(const QString& path);
    // The recent designs: Open…'s drop-down menu, newest first, and "Clear Recent".
    const RecentFiles& recent_files() const { return recent_; }
    QMenu* recent_menu() const { return recent_menu_; }
    void clear_recent();
    // Where Open… starts: the folder of the design last opened or saved, else the current
    // design's; empty when there is neither.
    QString last_folder() const;

    // ---- The clipboard (clipboard_commands.cpp): the selected items, in stacking order.
    void copy_selected();
    // Copies, then deletes them: one undo step.
    void cut_selected();
    // Items of our own form, offset by 10 label pixels a paste and selected, as one undo step;
    // else a picture; else a text as a new text item.
    void paste();

    // ---- Window commands (label_app.cpp): the theme by name, Preferences…, About, README.
    void set_theme(const std::string& mode);
    void show_preferences();
    // The Preferences dialog once it has been shown, else null.
    PreferencesDialog* preferences_dialog() const;
    void show_about();
    void show_readme();

    // ---- Batch labels (BatchController): the Data… pane, and what the canvas draws.
    void show_data_pane();
    // The design, or the previewed row's design.
    Design canvas_design() const;
    // " · row 3 of 120" while a row is previewed, else empty: the size line's end.
    QString row_text() const;

    // ---- Update notice and self-update (UpdateController), as thin calls.
    void check_updates(bool manual);
    void _update_checked(const std::optional<ReleaseInfo>& release, bool manual,
                         const std::optional<std::string>& failure);
    void _dismiss_update(bool skip = false);
    void apply_update();
    void _update_downloaded(const std::string& dest, const std::optional<std::string>& failure);

    // ---- The controllers
    PrintController& printing() const { return *print_; }
    // The "Printer settings" dialog of the chosen model.
    void show_printer_settings();
    // The label's length in whole millimetres as the canvas last showed it (automatic length
    // included); the design's length before the first render.
    int label_length_mm() const;
    BatchController& batch() const { return *batch_; }
    UpdateController& updates() const { return *update_; }

    // ---- The window's parts, read by the code and tests that drive it
    LabelDocument& document() { return document_; }
    const Design& design() const { return document_.design(); }
    SizeBox& size_box() const { return *size_box_; }
    PropertiesPanel& properties() const { return *properties_; }
    EmojiPicker& picker() const { return *picker_; }
    PrinterPanel& printer_panel() const { return *printer_panel_; }
    UpdateBar* update_bar() const { return update_bar_; }
    const EditorActions& actions() const { return actions_; }
    // The canvas area: the render, the zoom, the selection frames and their widgets.
    CanvasView& canvas_view() const { return *canvas_view_; }
    LabelCanvas* canvas() const;
    CanvasHolder* holder() const;
    SizeLine* size_label() const;
    StatusLine* status_label() const { return status_label_; }
    QPushButton* print_btn() const { return print_btn_; }
    QPushButton* version_btn() const { return version_btn_; }
    QPushButton* theme_btn() const { return theme_btn_; }
    StringField& status() { return status_; }
    const std::string& theme_mode() const { return theme_mode_; }
    // The window's language as stored for the next start: a code of ui_languages(), or empty
    // for the system's language. It takes effect when the program starts again.
    std::string language() const;
    void set_language(const std::string& code);
    QToolBar* toolbar() const { return toolbar_; }
    // The left column's panes, scrolled when the window is too low for them.
    QScrollArea* left_scroll() const { return left_scroll_; }
    // Parts the left column from the canvas column; the left one folds away.
    QSplitter* side_splitter() const { return side_splitter_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    explicit LabelApp(LoadedSettings loaded);
    // The settings file from the current state; throws on any failure.
    void _write_settings();
    // What start-up has to tell: the settings file set aside, a stored design read in part,
    // an update that failed since the last run. Joined on the status line.
    std::vector<std::string> _start_notes(const LoadedSettings& loaded);
    // Makes the controllers and wires them to the window: status texts to the status line,
    // jobs and prepared rows to the Print and Save PNG… commands, settings to the file.
    void _wire_printer();
    void _wire_batch();
    void _wire_updates();
    void _build_ui();
    void _build_toolbar();
    void _build_canvas(QGridLayout* column);
    void _build_actions(QGridLayout* column);
    void _make_actions();
    void _make_arrange_actions();
    // Align needs two selected items, distribute three; flipping a picture or a shape.
    void _follow_arrange_actions();
    // The title from the document's file and clean state.
    void _update_title();
    // Puts `path` first among the recent designs.
    void _remember_recent(const QString& path);
    // The recent designs menu from the list; files that are gone are shown disabled.
    void _fill_recent_menu();
    void _change_selected(const QString& step, const QString& merge, const std::function<void(Item&)>& edit);
    // The canvas's requests, sent on to the document (canvas_commands.cpp). Items are named
    // by their index in the design; an index the design no longer has is no item.
    void _canvas_select(std::optional<std::size_t> index);
    void _canvas_toggle(std::size_t index);
    void _canvas_band(const std::vector<std::size_t>& indices);
    void _canvas_move(int dx, int dy);
    // A handle dragged (dx, dy) label pixels: the primary item sized from where it started.
    void _canvas_resize(Handle handle, double dx, double dy, bool keep_aspect);
    // A right click: an item not selected becomes the selection, then the menu pops up.
    void _canvas_context_menu(std::optional<std::size_t> index, QPoint global_position);

    // Closing with changes the user discarded: back to the design as last saved (the file's
    // own, or an empty label when it has none), so the next start does not bring them back.
    void _discard_changes_for_close();
    // The window's placement as stored, and whether it has been shown since (then its own
    // placement is written).
    void _restore_placement();

    // ==== State
    ordered_json settings_ = ordered_json::object();
    std::string theme_mode_ = "light";
    // The stored "language" value, written back as found until the user chooses; none for
    // the system's language.
    std::optional<ordered_json> language_;
    // The stored design as read. Once the window is open, its `design` is the design as the
    // window opened, so that an `original` that could not be read whole is written back
    // unchanged until the design is edited.
    StoredDesign stored_;
    // The settings file could not be read nor set aside: saves leave it alone.
    bool keep_settings_file_ = false;
    LabelDocument document_;
    StringField status_;
    RecentFiles recent_;

    // ==== Panes and widgets
    EditorActions actions_;
    UpdateBar* update_bar_ = nullptr;
    SizeBox* size_box_ = nullptr;
    EmojiPicker* picker_ = nullptr;
    PrinterPanel* printer_panel_ = nullptr;
    PropertiesPanel* properties_ = nullptr;
    CanvasView* canvas_view_ = nullptr;
    QPushButton* print_btn_ = nullptr;
    QPushButton* save_png_btn_ = nullptr;
    QPushButton* version_btn_ = nullptr;
    StatusLine* status_label_ = nullptr;
    QPushButton* theme_btn_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QScrollArea* left_scroll_ = nullptr;
    QSplitter* side_splitter_ = nullptr;
    QMenu* recent_menu_ = nullptr;
    QPointer<PreferencesDialog> preferences_;
    // The stored placement of the window, kept until the window has been shown.
    std::optional<ordered_json> stored_placement_;
    bool shown_ = false;
    // Consecutive pastes of the same items go 10 label pixels further each.
    QByteArray last_pasted_;
    int paste_count_ = 0;
    QPointer<LabelApp> self_;  // made on the UI thread; copied by posts from any thread
    // The primary item as a handle drag found it; none between drags.
    struct ResizeStart {
        ItemId id;
        Item item;
        Box box;
    };
    std::optional<ResizeStart> resize_start_;

    // ==== Controllers: declared last, so that they go first, before the panes they drive;
    // batch labels hand their rows to printing.
    std::unique_ptr<PrintController> print_;
    std::unique_ptr<UpdateController> update_;
    std::unique_ptr<BatchController> batch_;
};

}  // namespace tagforge
