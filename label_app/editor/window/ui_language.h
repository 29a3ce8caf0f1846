#pragma once
// The language of the window: the settings key "language" ("de", "en", "es", "fr", "nl"; empty
// or missing follows the system), the translators for it, and the locale for its numbers.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QLocale>
#include <QString>

#include "model.h"

class QTranslator;

namespace tagforge {

struct UiLanguage {
    const char* code;       // the settings value, e.g. "de"
    const char* own_name;   // the language named in itself, e.g. "Deutsch"
};

// Every language the window speaks, in the order of their own names.
const std::vector<UiLanguage>& ui_languages();

// Whether `code` names one of ui_languages().
bool is_ui_language(const std::string& code);

struct LanguageSetting {
    std::string code;                 // a known language, or empty for the system's
    std::optional<std::string> note;  // why a stored value was ignored, for the status line
};

// The "language" of `settings`: missing, null or empty gives the system's language; a value
// that is not a known language code is ignored with a note.
LanguageSetting language_setting(const ordered_json& settings);

// The locale for `code`; the system's for an empty code.
QLocale locale_for_language(const std::string& code);

// Translators installed in the application for as long as this lives: Qt's own texts and
// ours for the language, over the English plural forms. It also makes the language's locale
// the default, so numbers and dates follow it. Made before any widget.
class UiTranslation {
public:
    explicit UiTranslation(const std::string& code);
    ~UiTranslation();
    UiTranslation(const UiTranslation&) = delete;
    UiTranslation& operator=(const UiTranslation&) = delete;

    // Whether our own texts were found for the language (false for English and the system
    // language when it is not one of ours).
    bool has_own_texts() const { return has_own_texts_; }

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
    QLocale previous_locale_;
    bool has_own_texts_ = false;
};

// Where the translations of our texts are: compiled into the program.
inline const QString TRANSLATIONS_DIR = QStringLiteral(":/i18n");

}  // namespace tagforge
