#include "properties_panel.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>

#include "errors.h"
#include "item_kinds.h"
#include "kind_controls.h"
#include "scoped_flag.h"
#include "spin_box.h"
#include "theme.h"

namespace tagforge {
namespace {

// The item text field: three lines of twenty characters in the larger item font.
class ItemTextEdit : public QPlainTextEdit {
public:
    ItemTextEdit() {
        setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        setFrameShape(QFrame::NoFrame);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.averageCharWidth() * 20 + 12, metrics.lineSpacing() * 3 + 8 + 2 * int(document()->documentMargin())};
    }
    QSize minimumSizeHint() const override { return {80, sizeHint().height()}; }
};

// A paragraph or line separator from the text field is a line break of the item text.
std::string item_text_of(const QPlainTextEdit* field) {
    QString text = field->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

// The declaration of a key kept in the item's own fields (bold, align): the first kind that
// keeps its keys there says how the style row offers it.
const KeySpec& field_key(std::string_view key) {
    for (const ItemKind* kind : item_kinds()) {
        if (!kind->keys_are_fields) continue;
        if (const KeySpec* spec = kind->key(key)) return *spec;
    }
    static const KeySpec none{};
    return none;
}

// The undo step a panel edit makes, named after what it changed.
QString step_name(const Item& before, const Item& after) {
    const bool moved = before.x != after.x || before.y != after.y;
    const bool turned = before.angle != after.angle;
    const bool sized = before.size != after.size;
    const bool bolded = before.bold != after.bold;
    const bool aligned = before.align != after.align;
    if (moved + turned + sized + (bolded || aligned) > 1) return PropertiesPanel::tr("Change Item");
    if (moved) return PropertiesPanel::tr("Move");
    if (turned) return PropertiesPanel::tr("Rotate");
    if (sized) return PropertiesPanel::tr("Change Size");
    return declared_text(field_key(bolded ? "bold" : "align").step);
}

// Whether the text box edits the item's text, and whether it shows it: a picture's text is
// its data URI and a shape has none, so they show an empty, idle box.
bool text_is_editable(const Item& item) { return kind_of(item.kind).text == ItemText::edited; }
bool text_is_shown(const Item& item) { return kind_of(item.kind).text != ItemText::unused; }

// Writes `value` unless the field already reads as it, so typed text ("+4", " 7") stays.
void show_number(IntField& field, int value) {
    try {
        if (field.get() == value) return;
    } catch (const FieldValueError&) {
    }
    field.set(value);
}

}  // namespace

PropertiesPanel::PropertiesPanel(LabelDocument& document, QWidget* parent)
    : QGroupBox(tr("Selected item"), parent), document_(document) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(0);
    grid->setColumnStretch(0, 1);

    prop_text_ = new ItemTextEdit;
    QSizePolicy text_policy = prop_text_->sizePolicy();
    text_policy.setRetainSizeWhenHidden(true);
    prop_text_->setSizePolicy(text_policy);
    connect(prop_text_, &QPlainTextEdit::modificationChanged, this, [this] { _prop_text_modified(); });
    grid->addWidget(prop_text_, 0, 0);

    auto* controls_frame = new QWidget;
    auto* controls = new QGridLayout(controls_frame);
    controls->setContentsMargins(10, 0, 0, 0);
    controls->setHorizontalSpacing(4);
    controls->setVerticalSpacing(4);
    grid->addWidget(controls_frame, 0, 1, Qt::AlignTop);

    const auto add_number = [controls](const QString& label, int row, int col, SpinBox* spin, IntField& field) {
        auto* text = new QLabel(label);
        if (col > 0) text->setContentsMargins(10, 0, 0, 0);
        controls->addWidget(text, row, col, Qt::AlignLeft);
        field.bind(spin);
        controls->addWidget(spin, row, col + 1, Qt::AlignLeft);
    };
    size_spin_ = new SpinBox(8, 300, 1, 5);
    angle_spin_ = new SpinBox(-180, 359, 15, 5);
    x_spin_ = new SpinBox(-500, 2000, 1, 5);
    y_spin_ = new SpinBox(-500, 2000, 1, 5);
    add_number(tr("Size"), 0, 0, size_spin_, p_size_);
    add_number(tr("Angle"), 0, 2, angle_spin_, p_angle_);
    add_number(tr("X"), 1, 0, x_spin_, p_x_);
    add_number(tr("Y"), 1, 2, y_spin_, p_y_);

