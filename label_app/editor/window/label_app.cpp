// LabelApp: construction, window layout, action bar, settings file and closing; the
// controllers made and wired, and the window's commands that are thin calls to them.

#include "label_app.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QDialog>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStringList>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "atomic_file.h"
#include "canvas.h"
#include "canvas_view.h"
#include "emoji_picker.h"
#include "printer_panel.h"
#include "properties_panel.h"
#include "size_box.h"
#include "status_lines.h"
#include "update_bar.h"
#include "build_settings.h"
#include "font_families.h"
#include "fonts.h"
#include "editor_actions.h"
#include "errors.h"
#include "theme.h"
#include "ui_thread.h"
#include "dialogs.h"
#include "menu_bar.h"
#include "preferences_dialog.h"
#include "ui_language.h"
#include "window_placement.h"

namespace tagforge {
namespace {

constexpr const char* DEFAULT_ADDR = "";

// Settings values are used as stored; values of another JSON kind than the one the program
// writes fall back to the default, so a hand-edited file cannot stop the program.
QString text_setting(const ordered_json& settings, const char* key, const QString& fallback) {
    const auto it = settings.find(key);
    if (it == settings.end() || !it->is_string()) return fallback;
    return QString::fromStdString(it->get<std::string>());
}

int whole_number_setting(const ordered_json& settings, const char* key, int fallback) {
    const auto it = settings.find(key);
    if (it == settings.end()) return fallback;
    if (it->is_number_integer()) {
        return it->is_number_unsigned() ? static_cast<int>(std::min<std::uint64_t>(it->get<std::uint64_t>(), INT_MAX))
                                        : static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), INT_MIN, INT_MAX));
    }
    if (it->is_number_float()) {
        const double value = it->get<double>();
        if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 2e9) return static_cast<int>(value);
    }
    return fallback;
}

// The legacy "text" key counts whatever its value: text as it is, anything else as JSON.
std::string legacy_text(const ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// The stored design, with the text of settings written before designs were stored.
Design initial_design(const StoredDesign& stored, const ordered_json& settings) {
    Design design = stored.design;
    if (design.items.empty() && settings.contains("text")) {
        const auto [w, h] = design.size_px();
        design.items.emplace_back("text", legacy_text(settings.at("text")), w / 2, h / 2);
    }
    return design;
}

// Registers the shipped text fonts with Qt once, so the interface font is the same
// everywhere the program runs. Where the system already has the family in both weights its
// own copy serves: registering reads the whole font file again, a cost every start would pay.
void register_ui_fonts() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    await_fontconfig();
    const QString family = QStringLiteral("DejaVu Sans");
    if (QFontDatabase::hasFamily(family) && QFontDatabase::styles(family).contains(QStringLiteral("Bold"))) return;
    for (const auto& [style, path] : TEXT_FONTS) QFontDatabase::addApplicationFont(QString::fromStdString(path));
}

QWidget* with_margins(QWidget* widget, int left, int top, int right, int bottom) {
    auto* wrapper = new QWidget;
    auto* layout = new QVBoxLayout(wrapper);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    layout->addWidget(widget);
    return wrapper;
}

}  // namespace

QSize opening_window_size(QSize preferred, QSize available) {
    // 80 % of the screen, or the preferred size where that is larger.
    return preferred.expandedTo(QSize(available.width() * 4 / 5, available.height() * 4 / 5));
}

QString window_title_for(const QString& file_path, bool clean) {
    QString title = LabelApp::tr("Tagforge Designer");
    if (!file_path.isEmpty()) title = QFileInfo(file_path).fileName() + QStringLiteral(" \u2014 ") + title;
    if (!clean) title = QStringLiteral("\u2022 ") + title;
    return title;
}

void LabelApp::_update_title() { setWindowTitle(window_title_for(document_.file_path(), document_.is_clean())); }

std::string settings_path() {
    return QDir(QDir::homePath()).filePath(QStringLiteral(".config/tapelink-label/settings.json")).toStdString();
}

