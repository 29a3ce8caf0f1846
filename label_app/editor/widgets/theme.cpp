/*
 * Defines the light and dark colours and applies them to the application and to single widgets.
 * apply_theme installs a ThemeStyle and then a palette derived from the same colours. A widget's
 * look, tone and roominess are stored on it as properties: the setters write them and call
 * restyle, and the style reads them back through button_look_of, tone_of and is_roomy. Both themes
 * are built once and shared by reference.
 */
#include "theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QVariant>

#include "theme_style.h"

namespace tagforge {
namespace {

ThemeColors make_light() {
    ThemeColors c;
    c.primary = QColor(0x2f, 0x6f, 0xeb);
    c.secondary = QColor(0x65, 0x6d, 0x76);
    c.success = QColor(0x1f, 0x88, 0x3d);
    c.info = QColor(0x0b, 0x84, 0xc3);
    c.danger = QColor(0xcf, 0x22, 0x2e);
    c.warning = QColor(0x9a, 0x67, 0x00);
    c.light = QColor(0xe9, 0xec, 0xf0);
    c.dark = QColor(0x24, 0x29, 0x2f);
    c.input_background = QColor(0xff, 0xff, 0xff);
    c.input_foreground = QColor(0x1f, 0x23, 0x28);
    c.background = QColor(0xfa, 0xfb, 0xfc);
    c.foreground = QColor(0x1f, 0x23, 0x28);
    c.border = QColor(0xd0, 0xd7, 0xde);
    return c;
}

// Fields are lighter than the window here (0x2a2f36 on 0x1e2227), and make_palette gives buttons
// the field colour too, so both stand out from the background.
ThemeColors make_dark() {
    ThemeColors c;
    c.primary = QColor(0x4c, 0x8d, 0xff);
    c.secondary = QColor(0x9a, 0xa4, 0xb2);
    c.success = QColor(0x2e, 0xa0, 0x43);
    c.info = QColor(0x3a, 0xa3, 0xe3);
    c.danger = QColor(0xf0, 0x52, 0x4f);
    c.warning = QColor(0xd2, 0x99, 0x22);
    c.light = QColor(0xad, 0xb5, 0xbd);
    c.dark = QColor(0x14, 0x17, 0x1b);
    c.input_background = QColor(0x2a, 0x2f, 0x36);
    c.input_foreground = QColor(0xe6, 0xe8, 0xeb);
    c.background = QColor(0x1e, 0x22, 0x27);
    c.foreground = QColor(0xe6, 0xe8, 0xeb);
    c.border = QColor(0x3a, 0x40, 0x48);
    return c;
}

// Setters and readers must use the same keys; a property under another spelling would simply read
// as unset.
constexpr const char* LOOK_PROPERTY = "look";
constexpr const char* TONE_PROPERTY = "tone";
constexpr const char* ROOMY_PROPERTY = "roomy";

// The stored name is also how button_look_of finds the look again, so names must differ, and a new
// look needs a case here and a place in that loop.
const char* look_name(ButtonLook look) {
    switch (look) {
        case ButtonLook::Filled: return "filled";
        case ButtonLook::Outlined: return "outlined";
        case ButtonLook::Link: return "link";
    }
    return "link";
}

// Paired with the loop in tone_of in the same way; a new tone also needs a colour in tone_color.
const char* tone_name(Tone tone) {
    switch (tone) {
        case Tone::Primary: return "primary";
        case Tone::Secondary: return "secondary";
        case Tone::Success: return "success";
        case Tone::Info: return "info";
        case Tone::Danger: return "danger";
        case Tone::Light: return "light";
    }
    return "primary";
}

// Takes a changed look, tone or roominess. Until a widget is first shown the style has not
// polished it, and will then; a button's size hint is kept until it hears of a style change.
void restyle(QWidget* widget) {
    // Polishing again is what makes ThemeStyle::polish read a label's new tone.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
    QEvent change(QEvent::StyleChange);
    // Sent rather than posted, so the widget has handled the change before the setter returns.
    QCoreApplication::sendEvent(widget, &change);
}

}  // namespace

const ThemeColors& light_theme() {
    // Built on the first call and kept until exit, so callers may hold on to the reference.
    static const ThemeColors colors = make_light();
    return colors;
}

const ThemeColors& dark_theme() {
    static const ThemeColors colors = make_dark();
    return colors;
}

const ThemeColors& theme_for_mode(const std::string& mode) { return mode == "dark" ? dark_theme() : light_theme(); }

QPalette make_palette(const ThemeColors& c) {
    QPalette p;
    // Tells the themes apart by the window colour: its lightness is 251 in the light theme and
    // about 34 in the dark one.
    const bool dark = c.background.lightness() < 128;
    p.setColor(QPalette::Window, c.background);
    p.setColor(QPalette::WindowText, c.foreground);
    p.setColor(QPalette::Base, c.input_background);
    p.setColor(QPalette::AlternateBase, dark ? c.background.lighter(115) : c.light);
    p.setColor(QPalette::Text, c.input_foreground);
    p.setColor(QPalette::Button, dark ? c.input_background : c.background);
    p.setColor(QPalette::ButtonText, c.foreground);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, c.primary);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, c.primary);
    p.setColor(QPalette::ToolTipBase, c.input_background);
    p.setColor(QPalette::ToolTipText, c.input_foreground);
    p.setColor(QPalette::PlaceholderText, c.secondary);
    // The bevel roles are shades of the border colour and must run from light to dark. In the
    // light theme the border's brightest channel, 222, becomes about 244 for Midlight, 171 for
    // Dark and 139 for Shadow.
    p.setColor(QPalette::Light, dark ? c.border.lighter(130) : Qt::white);
    p.setColor(QPalette::Midlight, c.border.lighter(110));
    p.setColor(QPalette::Mid, c.border);
    p.setColor(QPalette::Dark, c.border.darker(130));
    p.setColor(QPalette::Shadow, dark ? QColor(0, 0, 0) : c.border.darker(160));
    // Pulls the text colour toward mid grey from either side: the brightest channel goes from 235
    // to about 131 in the dark theme and from 40 to 120 in the light one.
    const QColor muted = dark ? c.foreground.darker(180) : c.foreground.lighter(300);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Must follow the calls without a group above, which set the colour for all groups and
        // would overwrite this one.
        p.setColor(QPalette::Disabled, role, muted);
    }
    p.setColor(QPalette::Disabled, QPalette::Base, c.background);
    return p;
}

