#pragma once
// The "Label size" box: a preset list and the width and length in millimetres. Choosing or
// typing sends a resize to the document; the document's size changes come back into the
// fields, which otherwise keep the text as typed (a typed 0 shows as 0 on a 1 mm label).
// "Auto" lets the length follow the content: the length field is then locked, and a second
// row offers the margin at each end and the shortest length.

#include <QGroupBox>

#include "field.h"
#include "label_document.h"

class QComboBox;

namespace tapelink {
struct PrinterModel;
}

namespace tagforge {

class SpinBox;

class SizeBox : public QGroupBox {
    Q_OBJECT
public:
    explicit SizeBox(LabelDocument& document, QWidget* parent = nullptr);

    // The watcher of `preset`: a fixed preset writes its size into the fields and locks them.
    void _apply_preset();
    // The watcher of `width_mm` and `length_mm`.
    void _size_changed();
    // Shows a design file's own values before the document takes the design they came from.
    void show_file_values(int width_mm, int length_mm, const QString& preset);
    // Offers the label stock sold for `model`, then "Custom"; every preset without a model.
    // The chosen preset stays as it is, shown even when the list does not hold it.
    void offer_presets_for(const tapelink::PrinterModel* model);

    StringField& preset() { return preset_; }
    IntField& width_mm() { return width_mm_; }
    IntField& length_mm() { return length_mm_; }
    QComboBox* preset_combo() const { return preset_combo_; }
    SpinBox* width_spin() const { return width_spin_; }
    SpinBox* length_spin() const { return length_spin_; }
    // Automatic length's margin and minimum, shown while "Auto" is chosen.
    IntField& margin_mm() { return margin_mm_; }
    IntField& min_mm() { return min_mm_; }
    SpinBox* margin_spin() const { return margin_spin_; }
    SpinBox* min_spin() const { return min_spin_; }

private:
    void follow(const DocumentChange& change);
    void send(bool mergeable);
    void lock_for(const QString& preset);
    // Marks a width or length whose text is not the size the label has.
    void show_problems();

    LabelDocument& document_;
    StringField preset_;
    IntField width_mm_;
    IntField length_mm_;
    IntField margin_mm_;
    IntField min_mm_;
    bool syncing_ = false;  // fields written from the document: not edits
    bool sending_ = false;  // this box's edit is on its way to the document

    QComboBox* preset_combo_ = nullptr;
    SpinBox* width_spin_ = nullptr;
    SpinBox* length_spin_ = nullptr;
    QWidget* auto_row_ = nullptr;
    SpinBox* margin_spin_ = nullptr;
    SpinBox* min_spin_ = nullptr;
};

}  // namespace tagforge
