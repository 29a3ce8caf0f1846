// LabelApp: construction, window layout, action bar, settings file and closing.

#include "label_app.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "atomic_file.h"
#include "build_settings.h"
#include "fonts.h"
#include "theme.h"
#include "ui_thread.h"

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

Design design_from_settings(const ordered_json& settings) {
    const auto it = settings.find("design");
    if (it != settings.end() && it->is_object()) {
        try {
            return Design::from_dict(*it);
        } catch (const std::exception&) {
            // An unreadable stored design gives the default one; the next save replaces it.
        }
    }
    return Design::from_dict(ordered_json::object());
}

// Registers the shipped text fonts with Qt once, so the interface font is the same
// everywhere the program runs.
void register_ui_fonts() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const auto& [style, path] : TEXT_FONTS) QFontDatabase::addApplicationFont(QString::fromStdString(path));
}

// The status line: right-aligned next to the file buttons; a message longer than the room
// left is cut at its end with an ellipsis, so its beginning stays readable.
class StatusLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area, int(Qt::AlignRight | Qt::AlignVCenter), palette(), isEnabled(), shown,
                              foregroundRole());
    }
};

QWidget* with_margins(QWidget* widget, int left, int top, int right, int bottom) {
    auto* wrapper = new QWidget;
    auto* layout = new QVBoxLayout(wrapper);
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    layout->addWidget(widget);
    return wrapper;
}

}  // namespace

std::string settings_path() {
    return QDir(QDir::homePath()).filePath(QStringLiteral(".config/tapelink-label/settings.json")).toStdString();
}

LabelApp::LabelApp() {
    self_ = this;

    // 1-2. Settings and theme mode.
    settings = _load_settings();
    {
        const auto it = settings.find("theme");
        theme_mode = (it != settings.end() && it->is_string()) ? it->get<std::string>() : "light";
    }

    // 3. Title, theme, minimum size.
    setWindowTitle(QStringLiteral("Tagforge Designer"));
    apply_theme(theme_for_mode(theme_mode));
    setMinimumSize(1200, 720);

    // 4. The interface font for every widget made from here on.
    register_ui_fonts();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));

    // 5-6. The design, and the text of settings written before designs were stored.
    design = design_from_settings(settings);
    if (design.items.empty() && settings.contains("text")) {
        const auto [w, h] = design.size_px();
        design.items.emplace_back("text", legacy_text(settings.at("text")), w / 2, h / 2);
    }

    // 7. The emoji catalogue.
    emoji_db = load_emoji_db();

    // 8. Fields with their first values (no watchers yet).
    _render_job.setSingleShot(true);
    _render_job.setInterval(30);
    connect(&_render_job, &QTimer::timeout, this, &LabelApp::render_canvas);
    preset.set(QString::fromStdString(design.preset));
    width_mm.set(design.width_mm);
    length_mm.set(design.length_mm);
    model.set(text_setting(settings, "model", QStringLiteral("d101")));
    conn.set(text_setting(settings, "conn", QStringLiteral("bluetooth")));
    addr.set(text_setting(settings, "addr", QString::fromUtf8(DEFAULT_ADDR)));
    density.set(whole_number_setting(settings, "density", 3));
    copies.set(1);
    status.set(QStringLiteral("Ready"));
    search.set(QString());
    p_size.set(40);
    p_angle.set(0);
    p_bold.set(true);
    p_align.set(QStringLiteral("center"));
    p_x.set(0);
    p_y.set(0);

    // 9-11. Panes, theme colours, watchers.
    _build_ui();
    _apply_theme_colors();
    _install_watchers();

    // 12-15. Label size, update check, a first item, the selection.
    _apply_preset();
    QTimer::singleShot(1500, this, [this] { check_updates(false); });
    if (design.items.empty()) add_text("Hello \xF0\x9F\x91\x8B");
    _select(design.items.size() - 1);
    // 16. Closing runs _on_close through closeEvent.
}

LabelApp::~LabelApp() = default;

void LabelApp::_install_watchers() {
    preset.set_watcher([this] { _apply_preset(); });
    width_mm.set_watcher([this] { _size_changed(); });
    length_mm.set_watcher([this] { _size_changed(); });
    for (Field* field : std::initializer_list<Field*>{&p_size, &p_angle, &p_bold, &p_align, &p_x, &p_y}) {
        field->set_watcher([this] { _props_changed(); });
    }
    search.set_watcher([this] { _search_changed(); });
    for (Field* field : std::initializer_list<Field*>{&model, &conn, &addr}) field->set_watcher([this] { _disconnect(); });
}

void LabelApp::post(std::function<void()> callback) {
    post_to_ui_thread([guard = self_, callback = std::move(callback)] {
        if (guard) callback();
    });
}

// ---- Settings file

ordered_json LabelApp::_load_settings() {
    std::ifstream in(settings_path(), std::ios::binary);
    if (!in) return ordered_json::object();
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return ordered_json::object();
    try {
        ordered_json value = ordered_json::parse(text);
        if (value.is_object()) return value;
    } catch (const std::exception&) {
        // Not JSON: the same as no settings at all.
    }
    return ordered_json::object();
}

