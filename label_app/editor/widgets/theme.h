#pragma once
// The two looks of the editor: Qt's Fusion style with a light and a dark palette of our own,
// named colours for the widgets the palette does not reach, and three button looks.

#include <optional>
#include <string>

#include <QColor>
#include <QPalette>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace tagforge {

struct ThemeColors {
    QColor primary;
    QColor secondary;
    QColor success;
    QColor info;
    QColor danger;
    QColor warning;
    QColor light;
    QColor dark;
    QColor input_background;
    QColor input_foreground;
    // The window's own background, text and frame lines.
    QColor background;
    QColor foreground;
    QColor border;
};

const ThemeColors& light_theme();
const ThemeColors& dark_theme();
// "dark" selects the dark theme; every other mode the light one.
const ThemeColors& theme_for_mode(const std::string& mode);

QPalette make_palette(const ThemeColors& colors);
// Switches the whole application to the theme: its style (ThemeStyle, over Fusion) and palette.
void apply_theme(const ThemeColors& colors);

enum class ButtonLook { Filled, Outlined, Link };
enum class Tone { Primary, Secondary, Success, Info, Danger, Light };

QColor tone_color(const ThemeColors& colors, Tone tone);
// Text drawn on a filled button of that tone.
QColor on_tone_color(const ThemeColors& colors, Tone tone);
// What set_button_look, set_text_tone and set_button_roomy gave a widget.
std::optional<ButtonLook> button_look_of(const QWidget* widget);
std::optional<Tone> tone_of(const QWidget* widget);
bool is_roomy(const QWidget* widget);

void set_button_look(QAbstractButton* button, ButtonLook look, Tone tone = Tone::Primary);
// Gives a button 4 px more room above and below its text.
void set_button_roomy(QAbstractButton* button);
// Draws a label's text in a theme colour; no tone gives it back the window's text colour.
void set_text_tone(QLabel* label, std::optional<Tone> tone);
// A minimum width of `chars` average characters of the widget's font, plus `extra` pixels.
void set_width_chars(QWidget* widget, int chars, int extra = 0);
// Input colours for a text area: background, text and insertion cursor, selection.
void colour_text_area(QWidget* area, const ThemeColors& colors);

}  // namespace tagforge
