// LabelApp: switching the theme, and the colours of the widgets the theme does not reach.

#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "canvas.h"
#include "label_app.h"
#include "theme.h"

namespace tagforge {
namespace {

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
}

}  // namespace

void LabelApp::toggle_theme() {
    theme_mode = theme_mode == "light" ? "dark" : "light";
    apply_theme(theme_for_mode(theme_mode));
    _apply_theme_colors();
    render_canvas();  // at once, so the selection frame takes the new colour
}

void LabelApp::_apply_theme_colors() {
    const ThemeColors& colors = theme_for_mode(theme_mode);
    theme_btn->setText(theme_mode == "dark" ? QStringLiteral("\u2600") : QStringLiteral("\u263e"));

    const QColor backdrop = theme_mode == "dark" ? colors.dark : colors.light;
    holder->set_background(backdrop);
    canvas->set_background(backdrop);

    colour_text_area(prop_text, colors);
    for (const auto& [grid, entries] : emoji_index) colour_text_area(grid, colors);

    _sel_color = colors.info;
    // The update strip is drawn in the info colour of the theme in use.
    QPalette strip = update_bar->palette();
    strip.setColor(QPalette::Window, colors.info);
    strip.setColor(QPalette::WindowText, Qt::white);
    update_bar->setPalette(strip);
}

}  // namespace tagforge
