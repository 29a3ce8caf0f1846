#pragma once
// Edit ▸ Preferences…: a small dialog of the program's preferences. A choice takes effect at
// once; the window keeps it and writes it to the settings file with the rest.

#include <string>

#include <QDialog>

class QComboBox;

namespace tagforge {

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget* parent = nullptr);

    // Shows `mode` ("light" or "dark"; anything else shows as light) without announcing it.
    void show_theme(const std::string& mode);
    QComboBox* theme_combo() const { return theme_; }

signals:
    // The user chose the theme `mode`.
    void theme_chosen(const std::string& mode);

private:
    QComboBox* theme_ = nullptr;
};

}  // namespace tagforge
