#include "preferences_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tagforge {

PreferencesDialog::PreferencesDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Preferences"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    theme_ = new QComboBox;
    theme_->addItem(QStringLiteral("Light"), QStringLiteral("light"));
    theme_->addItem(QStringLiteral("Dark"), QStringLiteral("dark"));
    form->addRow(QStringLiteral("Theme"), theme_);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    connect(theme_, &QComboBox::activated, this, [this](int index) {
        emit theme_chosen(theme_->itemData(index).toString().toStdString());
    });
}

void PreferencesDialog::show_theme(const std::string& mode) {
    const QSignalBlocker quiet(theme_);
    theme_->setCurrentIndex(mode == "dark" ? 1 : 0);
}

}  // namespace tagforge
