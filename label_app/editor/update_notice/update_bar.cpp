#include "update_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "theme.h"

namespace tagforge {

UpdateBar::UpdateBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("update_bar"));
    setAutoFillBackground(true);
}

QLabel* UpdateBar::update_label() {
    build();
    return update_label_;
}

QPushButton* UpdateBar::update_btn() {
    build();
    return update_btn_;
}

QPushButton* UpdateBar::update_notes_btn() {
    build();
    return update_notes_btn_;
}

void UpdateBar::setVisible(bool visible) {
    if (visible) build();
    QFrame::setVisible(visible);
}

void UpdateBar::build() {
    if (update_label_ != nullptr) return;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(0);

    // The version in it comes from the release service: never read as markup.
    update_label_ = new QLabel;
    update_label_->setTextFormat(Qt::PlainText);
    row->addWidget(update_label_, 1);

    // On the info-coloured strip the buttons use the light tone: info-coloured text or
    // outlines would vanish into the strip.
    const auto add_button = [this, row](const QString& text, ButtonLook look, void (UpdateBar::*signal)(), int space) {
        auto* button = new QPushButton(text);
        set_button_look(button, look, Tone::Light);
        connect(button, &QPushButton::clicked, this, signal);
        row->addWidget(button);
        if (space > 0) row->addSpacing(space);
        return button;
    };
    update_btn_ = add_button(tr("Update now"), ButtonLook::Filled, &UpdateBar::update_clicked, 8);
    update_notes_btn_ = add_button(tr("Release notes"), ButtonLook::Outlined, &UpdateBar::notes_clicked, 8);
    add_button(tr("Later"), ButtonLook::Link, &UpdateBar::later_clicked, 0);
    add_button(tr("Skip this version"), ButtonLook::Link, &UpdateBar::skip_clicked, 0);
}

void UpdateBar::apply_colors(const ThemeColors& colors) {
    // The strip is drawn in the info colour of the theme in use.
    QPalette strip = palette();
    strip.setColor(QPalette::Window, colors.info);
    strip.setColor(QPalette::WindowText, Qt::white);
    setPalette(strip);
}

}  // namespace tagforge
