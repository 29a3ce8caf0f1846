#include "kind_controls.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "accessible_names.h"
#include "errors.h"
#include "font_chooser.h"
#include "scoped_flag.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge {

namespace {
constexpr int KEYS_PER_LINE = 3;
}  // namespace
namespace {

QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Writes `value` unless the spin box already reads as it, so typed text ("+4", "04") stays.
void show_whole(SpinBox* spin, int value) {
    bool ok = false;
    if (spin->text_value().trimmed().toInt(&ok) == value && ok) return;
    spin->show_text(QString::number(value));
}

// Fills a combo box with the key's choices, unless it holds them already.
void fill_choices(QComboBox* combo, const KeySpec& spec) {
    const std::span<const KeyChoice> choices = spec.choices != nullptr ? spec.choices() : std::span<const KeyChoice>();
    bool same = combo->count() == static_cast<int>(choices.size());
    for (std::size_t i = 0; same && i < choices.size(); ++i)
        same = combo->itemData(static_cast<int>(i)).toString() == text_of(choices[i].value);
    if (same) return;
    combo->clear();
    for (const KeyChoice& choice : choices) combo->addItem(declared_text(choice.title), text_of(choice.value));
}

}  // namespace

KindControls::KindControls(QWidget* parent) : QWidget(parent) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 4, 0, 0);
    grid_->setHorizontalSpacing(4);
    grid_->setVerticalSpacing(4);
    // The rows stand together at the top of the room kept for the tallest kind.
    grid_->setAlignment(Qt::AlignTop);

    note_ = new QLabel(this);
    note_->hide();
    note_->setWordWrap(true);
    note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines, whatever the note says, so its text never changes the panel's height.
    note_->setFixedHeight(2 * note_->fontMetrics().lineSpacing() + 2);

    // The room the tallest kind needs is kept for every kind and for none, so the panel (and
    // the canvas above it) stays in its place whichever item is selected.
    int tallest = 0;
    for (const ItemKind* kind : item_kinds()) tallest = std::max(tallest, height_of(*kind));
    setMinimumHeight(tallest);
}

namespace {

// The first declaration of a key kept in an item's options: one row per key name, and kinds
// that share a key share its control. Bold and align have the panel's own style row.
const KeySpec* first_declaration(std::string_view key) {
    for (const ItemKind* kind : item_kinds()) {
        for (const KeySpec& spec : kind->keys) {
            if (!spec.in_item_fields && spec.key == key) return &spec;
        }
    }
    return nullptr;
}

// The height a layout gives `widget` when it is shown (hidden, a layout item counts for none).
int laid_out_height(const QWidget& widget) {
    return widget.sizeHint().expandedTo(widget.minimumSizeHint()).boundedTo(widget.maximumSize()).expandedTo(widget.minimumSize()).height();
}

}  // namespace

const KindControls::Row* KindControls::made_row(std::string_view key) {
    if (const Row* made = row(key)) return made;
    const KeySpec* spec = first_declaration(key);
    return spec != nullptr ? &add_row(*spec) : nullptr;
}

int KindControls::line_height(const KeySpec& spec) {
    auto same_sort = std::find_if(rows_.begin(), rows_.end(), [&spec](const Row& r) { return r.sort == spec.control; });
    const Row& r = same_sort != rows_.end() ? *same_sort : *made_row(spec.key);
    return std::max(laid_out_height(*r.control), r.caption != nullptr ? laid_out_height(*r.caption) : 0);
}

int KindControls::height_of(const ItemKind& kind) {
    // As lay_out places them: three to a line, the note (hidden until shown) not counted.
    std::vector<int> lines;
    int slot = 0;
    for (const KeySpec& spec : kind.keys) {
        // The control shown is the key's row, of the sort its first declaration gives.
        const KeySpec* shared = first_declaration(spec.key);
        if (shared == nullptr) continue;
        const auto line = static_cast<std::size_t>(slot / KEYS_PER_LINE);
        if (lines.size() <= line) lines.push_back(0);
        lines[line] = std::max(lines[line], line_height(*shared));
        ++slot;
    }
    const QMargins margins = grid_->contentsMargins();
    int height = margins.top() + margins.bottom();
    for (const int line : lines) height += line;
    if (!lines.empty()) height += grid_->verticalSpacing() * static_cast<int>(lines.size() - 1);
    return height;
}

