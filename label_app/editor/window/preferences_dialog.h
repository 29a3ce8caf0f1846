#pragma once
// Edit ▸ Preferences…: a small dialog of the program's preferences. A choice takes effect at
// once (the language when the program starts again); the window keeps it and writes it to
// the settings file with the rest.

#include <string>

#include <QDialog>

class QComboBox;
class QLabel;

namespace tagforge {

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget* parent = nullptr);

    // Shows `mode` ("light" or "dark"; anything else shows as light) without announcing it.
    void show_theme(const std::string& mode);
    QComboBox* theme_combo() const { return theme_; }
    // Shows the language `code` (empty: the system's) without announcing it.
    void show_language(const std::string& code);
    QComboBox* language_combo() const { return language_; }

signals:
    // The user chose the theme `mode`.
    void theme_chosen(const std::string& mode);
    // The user chose the language `code`, empty for the system's.
    void language_chosen(const std::string& code);

private:
    QComboBox* theme_ = nullptr;
    QComboBox* language_ = nullptr;
    QLabel* language_note_ = nullptr;
};

}  // namespace tagforge
