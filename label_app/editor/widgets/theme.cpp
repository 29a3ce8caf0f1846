#include "theme.h"

#include <array>
#include <utility>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>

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

const char* look_name(ButtonLook look) {
    switch (look) {
        case ButtonLook::Filled: return "filled";
        case ButtonLook::Outlined: return "outlined";
        case ButtonLook::Link: return "link";
    }
    return "link";
}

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

std::array<std::pair<Tone, QColor>, 6> tone_colors(const ThemeColors& c) {
    return {{{Tone::Primary, c.primary},
             {Tone::Secondary, c.secondary},
             {Tone::Success, c.success},
             {Tone::Info, c.info},
             {Tone::Danger, c.danger},
             {Tone::Light, c.light}}};
}

// Text drawn on a filled button of that colour.
QColor on_color(Tone tone, const ThemeColors& c) { return tone == Tone::Light ? c.dark : QColor(Qt::white); }

void repolish(QWidget* widget) {
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

}  // namespace

const ThemeColors& light_theme() {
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
    p.setColor(QPalette::Light, dark ? c.border.lighter(130) : Qt::white);
    p.setColor(QPalette::Midlight, c.border.lighter(110));
    p.setColor(QPalette::Mid, c.border);
    p.setColor(QPalette::Dark, c.border.darker(130));
    p.setColor(QPalette::Shadow, dark ? QColor(0, 0, 0) : c.border.darker(160));
    const QColor muted = dark ? c.foreground.darker(180) : c.foreground.lighter(300);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, muted);
    }
    p.setColor(QPalette::Disabled, QPalette::Base, c.background);
    return p;
}

QString make_style_sheet(const ThemeColors& c) {
    QString css;
    css += QStringLiteral(
               "QGroupBox { border: 1px solid %1; border-radius: 6px; margin-top: 0.7em; padding-top: 0.3em; }"
               "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px;"
               " padding: 0 4px; color: %2; }")
               .arg(c.border.name(), c.foreground.name());
    css += QStringLiteral(
        "QPushButton[look=\"filled\"], QPushButton[look=\"outlined\"] { border-radius: 4px; padding: 4px 12px; }"
        "QPushButton[look=\"link\"] { background: transparent; border: none; padding: 4px 6px; }"
        "QPushButton[look=\"link\"]:hover { text-decoration: underline; }");
    for (const auto& [tone, color] : tone_colors(c)) {
        const QString sel = QStringLiteral("[tone=\"%1\"]").arg(QLatin1String(tone_name(tone)));
        const QString on = on_color(tone, c).name();
        css += QStringLiteral(
                   "QPushButton[look=\"filled\"]%1 { background-color: %2; color: %3; border: 1px solid %2; }"
                   "QPushButton[look=\"filled\"]%1:hover { background-color: %4; border-color: %4; }"
                   "QPushButton[look=\"filled\"]%1:pressed { background-color: %5; border-color: %5; }"
                   "QPushButton[look=\"outlined\"]%1 { background: transparent; color: %2; border: 1px solid %2; }"
                   "QPushButton[look=\"outlined\"]%1:hover { background-color: %2; color: %3; }"
                   "QPushButton[look=\"outlined\"]%1:pressed { background-color: %5; color: %3; }"
                   "QPushButton[look=\"link\"]%1 { color: %2; }"
                   "QLabel%1 { color: %2; }")
                   .arg(sel, color.name(), on, color.darker(112).name(), color.darker(130).name());
    }
    const QColor disabled = c.secondary.lightness() > 128 ? c.secondary.darker(160) : c.secondary.lighter(170);
    css += QStringLiteral(
               "QPushButton[look=\"filled\"]:disabled { background-color: %1; border-color: %1; color: %2; }"
               "QPushButton[look=\"outlined\"]:disabled, QPushButton[look=\"link\"]:disabled { color: %1; border-color: %1; }"
               "QPushButton[look=\"filled\"][roomy=\"true\"], QPushButton[look=\"outlined\"][roomy=\"true\"]"
               " { padding-top: 8px; padding-bottom: 8px; }")
               .arg(disabled.name(), c.background.name());
    // Radio buttons drawn in the theme's colours: the style's own circle all but vanishes
    // against a dark window.
    const QString dot = QStringLiteral(
        "qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %1, stop:0.45 %1, stop:0.55 %2, stop:1 %2)");
    css += QStringLiteral(
               "QRadioButton::indicator { width: 12px; height: 12px; border: 1px solid %1; border-radius: 7px; background: %2; }"
               "QRadioButton::indicator:hover { border-color: %3; }"
               "QRadioButton::indicator:checked { border-color: %3; background: %4; }"
               "QRadioButton::indicator:disabled { border-color: %5; }"
               "QRadioButton::indicator:checked:disabled { background: %6; }")
               .arg(c.secondary.name(), c.input_background.name(), c.primary.name(), dot.arg(c.primary.name(), c.input_background.name()),
                    disabled.name(), dot.arg(disabled.name(), c.input_background.name()));
    // The frame of a spin box whose text is not what the program uses (SpinBox::set_problem).
    css += QStringLiteral("tagforge--SpinBox { qproperty-problemColor: %1; }").arg(c.danger.name());
    return css;
}

void apply_theme(const ThemeColors& colors) {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    QApplication::setPalette(make_palette(colors));
    qApp->setStyleSheet(make_style_sheet(colors));
}

void set_button_look(QAbstractButton* button, ButtonLook look, Tone tone) {
    button->setProperty("look", QLatin1String(look_name(look)));
    button->setProperty("tone", QLatin1String(tone_name(tone)));
    button->setCursor(look == ButtonLook::Link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    repolish(button);
}

void set_button_roomy(QAbstractButton* button) {
    button->setProperty("roomy", true);
    repolish(button);
}

void set_text_tone(QLabel* label, Tone tone) {
    label->setProperty("tone", QLatin1String(tone_name(tone)));
    repolish(label);
}

void set_width_chars(QWidget* widget, int chars, int extra) {
    const QFontMetrics metrics(widget->font());
    widget->setMinimumWidth(metrics.averageCharWidth() * chars + extra);
}

// Input colours for a text area: background, text and insertion cursor, selection.
void colour_text_area(QWidget* area, const ThemeColors& colors) {
    QPalette palette = area->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, colors.input_background);
        palette.setColor(group, QPalette::Text, colors.input_foreground);
        palette.setColor(group, QPalette::Highlight, colors.primary);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colors.input_background);
    area->setPalette(palette);
    // A scroll area's viewport paints the background. Every theme switch re-polishes all
    // widgets under the new style sheet, which pins the viewport's palette as it stands at
    // that moment, so a change made to the area afterwards would not reach it.
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(area)) scroll->viewport()->setPalette(palette);
}

}  // namespace tagforge
