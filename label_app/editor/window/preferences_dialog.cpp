/*
 * Builds a dialog with a theme box and a language box and passes the user's choices on as signals,
 * storing nothing itself. Each entry carries its settings value as item data, and that value is
 * what the signals send. In the other direction, the show functions select the entry for a value
 * handed in, with the box's signals blocked meanwhile.
 */
#include "preferences_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "accessible_names.h"
#include "ui_language.h"

namespace tagforge {

PreferencesDialog::PreferencesDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Preferences"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    theme_ = new QComboBox;
    theme_->addItem(tr("Light"), QStringLiteral("light"));
    theme_->addItem(tr("Dark"), QStringLiteral("dark"));
    form->addRow(tr("Theme"), theme_);
    // Each language named in itself, so that it can be found whatever the window speaks.
    language_ = new QComboBox;
    // Stays first: show_language falls back to index 0 for a code the list does not hold.
    language_->addItem(tr("System default"), QString());
    for (const UiLanguage& language : ui_languages())
        language_->addItem(QString::fromUtf8(language.own_name), QString::fromUtf8(language.code));
    form->addRow(tr("Language"), language_);
    language_note_ = new QLabel(tr("The language changes when Tagforge starts again."));
    language_note_->setWordWrap(true);
    language_note_->hide();
    form->addRow(QString(), language_note_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    // activated comes only from the user's own pick, not from setCurrentIndex.
    connect(theme_, &QComboBox::activated, this, [this](int index) {
        emit theme_chosen(theme_->itemData(index).toString().toStdString());
    });
    connect(language_, &QComboBox::activated, this, [this](int index) {
        language_note_->show();
        emit language_chosen(language_->itemData(index).toString().toStdString());
    });
    name_unnamed_controls(*this);
}

void PreferencesDialog::show_theme(const std::string& mode) {
    const QSignalBlocker quiet(theme_);
    // The numbers follow the order in which the constructor adds the entries: Light is 0, Dark is
    // 1.
    theme_->setCurrentIndex(mode == "dark" ? 1 : 0);
}

void PreferencesDialog::show_language(const std::string& code) {
    const QSignalBlocker quiet(language_);
    const int index = language_->findData(QString::fromStdString(code));
    language_->setCurrentIndex(index < 0 ? 0 : index);
}

}  // namespace tagforge
