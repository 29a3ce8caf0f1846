/*
 * Keeps the size fields and the document's size in step in both directions. A field write runs its
 * watcher, which ends in send(), and that passes width, length, preset and automatic length on as
 * one resize; a change made elsewhere arrives in follow(), which rewrites just the fields that no
 * longer match. Two flags break the loop between them: syncing_ mutes the watchers while the box
 * writes its own fields, and sending_ makes follow() skip the change that send() itself causes.
 */
#include "size_box.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "errors.h"
#include "label_stock.h"
#include "scoped_flag.h"
#include "spin_box.h"

namespace tagforge {
namespace {

bool is_auto(const QString& preset) { return preset == QLatin1String(AUTO_PRESET); }

// Margin and minimum are stored with fractions but shown as whole millimetres. Halves round away
// from zero, so a stored 2.5 shows as 3.
int rounded_mm(double mm) { return static_cast<int>(std::lround(mm)); }

// Whether the field reads as the design's value, typed values below 1 counting as 1.
bool shows(const IntField& field, int value) {
    try {
        // The floor of 1 has to match the one in send(), or follow() would overwrite text that
        // already stands for the design's size.
        return std::max(1, field.get()) == value;
    } catch (const FieldValueError&) {
        return false;
    }
}

}  // namespace

// The fields take the design's values before a control is bound to them, and the watchers are set
// after that, so building the box sends no resize. A design without automatic length starts with
// the margin and minimum of a default AutoLength.
SizeBox::SizeBox(LabelDocument& document, QWidget* parent)
    : QGroupBox(tr("Label size"), parent), document_(document),
      preset_(document.design().auto_length ? QString::fromUtf8(AUTO_PRESET) : QString::fromStdString(document.design().preset)), width_mm_(document.design().width_mm, tr("Width")),
      length_mm_(document.design().length_mm, tr("Length")),
      margin_mm_(rounded_mm(document.design().auto_length.value_or(AutoLength{}).margin_mm), tr("Margin")),
      min_mm_(rounded_mm(document.design().auto_length.value_or(AutoLength{}).min_mm), tr("Minimum length")) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(0);

    preset_combo_ = new QComboBox;
    for (const LabelPreset& row : LABEL_PRESETS) preset_combo_->addItem(QString::fromUtf8(row.name));
    preset_combo_->addItem(QString::fromUtf8(AUTO_PRESET));
    preset_combo_->setMinimumContentsLength(12);
    preset_combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    preset_.bind(preset_combo_);
    grid->addWidget(preset_combo_, 0, 0, 1, 2, Qt::AlignLeft);

    // A label and its spin box in columns `column` and `column + 1`.
    const auto add_size = [grid](const QString& label, int space, int column, SpinBox* spin, IntField& field) {
        auto* text = new QLabel(label);
        text->setContentsMargins(space, 0, 2, 0);
        grid->addWidget(text, 0, column, Qt::AlignRight);
        field.bind(spin);
        grid->addWidget(spin, 0, column + 1);
        return spin;
    };
    width_spin_ = add_size(tr("W mm"), 8, 2, new SpinBox(6, 60, 1, 4), width_mm_);
    length_spin_ = add_size(tr("L mm"), 6, 4, new SpinBox(10, 200, 1, 4), length_mm_);
    grid->setColumnStretch(6, 1);

    // Automatic length: the margin at each end and the shortest label.
    auto_row_ = new QWidget;
    auto* auto_layout = new QHBoxLayout(auto_row_);
    auto_layout->setContentsMargins(0, 4, 0, 0);
    auto_layout->setSpacing(2);
    auto_layout->addWidget(new QLabel(tr("Margin mm")));
    margin_spin_ = new SpinBox(static_cast<int>(MIN_AUTO_MARGIN_MM), static_cast<int>(MAX_AUTO_MARGIN_MM), 1, 3);
    margin_spin_->setToolTip(tr("Blank tape before the first and after the last ink"));
    margin_mm_.bind(margin_spin_);
    auto_layout->addWidget(margin_spin_);
    auto* min_label = new QLabel(tr("Min mm"));
    min_label->setContentsMargins(6, 0, 0, 0);
    auto_layout->addWidget(min_label);
    min_spin_ = new SpinBox(static_cast<int>(MIN_AUTO_LENGTH_MM), MAX_AUTO_LENGTH_MM, 1, 4);
    min_spin_->setToolTip(tr("The shortest label, also the length of an empty one"));
    min_mm_.bind(min_spin_);
    auto_layout->addWidget(min_spin_);
    auto_layout->addStretch(1);
    grid->addWidget(auto_row_, 1, 0, 1, 7);
    margin_mm_.set_watcher([this] { _size_changed(); });
    min_mm_.set_watcher([this] { _size_changed(); });

    preset_.set_watcher([this] { _apply_preset(); });
    width_mm_.set_watcher([this] { _size_changed(); });
    length_mm_.set_watcher([this] { _size_changed(); });
    connect(&document_, &LabelDocument::changed, this, &SizeBox::follow);
    show_problems();
}

