/*
 * Edits a print offset in millimetres while the rest of the program deals in whole dots.
 * show_model fills the two spin boxes, an edit in either sends out both values, rounded to dots,
 * and offset() reads them the same way. The showing_ flag separates values the code writes from
 * edits, so only edits emit offset_changed.
 */
#include "printer_settings_dialog.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "scoped_flag.h"

namespace tagforge {
namespace {

// An eighth is exact in binary, so whole dots survive the way to millimetres and back: 3 dots are
// 0.375 mm, which three decimals show in full.
constexpr double MM_PER_DOT = 1.0 / 8;

QDoubleSpinBox* offset_spin(const QString& tooltip) {
    auto* spin = new QDoubleSpinBox;
    const double limit = tapelink::MAX_OFFSET_DOTS * MM_PER_DOT;
    spin->setRange(-limit, limit);
    spin->setSingleStep(MM_PER_DOT);
    spin->setDecimals(3);
    spin->setSuffix(PrinterSettingsDialog::tr(" mm"));
    spin->setToolTip(tooltip);
    return spin;
}

// Rounds to the nearest dot: 0.3 mm is 2.4 dots and gives 2, 0.32 mm is 2.56 and gives 3. A plain
// cast would pull both down to 2.
int dots_of(const QDoubleSpinBox* spin) { return static_cast<int>(std::lround(spin->value() / MM_PER_DOT)); }

}  // namespace

PrinterSettingsDialog::PrinterSettingsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Printer settings"));
    auto* layout = new QVBoxLayout(this);
    model_label_ = new QLabel;
    layout->addWidget(model_label_);

    auto* form = new QFormLayout;
    across_spin_ = offset_spin(tr("Positive moves the print towards the label's bottom edge"));
    along_spin_ = offset_spin(tr("Positive moves the print towards the label's end"));
    form->addRow(tr("Offset across"), across_spin_);
    form->addRow(tr("Offset along"), along_spin_);
    layout->addLayout(form);

    auto* hint = new QLabel(tr(
        "Print the calibration label, read how far its centre cross sits off the middle of the tape, "
        "and enter the opposite shift (one step is one dot, 0.125 mm)."));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    calibration_btn_ = new QPushButton(tr("Print calibration label"));
    connect(calibration_btn_, &QPushButton::clicked, this, &PrinterSettingsDialog::calibration_requested);
    layout->addWidget(calibration_btn_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so pressing it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    for (QDoubleSpinBox* spin : {across_spin_, along_spin_}) {
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!showing_) emit offset_changed(offset());
        });
        // A typed value between two dots shows as the dot it is taken as.
        connect(spin, &QDoubleSpinBox::editingFinished, this, [this, spin] {
            // Typing 0.3 has already sent 2 dots; correcting the display to 0.25 would send the
            // same offset again without the flag.
            const ScopedFlag guard(showing_);
            spin->setValue(dots_of(spin) * MM_PER_DOT);
        });
    }
    name_unnamed_controls(*this);
}

void PrinterSettingsDialog::show_model(const QString& model_name, const tapelink::PrintOffset& offset) {
    // The boxes change one after the other. Without the flag the first would emit the new across
    // value paired with the along value of the model shown before.
    const ScopedFlag guard(showing_);
    model_label_->setText(tr("Print offset of the %1").arg(model_name));
    across_spin_->setValue(offset.across * MM_PER_DOT);
    along_spin_->setValue(offset.along * MM_PER_DOT);
}

tapelink::PrintOffset PrinterSettingsDialog::offset() const { return {dots_of(across_spin_), dots_of(along_spin_)}; }

}  // namespace tagforge
