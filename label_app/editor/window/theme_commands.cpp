// LabelApp: switching the theme, and the colours of the widgets the theme does not reach.

#include <QAction>
#include <QPushButton>

#include "canvas_view.h"
#include "emoji_picker.h"
#include "label_app.h"
#include "preferences_dialog.h"
#include "properties_panel.h"
#include "theme.h"
#include "update_bar.h"

namespace tagforge {

void LabelApp::toggle_theme() { set_theme(theme_mode_ == "light" ? "dark" : "light"); }

void LabelApp::set_theme(const std::string& mode) {
    theme_mode_ = mode;
    apply_theme(theme_for_mode(theme_mode_));
    _apply_theme_colors();
    render_canvas();  // at once, so the selection frame takes the new colour
}

void LabelApp::_apply_theme_colors() {
    const ThemeColors& colors = theme_for_mode(theme_mode_);
    theme_btn_->setText(theme_mode_ == "dark" ? QStringLiteral("\u2600") : QStringLiteral("\u263e"));
    actions_.dark_theme->setChecked(theme_mode_ == "dark");
    if (preferences_) preferences_->show_theme(theme_mode_);

    canvas_view_->apply_colors(colors, theme_mode_ == "dark");
    properties_->apply_colors(colors);
    picker_->apply_colors(colors);
    update_bar_->apply_colors(colors);
    print_->set_printer_colour(colors.success);
}

}  // namespace tagforge