LabelApp::LabelApp() : LabelApp(_load_settings()) {}

// The settings as read, the theme mode, and the design the document starts with.
LabelApp::LabelApp(LoadedSettings loaded)
    : settings_(std::move(loaded.values)),
      theme_mode_(text_setting(settings_, "theme", QStringLiteral("light")).toStdString()),
      stored_(read_stored_design(settings_)), keep_settings_file_(loaded.keep_file_in_place),
      document_(initial_design(stored_, settings_)) {
    self_ = this;
    if (const auto stored = settings_.find("language");
        stored != settings_.end() && !stored->is_null() && *stored != ordered_json(""))
        language_ = *stored;
    // The design file the stored design belongs to, when it was stored whole: a design read
    // in part must not be saved over its file unasked.
    const QString design_file = text_setting(settings_, "design_file", QString());
    const bool restored_whole = settings_.contains("design") && !stored_.problem;
    if (restored_whole && !design_file.isEmpty()) document_.mark_saved(design_file);

    // The title and the theme; the least size is what the panes need, which fits a
    // 1024 x 768 screen with a desktop panel (the toolbar folds what does not fit into its
    // "»" menu, the side column scrolls and collapses); the recent designs.
    setWindowTitle(window_title_for(QString(), true));
    apply_theme(theme_for_mode(theme_mode_));
    if (const auto stored = settings_.find("recent"); stored != settings_.end()) {
        // A stored list that cannot be read is left out; nothing else depends on it.
        if (std::optional<RecentFiles> read = RecentFiles::from_json(*stored)) recent_ = std::move(*read);
    }

    // The interface font for every widget made from here on.
    register_ui_fonts();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // The window was made under the earlier font and hears of the new one only from the event
    // loop, while the panes put into it take its font: it takes the new one now, so that the
    // panes are measured in it.
    QEvent font_change(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(this, &font_change);

    // The status line, and the title following the document.
    status_.set(tr("Ready"));
    // Undo and redo can change the file as well as the clean state.
    connect(&document_, &LabelDocument::changed, this, [this] { _update_title(); });
    connect(&document_.undo_stack(), &QUndoStack::cleanChanged, this, [this] { _update_title(); });

    // Batch labels, the actions, the panes (each installs its own watchers) with their
    // controllers, and the theme's colours; then the label's size, the update check, and a
    // first item, selected.
    _wire_batch();
    _make_actions();
    _build_ui();
    _apply_theme_colors();

    // Opens as large as it always did, and larger where the screen has room so that the
    // canvas shows more of the label; it may be made smaller. A remembered place wins.
    QSize opening = sizeHint().expandedTo(QSize(1200, 660));
    if (const QScreen* screen = this->screen()) opening = opening_window_size(opening, screen->availableGeometry().size());
    resize(opening);
    _apply_preset();
    QTimer::singleShot(1500, this, [this] { check_updates(false); });
    // Adding selects what it adds; a stored design has its topmost item selected.
    if (design().items.empty()) {
        add_text("Hello \xF0\x9F\x91\x8B");
    } else {
        _select(design().items.size() - 1);
    }
    // Undo history starts with the window as it opens, with the stored design's unsaved
    // changes still marked.
    document_.forget_history();
    const auto unsaved = settings_.find("design_unsaved");
    if (restored_whole && unsaved != settings_.end() && *unsaved == true) document_.mark_unsaved();
    stored_.design = design();
    _update_title();
    _restore_placement();
    name_unnamed_controls(*this);

    // Said once, at start; the next message replaces it.
    const std::vector<std::string> notes = _start_notes(loaded);
    if (!notes.empty()) {
        QStringList lines;
        for (const std::string& note : notes) lines << QString::fromStdString(note);
        status_.set(lines.join(QStringLiteral(" \u00b7 ")));
    }
}

LabelApp::~LabelApp() = default;

EmojiDb LabelApp::load_emoji_db() { return group_for_picker(emoji_catalogue()); }

void LabelApp::post(std::function<void()> callback) {
    post_to_ui_thread([guard = self_, callback = std::move(callback)] {
        if (guard) callback();
    });
}

// ---- Settings file

LoadedSettings LabelApp::_load_settings() { return load_settings_file(settings_path()); }

std::vector<std::string> LabelApp::_start_notes(const LoadedSettings& loaded) {
    std::vector<std::string> notes;
    if (loaded.note) notes.push_back(*loaded.note);
    if (const LanguageSetting language = language_setting(settings_); language.note) notes.push_back(*language.note);
    if (stored_.problem) {
        std::string note = *stored_.problem;
        try {
            note += "; the settings file is kept as " + keep_copy_of(settings_path());
        } catch (const std::exception&) {
            note += "; it stays in the settings file until the design is changed";
        }
        notes.push_back(std::move(note));
    }
    if (const std::optional<std::string> update_note = UpdateController::take_update_note()) notes.push_back(*update_note);
    return notes;
}

void LabelApp::_write_settings() {
    const PrinterPanel& printer = *printer_panel_;
    ordered_json document = ordered_json::object();
    document["model"] = printer.model().get().toStdString();
    document["conn"] = printer.conn().get().toStdString();
    document["addr"] = printer.addr().get().toStdString();
    document["density"] = printer.density().get();
    document["theme"] = theme_mode_;
    const std::optional<std::string>& skip = update_->skipped_version();
    document["skip_version"] = skip ? ordered_json(*skip) : ordered_json(nullptr);
    // A stored design this version could not read whole goes back as it was found until
    // the user edits the design.
    const bool unedited = stored_.original && design() == stored_.design;
    document["design"] = unedited ? *stored_.original : batch_->design_to_save(QString()).to_dict();
    document["recent"] = recent_.to_json();
    // Written only when there is something to say: the design's file, unsaved changes, and
    // where the window was, once known.
    if (!document_.file_path().isEmpty()) document["design_file"] = document_.file_path().toStdString();
    if (!document_.is_clean()) document["design_unsaved"] = true;
    if (shown_) {
        document["window"] = placement_of(*this).to_json();
    } else if (stored_placement_) {
        document["window"] = *stored_placement_;
    }
    // Written only when in use: gaps are what a print used before media could be chosen.
    if (printer.media() != tapelink::Media::gaps) document["media"] = tapelink::media_name(printer.media());
    if (!printer.offsets().empty()) {
        ordered_json offsets = ordered_json::object();
        for (const auto& [name, offset] : printer.offsets()) offsets[name] = {offset.across, offset.along};
        document["offsets"] = std::move(offsets);
    }
    if (language_) document["language"] = *language_;

    const std::filesystem::path path = settings_path();
    std::filesystem::create_directories(path.parent_path());
    // A new file renamed over the old one: a failed write never loses the stored settings.
    write_text_atomically(path.string(), json_text(document));
}

std::optional<std::string> LabelApp::_save_settings() {
    std::optional<std::string> failure;
    if (keep_settings_file_) {
        failure = "the unreadable settings file is left as it is";
    } else {
        try {
            _write_settings();
        } catch (const FieldValueError&) {
            failure = "the density is not a whole number";
        } catch (const std::filesystem::filesystem_error& error) {
            failure = "Cannot create " + error.path1().string() + ": " + error.code().message();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    // Callers go on either way; the user is told.
    if (failure) status_.set(tr("Settings not saved: %1").arg(QString::fromStdString(*failure)));
    return failure;
}

// ---- Closing

void LabelApp::_on_close() {
    // The window is going: the status line would not be seen.
    if (const std::optional<std::string> failure = _save_settings())
        std::cerr << "Tagforge: settings not saved: " << *failure << '\n';
}

void LabelApp::closeEvent(QCloseEvent* event) {
    if (!confirm_unsaved_changes(PendingChange::close)) {
        event->ignore();
        return;
    }
    // Unsaved changes still here were discarded.
    if (!document_.is_clean()) _discard_changes_for_close();
    _on_close();
    event->accept();
}

void LabelApp::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    shown_ = true;
}

void LabelApp::_restore_placement() {
    const auto stored = settings_.find("window");
    if (stored == settings_.end()) return;
    const std::optional<WindowPlacement> placement = WindowPlacement::from_json(*stored);
    if (!placement) return;  // not usable: left out, and not written back
    stored_placement_ = *stored;
    restore_placement(*this, *placement);
}

// ---- Preferences, About and README

void LabelApp::show_preferences() {
    if (!preferences_) {
        preferences_ = new PreferencesDialog(this);
        connect(preferences_, &PreferencesDialog::theme_chosen, this, [this](const std::string& mode) { set_theme(mode); });
        connect(preferences_, &PreferencesDialog::language_chosen, this,
                [this](const std::string& code) { set_language(code); });
    }
    preferences_->show_theme(theme_mode_);
    preferences_->show_language(language());
    preferences_->show();
    preferences_->raise();
    preferences_->activateWindow();
}

std::string LabelApp::language() const {
    if (!language_ || !language_->is_string()) return {};
    const std::string code = language_->get<std::string>();
    return is_ui_language(code) ? code : std::string();
}

void LabelApp::set_language(const std::string& code) {
    if (code.empty()) {
        language_.reset();
    } else if (is_ui_language(code)) {
        language_ = code;
    } else {
        return;
    }
    _save_settings();
}

PreferencesDialog* LabelApp::preferences_dialog() const { return preferences_.data(); }

void LabelApp::show_about() {
    QString licence = QString::fromUtf8(APP_LICENSE.data(), static_cast<qsizetype>(APP_LICENSE.size()));
    licence.remove(QStringLiteral("LicenseRef-"));
    dialogs().show_info(this, tr("About Tagforge Designer"),
                        tr("Tagforge Designer %1\nA label designer for small thermal label printers.\n\n"
                                       "Licence: %2\n%3")
                            .arg(QString::fromUtf8(APP_VERSION.data(), static_cast<qsizetype>(APP_VERSION.size())), licence,
                                 QString::fromUtf8(APP_HOMEPAGE.data(), static_cast<qsizetype>(APP_HOMEPAGE.size()))));
}

void LabelApp::show_readme() {
    auto* viewer = findChild<QDialog*>(QStringLiteral("readme"));
    if (viewer == nullptr) {
        viewer = new QDialog(this);
        viewer->setObjectName(QStringLiteral("readme"));
        viewer->setWindowTitle(tr("Tagforge README"));
        auto* layout = new QVBoxLayout(viewer);
        auto* text = new QTextBrowser;
        text->setOpenExternalLinks(true);
        QFile readme(QStringLiteral(":/tagforge/doc/README.md"));
        text->setMarkdown(readme.open(QIODevice::ReadOnly) ? QString::fromUtf8(readme.readAll())
                                                           : tr("The README is not part of this build."));
        layout->addWidget(text);
        viewer->resize(760, 600);
    }
    viewer->show();
    viewer->raise();
}

// ---- Controllers

void LabelApp::_wire_printer() {
    print_ = std::make_unique<PrintController>(*printer_panel_, this);
    connect(print_.get(), &PrintController::status_changed, this, [this](const QString& text) { status_.set(text); });
    // Print is off from a job's start until its outcome is in; the settings are saved as it starts.
    connect(print_.get(), &PrintController::job_started, this, [this] {
        actions_.print->setEnabled(false);
        _save_settings();
    });
    connect(print_.get(), &PrintController::job_ended, this, [this] { actions_.print->setEnabled(true); });
    connect(printer_panel_, &PrinterPanel::settings_requested, this, &LabelApp::show_printer_settings);
    connect(print_.get(), &PrintController::calibration_requested, this,
            [this] { print_->print_calibration_label(label_length_mm()); });
    // What was stored: the media, and the offsets of the models (bad entries left out).
    if (const auto media = settings_.find("media"); media != settings_.end() && media->is_string()) {
        if (const auto named = tapelink::media_from_name(media->get<std::string>())) printer_panel_->set_media(*named);
    }
    if (const auto offsets = settings_.find("offsets"); offsets != settings_.end() && offsets->is_object()) {
        for (const auto& [name, value] : offsets->items()) {
            if (!tapelink::find_model(name) || !value.is_array() || value.size() != 2 ||
                !value[0].is_number_integer() || !value[1].is_number_integer())
                continue;
            const tapelink::PrintOffset offset{static_cast<int>(std::clamp<std::int64_t>(value[0].get<std::int64_t>(), INT_MIN, INT_MAX)),
                                               static_cast<int>(std::clamp<std::int64_t>(value[1].get<std::int64_t>(), INT_MIN, INT_MAX))};
            if (tapelink::offset_in_range(offset)) printer_panel_->set_offset(tapelink::get_model(name).name, offset);
        }
    }
}

void LabelApp::_wire_batch() {
    batch_ = std::make_unique<BatchController>(document_, this);
    connect(batch_.get(), &BatchController::status_changed, this, [this](const QString& text) { status_.set(text); });
    connect(batch_.get(), &BatchController::preview_changed, this, [this] { schedule_render(); });
    // Print and Save PNG… wait while rows are rendered.
    connect(batch_.get(), &BatchController::preparing_changed, this, [this](bool preparing) {
        actions_.print->setEnabled(!preparing && !print_->printing());
        actions_.save_png->setEnabled(!preparing);
    });
    connect(batch_.get(), &BatchController::print_ready, this,
            [this](const std::vector<Image>& labels, const std::vector<std::size_t>& rows) { print_->print_labels(labels, rows); });
    // The design the window starts with may name data already: loaded quietly.
    batch_->follow_data(false);
}

void LabelApp::_wire_updates() {
    update_ = std::make_unique<UpdateController>(*update_bar_, this);
    if (const auto skip = settings_.find("skip_version"); skip != settings_.end() && skip->is_string())
        update_->set_skipped_version(skip->get<std::string>());
    connect(update_.get(), &UpdateController::status_changed, this, [this](const QString& text) { status_.set(text); });
    connect(update_.get(), &UpdateController::settings_to_save, this, [this] { _save_settings(); });
    // The replacement waits for this process to end: the window goes, and with it the event
    // loop; the entry point then destroys the window and returns.
    connect(update_.get(), &UpdateController::handed_over, this, [this] {
        hide();
        QCoreApplication::quit();
    });
}

// ---- Printing, batch labels and updates: the window's commands

void LabelApp::print_label() {
    if (print_->printing()) return;  // one job at a time
    if (batch_->print_rows_if_data()) return;
    print_->print_design(design());
}

void LabelApp::print_labels(const std::vector<Image>& labels) { print_->print_labels(labels); }
void LabelApp::show_printer_settings() { print_->show_printer_settings(); }

int LabelApp::label_length_mm() const {
    const QImage& shown = canvas_view_ ? canvas_view_->photo() : QImage();
    if (shown.isNull()) return std::max(1, design().length_mm);
    return std::max(1, (shown.width() + PX_PER_MM / 2) / PX_PER_MM);
}
void LabelApp::_disconnect() { print_->disconnect_printer(); }
void LabelApp::_print_done(const tapelink::PrintResult& result) { print_->finish_job(result); }
void LabelApp::find_printer() { print_->find_printer(); }
void LabelApp::_show_devices(std::vector<DeviceRecord> devices, std::exception_ptr failure) {
    print_->show_devices(std::move(devices), failure);
}

void LabelApp::show_data_pane() { batch_->show_data_pane(); }
Design LabelApp::canvas_design() const { return batch_->canvas_design(); }
QString LabelApp::row_text() const { return batch_->row_text(); }

void LabelApp::check_updates(bool manual) { update_->check_updates(manual); }
void LabelApp::_update_checked(const std::optional<ReleaseInfo>& release, bool manual,
                               const std::optional<std::string>& failure) {
    update_->show_check_result(release, manual, failure);
}
void LabelApp::_dismiss_update(bool skip) { update_->dismiss(skip); }
void LabelApp::apply_update() { update_->apply_update(); }
void LabelApp::_update_downloaded(const std::string& dest, const std::optional<std::string>& failure) {
    update_->finish_download(dest, failure);
}

// ---- Layout

void LabelApp::_build_ui() {
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    update_bar_ = new UpdateBar;
    update_bar_->hide();
    outer->addWidget(update_bar_);
    _wire_updates();

    auto* root = new QWidget;
    auto* root_grid = new QGridLayout(root);
    // Narrow side margins leave the panes their room on a 1024 px screen.
    root_grid->setContentsMargins(4, 12, 4, 12);
    root_grid->setSpacing(0);
    outer->addWidget(root, 1);

    // The side column and the canvas column, parted by a handle: dragging it to the left
    // folds the side column away, for small screens; dragging it back shows it again.
    side_splitter_ = new QSplitter(Qt::Horizontal);
    side_splitter_->setChildrenCollapsible(true);
    root_grid->addWidget(side_splitter_, 0, 0);

    auto* left = new QWidget;
    auto* left_column = new QVBoxLayout(left);
    left_column->setContentsMargins(0, 0, 8, 0);
    left_column->setSpacing(0);
    // The panes keep their width; when the window is too low for them they scroll.
    left_scroll_ = new QScrollArea;
    left_scroll_->setWidget(left);
    left_scroll_->setWidgetResizable(true);
    left_scroll_->setFrameShape(QFrame::NoFrame);
    left_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left_scroll_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    side_splitter_->addWidget(left_scroll_);

    auto* right = new QWidget;
    auto* right_column = new QGridLayout(right);
    right_column->setContentsMargins(4, 0, 0, 0);
    right_column->setSpacing(0);
    right_column->setColumnStretch(0, 1);
    right_column->setRowStretch(2, 1);
    side_splitter_->addWidget(right);
    side_splitter_->setStretchFactor(0, 0);
    side_splitter_->setStretchFactor(1, 1);
    side_splitter_->setCollapsible(1, false);

    setCentralWidget(central);

    size_box_ = new SizeBox(document_);
    left_column->addWidget(size_box_);

    picker_ = new EmojiPicker(load_emoji_db());
    connect(picker_, &EmojiPicker::emoji_chosen, this, [this](const std::string& emoji) { add_emoji(emoji); });
    left_column->addSpacing(10);
    left_column->addWidget(picker_, 1);

    printer_panel_ = new PrinterPanel(text_setting(settings_, "model", QStringLiteral("d101")),
                                      text_setting(settings_, "conn", QStringLiteral("bluetooth")),
                                      text_setting(settings_, "addr", QString::fromUtf8(DEFAULT_ADDR)),
                                      whole_number_setting(settings_, "density", 3));
    printer_panel_->use_actions(actions_.find_printer, actions_.read_status);
    _wire_printer();
    left_column->addSpacing(10);
    left_column->addWidget(printer_panel_);

    _build_toolbar();
    _build_canvas(right_column);
    properties_ = new PropertiesPanel(document_);
    right_column->addWidget(with_margins(properties_, 0, 10, 0, 0), 4, 0);
    _build_actions(right_column);
    build_menu_bar(*this, actions_, recent_menu_);

    // Wide enough for the panes with a scroll bar beside them.
    left->adjustSize();
    left_scroll_->setFixedWidth(left->sizeHint().width() + left_scroll_->verticalScrollBar()->sizeHint().width());
}

void LabelApp::_build_actions(QGridLayout* column) {
    auto* bar = new QFrame;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    print_btn_ = action_button(actions_.print, tr("Print"), ButtonLook::Filled, Tone::Success);
    set_button_roomy(print_btn_);
    set_width_chars(print_btn_, 12);
    // A set least width overrides the button's own: never below what its text needs, which in
    // some languages is more than 12 characters of the average width.
    print_btn_->ensurePolished();
    print_btn_->setMinimumWidth(std::max(print_btn_->minimumWidth(), print_btn_->sizeHint().width()));
    row->addWidget(print_btn_);

    row->addSpacing(8);
    save_png_btn_ = action_button(actions_.save_png, tr("Save PNG\u2026"), ButtonLook::Outlined, Tone::Secondary);
    set_button_roomy(save_png_btn_);
    row->addWidget(save_png_btn_);
    row->addSpacing(8);
    row->addWidget(action_button(actions_.data, tr("Data\u2026"), ButtonLook::Outlined, Tone::Secondary));

    row->addSpacing(12);
    version_btn_ = new QPushButton(QStringLiteral("v%1").arg(QLatin1String(APP_VERSION.data(), APP_VERSION.size())));
    set_button_look(version_btn_, ButtonLook::Link, Tone::Secondary);
    connect(version_btn_, &QPushButton::clicked, this, [this] { check_updates(true); });
    row->addWidget(version_btn_);

    // The status line takes the free middle of the bar, so a long message never widens the
    // window; it reads from the right, next to the file buttons.
    status_label_ = new StatusLine;
    set_text_tone(status_label_, Tone::Secondary);
    status_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_.bind(status_label_);
    row->addWidget(status_label_, 1);
    row->addSpacing(12);

    row->addWidget(action_button(actions_.new_design, tr("New"), ButtonLook::Link, Tone::Primary));
    row->addWidget(action_button(actions_.open_design, tr("Open\u2026"), ButtonLook::Link, Tone::Primary));
    // Open…'s drop-down: the recent designs.
    auto* recent_btn = new QToolButton;
    recent_btn->setArrowType(Qt::DownArrow);
    recent_btn->setAutoRaise(true);
    recent_btn->setPopupMode(QToolButton::InstantPopup);
    recent_btn->setToolTip(tr("Open a recent design"));
    recent_menu_ = new QMenu(recent_btn);
    // Files that went away since the menu was filled show as disabled.
    connect(recent_menu_, &QMenu::aboutToShow, this, [this] { _fill_recent_menu(); });
    recent_btn->setMenu(recent_menu_);
    row->addWidget(recent_btn);
    _fill_recent_menu();
    row->addWidget(action_button(actions_.save_design, tr("Save\u2026"), ButtonLook::Link, Tone::Primary));
    // Save…'s drop-down: Save As… and Save as Template….
    auto* save_more_btn = new QToolButton;
    save_more_btn->setArrowType(Qt::DownArrow);
    save_more_btn->setAutoRaise(true);
    save_more_btn->setPopupMode(QToolButton::InstantPopup);
    save_more_btn->setToolTip(tr("Save under another name, or as a template"));
    auto* save_menu = new QMenu(save_more_btn);
    save_menu->addAction(actions_.save_design_as);
    save_menu->addAction(actions_.save_template);
    save_more_btn->setMenu(save_menu);
    row->addWidget(save_more_btn);

    theme_btn_ = new QPushButton;
    set_button_look(theme_btn_, ButtonLook::Link, Tone::Secondary);
    QFont symbol_font = theme_btn_->font();
    symbol_font.setPointSize(14);
    theme_btn_->setFont(symbol_font);
    set_width_chars(theme_btn_, 3, 8);
    theme_btn_->setToolTip(actions_.dark_theme->toolTip());
    connect(theme_btn_, &QPushButton::clicked, actions_.dark_theme, &QAction::trigger);
    row->addWidget(theme_btn_);

    column->addWidget(with_margins(bar, 0, 12, 0, 0), 5, 0);
}

}  // namespace tagforge
