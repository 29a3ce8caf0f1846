#pragma once
// The editor's main window. LabelApp assembles the window from its panes, owns the document
// (the design, the selection and the undo history) and wires the panes' signals to commands.
// Its methods are grouped in files by concern:
//   label_app.cpp      start-up, window layout, action bar, settings file, closing
//   canvas_pane.cpp    canvas area, zoom, rendering
//   items.cpp          toolbar, selection, item commands, canvas input
//   editor_actions.cpp the window's actions: shortcuts, tooltips, the canvas context menu
//   theme_commands.cpp theme toggle and theme colours
//   file_commands.cpp  New, Open…, Save… and Save PNG…
//   update_notice.cpp  release check, download and hand-over
//   printing.cpp       printing: the Print command and the job's outcome
//   printer_search.cpp the printer search and the "Select printer" dialog
//   batch_commands.cpp batch labels: the Data… pane, the previewed row, batch print and PNGs
// The panes live in their own files: size_box, properties_panel, emoji_picker,
// printer_panel, update_bar, data_pane.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include "discovery.h"
#include "field.h"
#include "label_document.h"
#include "model.h"
#include "picker_catalogue.h"
#include "recent_files.h"
#include "release_check.h"
#include "settings_file.h"
#include "status_lines.h"
#include "update_settings.h"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace tapelink {
struct PrintBatch;
struct PrintResult;
}