void LabelApp::_save_settings() {
    try {
        ordered_json document = ordered_json::object();
        document["model"] = model.get().toStdString();
        document["conn"] = conn.get().toStdString();
        document["addr"] = addr.get().toStdString();
        document["density"] = density.get();
        document["theme"] = theme_mode;
        const auto skip = settings.find("skip_version");
        document["skip_version"] = (skip != settings.end() && skip->is_string()) ? *skip : ordered_json(nullptr);
        document["design"] = design.to_dict();

        const std::filesystem::path path = settings_path();
        std::filesystem::create_directories(path.parent_path());
        // A new file renamed over the old one: a failed write never loses the stored settings.
        write_text_atomically(path.string(), json_text(document));
    } catch (const std::exception&) {
        // Saving is best effort: callers go on whether or not it worked.
    }
}

// ---- Closing

void LabelApp::_on_close() { _save_settings(); }

void LabelApp::closeEvent(QCloseEvent* event) {
    _on_close();
    event->accept();
}

// ---- Layout

void LabelApp::_build_ui() {
    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    update_bar = new QFrame;
    update_bar->setObjectName(QStringLiteral("update_bar"));
    update_bar->setAutoFillBackground(true);
    update_bar->hide();
    outer->addWidget(update_bar);

    auto* root = new QWidget;
    auto* root_grid = new QGridLayout(root);
    root_grid->setContentsMargins(12, 12, 12, 12);
    root_grid->setSpacing(0);
    root_grid->setColumnStretch(1, 1);
    root_grid->setRowStretch(0, 1);
    outer->addWidget(root, 1);

    auto* left = new QWidget;
    auto* left_column = new QVBoxLayout(left);
    left_column->setContentsMargins(0, 0, 12, 0);
    left_column->setSpacing(0);
    left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    root_grid->addWidget(left, 0, 0);

    auto* right = new QWidget;
    auto* right_column = new QGridLayout(right);
    right_column->setContentsMargins(0, 0, 0, 0);
    right_column->setSpacing(0);
    right_column->setColumnStretch(0, 1);
    right_column->setRowStretch(2, 1);
    root_grid->addWidget(right, 0, 1);

    setCentralWidget(central);

    _build_update_bar(update_bar);
    _build_size_box(left_column);
    _build_emoji_picker(left_column);
    _build_printer_box(left_column);
    _build_toolbar(right_column);
    _build_canvas(right_column);
    _build_props(right_column);
    _build_actions(right_column);
}

void LabelApp::_build_actions(QGridLayout* column) {
    auto* bar = new QFrame;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    print_btn = new QPushButton(QStringLiteral("Print"));
    set_button_look(print_btn, ButtonLook::Filled, Tone::Success);
    set_button_roomy(print_btn);
    set_width_chars(print_btn, 12);
    connect(print_btn, &QPushButton::clicked, this, [this] { print_label(); });
    row->addWidget(print_btn);

    row->addSpacing(8);
    save_png_btn = new QPushButton(QStringLiteral("Save PNG\u2026"));
    set_button_look(save_png_btn, ButtonLook::Outlined, Tone::Secondary);
    set_button_roomy(save_png_btn);
    connect(save_png_btn, &QPushButton::clicked, this, [this] { save_png(); });
    row->addWidget(save_png_btn);

    row->addSpacing(12);
    version_btn = new QPushButton(QStringLiteral("v%1").arg(QLatin1String(APP_VERSION.data(), APP_VERSION.size())));
    set_button_look(version_btn, ButtonLook::Link, Tone::Secondary);
    connect(version_btn, &QPushButton::clicked, this, [this] { check_updates(true); });
    row->addWidget(version_btn);

    // The status line takes the free middle of the bar, so a long message never widens the
    // window; it reads from the right, next to the file buttons.
    status_label = new StatusLabel;
    set_text_tone(status_label, Tone::Secondary);
    status_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status.bind(status_label);
    row->addWidget(status_label, 1);
    row->addSpacing(12);

    const std::pair<const char*, void (LabelApp::*)()> file_buttons[] = {
        {"New", &LabelApp::new_design}, {"Open\u2026", &LabelApp::open_design}, {"Save\u2026", &LabelApp::save_design}};
    for (const auto& [text, command] : file_buttons) {
        auto* button = new QPushButton(QString::fromUtf8(text));
        set_button_look(button, ButtonLook::Link, Tone::Primary);
        connect(button, &QPushButton::clicked, this, [this, command = command] { (this->*command)(); });
        row->addWidget(button);
    }

    theme_btn = new QPushButton;
    set_button_look(theme_btn, ButtonLook::Link, Tone::Secondary);
    QFont symbol_font = theme_btn->font();
    symbol_font.setPointSize(14);
    theme_btn->setFont(symbol_font);
    set_width_chars(theme_btn, 3, 8);
    theme_btn->setToolTip(QStringLiteral("Switch between the light and the dark theme"));
    connect(theme_btn, &QPushButton::clicked, this, [this] { toggle_theme(); });
    row->addWidget(theme_btn);

    column->addWidget(with_margins(bar, 0, 12, 0, 0), 5, 0);
}

}  // namespace tagforge