    // Bold and the alignment: the keys text items keep in their own fields.
    auto* style_row = new QHBoxLayout;
    style_row->setSpacing(0);
    bold_check_ = new QCheckBox(declared_text(field_key("bold").label));
    p_bold_.bind(bold_check_);
    style_row->addWidget(bold_check_);
    const KeySpec& align = field_key("align");
    for (const KeyChoice& choice : align.choices != nullptr ? align.choices() : std::span<const KeyChoice>()) {
        auto* button = new QRadioButton(declared_text(choice.title));
        p_align_.bind_choice(button, QString::fromUtf8(choice.value.data(), static_cast<qsizetype>(choice.value.size())));
        style_row->addSpacing(6);
        style_row->addWidget(button);
        align_btns_.push_back(button);
    }
    style_row->addStretch(1);
    controls->addLayout(style_row, 2, 0, 1, 4);
    // Hidden for kinds without them, they keep their room: the panel's height never changes
    // with the selection, so the canvas above it stays under the pointer.
    std::vector<QWidget*> styled(align_btns_.begin(), align_btns_.end());
    styled.push_back(bold_check_);
    for (QWidget* widget : styled) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }

    kind_controls_ = new KindControls;
    kind_controls_->set_editor([this](const std::string& key, ordered_json value, const QString& step, const QString& merge) {
        send_option(key, std::move(value), step, merge);
    });
    kind_controls_->set_gesture_end([this] { document_.end_merge(); });
    controls->addWidget(kind_controls_, 3, 0, 1, 4);

    for (Field* field : std::initializer_list<Field*>{&p_size_, &p_angle_, &p_bold_, &p_align_, &p_x_, &p_y_}) {
        field->set_watcher([this] { _props_changed(); });
    }
    connect(&document_, &LabelDocument::changed, this, &PropertiesPanel::follow);
}

void PropertiesPanel::apply_colors(const ThemeColors& colors) { colour_text_area(prop_text_, colors); }

void PropertiesPanel::follow(const DocumentChange& change) {
    if (change.has(DocumentChange::Selection) || change.has(DocumentChange::Whole)) {
        fill();
        return;
    }
    if (change.has(DocumentChange::Items)) refresh();
    // The code's note measures against the tape, which a resize changes.
    if (change.has(DocumentChange::Size)) kind_controls_->show_item(document_.primary_item(), tape_width_px());
}

int PropertiesPanel::tape_width_px() const { return document_.design().size_px().second; }

void PropertiesPanel::fill() {
    const ScopedFlag guard(syncing_);

    prop_text_->setEnabled(true);
    prop_text_->clear();
    const Item* item = document_.primary_item();
    shown_.reset();
    if (item != nullptr) {
        shown_ = *item;
        if (text_is_shown(*item)) prop_text_->setPlainText(QString::fromStdString(item->text));
        p_size_.set(item->size);
        p_angle_.set(item->angle);
        p_bold_.set(item->bold);
        p_align_.set(QString::fromStdString(item->align));
        p_x_.set(item->x);
        p_y_.set(item->y);
    } else {
        // Nothing selected: the numbers of the item selected before would only mislead.
        for (IntField* field : {&p_size_, &p_angle_, &p_x_, &p_y_}) field->set_text(QString());
    }
    prop_text_->document()->setModified(false);
    for (SpinBox* spin : {size_spin_, angle_spin_, x_spin_, y_spin_}) spin->setEnabled(item != nullptr);

    prop_text_->setEnabled(item != nullptr && text_is_editable(*item));
    // A picture's data or a shape's unused text is no text to show: no box at all, its room kept.
    prop_text_->setVisible(item == nullptr || text_is_shown(*item));
    // The style row shows for the kinds that keep bold and align, and edits what they use.
    const ItemKind* kind = item != nullptr ? &kind_of(item->kind) : nullptr;
    const auto editable = [kind](std::string_view key) {
        const KeySpec* spec = kind != nullptr ? kind->key(key) : nullptr;
        return spec != nullptr && spec->editable;
    };
    const bool styled = kind == nullptr || kind->keys_are_fields;
    bold_check_->setEnabled(editable("bold"));
    for (QRadioButton* button : align_btns_) button->setEnabled(editable("align"));
    bold_check_->setVisible(styled);
    for (QRadioButton* button : align_btns_) button->setVisible(styled);
    kind_controls_->show_item(item, tape_width_px());
    show_problems();
}