namespace tagforge {

class BatchJob;
class CanvasHolder;
class DataPane;
class DataSource;
class EmojiPicker;
class LabelCanvas;
class PrinterChooser;
class PrinterLink;
class PrinterPanel;
class PropertiesPanel;
class SizeBox;
class UpdateBar;
struct AddEntry;
struct ItemKind;

// "settings.json" in ".config/tapelink-label" under the user's home directory.
std::string settings_path();

// The window title for the design file at `file_path` (none when empty), with "• " in front
// while there are unsaved changes: "• label.json — Tagforge Designer".
QString window_title_for(const QString& file_path, bool clean);

// Where start-up looks for the note a failed update left behind (take_update_failure_note),
// unless a replacement is installed: for the lifetime of this object, `replacement` is asked
// instead.
using UpdateNoteSource = std::function<std::optional<std::string>()>;
class UpdateNoteOverride {
public:
    explicit UpdateNoteOverride(UpdateNoteSource replacement);
    ~UpdateNoteOverride();
    UpdateNoteOverride(const UpdateNoteOverride&) = delete;
    UpdateNoteOverride& operator=(const UpdateNoteOverride&) = delete;

private:
    UpdateNoteSource previous_;
};

// The window's commands as actions: each carries its shortcuts and a tooltip naming them.
struct EditorActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* new_design = nullptr;
    QAction* open_design = nullptr;
    QAction* save_design = nullptr;
    QAction* save_design_as = nullptr;
    QAction* save_png = nullptr;
    QAction* print = nullptr;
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
    // The canvas's zoom (canvas_pane.cpp).
    QAction* zoom_in = nullptr;
    QAction* zoom_out = nullptr;
    QAction* zoom_fit = nullptr;
    // Batch labels (batch_commands.cpp).
    QAction* data = nullptr;
};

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

    // ---- Label size, canvas and rendering (canvas_pane.cpp)
    void _apply_preset();
    void _size_changed();
    void schedule_render();
    void render_canvas();
    // The zoom: Fit (none; re-chosen whenever the label or the visible area changes) or a
    // factor from 1 to 8 kept until changed. Shows the last picture anew; never re-renders.
    void set_zoom(std::optional<int> factor);
    void zoom_in();
    void zoom_out();
    void zoom_fit();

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
    void undo();
    void redo();
    void _canvas_press(QPointF position, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void _canvas_drag(QPointF position);
    void _canvas_release();
    // The canvas context menu for a right click at `position` (canvas pixels); shown by
    // _canvas_context_menu, built apart so that it can be inspected.
    QMenu* _build_context_menu(QPointF position);
    void _canvas_context_menu(QPointF position, QPoint global_position);

    // ---- Theme (theme_commands.cpp)
    void toggle_theme();
    void _apply_theme_colors();

    // ---- Emoji catalogue
    EmojiDb load_emoji_db();

    // ---- Printing and the printer panel (printing.cpp, printer_search.cpp)
    void _wire_printer();
    void print_label();
    // Prints 1-bit label images, one page each, with the panel's model, density and copies,
    // all over one connection; a label that cannot print stops them all with "Cannot print".
    void print_labels(const std::vector<Image>& labels);
    // Starts a job of pages already prepared for the print head.
    void print_batch(tapelink::PrintBatch batch);
    void cancel_print();
    void refresh_printer_status();
    void _disconnect();
    // Runs on the UI thread with the job's outcome.
    void _print_done(const tapelink::PrintResult& result);
    void find_printer();
    // Runs on the UI thread with what the search found, or the failure that ended it.
    void _show_devices(std::vector<DeviceRecord> devices, std::exception_ptr failure);

    // ---- Design file commands (file_commands.cpp)
    void new_design();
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

    // ---- Batch labels (batch_commands.cpp). The design's "data" key names the data source;
    // the window keeps it loaded, previews one of its rows on the canvas, and prints or saves
    // one label per row. Rows are counted from 0 here and shown from 1.
    // Shows the Data… pane (made on first use).
    void show_data_pane();
    DataPane* data_pane() const;
    // Attach the CSV file at `path`, or a running number, or detach: one undo step each.
    // A CSV file that cannot be read is said in a dialog and changes nothing.
    void attach_csv(const QString& path);
    void attach_serial(const SerialNumbers& serial);
    void detach_data();
    // The loaded rows of the design's data source; null without one, or when it could not
    // be read (data_problem() says why).
    const DataSource* data_source() const { return data_source_.get(); }
    const QString& data_problem() const { return data_problem_; }
    // Warnings about fields that name no column.
    const std::vector<std::string>& data_warnings() const { return data_warnings_; }
    // The row the canvas previews, while rows are loaded.
    std::optional<std::size_t> preview_row() const;
    void set_preview_row(std::size_t row);
    // What the canvas draws: the design, or the previewed row's design.
    Design canvas_design() const;
    // " · row 3 of 120" while a row is previewed, else empty: the size line's end.
    QString row_text() const;
    // The design as written to a design file at `path`: a CSV file's path relative to it.
    // An empty `path` (the settings file, which does not know the design file) makes the
    // CSV file's path absolute, so that it still resolves at the next start.
    Design design_to_save(const QString& path) const;
    // Renders `rows` off the UI thread, then prints them as one job; a row that cannot be
    // drawn stops it before anything is printed, naming the row.
    void print_rows(std::vector<std::size_t> rows);
    // Renders `rows` off the UI thread and writes one PNG per row next to `path`
    // ("name-001.png", …).
    void save_row_pngs(const QString& path, std::vector<std::size_t> rows);
    // True while rows are being rendered for a print or an export.
    bool preparing_rows() const { return batch_job_ != nullptr; }
    // Print and Save PNG… with data attached: ask which rows, then print or save them.
    // False when the design has no data, and the caller goes on with the single label.
    bool _print_rows_if_data();
    bool _save_pngs_if_data();
    // Loads the data source of the design's "data" key when it or the design file changed,
    // and updates the warnings, the pane and the previewed row; a source that cannot be read
    // is said on the status line, and in a dialog when `tell`.
    void _follow_data(bool tell = true);
    void _show_data_in_pane();
    void _wire_data();
    // Renders `rows` on a worker thread with a render context of its own; each row's 1-bit
    // label goes to `each` on the worker, then `done` runs on the UI thread. A row that cannot
    // be drawn, or an `each` that throws, stops the rest and is shown under `failure_title`.
    void _render_rows(std::vector<std::size_t> rows, const QString& failure_title,
                      std::function<void(std::size_t row, Image label)> each, std::function<void()> done);

    // ---- Update notice and self-update (update_notice.cpp)
    void check_updates(bool manual);
    void _update_checked(const std::optional<ReleaseInfo>& release, bool manual,
                         const std::optional<std::string>& failure);
    void _dismiss_update(bool skip = false);
    void apply_update();
    void _update_downloaded(const std::string& dest, const std::optional<std::string>& failure);

    // ---- The window's parts, read by the code and tests that drive it
    LabelDocument& document() { return document_; }
    const Design& design() const { return document_.design(); }
    SizeBox& size_box() const { return *size_box_; }
    PropertiesPanel& properties() const { return *properties_; }
    EmojiPicker& picker() const { return *picker_; }
    PrinterPanel& printer_panel() const { return *printer_panel_; }
    UpdateBar* update_bar() const { return update_bar_; }
    const EditorActions& actions() const { return actions_; }
    LabelCanvas* canvas() const { return canvas_; }
    CanvasHolder* holder() const { return holder_; }
    QLabel* hint_label() const { return hint_label_; }
    SizeLine* size_label() const { return size_label_; }
    StatusLine* status_label() const { return status_label_; }
    QPushButton* print_btn() const { return print_btn_; }
    QPushButton* version_btn() const { return version_btn_; }
    QPushButton* theme_btn() const { return theme_btn_; }
    StringField& status() { return status_; }
    const std::string& theme_mode() const { return theme_mode_; }
    int zoom() const { return zoom_; }
    // None while the zoom is Fit, else the factor chosen by hand.
    std::optional<int> zoom_choice() const { return zoom_choice_; }
    QComboBox* zoom_box() const { return zoom_box_; }
    QPushButton* zoom_in_btn() const { return zoom_in_btn_; }
    QPushButton* zoom_out_btn() const { return zoom_out_btn_; }
    const std::vector<Box>& boxes() const { return _boxes; }
    const QImage& photo() const { return _photo; }
    QColor sel_color() const { return _sel_color; }
    const QTimer& render_timer() const { return _render_job; }
    const std::optional<ReleaseInfo>& found_update() const { return _update; }
    PrinterLink& printer_link() const { return *printer_link_; }
    PrinterChooser* printer_chooser() const;
    QToolBar* toolbar() const { return toolbar_; }
    // The left column's panes, scrolled when the window is too low for them.
    QScrollArea* left_scroll() const { return left_scroll_; }

    // ---- Settings a caller may change: where releases are looked for and which key signs
    // them; whether this run is the packaged build, the only one that can replace itself;
    // what starts the replacement (empty: swap_executable_and_restart); where the printer
    // search looks.
    UpdateSettings& update_settings() { return update_settings_; }
    void set_frozen(bool frozen) { frozen_ = frozen; }
    void set_hand_over(std::function<void(const std::string& new_file)> hand_over) { hand_over_ = std::move(hand_over); }
    DiscoverySources& discovery_sources() { return discovery_sources_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit LabelApp(LoadedSettings loaded);
    // The settings file from the current state; throws on any failure.
    void _write_settings();
    // What start-up has to tell: the settings file set aside, a stored design read in part,
    // an update that failed since the last run. Joined on the status line.
    std::vector<std::string> _start_notes(const LoadedSettings& loaded);
    // The note of a failed update, from the installed UpdateNoteSource (update_notice.cpp).
    static std::optional<std::string> _take_update_note();
    // Opens the found release's page in the browser, when it is a web address.
    void _open_release_page();
    void _build_ui();
    void _build_toolbar();
    void _build_canvas(QGridLayout* column);
    void _build_actions(QGridLayout* column);
    void _make_actions();
    void _document_changed(const DocumentChange& change);
    // The title from the document's file and clean state.
    void _update_title();
    // Puts `path` first among the recent designs.
    void _remember_recent(const QString& path);
    // The recent designs menu from the list; files that are gone are shown disabled.
    void _fill_recent_menu();
    // Zoom and canvas size for the document's label size and the visible area.
    void _fit_canvas();
    // The last picture and the selection frames at the current zoom; no render.
    void _show_preview();
    // The size line for the last rendered label and the printer model now chosen.
    void _refresh_size_line();
    // The zoom box, the zoom actions' state and the box's tooltip follow the zoom.
    void _show_zoom();
    // Zoom by `steps` keeping the label point under `anchor` (holder viewport pixels) there.
    void _zoom_by_wheel(int steps, QPoint anchor);
    void _change_selected(const QString& step, const QString& merge, const std::function<void(Item&)>& edit);
    // The item under `position` (canvas pixels), topmost first, or none.
    std::optional<std::size_t> _hit(QPointF position) const;

    // ==== State
    ordered_json settings_ = ordered_json::object();
    std::string theme_mode_ = "light";
    // The stored design as read. Once the window is open, its `design` is the design as the
    // window opened, so that an `original` that could not be read whole is written back
    // unchanged until the design is edited.
    StoredDesign stored_;
    // The settings file could not be read nor set aside: saves leave it alone.
    bool keep_settings_file_ = false;
    LabelDocument document_;
    std::vector<Box> _boxes;
    QTimer _render_job;  // active while a render is pending
    QImage _photo;       // the 1-bit label picture the canvas shows
    // The pointer's gesture on the canvas: nothing, moving the selection, or a rubber band.
    struct DragStart {
        double pointer_x;
        double pointer_y;
        std::vector<std::pair<ItemId, Item>> items;  // the selection as the drag found it
    };
    struct BandStart {
        QPointF corner;
        std::vector<ItemId> kept;  // selected before the band (Shift/Ctrl adds to them)
    };
    std::optional<DragStart> _drag;
    std::optional<BandStart> _band;
    int zoom_ = 2;
    std::optional<int> zoom_choice_;  // none: Fit
    // What the size line describes: the label as last rendered.
    struct RenderedLabel {
        int w, h, length_mm, width_mm;
        std::size_t items;
    };
    std::optional<RenderedLabel> _rendered;
    QColor _sel_color;
    std::optional<ReleaseInfo> _update;
    UpdateSettings update_settings_;
    bool frozen_ = FROZEN;
    std::function<void(const std::string& new_file)> hand_over_;
    // The printer session: print jobs and status readings off the UI thread.
    PrinterLink* printer_link_ = nullptr;
    DiscoverySources discovery_sources_;
    QPointer<PrinterChooser> printer_chooser_;
    StringField status_;
    RecentFiles recent_;

    // ==== Panes and widgets
    EditorActions actions_;
    UpdateBar* update_bar_ = nullptr;
    SizeBox* size_box_ = nullptr;
    EmojiPicker* picker_ = nullptr;
    PrinterPanel* printer_panel_ = nullptr;
    PropertiesPanel* properties_ = nullptr;
    CanvasHolder* holder_ = nullptr;
    LabelCanvas* canvas_ = nullptr;
    QLabel* hint_label_ = nullptr;
    SizeLine* size_label_ = nullptr;
    QComboBox* zoom_box_ = nullptr;
    QPushButton* zoom_in_btn_ = nullptr;
    QPushButton* zoom_out_btn_ = nullptr;
    QPushButton* print_btn_ = nullptr;
    QPushButton* save_png_btn_ = nullptr;
    QPushButton* version_btn_ = nullptr;
    StatusLine* status_label_ = nullptr;
    QPushButton* theme_btn_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QScrollArea* left_scroll_ = nullptr;
    QMenu* recent_menu_ = nullptr;
    QPointer<LabelApp> self_;  // made on the UI thread; copied by posts from any thread

    // ==== Batch labels (batch_commands.cpp)
    std::shared_ptr<const DataSource> data_source_;
    std::optional<DataSetting> loaded_data_;  // the "data" value data_source_ was loaded for
    QString loaded_data_for_;                 // and the design file it was relative to
    QString data_problem_;
    std::vector<std::string> data_warnings_;
    std::size_t preview_row_ = 0;
    QPointer<DataPane> data_pane_;
    std::shared_ptr<BatchJob> batch_job_;      // the worker rendering rows, while it runs
    std::vector<std::size_t> printing_rows_;   // the rows of the job printing, one per page
    int printing_copies_ = 1;                  // and the copies of each
};

}  // namespace tagforge
