#pragma once
// "Printer settings": the print offset of the chosen model, across and along the tape, in
// steps of one dot (0.125 mm) up to 4 mm either way, and the calibration label to read it
// off. The dialog only shows and forwards: the offset goes out as offset_changed, the
// calibration print as calibration_requested.

#include <QDialog>

#include "models.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace tagforge {

class PrinterSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrinterSettingsDialog(QWidget* parent = nullptr);

    // Shows the offset of the model named `model_name` (as the user sees it: "D110").
    void show_model(const QString& model_name, const tapelink::PrintOffset& offset);
    tapelink::PrintOffset offset() const;

    QDoubleSpinBox* across_spin() const { return across_spin_; }
    QDoubleSpinBox* along_spin() const { return along_spin_; }
    QPushButton* calibration_btn() const { return calibration_btn_; }

signals:
    void offset_changed(const tapelink::PrintOffset& offset);
    void calibration_requested();

private:
    QLabel* model_label_ = nullptr;
    QDoubleSpinBox* across_spin_ = nullptr;
    QDoubleSpinBox* along_spin_ = nullptr;
    QPushButton* calibration_btn_ = nullptr;
    bool showing_ = false;  // values written by show_model: not edits
};

}  // namespace tagforge
