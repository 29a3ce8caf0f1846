// LabelApp: the toolbar, the properties panel, the selection, the item commands and the
// pointer and keys on the canvas. Every change of an item's size, angle, style or position
// goes through the six property fields and their one watcher, _props_changed.

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "canvas.h"
#include "errors.h"
#include "label_app.h"
#include "numbers.h"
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
    // The field may shrink to 80 px in width, but its height stays at the preferred one so that
    // three lines remain visible.
    QSize minimumSizeHint() const override { return {80, sizeHint().height()}; }
};

QFrame* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

// A paragraph or line separator from the text field is a line break of the item text.
std::string item_text_of(const QPlainTextEdit* field) {
    // The raw text keeps non-breaking spaces, which toPlainText would turn into ordinary ones; in
    // return the separators have to be replaced here.
    QString text = field->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.toStdString();
}

}  // namespace

// ---- Panes

void LabelApp::_build_toolbar(QGridLayout* column) {
    auto* bar = new QFrame;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    const auto add_button = [this, row](const QString& text, ButtonLook look, Tone tone, auto command) {
        auto* button = new QPushButton(text);
        set_button_look(button, look, tone);
        connect(button, &QPushButton::clicked, this, command);
        row->addWidget(button);
        row->addSpacing(4);
        return button;
    };
    const auto add_separator = [row] {
        row->addSpacing(8);
        row->addWidget(separator());
        row->addSpacing(8);
    };

    add_button(QStringLiteral("+ Text"), ButtonLook::Filled, Tone::Primary, [this] { add_text("Text"); });
    add_button(QStringLiteral("Duplicate"), ButtonLook::Outlined, Tone::Secondary, [this] { duplicate_selected(); });
    add_button(QStringLiteral("Delete"), ButtonLook::Outlined, Tone::Danger, [this] { delete_selected(); });
    add_separator();
    set_width_chars(add_button(QStringLiteral("\u27f2 90\u00b0"), ButtonLook::Outlined, Tone::Secondary, [this] { rotate(-90); }), 6, 16);
    set_width_chars(add_button(QStringLiteral("\u27f3 90\u00b0"), ButtonLook::Outlined, Tone::Secondary, [this] { rotate(90); }), 6, 16);
    add_separator();
    add_button(QStringLiteral("Center H"), ButtonLook::Outlined, Tone::Secondary, [this] { center("h"); });
    add_button(QStringLiteral("Center V"), ButtonLook::Outlined, Tone::Secondary, [this] { center("v"); });
    add_button(QStringLiteral("Fit"), ButtonLook::Outlined, Tone::Secondary, [this] { fit_selected(); });
    row->addStretch(1);

    column->addWidget(bar, 0, 0);
}

