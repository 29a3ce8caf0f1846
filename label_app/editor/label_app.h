#pragma once
// The editor's main window. LabelApp owns the editor state: the design, the selection, the
// settings read at start, the fields the panes show and edit, and the status line. Its
// methods are grouped in files by concern:
//   label_app.cpp      start-up, window layout, action bar, settings file, closing
//   canvas_pane.cpp    label-size box, canvas area, rendering
//   items.cpp          toolbar, properties panel, selection, item commands, canvas input
//   theme_commands.cpp theme toggle and theme colours
//   printer_panel.cpp  the printer panel's layout
//   emoji_picker.cpp   the emoji picker
//   file_commands.cpp  New, Open…, Save… and Save PNG…
//   update_notice.cpp  update bar, release check, download and hand-over
//   printing.cpp       printing: the Print command and the job's outcome
//   printer_search.cpp the printer search and the "Select printer" dialog

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include "discovery.h"
#include "field.h"
#include "model.h"
#include "print_worker.h"
#include "picker_catalogue.h"
#include "release_check.h"
#include "update_settings.h"

class QBoxLayout;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QTabWidget;
class QWidget;

namespace tapelink {
class PrinterClient;
}

namespace tagforge {

class CanvasHolder;
class EmojiGrid;
class ThumbnailCache;
class LabelCanvas;
class PrinterChooser;
class SpinBox;

// "settings.json" in ".config/tapelink-label" under the user's home directory.
std::string settings_path();

class LabelApp : public QMainWindow {
    Q_OBJECT
public:
    LabelApp();
    ~LabelApp() override;

    // ---- Start-up, settings and closing (label_app.cpp)
    ordered_json _load_settings();
    void _save_settings();
    void _build_ui();
    void _build_actions(QGridLayout* column);
    void _on_close();
    // Runs `callback` on the UI thread after everything posted before it, unless the window
    // is gone by then. Callable from any thread.
    void post(std::function<void()> callback);

    // ---- Label size, canvas and rendering (canvas_pane.cpp)
    void _build_size_box(QBoxLayout* column);
    void _build_canvas(QGridLayout* column);
    void _apply_preset();
    void _size_changed();
    void schedule_render();
    void render_canvas();

    // ---- Selection, item commands and properties (items.cpp)
    void _build_toolbar(QGridLayout* column);
    void _build_props(QGridLayout* column);
    // The item at `index` of the design's items, or none.
    void _select(std::optional<std::size_t> index);
    void _props_changed();
    void _prop_text_modified();
    void add_text(const std::string& text);
    void add_emoji(const std::string& emoji);
    void duplicate_selected();
    void delete_selected();
    void rotate(int delta);
    void center(const std::string& axis);
    void fit_selected();
    void nudge(int dx, int dy);
    void _canvas_press(QPointF position);
    void _canvas_drag(QPointF position);
    void _canvas_release();
    // The selected item, or nullptr.
    Item* selected_item();

    // ---- Theme (theme_commands.cpp)
    void toggle_theme();
    void _apply_theme_colors();

    // ---- Emoji picker (emoji_picker.cpp)
    EmojiDb load_emoji_db();
    void _build_emoji_picker(QBoxLayout* column);
    // A new tab showing `entries`: with an icon, the icon alone is its tab; else the label.
    EmojiGrid* _make_emoji_tab(const std::string& label, std::vector<PickerEntry> entries, const QPixmap* icon);
    void _fill_emoji_tab(EmojiGrid* grid, std::vector<PickerEntry> entries);
    // The entry under `position` (viewport coordinates) of the grid, or nullptr.
    const PickerEntry* _picker_entry(EmojiGrid* grid, QPoint position) const;
    void _tab_changed(int index);
    void _picker_hover(EmojiGrid* grid, QPoint position);
    void _picker_click(EmojiGrid* grid, QPoint position);
    void _search_changed();

    // ---- Printer panel and printing
    void _build_printer_box(QBoxLayout* column);
    void print_label();
    void _disconnect();
    // Runs on the UI thread with the job's outcome: no error, or the failure that ended it.
    void _print_done(std::exception_ptr error);

    // ---- Printer discovery
    void find_printer();

    // ---- Design file commands (file_commands.cpp)
    void new_design();
    void open_design();
    void save_design();
    void save_png();

