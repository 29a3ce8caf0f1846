/*
 * Draws buttons with a look, radio circles and plain group boxes in the theme's colours and sizes
 * several controls more tightly, leaving the rest to Fusion. Measuring and drawing must agree, so
 * they share their numbers: button_box serves both the size of a button and the rectangle of its
 * text, and group_geometry serves both the painting of a group box and the layout inside it.
 * Buttons are taken over only when themed_button finds a look. polish carries theme colours into
 * labels and spin boxes, which paint themselves.
 */
#include "theme_style.h"

#include <algorithm>
#include <optional>

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QRegion>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSpinBox>

#include "spin_box.h"

namespace tagforge {
namespace {

// Padding inside a push button of a look, and its frame line.
struct ButtonBox {
    // Pixels on one side; the size calculation doubles them.
    int padding_x;
    int padding_y;
    int border;
};

// A Link has no frame and ignores roomy. For the other looks roomy raises the vertical padding
// from 4 to 8.
ButtonBox button_box(ButtonLook look, bool roomy) {
    if (look == ButtonLook::Link) return {6, 4, 0};
    return {12, roomy ? 8 : 4, 1};
}

// Radii of the outer edge; the drawing code takes off half a pixel because the pen runs along the
// middle of its line.
constexpr qreal BUTTON_RADIUS = 4;
constexpr qreal GROUP_RADIUS = 6;
// The group box's title: this far in from the left edge, with this much room on either side
// of its text where the frame line stops.
constexpr int TITLE_INSET = 10;
constexpr int TITLE_PADDING = 4;

// A push button drawn by the theme: one with a look, given a button's option.
std::optional<ButtonLook> themed_button(const QStyleOption* option, const QWidget* widget) {
    // The cast also gives null for a missing option, so once a look is returned the caller may use
    // both option and widget unchecked.
    if (widget == nullptr || qstyleoption_cast<const QStyleOptionButton*>(option) == nullptr) return std::nullopt;
    return button_look_of(widget);
}

// A checkable group box is left to Fusion entirely. Drawing, sizing and layout all ask here, so
// one box never mixes both geometries.
bool themed_group_box(const QStyleOption* option) {
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return group != nullptr && !(group->subControls & QStyle::SC_GroupBoxCheckBox);
}

// A group box's parts: the frame sits below the top by most of a line so that the title, in
// the top margin, straddles its top edge.
struct GroupGeometry {
    QRect frame;
    QRect title;      // the text
    QRect title_gap;  // where the frame line stops
    QRect contents;
};

// For a line height of 20 and a box of 200 by 100, the frame starts at y 14 and the contents at x
// 1, y 21, measuring 198 by 78. Without a title both title rectangles stay empty, but the top
// margin remains.
GroupGeometry group_geometry(const QStyleOption& option, const QString& title) {
    const QFontMetrics& metrics = option.fontMetrics;
    const int line = metrics.height();
    const int margin_top = qRound(0.7 * line);
    const int padding_top = qRound(0.3 * line);
    GroupGeometry g;
    g.frame = option.rect.adjusted(0, margin_top, 0, 0);
    g.contents = g.frame.adjusted(1, 1 + padding_top, -1, -1);
    if (!title.isEmpty()) {
        // Measured with the mnemonic flag, as the title is drawn: the ampersand in "&Size" takes
        // no room.
        const int width = metrics.size(Qt::TextShowMnemonic, title).width();
        g.title = QRect(option.rect.left() + TITLE_INSET + TITLE_PADDING, option.rect.top(), width, line);
        // A title 40 px wide starts 14 px from the left edge, and the gap is 48 px wide, starting
        // at 10.
        g.title_gap = g.title.adjusted(-TITLE_PADDING, 0, TITLE_PADDING, 0);
    }
    return g;
}

// What the theme adds around a group box's contents.
QSize group_extra(const QFontMetrics& metrics) {
    const int line = metrics.height();
    // Must equal what group_geometry takes away, rounding included: a line of 20 gives 2 by 22,
    // which turns contents of 198 by 78 into the box of 200 by 100.
    return {2, qRound(0.7 * line) + qRound(0.3 * line) + 2};
}

}  // namespace

// The disabled colour is the secondary one moved toward the background. In the dark theme its
// brightest channel falls from 178 to about 111; in the light theme it rises from 118 to about
// 200.
ThemeStyle::ThemeStyle(const ThemeColors& colors)
    : QProxyStyle(QStringLiteral("Fusion")), colors_(colors),
      disabled_(colors.secondary.lightness() > 128 ? colors.secondary.darker(160) : colors.secondary.lighter(170)) {}

void ThemeStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    if (qobject_cast<QLabel*>(widget) != nullptr) {
        if (const std::optional<Tone> tone = tone_of(widget)) {
            // Changes one role in a copy of the label's palette. set_text_tone relies on this
            // running again when the tone changes, and a newly installed style recolours toned
            // labels the same way.
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, tone_color(colors_, *tone));
            widget->setPalette(palette);
        }
    } else if (auto* spin = qobject_cast<SpinBox*>(widget)) {
        // The spin box paints its own error frame, so it has to be handed the colour.
        spin->set_problem_color(colors_.danger);
    }
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element == CE_PushButton) {
        if (const std::optional<ButtonLook> look = themed_button(option, widget)) {
            draw_look_button(*look, option, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// Paints fill and frame first, then the menu arrow, the label and last the focus frame. The option
// must have passed themed_button, as the cast below is not checked.
void ThemeStyle::draw_look_button(ButtonLook look, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const Tone tone = tone_of(widget).value_or(Tone::Primary);
    const QColor color = tone_color(colors_, tone);
    const QColor on = on_tone_color(colors_, tone);
    const bool enabled = option->state & State_Enabled;
    // Pressed and hovered count only while enabled, so a disabled button shows no reaction to the
    // mouse.
    const bool pressed = enabled && (option->state & State_Sunken);
    const bool hovered = enabled && (option->state & State_MouseOver);

    // A default QColor is invalid and means "draw none". A Link sets only the text colour and so
    // skips the rectangle.
    QColor fill;  // none where invalid
    QColor edge;
    QColor text;
    switch (look) {
        case ButtonLook::Filled:
            // Pressed is tested before hovered because both usually hold at once. The light
            // theme's primary, brightest channel 235, goes to about 210 on hover and 181 when
            // pressed.
            fill = !enabled ? disabled_ : pressed ? color.darker(130) : hovered ? color.darker(112) : color;
            edge = fill;
            text = enabled ? on : colors_.background;
            break;
        case ButtonLook::Outlined:
            edge = enabled ? color : disabled_;
            if (pressed) {
                fill = color.darker(130);
            } else if (hovered) {
                fill = color;
            }
            // Once hovering or pressing fills the button, text in the tone's own colour would
            // vanish, so it switches to the colour meant for filled buttons.
            text = !enabled ? disabled_ : fill.isValid() ? on : color;
            break;
        case ButtonLook::Link:
            text = enabled ? color : disabled_;
            break;
    }

    painter->save();
    if (fill.isValid() || edge.isValid()) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(edge.isValid() ? QPen(edge, 1) : QPen(Qt::NoPen));
        painter->setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        // The half pixel puts the 1 px line on pixel centres, so its straight edges stay sharp;
        // the radius shrinks with it to keep the outer curve at 4.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), BUTTON_RADIUS - 0.5, BUTTON_RADIUS - 0.5);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }

    QStyleOptionButton label(*button);
    label.rect = subElementRect(SE_PushButtonContents, button, widget);
    // The text keeps the colour chosen here whatever the state; Fusion would grey it.
    label.state |= State_Enabled;
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) label.palette.setColor(role, text);
    if (button->features & QStyleOptionButton::HasMenu) {
        const int indicator = proxy()->pixelMetric(PM_MenuButtonIndicator, button, widget);
        // The arrow in the bottom right corner inside the frame; the text centres beside it.
        const QRect inside = option->rect.adjusted(1, 1, -1, -1);
        QStyleOption arrow(label);
        // QRect's right and bottom are the last pixels inside, hence the +1. In a button 100 wide
        // at x 0, a 12 px arrow covers x 87 to 98.
        arrow.rect = QRect(inside.right() - indicator + 1, inside.bottom() - indicator + 1, indicator, indicator);
        proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        label.rect.setRight(label.rect.right() - indicator);
        // Cleared because the label drawing would otherwise add a menu arrow of its own.
        label.features &= ~QStyleOptionButton::HasMenu;
    }
    if (look == ButtonLook::Link && hovered) {
        QFont underlined = painter->font();
        underlined.setUnderline(true);
        // The label is drawn with the painter's font; the restore below takes the underline off
        // again.
        painter->setFont(underlined);
    }
    proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
    painter->restore();

    if (option->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the common part of the option, such as state and palette; the rectangle is
        // replaced on the next line.
        focus.QStyleOption::operator=(*option);
        focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    // The radio buttons' circle in the theme's colours: Fusion's own all but vanishes against
    // a dark window. Menus keep Fusion's marks.
    if (element == PE_IndicatorRadioButton && qobject_cast<const QRadioButton*>(widget) != nullptr) {
        const bool enabled = option->state & State_Enabled;
        const bool checked = option->state & State_On;
        const bool hovered = enabled && (option->state & State_MouseOver);
        const QColor ring = !enabled ? disabled_ : (checked || hovered) ? colors_.primary : colors_.secondary;
        const QRectF area(option->rect);
        const qreal diameter = std::min(area.width(), area.height());
        // Centred in the area when it is not square: 20 by 16 gives a circle of 16 starting 2 px
        // in.
        const QRectF circle(area.center() - QPointF(diameter / 2, diameter / 2), QSizeF(diameter, diameter));
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(ring, 1));
        painter->setBrush(colors_.input_background);
        painter->drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        if (checked) {
            // A radius, not a width: a 14 px circle gets a dot of radius 3, so 6 px across.
            const qreal dot = (diameter - 2) / 4;
            painter->setPen(Qt::NoPen);
            painter->setBrush(enabled ? colors_.primary : disabled_);
            painter->drawEllipse(circle.center(), dot, dot);
        }
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (control == CC_GroupBox && themed_group_box(option)) {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        const GroupGeometry g = group_geometry(*group, group->text);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QRegion around(group->rect);
        // The line is kept out of the gap by clipping, not painted over, so whatever lies behind
        // the title shows through.
        if (!g.title_gap.isEmpty()) around -= QRegion(g.title_gap);
        painter->setClipRegion(around);
        painter->setPen(QPen(colors_.border, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(g.frame).adjusted(0.5, 0.5, -0.5, -0.5), GROUP_RADIUS - 0.5, GROUP_RADIUS - 0.5);
        // The title lies inside the region just cut out, so the clip must go before it is drawn.
        painter->setClipping(false);
        if (!g.title.isEmpty()) {
            painter->setPen(colors_.foreground);
            painter->drawText(g.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, group->text);
        }
        painter->restore();
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize ThemeStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
    if (type == CT_PushButton) {
        if (const std::optional<ButtonLook> look = themed_button(option, widget)) {
            const ButtonBox box = button_box(*look, is_roomy(widget));
            // Text of 50 by 16 gives 76 by 26 for a Filled button, 76 by 34 when roomy, and 62 by
            // 24 for a Link.
            return size + QSize(2 * (box.padding_x + box.border), 2 * (box.padding_y + box.border));
        }
    }
    if (type == CT_GroupBox && themed_group_box(option)) return size + group_extra(option->fontMetrics);
    if (type == CT_SpinBox) {
        // The text line and a frame line above and below it, without the room Fusion adds: a
        // spin box as tall as a text field, so that rows of numbers stay as compact as the
        // panes were laid out for.
        const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        const int frame = spin != nullptr && spin->frame ? proxy()->pixelMetric(PM_DefaultFrameWidth, option, widget) : 0;
        // The width still comes from Fusion, which knows the room for the arrows. A text line of
        // 18 px with a 1 px frame gives a height of 20.
        return {QProxyStyle::sizeFromContents(type, option, size, widget).width(), size.height() + 2 * frame};
    }
    if (type == CT_RadioButton && qobject_cast<const QRadioButton*>(widget) != nullptr) {
        // The circle and its gap beside the text, without Fusion's room for a focus frame: a
        // row of them stays as compact as the panes were laid out for.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const int width = proxy()->pixelMetric(PM_ExclusiveIndicatorWidth, button, widget);
            const int height = proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, button, widget);
            const int spacing = button->text.isEmpty() ? 0 : proxy()->pixelMetric(PM_RadioButtonLabelSpacing, button, widget);
            // With a 14 px circle and a gap of 6, text of 60 by 16 gives 80 by 16. A button
            // without text gets no gap and is never smaller than its circle.
            return (size + QSize(width + spacing, 0)).expandedTo(QSize(width, height));
        }
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect ThemeStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
    if (element == SE_PushButtonContents || element == SE_PushButtonFocusRect) {
        if (const std::optional<ButtonLook> look = themed_button(option, widget)) {
            const ButtonBox box = button_box(*look, is_roomy(widget));
            const int x = box.padding_x + box.border;
            const int y = box.padding_y + box.border;
            // Undoes the padding added in sizeFromContents: a roomy 76 by 34 button yields the 50
            // by 16 of its text. The focus frame uses the same rectangle.
            return option->rect.adjusted(x, y, -x, -y);
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect ThemeStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                 const QWidget* widget) const {
    if (control == CC_GroupBox && themed_group_box(option)) {
        const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        // Computed from the same option as the painting, so the contents rectangle reported here
        // lies inside the frame that is drawn.
        const GroupGeometry g = group_geometry(*group, group->text);
        switch (sub) {
            case SC_GroupBoxFrame: return g.frame;
            case SC_GroupBoxLabel: return g.title;
            case SC_GroupBoxContents: return g.contents;
            // Other parts, such as the check box, fall through to Fusion's answer.
            default: break;
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

}  // namespace tagforge