void PropertiesPanel::show_problems() {
    const Item* item = document_.primary_item();
    const auto mark = [item](SpinBox* spin, const IntField& field, int Item::*value) {
        spin->set_problem(item != nullptr ? used_value_problem(field.value(), item->*value) : QString());
    };
    mark(angle_spin_, p_angle_, &Item::angle);
    mark(x_spin_, p_x_, &Item::x);
    mark(y_spin_, p_y_, &Item::y);
    if (item == nullptr) {
        size_spin_->set_problem({});
        return;
    }
    // Some kinds are drawn within sizes of their own whatever the stored one (text from 8 to 2000).
    const int used_size = kind_of(item->kind).drawn_size(item->size);
    size_spin_->set_problem(used_value_problem(p_size_.value(), used_size));
}

void PropertiesPanel::refresh() {
    const Item* item = document_.primary_item();
    if (item == nullptr || !shown_) return;
    const Item before = *shown_;
    shown_ = *item;
    // The note follows every change, the panel's own included; values are written quietly.
    kind_controls_->show_item(item, tape_width_px());
    // The panel's own edit is already on screen, as typed.
    if (sending_) return;
    const ScopedFlag guard(syncing_);
    // Only what changed is written: a field the user left half-typed keeps its text.
    if (item->text != before.text && text_is_shown(*item) && item_text_of(prop_text_) != item->text) {
        prop_text_->setPlainText(QString::fromStdString(item->text));
        prop_text_->document()->setModified(false);
    }
    if (item->size != before.size) show_number(p_size_, item->size);
    if (item->angle != before.angle) show_number(p_angle_, item->angle);
    if (item->bold != before.bold) p_bold_.set(item->bold);
    if (item->align != before.align) p_align_.set(QString::fromStdString(item->align));
    if (item->x != before.x) show_number(p_x_, item->x);
    if (item->y != before.y) show_number(p_y_, item->y);
    show_problems();
}

void PropertiesPanel::send(Item next, const QString& step, const QString& merge) {
    const ScopedFlag guard(sending_);
    document_.change_items({{*document_.primary(), std::move(next)}}, step, merge);
}

void PropertiesPanel::send_option(const std::string& key, ordered_json value, const QString& step, const QString& merge) {
    const Item* item = document_.primary_item();
    if (item == nullptr) return;
    Item next = *item;
    next.set_option(key, std::move(value));
    send(std::move(next), step, merge);
}

void PropertiesPanel::_props_changed() {
    if (syncing_) return;
    const Item* item = document_.primary_item();
    if (item == nullptr) return;
    Item next = *item;
    try {
        // Read in this order; a faulty field stops the fields after it, not those before.
        next.size = p_size_.get();
        next.angle = p_angle_.get();
        next.bold = p_bold_.get();
        next.align = p_align_.get().toStdString();
        next.x = p_x_.get();
        next.y = p_y_.get();
    } catch (const FieldValueError&) {
    }
    if (next != *item) {
        const QString step = step_name(*item, next);
        send(std::move(next), step, QStringLiteral("panel ") + step);
    }
    show_problems();
}

void PropertiesPanel::_prop_text_modified() {
    QTextDocument* text = prop_text_->document();
    if (!text->isModified()) return;
    text->setModified(false);  // so that the next keystroke notifies again
    const Item* item = document_.primary_item();
    if (syncing_ || item == nullptr || !text_is_editable(*item)) return;
    Item next = *item;
    next.text = item_text_of(prop_text_);
    const QString step = declared_text(kind_of(item->kind).text_step);
    send(std::move(next), step, QStringLiteral("typing"));
}

}  // namespace tagforge