void apply_theme(const ThemeColors& colors) {
    // The style draws the buttons, labels, frames and radio buttons the palette does not reach.
    // A new style re-polishes every widget once; at start no widget exists yet.
    QApplication::setStyle(new ThemeStyle(colors));
    // Set after the style, because changing the style can bring the palette back to default
    // colours. The application owns the style and deletes the one it replaces.
    QApplication::setPalette(make_palette(colors));
}

QColor tone_color(const ThemeColors& c, Tone tone) {
    switch (tone) {
        case Tone::Primary: return c.primary;
        case Tone::Secondary: return c.secondary;
        case Tone::Success: return c.success;
        case Tone::Info: return c.info;
        case Tone::Danger: return c.danger;
        case Tone::Light: return c.light;
    }
    return c.primary;
}

// The Light tone is pale in both themes, so white text would hardly show on it.
QColor on_tone_color(const ThemeColors& c, Tone tone) { return tone == Tone::Light ? c.dark : QColor(Qt::white); }

std::optional<ButtonLook> button_look_of(const QWidget* widget) {
    const QVariant value = widget->property(LOOK_PROPERTY);
    // An invalid value means the property was never set. The style then leaves the button to
    // Fusion, as it does for a name that matches no look.
    if (!value.isValid()) return std::nullopt;
    const QString name = value.toString();
    for (ButtonLook look : {ButtonLook::Filled, ButtonLook::Outlined, ButtonLook::Link}) {
        if (name == QLatin1String(look_name(look))) return look;
    }
    return std::nullopt;
}

// None for a widget without a tone; a button with a look but no tone is then drawn as Primary.
std::optional<Tone> tone_of(const QWidget* widget) {
    const QVariant value = widget->property(TONE_PROPERTY);
    if (!value.isValid()) return std::nullopt;
    const QString name = value.toString();
    for (Tone tone : {Tone::Primary, Tone::Secondary, Tone::Success, Tone::Info, Tone::Danger, Tone::Light}) {
        if (name == QLatin1String(tone_name(tone))) return tone;
    }
    return std::nullopt;
}

bool is_roomy(const QWidget* widget) { return widget->property(ROOMY_PROPERTY).toBool(); }

void set_button_look(QAbstractButton* button, ButtonLook look, Tone tone) {
    button->setProperty(LOOK_PROPERTY, QLatin1String(look_name(look)));
    button->setProperty(TONE_PROPERTY, QLatin1String(tone_name(tone)));
    // The arrow is set explicitly so that a button changed from Link to another look loses the
    // hand.
    button->setCursor(look == ButtonLook::Link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    restyle(button);
}

// Affects Filled and Outlined buttons; button_box gives a Link the same padding either way.
void set_button_roomy(QAbstractButton* button) {
    button->setProperty(ROOMY_PROPERTY, true);
    restyle(button);
}

void set_text_tone(QLabel* label, std::optional<Tone> tone) {
    if (tone) {
        label->setProperty(TONE_PROPERTY, QLatin1String(tone_name(*tone)));
    } else if (tone_of(label)) {
        label->setProperty(TONE_PROPERTY, QVariant());
        // The tone's colour was set in the label's palette; its own palette goes with it.
        label->setPalette(QPalette());
    }
    restyle(label);
}

void set_width_chars(QWidget* widget, int chars, int extra) {
    const QFontMetrics metrics(widget->font());
    // With an average character of 7 px, 20 characters and 10 extra give 150 px. The width is
    // computed once and does not follow a later font change.
    widget->setMinimumWidth(metrics.averageCharWidth() * chars + extra);
}

// Input colours for a text area: background, text and insertion cursor, selection.
void colour_text_area(QWidget* area, const ThemeColors& colors) {
    // Starts from the area's own palette so that roles not named below keep their colours. The
    // ones set here belong to the widget and outlast a change of the application palette, so a
    // theme switch needs another call.
    QPalette palette = area->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, colors.input_background);
        palette.setColor(group, QPalette::Text, colors.input_foreground);
        palette.setColor(group, QPalette::Highlight, colors.primary);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    // make_palette gives disabled fields the window colour; this keeps the area's background while
    // its disabled text stays muted.
    palette.setColor(QPalette::Disabled, QPalette::Base, colors.input_background);
    area->setPalette(palette);
}

}  // namespace tagforge
