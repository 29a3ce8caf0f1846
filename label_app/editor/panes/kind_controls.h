#pragma once
// The properties panel's controls for the own keys that kinds keep in Item::options (a text's
// font, box and style beyond bold; codes, pictures, shapes), built from the kinds' declarations: one control per key name, of the
// declared sort, shown for the kinds that have that key with the shown kind's range and
// choices, two to a line in the kind's key order, and below them the line the kind's note
// gives (a code's module size and what may keep it from scanning). The controls never change
// an item themselves: an edit is handed to the editor callback with the undo step the key
// declares, and the panel turns it into a document command.
// A key's control is made when a kind that has it is first shown or the control is asked for.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QWidget>

#include "declared_text.h"
#include "item_kinds.h"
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
    // Called when a gesture that merges its steps ends (a slider let go).
    void set_gesture_end(std::function<void()> done) { gesture_end_ = std::move(done); }

    // Shows the controls of `item`'s kind holding its values, or nothing for kinds without
    // such keys and no item. A kind's note is measured on a tape `tape_width_px` wide.
    // Writing is quiet (no edit) and leaves a number typed so that it reads as the value.
    void show_item(const Item* item, int tape_width_px);

    // The control that edits the key of that name (a SpinBox, QCheckBox, QComboBox,
    // QDoubleSpinBox, FontChooser or, for a slider, the QSlider), made now if it was not yet,
    // or nullptr for a key no such kind has.
    QWidget* control(std::string_view key);
    // The caption beside a key's control, or nullptr for a check box, which has its own text.
    QLabel* caption(std::string_view key);
    QLabel* code_note() const { return note_; }

    // The controls of the keys the window's tests reach by name.
    QComboBox* ecc_combo();
    QComboBox* symbology_combo();
    SpinBox* module_spin();
    QCheckBox* show_text_check();
    QComboBox* dither_combo();
    QSlider* threshold_slider();
    QCheckBox* invert_check();
    SpinBox* width_spin();
    SpinBox* stroke_spin();
    QCheckBox* fill_check();
    SpinBox* radius_spin();

private:
    struct Row {
        std::string key;
        KeyControl sort;
        QLabel* caption;     // nullptr for a check box
        QWidget* control;    // what the row lays out
        QWidget* editor;     // what edits: the control, or the slider within it
        QLabel* value_text;  // a slider's number; nullptr otherwise
    };

    Row& add_row(const KeySpec& spec);
    const Row* row(std::string_view key) const;
    // The row of `key`, made now from the first kind that declares it; nullptr for a key no
    // kind keeps in its options.
    const Row* made_row(std::string_view key);
    // The height of the rows of `kind` laid out, as the grid would take it.
    int height_of(const ItemKind& kind);
    // The height a line of the grid takes for the row of `spec`: measured on any row of the
    // same sort, made for it if there is none yet.
    int line_height(const KeySpec& spec);
    // Lays out the rows of `kind`'s keys and sets their ranges and choices from it.
    void lay_out(const ItemKind* kind);
    // Writes the item's value of one key into its row.
    void show_value(const Row& row, const KeySpec& spec, const Item& item);
    // Sends a key's value when the shown item's kind accepts it; a refused value (a typed
    // module of 0) is not sent and stays on screen as typed.
    void edit(const std::string& key, ordered_json value, const QString& merge = {});

    Editor editor_;
    std::function<void()> gesture_end_;
    const ItemKind* kind_ = nullptr;  // of the item shown; nullptr for none
    bool syncing_ = false;
    std::vector<Row> rows_;
    QLabel* note_ = nullptr;
    QGridLayout* grid_ = nullptr;
    int laid_out_rows_ = 0;  // of the shown kind
    bool naming_due_ = false;  // rows were made since controls were last named
};

}  // namespace tagforge