KindControls::Row& KindControls::add_row(const KeySpec& spec) {
    const std::string key(spec.key);
    Row row{key, spec.control, nullptr, nullptr, nullptr, nullptr};
    const QString merge = QStringLiteral("option ") + QString::fromStdString(key);
    switch (spec.control) {
        case KeyControl::spin: {
            auto* spin = new SpinBox(spec.low, spec.high, 1, 5);
            connect(spin, &SpinBox::text_written, this, [this, key, merge](const QString& text) {
                bool ok = false;
                const int value = text.trimmed().toInt(&ok);
                if (ok) edit(key, value, merge);
            });
            row.control = row.editor = spin;
            break;
        }
        case KeyControl::check: {
            auto* check = new QCheckBox(declared_text(spec.label));
            connect(check, &QCheckBox::toggled, this, [this, key](bool on) { edit(key, on); });
            row.control = row.editor = check;
            break;
        }
        case KeyControl::slider: {
            // Every step of a drag shows on the label at once; the steps of one item form one
            // undo step, and letting go of the slider closes it.
            auto* box = new QWidget;
            auto* line = new QHBoxLayout(box);
            line->setContentsMargins(0, 0, 0, 0);
            auto* slider = new QSlider(Qt::Horizontal);
            slider->setRange(spec.low, spec.high);
            slider->setMinimumWidth(120);
            auto* number = new QLabel;
            number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QString::number(spec.high)));
            line->addWidget(slider, 1);
            line->addWidget(number);
            connect(slider, &QSlider::valueChanged, this, [this, key, merge, number](int value) {
                number->setNum(value);
                edit(key, value, merge);
            });
            connect(slider, &QSlider::sliderReleased, this, [this] {
                if (gesture_end_) gesture_end_();
            });
            row.control = box;
            row.editor = slider;
            row.value_text = number;
            break;
        }
        case KeyControl::fraction: {
            auto* spin = new QDoubleSpinBox;
            spin->setRange(spec.fraction_low, spec.fraction_high);
            spin->setSingleStep(spec.fraction_step);
            spin->setDecimals(2);
            spin->setKeyboardTracking(false);
            connect(spin, &QDoubleSpinBox::valueChanged, this, [this, key, merge](double value) { edit(key, value, merge); });
            row.control = row.editor = spin;
            break;
        }
        case KeyControl::font: {
            auto* chooser = new FontChooser;
            connect(chooser, &FontChooser::family_chosen, this,
                    [this, key](const QString& family) { edit(key, family.toStdString()); });
            row.control = row.editor = chooser;
            break;
        }
        case KeyControl::choice:
        case KeyControl::radio: {
            // A kind's own choices are offered in a list box whatever their number.
            auto* combo = new QComboBox;
            fill_choices(combo, spec);
            connect(combo, &QComboBox::currentIndexChanged, this,
                    [this, key, combo] { edit(key, combo->currentData().toString().toStdString()); });
            row.control = row.editor = combo;
            break;
        }
    }
    if (spec.control != KeyControl::check) {
        row.caption = new QLabel(declared_text(spec.label), this);
        row.caption->hide();
    }
    // Rows are laid out by show_item; until then they stay hidden.
    row.control->setParent(this);
    row.control->hide();
    rows_.push_back(row);
    naming_due_ = true;
    return rows_.back();
}

const KindControls::Row* KindControls::row(std::string_view key) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [key](const Row& r) { return r.key == key; });
    return found == rows_.end() ? nullptr : &*found;
}

QWidget* KindControls::control(std::string_view key) {
    const Row* found = made_row(key);
    return found != nullptr ? found->editor : nullptr;
}

QLabel* KindControls::caption(std::string_view key) {
    const Row* found = made_row(key);
    return found != nullptr ? found->caption : nullptr;
}

QComboBox* KindControls::ecc_combo() { return qobject_cast<QComboBox*>(control("ecc")); }
QComboBox* KindControls::symbology_combo() { return qobject_cast<QComboBox*>(control("symbology")); }
SpinBox* KindControls::module_spin() { return qobject_cast<SpinBox*>(control("module")); }
QCheckBox* KindControls::show_text_check() { return qobject_cast<QCheckBox*>(control("show_text")); }
QComboBox* KindControls::dither_combo() { return qobject_cast<QComboBox*>(control("dither")); }
QSlider* KindControls::threshold_slider() { return qobject_cast<QSlider*>(control("threshold")); }
QCheckBox* KindControls::invert_check() { return qobject_cast<QCheckBox*>(control("invert")); }
SpinBox* KindControls::width_spin() { return qobject_cast<SpinBox*>(control("width")); }
SpinBox* KindControls::stroke_spin() { return qobject_cast<SpinBox*>(control("stroke")); }
QCheckBox* KindControls::fill_check() { return qobject_cast<QCheckBox*>(control("fill")); }
SpinBox* KindControls::radius_spin() { return qobject_cast<SpinBox*>(control("radius")); }

