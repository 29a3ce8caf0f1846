#include "kind_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "code_item.h"
#include "code_symbol.h"
#include "errors.h"
#include "item_kinds.h"
#include "scoped_flag.h"
#include "spin_box.h"

namespace tagforge {
namespace {

// The undo step an edit of each key makes.
QString step_for(const std::string& key) {
    static const std::pair<const char*, const char*> names[] = {
        {"ecc", "Change Error Correction"}, {"symbology", "Change Symbology"},
        {"module", "Change Module Width"},   {"show_text", "Change Human-Readable Text"},
        {"dither", "Change Dithering"},     {"threshold", "Change Threshold"},
        {"invert", "Change Invert"},        {"width", "Change Width"},
        {"stroke", "Change Stroke"},        {"fill", "Change Fill"},
        {"radius", "Change Corner Radius"},
    };
    for (const auto& [name, step] : names) {
        if (key == name) return QString::fromUtf8(step);
    }
    return QStringLiteral("Change Item");
}

void select_data(QComboBox* combo, const QString& value) {
    const int index = combo->findData(value);
    if (index >= 0 && combo->currentIndex() != index) combo->setCurrentIndex(index);
}

// Writes `value` unless the spin box already reads as it, so typed text ("+4", "04") stays.
void show_whole(SpinBox* spin, int value) {
    bool ok = false;
    if (spin->text_value().trimmed().toInt(&ok) == value && ok) return;
    spin->show_text(QString::number(value));
}

int whole_option(const Item& item, const char* key, int fallback) {
    const ordered_json value = item.option(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

bool bool_option(const Item& item, const char* key) {
    const ordered_json value = item.option(key);
    return value.is_boolean() && value.get<bool>();
}

QString text_option(const Item& item, const char* key) {
    const ordered_json value = item.option(key);
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

}  // namespace

KindControls::KindControls(QWidget* parent) : QWidget(parent) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 4, 0, 0);
    grid_->setHorizontalSpacing(4);
    grid_->setVerticalSpacing(4);

    ecc_ = new QComboBox;
    const std::pair<const char*, const char*> levels[] = {
        {"L", "L (7 %)"}, {"M", "M (15 %)"}, {"Q", "Q (25 %)"}, {"H", "H (30 %)"}};
    for (const auto& [value, text] : levels) ecc_->addItem(QString::fromUtf8(text), QString::fromUtf8(value));
    connect(ecc_, &QComboBox::currentIndexChanged, this,
            [this] { edit("ecc", ecc_->currentData().toString().toStdString()); });
    add_row(QStringLiteral("Error correction"), ecc_, "ecc");

    symbology_ = new QComboBox;
    for (const SymbologyInfo& info : barcode_symbologies()) {
        symbology_->addItem(QString::fromUtf8(info.title.data(), static_cast<int>(info.title.size())),
                            QString::fromUtf8(info.name.data(), static_cast<int>(info.name.size())));
    }
    connect(symbology_, &QComboBox::currentIndexChanged, this,
            [this] { edit("symbology", symbology_->currentData().toString().toStdString()); });
    add_row(QStringLiteral("Symbology"), symbology_, "symbology");

    const auto whole_spin = [this](int low, int high, const char* key) {
        auto* spin = new SpinBox(low, high, 1, 5);
        connect(spin, &SpinBox::text_written, this, [this, key](const QString& text) {
            bool ok = false;
            const int value = text.trimmed().toInt(&ok);
            if (ok) edit(key, value, QStringLiteral("option ") + QString::fromUtf8(key));
        });
        return spin;
    };
    module_ = whole_spin(1, MAX_CODE_MODULE, "module");
    add_row(QStringLiteral("Module"), module_, "module");

    show_text_ = new QCheckBox(QStringLiteral("Human-readable text"));
    connect(show_text_, &QCheckBox::toggled, this, [this](bool on) { edit("show_text", on); });
    add_row({}, show_text_, "show_text");

    dither_ = new QComboBox;
    const std::pair<const char*, const char*> modes[] = {{"floyd-steinberg", "Floyd\u2013Steinberg (photos)"},
                                                         {"threshold", "Threshold (logos)"},
                                                         {"ordered", "Ordered (halftone)"}};
    for (const auto& [value, text] : modes) dither_->addItem(QString::fromUtf8(text), QString::fromUtf8(value));
    connect(dither_, &QComboBox::currentIndexChanged, this,
            [this] { edit("dither", dither_->currentData().toString().toStdString()); });
    add_row(QStringLiteral("Dithering"), dither_, "dither");

    auto* threshold_box = new QWidget;
    auto* threshold_row = new QHBoxLayout(threshold_box);
    threshold_row->setContentsMargins(0, 0, 0, 0);
    threshold_ = new QSlider(Qt::Horizontal);
    threshold_->setRange(0, 255);
    threshold_->setMinimumWidth(120);
    threshold_value_ = new QLabel;
    threshold_value_->setMinimumWidth(threshold_value_->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    threshold_row->addWidget(threshold_, 1);
    threshold_row->addWidget(threshold_value_);
    // Every step of a drag shows on the label at once; the steps of one item form one undo
    // step, and letting go of the slider closes it.
    connect(threshold_, &QSlider::valueChanged, this, [this](int value) {
        threshold_value_->setNum(value);
        edit("threshold", value, QStringLiteral("option threshold"));
    });
    connect(threshold_, &QSlider::sliderReleased, this, [this] {
        if (gesture_end_) gesture_end_();
    });
    add_row(QStringLiteral("Threshold"), threshold_box, "threshold");

    invert_ = new QCheckBox(QStringLiteral("Invert"));
    connect(invert_, &QCheckBox::toggled, this, [this](bool on) { edit("invert", on); });
    add_row({}, invert_, "invert");

    width_ = whole_spin(0, 8000, "width");
    add_row(QStringLiteral("Width"), width_, "width");
    stroke_ = whole_spin(1, 8000, "stroke");
    add_row(QStringLiteral("Stroke"), stroke_, "stroke");
    radius_ = whole_spin(0, 8000, "radius");
    add_row(QStringLiteral("Corner radius"), radius_, "radius");
    fill_ = new QCheckBox(QStringLiteral("Fill"));
    connect(fill_, &QCheckBox::toggled, this, [this](bool on) { edit("fill", on); });
    add_row({}, fill_, "fill");

    note_ = new QLabel(this);
    note_->hide();
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    hide();
}

void KindControls::add_row(const QString& label, QWidget* control, const char* key) {
    // Rows are laid out by show_item; until then they stay hidden.
    QWidget* caption = label.isEmpty() ? nullptr : new QLabel(label, this);
    if (caption != nullptr) caption->hide();
    control->setParent(this);
    control->hide();
    rows_.push_back({key, caption, control});
}

void KindControls::show_item(const Item* item, int tape_width_px) {
    const ScopedFlag guard(syncing_);
    const ItemKind* kind = item != nullptr ? find_item_kind(item->kind) : nullptr;
    const std::string kind_name = kind != nullptr ? std::string(kind->name) : std::string();

    if (kind_name != kind_) {
        kind_ = kind_name;
        // Lays out the rows of this kind's keys, two to a line, in the kind's key order.
        for (const Row& row : rows_) {
            if (row.label != nullptr) {
                grid_->removeWidget(row.label);
                row.label->hide();
            }
            grid_->removeWidget(row.control);
            row.control->hide();
        }
        grid_->removeWidget(note_);
        note_->hide();
        int slot = 0;
        if (kind != nullptr) {
            for (const auto& [key, unused] : kind->defaults().items()) {
                for (const Row& row : rows_) {
                    if (key != row.key) continue;
                    const int line = slot / 2;
                    const int column = (slot % 2) * 2;
                    if (row.label != nullptr) {
                        grid_->addWidget(row.label, line, column);
                        row.label->show();
                        grid_->addWidget(row.control, line, column + 1);
                    } else {
                        grid_->addWidget(row.control, line, column, 1, 2);
                    }
                    row.control->show();
                    ++slot;
                }
            }
            if (item != nullptr && is_code_item(*item)) {
                grid_->addWidget(note_, (slot + 1) / 2, 0, 1, 4);
                note_->show();
            }
        }
        setVisible(kind != nullptr);
    }
    if (kind == nullptr) return;

    if (item->kind == "qr") select_data(ecc_, text_option(*item, "ecc"));
    select_data(symbology_, text_option(*item, "symbology"));
    show_whole(module_, whole_option(*item, "module", 2));
    show_text_->setChecked(bool_option(*item, "show_text"));
    const QString dither = text_option(*item, "dither");
    select_data(dither_, dither);
    const int threshold = whole_option(*item, "threshold", 128);
    if (threshold_->value() != threshold) threshold_->setValue(threshold);
    threshold_value_->setNum(threshold);
    threshold_->setEnabled(dither == QStringLiteral("threshold"));
    invert_->setChecked(bool_option(*item, "invert"));
    show_whole(width_, whole_option(*item, "width", 0));
    show_whole(stroke_, whole_option(*item, "stroke", 1));
    show_whole(radius_, whole_option(*item, "radius", 0));
    fill_->setChecked(bool_option(*item, "fill"));
    if (is_code_item(*item)) {
        const std::vector<std::string> warnings = code_warnings(*item, tape_width_px);
        note_->setText(QString::fromStdString(tagforge::code_note(*item, tape_width_px)));
        // A warning or a problem stands out from the plain measure.
        const bool alarming = !warnings.empty() || !code_layout(*item).problem.empty();
        note_->setStyleSheet(alarming ? QStringLiteral("color: #c62828;") : QString());
    }
}

void KindControls::edit(const std::string& key, ordered_json value, const QString& merge) {
    if (syncing_ || kind_.empty() || !editor_) return;
    const ItemKind* kind = find_item_kind(kind_);
    if (kind == nullptr || !kind->defaults().contains(key)) return;
    try {
        value = kind->read_key(key, value);
    } catch (const InvalidValueError&) {
        return;
    }
    editor_(key, std::move(value), step_for(key), merge);
}

}  // namespace tagforge
