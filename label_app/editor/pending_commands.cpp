// LabelApp commands whose panes are not built yet: the emoji picker, printing, printer
// discovery, design files and the update notice. Each moves to a file of its own when its
// pane is built; until then the buttons are in place and do nothing.

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QGroupBox>

#include "label_app.h"
#include "theme.h"

namespace tagforge {

// ---- Emoji picker

std::vector<std::pair<std::string, std::vector<PickerEntry>>> LabelApp::load_emoji_db() { return {}; }

void LabelApp::_build_emoji_picker(QBoxLayout* column) {
    auto* box = new QGroupBox(QStringLiteral("Emoji \u2014 click to add"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(0);

    auto* search_row = new QHBoxLayout;
    search_row->setSpacing(4);
    search_row->addWidget(new QLabel(QStringLiteral("Search")));
    search_entry = new QLineEdit;
    search.bind(search_entry);
    search_row->addWidget(search_entry, 1);
    layout->addLayout(search_row);

    hover_name = new QLabel(QStringLiteral(" "));
    set_text_tone(hover_name, Tone::Secondary);
    hover_name->setContentsMargins(0, 4, 0, 2);
    layout->addWidget(hover_name);

    nb = new QTabWidget;
    nb->setMinimumSize(400, 300);
    layout->addWidget(nb, 1);

    column->addSpacing(10);
    column->addWidget(box, 1);
}

void LabelApp::_search_changed() {}

// ---- Printing

void LabelApp::print_label() {}

void LabelApp::_disconnect() { _printer.store(nullptr); }

// ---- Printer discovery

void LabelApp::find_printer() {}

// ---- Design files

void LabelApp::new_design() {}
void LabelApp::open_design() {}
void LabelApp::save_design() {}
void LabelApp::save_png() {}

// ---- Update notice

void LabelApp::_build_update_bar(QFrame* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 6, 12, 6);
    update_label = new QLabel;
    row->addWidget(update_label, 1);
    update_btn = new QPushButton(QStringLiteral("Update now"));
    set_button_look(update_btn, ButtonLook::Filled, Tone::Light);
    row->addWidget(update_btn);
    row->addSpacing(8);
    update_notes_btn = new QPushButton(QStringLiteral("Release notes"));
    set_button_look(update_notes_btn, ButtonLook::Outlined, Tone::Light);
    row->addWidget(update_notes_btn);
    row->addSpacing(8);
    for (const char* text : {"Later", "Skip this version"}) {
        auto* button = new QPushButton(QString::fromUtf8(text));
        set_button_look(button, ButtonLook::Link, Tone::Light);
        row->addWidget(button);
    }
}

void LabelApp::check_updates(bool) {}

}  // namespace tagforge