void KindControls::lay_out(const ItemKind* kind) {
    // The kind's rows not made yet are made now, and named for screen readers once placed.
    if (kind != nullptr) {
        for (const KeySpec& spec : kind->keys) made_row(spec.key);
    }
    for (const Row& r : rows_) {
        if (r.caption != nullptr) {
            grid_->removeWidget(r.caption);
            r.caption->hide();
        }
        grid_->removeWidget(r.control);
        r.control->hide();
    }
    grid_->removeWidget(note_);
    note_->hide();
    laid_out_rows_ = 0;
    if (kind == nullptr) return;
    int slot = 0;
    for (const KeySpec& spec : kind->keys) {
        const Row* r = row(spec.key);
        if (r == nullptr) continue;
        // The shown kind's range and choices.
        if (auto* spin = qobject_cast<SpinBox*>(r->editor)) spin->set_range(spec.low, spec.high);
        if (auto* slider = qobject_cast<QSlider*>(r->editor)) slider->setRange(spec.low, spec.high);
        if (auto* combo = qobject_cast<QComboBox*>(r->editor); combo != nullptr && spec.control != KeyControl::font)
            fill_choices(combo, spec);
        // Three to a line, so that a kind with many keys keeps the canvas above it roomy.
        const int line = slot / KEYS_PER_LINE;
        const int column = (slot % KEYS_PER_LINE) * 2;
        if (r->caption != nullptr) {
            grid_->addWidget(r->caption, line, column);
            r->caption->show();
            grid_->addWidget(r->control, line, column + 1);
        } else {
            grid_->addWidget(r->control, line, column, 1, 2);
        }
        r->control->show();
        ++slot;
    }
    if (kind->note != nullptr) grid_->addWidget(note_, (slot + KEYS_PER_LINE - 1) / KEYS_PER_LINE, 0, 1, 2 * KEYS_PER_LINE);
    laid_out_rows_ = slot;
    if (naming_due_) name_unnamed_controls(*this);
    naming_due_ = false;
}

void KindControls::show_value(const Row& r, const KeySpec& spec, const Item& item) {
    const ordered_json value = item.option(std::string(spec.key));
    if (auto* chooser = qobject_cast<FontChooser*>(r.editor)) {
        const std::string family = value.is_string() ? value.get<std::string>() : std::string(spec.choice_default);
        if (chooser->family() != QString::fromStdString(family)) chooser->show_family(QString::fromStdString(family));
    } else if (auto* fraction = qobject_cast<QDoubleSpinBox*>(r.editor)) {
        const double number = value.is_number() ? value.get<double>() : spec.fraction_default;
        if (fraction->value() != number) fraction->setValue(number);
    } else if (auto* spin = qobject_cast<SpinBox*>(r.editor)) {
        show_whole(spin, value.is_number_integer() ? value.get<int>() : spec.whole_default);
    } else if (auto* check = qobject_cast<QCheckBox*>(r.editor)) {
        check->setChecked(value.is_boolean() && value.get<bool>());
    } else if (auto* slider = qobject_cast<QSlider*>(r.editor)) {
        const int number = value.is_number_integer() ? value.get<int>() : spec.whole_default;
        if (slider->value() != number) slider->setValue(number);
        r.value_text->setNum(number);
    } else if (auto* combo = qobject_cast<QComboBox*>(r.editor)) {
        const int index = combo->findData(value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString());
        if (index >= 0 && combo->currentIndex() != index) combo->setCurrentIndex(index);
    }
    if (!spec.used_when_key.empty()) {
        // A flag is compared as the file writes it ("true").
        const ordered_json other = item.option(std::string(spec.used_when_key));
        // The whole row, caption and number too, looks off while the key does not count. A flag
        // is compared as the file writes it ("true").
        const std::string shown = other.is_string() ? other.get<std::string>() : other.dump();
        const bool counts = shown == spec.used_when_value;
        r.control->setEnabled(counts);
        if (r.caption != nullptr) r.caption->setEnabled(counts);
    }
}

void KindControls::show_item(const Item* item, int tape_width_px) {
    const ScopedFlag guard(syncing_);
    const ItemKind* kind = item != nullptr ? &kind_of(item->kind) : nullptr;

    if (kind != kind_) {
        kind_ = kind;
        lay_out(kind);
    }
    if (kind == nullptr) {
        hide();
        return;
    }

    for (const KeySpec& spec : kind->keys) {
        if (const Row* r = row(spec.key)) show_value(*r, spec, *item);
    }
    bool noted = false;
    if (kind->note != nullptr) {
        const KindNote note = kind->note(*item, tape_width_px);
        note_->setText(QString::fromStdString(note.text));
        set_text_tone(note_, note.alarming ? std::optional<Tone>(Tone::Danger) : std::nullopt);
        noted = !note.text.empty();
    }
    // A note with nothing to say takes no room.
    note_->setVisible(noted);
    setVisible(laid_out_rows_ > 0 || noted);
}

void KindControls::edit(const std::string& key, ordered_json value, const QString& merge) {
    if (syncing_ || kind_ == nullptr || !editor_) return;
    const KeySpec* spec = kind_->key(key);
    if (spec == nullptr) return;
    try {
        value = spec->read_value(value);
    } catch (const InvalidValueError&) {
        return;
    }
    editor_(key, std::move(value), declared_text(spec->step), merge);
}

}  // namespace tagforge
