#pragma once
// The properties panel ("Selected item"): the view of the document's primary item. Its
// fields show the item; a write by the user becomes a change command on the document, and
// the document's changes are written back into the fields under the syncing guard, so a
// refresh never turns into an edit.

#include <optional>
#include <vector>

#include <QGroupBox>

#include "field.h"
#include "label_document.h"

class QCheckBox;
class QPlainTextEdit;
class QRadioButton;

namespace tagforge {

class KindControls;
class SpinBox;
struct ThemeColors;

class PropertiesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PropertiesPanel(LabelDocument& document, QWidget* parent = nullptr);

    // The watcher of the six property fields: sends what they hold to the primary item.
    void _props_changed();
    // The item text field's change notification: sends its text to a primary text item.
    void _prop_text_modified();
    void apply_colors(const ThemeColors& colors);

    IntField& p_size() { return p_size_; }
    IntField& p_angle() { return p_angle_; }
    BoolField& p_bold() { return p_bold_; }
    StringField& p_align() { return p_align_; }
    IntField& p_x() { return p_x_; }
    IntField& p_y() { return p_y_; }

    QPlainTextEdit* prop_text() const { return prop_text_; }
    QCheckBox* bold_check() const { return bold_check_; }
    const std::vector<QRadioButton*>& align_btns() const { return align_btns_; }  // left, center, right
    SpinBox* size_spin() const { return size_spin_; }
    SpinBox* angle_spin() const { return angle_spin_; }
    SpinBox* x_spin() const { return x_spin_; }
    SpinBox* y_spin() const { return y_spin_; }
    // The own keys of codes, pictures and shapes.
    KindControls* kind_controls() const { return kind_controls_; }

private:
    void follow(const DocumentChange& change);
    // Fills every control from the primary item, or empties the text field without one.
    void fill();
    // Writes the values of the primary item that differ from those shown.
    void refresh();
    // Marks a number field whose text is not the primary item's value.
    void show_problems();
    void send(Item next, const QString& step, const QString& merge);
    // The primary item with one of its kind's own keys changed, sent as one command.
    void send_option(const std::string& key, ordered_json value, const QString& step, const QString& merge);
    // The label's height in pixels: the tape width a code has to fit.
    int tape_width_px() const;

    LabelDocument& document_;
    IntField p_size_{40, QStringLiteral("Size")};
    IntField p_angle_{0, QStringLiteral("Angle")};
    BoolField p_bold_{true};
    StringField p_align_{QStringLiteral("center")};
    IntField p_x_{0, QStringLiteral("X")};
    IntField p_y_{0, QStringLiteral("Y")};
    bool syncing_ = false;   // the panel is being filled: field writes are not edits
    bool sending_ = false;   // an edit of this panel is on its way to the document
    std::optional<Item> shown_;  // the item values the controls took last

    QPlainTextEdit* prop_text_ = nullptr;
    QCheckBox* bold_check_ = nullptr;
    std::vector<QRadioButton*> align_btns_;
    SpinBox* size_spin_ = nullptr;
    SpinBox* angle_spin_ = nullptr;
    SpinBox* x_spin_ = nullptr;
    SpinBox* y_spin_ = nullptr;
    KindControls* kind_controls_ = nullptr;
};

}  // namespace tagforge
