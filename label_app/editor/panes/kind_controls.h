#pragma once
// The properties panel's controls for the own keys of codes, pictures and shapes: one
// control per key, shown only for the kinds that have that key, and for codes a line with
// the module size and what may keep the code from scanning. The controls never change an
// item themselves: an edit is handed to the editor callback with the undo step it makes,
// and the panel turns it into a document command.

#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "model.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSlider;

namespace tagforge {

class SpinBox;

class KindControls : public QWidget {
public:
    // One key's new value, already accepted by the kind's reader; the name of the undo step
    // and the merge key under which consecutive edits form one step (empty: no merging).
    using Editor = std::function<void(const std::string& key, ordered_json value, const QString& step, const QString& merge)>;

    explicit KindControls(QWidget* parent = nullptr);

    void set_editor(Editor editor) { editor_ = std::move(editor); }
    // Called when a gesture that merges its steps ends (the threshold slider let go).
    void set_gesture_end(std::function<void()> done) { gesture_end_ = std::move(done); }

    // Shows the controls of `item`'s kind holding its values, or nothing for text, emoji,
    // unknown kinds and no item. A code's note is measured on a tape `tape_width_px` wide.
    // Writing is quiet (no edit) and leaves a number typed so that it reads as the value.
    void show_item(const Item* item, int tape_width_px);

    QComboBox* ecc_combo() const { return ecc_; }
    QComboBox* symbology_combo() const { return symbology_; }
    SpinBox* module_spin() const { return module_; }
    QCheckBox* show_text_check() const { return show_text_; }
    QComboBox* dither_combo() const { return dither_; }
    QSlider* threshold_slider() const { return threshold_; }
    QCheckBox* invert_check() const { return invert_; }
    SpinBox* width_spin() const { return width_; }
    SpinBox* stroke_spin() const { return stroke_; }
    QCheckBox* fill_check() const { return fill_; }
    SpinBox* radius_spin() const { return radius_; }
    QLabel* code_note() const { return note_; }

private:
    // Sends a key's value when the shown item's kind accepts it; a refused value (a typed
    // module of 0) is not sent and stays on screen as typed.
    void edit(const std::string& key, ordered_json value, const QString& merge = {});
    void add_row(const QString& label, QWidget* control, const char* key);

    Editor editor_;
    std::function<void()> gesture_end_;
    std::string kind_;  // of the item shown; empty for none
    bool syncing_ = false;

    QComboBox* ecc_ = nullptr;
    QComboBox* symbology_ = nullptr;
    SpinBox* module_ = nullptr;
    QCheckBox* show_text_ = nullptr;
    QComboBox* dither_ = nullptr;
    QSlider* threshold_ = nullptr;
    QLabel* threshold_value_ = nullptr;
    QCheckBox* invert_ = nullptr;
    SpinBox* width_ = nullptr;
    SpinBox* stroke_ = nullptr;
    QCheckBox* fill_ = nullptr;
    SpinBox* radius_ = nullptr;
    QLabel* note_ = nullptr;
    // Per key: the widgets of its row, shown when the item's kind has the key.
    struct Row {
        const char* key;
        QWidget* label;
        QWidget* control;
    };
    std::vector<Row> rows_;
    QGridLayout* grid_ = nullptr;
};

}  // namespace tagforge