void SizeBox::offer_presets_for(const tapelink::PrinterModel* model) {
    QStringList names;
    if (model) {
        for (const tapelink::LabelStock& stock : tapelink::label_stock(*model))
            names << QStringLiteral("%1 x %2 mm").arg(stock.width_mm).arg(stock.length_mm);
    }
    // Also reached with a model that has no stock listed.
    if (names.isEmpty()) {
        for (const LabelPreset& row : LABEL_PRESETS)
            if (!row.is_custom()) names << QString::fromUtf8(row.name);
    }
    names << QStringLiteral("Custom");
    // Refilling the list moves its current index, which must not reach the bound field as a choice
    // by the user.
    const QSignalBlocker quiet(preset_combo_);
    preset_combo_->clear();
    preset_combo_->addItems(names);
    // As the field shows itself: a preset the list does not hold shows as the placeholder.
    const int index = preset_combo_->findText(preset_.get());
    preset_combo_->setCurrentIndex(index);
    preset_combo_->setPlaceholderText(index < 0 ? preset_.get() : QString());
}

// A fixed preset locks both sizes, "Auto" locks the length alone, and any other name, known or
// not, leaves both open.
void SizeBox::lock_for(const QString& preset) {
    const bool fixed = find_fixed_preset(preset.toStdString()) != nullptr;
    width_spin_->setEnabled(!fixed);
    length_spin_->setEnabled(!fixed && !is_auto(preset));
    auto_row_->setVisible(is_auto(preset));
}

void SizeBox::_apply_preset() {
    if (syncing_) return;
    if (const LabelPreset* fixed = find_fixed_preset(preset_.get().toStdString())) {
        // Each set() would otherwise run _size_changed() and send a mergeable resize, the first
        // with the new width and the old length; under the guard both values go out together in
        // the one send() below.
        const ScopedFlag guard(syncing_);
        width_mm_.set(fixed->width_mm);
        length_mm_.set(fixed->length_mm);
    }
    lock_for(preset_.get());
    // A preset choice is a step of its own, never merged with typed sizes.
    document_.end_merge();
    send(false);
}

void SizeBox::_size_changed() {
    if (syncing_) return;
    send(true);
}

void SizeBox::send(bool mergeable) {
    const Design& design = document_.design();
    int width = design.width_mm;
    int length = design.length_mm;
    // get() throws on unreadable text, and what was read before the throw stays. With a width of
    // 12 and an unreadable length, 12 is sent with the design's present length; an unreadable
    // width leaves both at the design's sizes.
    try {
        // The width applies even when the length cannot be read.
        width = std::max(1, width_mm_.get());
        length = std::max(1, length_mm_.get());
    } catch (const FieldValueError&) {
    }
    // "Auto" keeps the margin and minimum as stored until one is typed; values out of
    // range are raised or lowered into it.
    std::optional<AutoLength> automatic;
    if (is_auto(preset_.get())) {
        automatic = design.auto_length.value_or(AutoLength{});
        // The comparison is with the rounded value, because that is what the field was given. A
        // stored 2.5 shows as 3; reading 3 back counts as untouched and keeps 2.5, while typing 4
        // replaces it, within the limits.
        if (const auto margin = margin_mm_.value(); margin && *margin != rounded_mm(automatic->margin_mm))
            automatic->margin_mm = std::clamp<double>(*margin, MIN_AUTO_MARGIN_MM, MAX_AUTO_MARGIN_MM);
        if (const auto minimum = min_mm_.value(); minimum && *minimum != rounded_mm(automatic->min_mm))
            automatic->min_mm = std::clamp<double>(*minimum, MIN_AUTO_LENGTH_MM, MAX_AUTO_LENGTH_MM);
    }
    {
        // Covers the change that resize() reports before it returns; follow() could otherwise
        // rewrite fields while the user is typing.
        const ScopedFlag guard(sending_);
        document_.resize(width, length, preset_.get().toStdString(), mergeable, automatic);
    }
    // follow() was skipped, so the marks are updated here, against the size the document has after
    // the resize.
    show_problems();
}

void SizeBox::show_problems() {
    const Design& design = document_.design();
    width_spin_->set_problem(used_value_problem(width_mm_.value(), design.width_mm, tr(" mm")));
    length_spin_->set_problem(used_value_problem(length_mm_.value(), design.length_mm, tr(" mm")));
}

// The guard keeps these writes from being sent as a resize. Locks and marks are left as they are.
void SizeBox::show_file_values(int width_mm, int length_mm, const QString& preset) {
    const ScopedFlag guard(syncing_);
    width_mm_.set(width_mm);
    length_mm_.set(length_mm);
    preset_.set(preset);
}

void SizeBox::follow(const DocumentChange& change) {
    if (sending_ || !(change.has(DocumentChange::Size) || change.has(DocumentChange::Whole))) return;
    const Design& design = document_.design();
    {
        const ScopedFlag guard(syncing_);
        // A design with automatic length shows "Auto", whatever name it was stored with.
        const QString preset = design.auto_length ? QString::fromUtf8(AUTO_PRESET) : QString::fromStdString(design.preset);
        if (preset_.get() != preset) preset_.set(preset);
        if (design.auto_length) {
            if (!shows(margin_mm_, rounded_mm(design.auto_length->margin_mm))) margin_mm_.set(rounded_mm(design.auto_length->margin_mm));
            if (!shows(min_mm_, rounded_mm(design.auto_length->min_mm))) min_mm_.set(rounded_mm(design.auto_length->min_mm));
        }
        if (!shows(width_mm_, design.width_mm)) width_mm_.set(design.width_mm);
        if (!shows(length_mm_, design.length_mm)) length_mm_.set(design.length_mm);
        // _apply_preset() returns early under the guard, so the locks have to be set here.
        lock_for(preset);
    }
    show_problems();
}

}  // namespace tagforge