    // ---- Update notice and self-update (update_notice.cpp)
    void _build_update_bar(QFrame* bar);
    void check_updates(bool manual);
    void _update_checked(const std::optional<ReleaseInfo>& release, bool manual,
                         const std::optional<std::string>& failure);
    void _dismiss_update(bool skip = false);
    void apply_update();
    void _update_downloaded(const std::string& dest, const std::optional<std::string>& failure);

    // The release the update bar shows, once a check has shown one.
    std::optional<ReleaseInfo> _update;
    // Where releases are looked for and which key signs them: the build settings.
    UpdateSettings update_settings;
    // Whether this run is the packaged build, the only one that can replace itself.
    bool frozen = FROZEN;
    // Starts the replacement of the program by the verified download; empty means
    // swap_executable_and_restart.
    std::function<void(const std::string& new_file)> hand_over;

    // ==== State
    ordered_json settings = ordered_json::object();
    std::string theme_mode = "light";
    Design design;
    std::optional<std::size_t> selected;  // index into design.items
    std::vector<Box> _boxes;
    QTimer _render_job;  // active while a render is pending
    QImage _photo;       // the 1-bit label picture the canvas shows
    bool _syncing = false;
    struct DragStart {
        double pointer_x;
        double pointer_y;
        int item_x;
        int item_y;
    };
    std::optional<DragStart> _drag;
    int zoom = 2;
    QColor _sel_color;
    std::vector<std::pair<std::string, std::vector<PickerEntry>>> emoji_db;
    // The printer connection kept between prints; swapped and cleared as one step. Shared
    // with the print workers, which hold the cache itself and never the window.
    std::shared_ptr<PrinterCache> _printer = std::make_shared<PrinterCache>();
    // Where the printer search looks; tests put stand-ins here.
    DiscoverySources discovery_sources;
    // The open "Select printer" dialog, if any.
    QPointer<PrinterChooser> printer_chooser;

    // ==== Fields
    StringField preset;
    IntField width_mm;
    IntField length_mm;
    StringField model;
    StringField conn;
    StringField addr;
    IntField density;
    IntField copies;
    StringField status;
    StringField search;
    IntField p_size;
    IntField p_angle;
    BoolField p_bold;
    StringField p_align;
    IntField p_x;
    IntField p_y;

    // ==== Widgets kept for later use
    // Update notice
    QFrame* update_bar = nullptr;
    QLabel* update_label = nullptr;
    QPushButton* update_notes_btn = nullptr;
    QPushButton* update_btn = nullptr;
    // Label size and canvas
    QComboBox* preset_combo = nullptr;
    SpinBox* width_spin = nullptr;
    SpinBox* length_spin = nullptr;
    CanvasHolder* holder = nullptr;
    LabelCanvas* canvas = nullptr;
    QLabel* hint_label = nullptr;
    QLabel* size_label = nullptr;
    // Properties panel
    QPlainTextEdit* prop_text = nullptr;
    QCheckBox* bold_check = nullptr;
    std::vector<QRadioButton*> align_btns;  // left, center, right
    SpinBox* size_spin = nullptr;
    SpinBox* angle_spin = nullptr;
    SpinBox* x_spin = nullptr;
    SpinBox* y_spin = nullptr;
    // Emoji picker
    QTabWidget* nb = nullptr;
    EmojiGrid* search_tab = nullptr;
    QLabel* hover_name = nullptr;
    QLineEdit* search_entry = nullptr;
    std::vector<std::pair<QWidget*, std::vector<PickerEntry>>> emoji_index;
    std::vector<QPixmap> _tab_icons;
    ThumbnailCache* _thumbnails = nullptr;  // shared by every tab
    // Printer panel
    QComboBox* model_combo = nullptr;
    QComboBox* conn_combo = nullptr;
    QLineEdit* addr_entry = nullptr;
    SpinBox* density_spin = nullptr;
    SpinBox* copies_spin = nullptr;
    QPushButton* find_btn = nullptr;
    // Action bar
    QPushButton* print_btn = nullptr;
    QPushButton* save_png_btn = nullptr;
    QPushButton* version_btn = nullptr;
    QLabel* status_label = nullptr;
    QPushButton* theme_btn = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void _install_watchers();
    QPointer<LabelApp> self_;  // made on the UI thread; copied by posts from any thread
};

}  // namespace tagforge