void LabelApp::_build_props(QGridLayout* column) {
    auto* box = new QGroupBox(QStringLiteral("Selected item"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(0);
    grid->setColumnStretch(0, 1);

    prop_text = new ItemTextEdit;
    // This signal comes when the modified flag flips, not on each edit, so _prop_text_modified has
    // to clear the flag to hear of the next one.
    connect(prop_text, &QPlainTextEdit::modificationChanged, this, [this] { _prop_text_modified(); });
    grid->addWidget(prop_text, 0, 0);

    auto* controls_frame = new QWidget;
    auto* controls = new QGridLayout(controls_frame);
    controls->setContentsMargins(10, 0, 0, 0);
    controls->setHorizontalSpacing(4);
    controls->setVerticalSpacing(4);
    grid->addWidget(controls_frame, 0, 1, Qt::AlignTop);

    // The label takes column col and the spin box col + 1, so two pairs fill columns 0 to 3, the
    // width the style row spans below.
    const auto add_number = [controls](const QString& label, int row, int col, SpinBox* spin, IntField& field) {
        auto* text = new QLabel(label);
        if (col > 0) text->setContentsMargins(10, 0, 0, 0);
        controls->addWidget(text, row, col, Qt::AlignLeft);
        field.bind(spin);
        controls->addWidget(spin, row, col + 1, Qt::AlignLeft);
    };
    // The 8 and 300 return in fit_selected as the ends of its search.
    size_spin = new SpinBox(8, 300, 1, 5);
    angle_spin = new SpinBox(-180, 359, 15, 5);
    x_spin = new SpinBox(-500, 2000, 1, 5);
    y_spin = new SpinBox(-500, 2000, 1, 5);
    add_number(QStringLiteral("Size"), 0, 0, size_spin, p_size);
    add_number(QStringLiteral("Angle"), 0, 2, angle_spin, p_angle);
    add_number(QStringLiteral("X"), 1, 0, x_spin, p_x);
    add_number(QStringLiteral("Y"), 1, 2, y_spin, p_y);

    auto* style_row = new QHBoxLayout;
    style_row->setSpacing(0);
    bold_check = new QCheckBox(QStringLiteral("Bold"));
    p_bold.bind(bold_check);
    style_row->addWidget(bold_check);
    const std::pair<const char*, const char*> alignments[] = {{"Left", "left"}, {"Center", "center"}, {"Right", "right"}};
    for (const auto& [text, value] : alignments) {
        auto* button = new QRadioButton(QString::fromUtf8(text));
        p_align.bind_choice(button, QString::fromUtf8(value));
        style_row->addSpacing(6);
        style_row->addWidget(button);
        align_btns.push_back(button);
    }
    style_row->addStretch(1);
    controls->addLayout(style_row, 2, 0, 1, 4);

    auto* wrapper = new QWidget;
    auto* wrapper_layout = new QVBoxLayout(wrapper);
    wrapper_layout->setContentsMargins(0, 10, 0, 0);
    wrapper_layout->addWidget(box);
    column->addWidget(wrapper, 4, 0);
}

// ---- Selection and properties

Item* LabelApp::selected_item() {
    // The pointer leads into design.items: adding or erasing an item can invalidate it, so callers
    // fetch it again or copy what they need first.
    if (!selected || *selected >= design.items.size()) return nullptr;
    return &design.items[*selected];
}

// Shows the item at index in the panel, or clears the selection if there is none. An index past
// the end counts as none, which also covers size() - 1 of an empty list, as it wraps to the
// largest value. Without a selection the number fields keep their last values, and _props_changed
// ignores edits to them.
void LabelApp::_select(std::optional<std::size_t> index) {
    selected = (index && *index < design.items.size()) ? index : std::nullopt;
    // While this is set, _props_changed returns at once. Otherwise the watcher of p_size would run
    // with the other five fields still holding the previous item's values and write those into the
    // new item. The guard lowers the flag even if a step below throws.
    _syncing = true;
    struct ReleaseGuard {
        bool& flag;
        ~ReleaseGuard() { flag = false; }
    } release{_syncing};

    prop_text->setEnabled(true);
    prop_text->clear();
    const Item* item = selected_item();
    if (item != nullptr) {
        prop_text->setPlainText(QString::fromStdString(item->text));
        p_size.set(item->size);
        p_angle.set(item->angle);
        p_bold.set(item->bold);
        p_align.set(QString::fromStdString(item->align));
        p_x.set(item->x);
        p_y.set(item->y);
    }
    // Loading the text must not count as an edit, and the cleared flag lets the first keystroke
    // notify.
    prop_text->document()->setModified(false);

    // Size, angle and position apply to emoji too, so their fields are left enabled.
    const bool is_text = item != nullptr && item->kind == "text";
    prop_text->setEnabled(is_text);
    bold_check->setEnabled(is_text);
    for (QRadioButton* button : align_btns) button->setEnabled(is_text);
    _syncing = false;

    schedule_render();
}

// Copies all six fields into the item, whichever of them changed. If X cannot be read, size,
// angle, bold and alignment are already stored, X and Y keep their old values, and no redraw is
// scheduled from here.
void LabelApp::_props_changed() {
    if (_syncing) return;
    Item* item = selected_item();
    if (item == nullptr) return;
    try {
        // Stored one by one, so a faulty field stops the fields after it only.
        item->size = p_size.get();
        item->angle = p_angle.get();
        item->bold = p_bold.get();
        item->align = p_align.get().toStdString();
        item->x = p_x.get();
        item->y = p_y.get();
    } catch (const FieldValueError&) {
        return;
    }
    schedule_render();
}

void LabelApp::_prop_text_modified() {
    QTextDocument* document = prop_text->document();
    // Clearing the flag below emits the signal again, and this check ends that nested call. The
    // flag is cleared before the other conditions are tested, so edits that are ignored do not
    // silence later ones.
    if (!document->isModified()) return;
    document->setModified(false);  // so that the next keystroke notifies again
    Item* item = selected_item();
    if (_syncing || item == nullptr || item->kind != "text") return;
    item->text = item_text_of(prop_text);
    schedule_render();
}

// ---- Item commands

void LabelApp::add_text(const std::string& text) {
    // Centred on the label, at half its height but at most 40: a height of 60 gives size 30, a
    // height of 96 gives 40. The new item goes last, which makes it topmost for _canvas_press.
    const auto [w, h] = design.size_px();
    design.items.emplace_back("text", text, w / 2, h / 2, std::min(40, h / 2));
    _select(design.items.size() - 1);
}

void LabelApp::add_emoji(const std::string& emoji) {
    const auto [w, h] = design.size_px();
    const auto emoji_count = std::count_if(design.items.begin(), design.items.end(),
                                           [](const Item& item) { return item.kind == "emoji"; });
    // The first emoji is centred; later ones step right by 20 so they do not cover each other. On
    // a label 240 wide, one existing emoji gives x = 50, two give 70, and ten would give 230 but
    // are held at 220. The sum is done in long long so that it cannot overflow.
    const int x = emoji_count == 0 ? w / 2 : saturate_int(std::min<long long>(w - 20LL, 30 + 20LL * emoji_count));
    // A quotient that rounds to 44 gives size 36; from 48 on the limit of 40 holds.
    const int size = std::min(40, saturating_add(round_half_even(h / EMOJI_SCALE), -8));
    design.items.emplace_back("emoji", emoji, x, h / 2, size);
    _select(design.items.size() - 1);
}

void LabelApp::duplicate_selected() {
    const Item* item = selected_item();
    if (item == nullptr) return;
    // A copy by value, since push_back may move the list's storage and leave item dangling.
    Item copy = *item;
    copy.x = saturating_add(copy.x, 10);
    copy.y = saturating_add(copy.y, 10);
    design.items.push_back(std::move(copy));
    _select(design.items.size() - 1);
}

void LabelApp::delete_selected() {
    const Item* item = selected_item();
    if (item == nullptr) return;
    // The result needs no check against end(), because the search meets the selected item itself
    // at the latest. Afterwards the last remaining item is selected.
    const auto first_equal = std::find(design.items.begin(), design.items.end(), *item);
    design.items.erase(first_equal);
    _select(design.items.empty() ? std::nullopt : std::optional<std::size_t>(design.items.size() - 1));
}

void LabelApp::rotate(int delta) {
    const Item* item = selected_item();
    if (item == nullptr) return;
    // Keeps the angle in 0 to 359 even for negative input: 0 - 90 gives 270, 270 + 90 gives 0, and
    // -180 - 90 gives 90. Setting the field lets its watcher update the item and redraw.
    p_angle.set(static_cast<int>(floor_mod(static_cast<long long>(item->angle) + delta, 360)));
}

void LabelApp::center(const std::string& axis) {
    if (selected_item() == nullptr) return;
    const auto [w, h] = design.size_px();
    if (axis == "h") {
        p_x.set(w / 2);
    } else {
        p_y.set(h / 2);
    }
}

// Tries sizes from 300 downwards until the rendered item leaves 8 pixels free in both directions,
// then centres it. On a label of 240 by 96 the sprite may thus be 232 by 88 at most.
void LabelApp::fit_selected() {
    Item* item = selected_item();
    if (item == nullptr) return;
    const auto [w, h] = design.size_px();
    const int original_size = item->size;
    try {
        // Steps shrink with the size: 300, 285, 271, 258 and so on, then by 1 below 40. If nothing
        // fits, the last size tried, 9, stays.
        for (int size = 300; size > 8; size -= std::max(1, size / 20)) {
            // Written straight to the item, because sprite() draws from it; going through p_size
            // would also schedule a redraw for each trial.
            item->size = size;
            Image sprite;
            try {
                sprite = item->sprite();
            } catch (const InvalidValueError&) {
                continue;  // refused as too large to render: it does not fit either
            }
            if (sprite.width() <= w - 8 && sprite.height() <= h - 8) break;
        }
    } catch (const std::exception& error) {
        // Any other error ends the search and puts the old size back, so a failed fit changes
        // nothing but the status line.
        item->size = original_size;
        status.set(QStringLiteral("Render error: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    // The size goes first: the watcher of p_x or p_y stores all six fields and would overwrite the
    // fitted size with the old value still in p_size.
    p_size.set(item->size);
    p_x.set(w / 2);
    p_y.set(h / 2);
}

void LabelApp::nudge(int dx, int dy) {
    if (selected_item() == nullptr) return;
    // Starts from the stored position, not the field's contents, and the sum stops at the int
    // limits.
    p_x.set(saturating_add(selected_item()->x, dx));
    p_y.set(saturating_add(selected_item()->y, dy));
}

// ---- Pointer on the canvas

void LabelApp::_canvas_press(QPointF position) {
    canvas->setFocus(Qt::MouseFocusReason);
    const double x = position.x() / zoom;
    const double y = position.y() / zoom;

    // Topmost first; a box widened by 3 label pixels on every side, edges included.
    std::optional<std::size_t> hit;
    // Stops at the shorter of the two lists, so boxes and items that differ in number are not read
    // past their ends. The decrement within the test walks 2, 1, 0 for three items without
    // wrapping the unsigned index. A box from x 50 to 90 is hit from 47 to 93.
    for (std::size_t i = std::min(design.items.size(), _boxes.size()); i-- > 0;) {
        const Box& box = _boxes[i];
        if (box.x0 - 3.0 <= x && x <= box.x1 + 3.0 && box.y0 - 3.0 <= y && y <= box.y1 + 3.0) {
            hit = i;
            break;
        }
    }
    // A press on empty ground clears the selection; one on the item already selected leaves the
    // panel as it is.
    if (hit != selected) _select(hit);
    _drag.reset();
    // The pointer is kept in canvas pixels and the item in label pixels; _canvas_drag converts the
    // difference.
    if (hit) _drag = DragStart{position.x(), position.y(), design.items[*hit].x, design.items[*hit].y};
}

void LabelApp::_canvas_drag(QPointF position) {
    if (!_drag || selected_item() == nullptr) return;
    const DragStart start = *_drag;
    // Measured from the start of the drag, not the last move, so rounding errors do not add up. At
    // zoom 4 a move of 10 canvas pixels is 2.5, rounded to the even 2, and an item that began at
    // 100 goes to 102.
    p_x.set(saturating_add(start.item_x, round_half_even((position.x() - start.pointer_x) / zoom)));
    p_y.set(saturating_add(start.item_y, round_half_even((position.y() - start.pointer_y) / zoom)));
}

void LabelApp::_canvas_release() { _drag.reset(); }

}  // namespace tagforge
