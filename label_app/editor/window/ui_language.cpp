/*
 * Lists the window's languages, checks the stored setting against that list, and installs the
 * translators and default locale for the result. language_setting gives a code that is either
 * listed or empty, and UiTranslation takes such a code. Both translators and locale are undone
 * when the UiTranslation object goes.
 */
#include "ui_language.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tagforge {

const std::vector<UiLanguage>& ui_languages() {
    static const std::vector<UiLanguage> languages = {
        {"de", "Deutsch"}, {"en", "English"}, {"es", "Espa\u00f1ol"}, {"fr", "Fran\u00e7ais"}, {"nl", "Nederlands"},
    };
    return languages;
}

bool is_ui_language(const std::string& code) {
    const auto& all = ui_languages();
    return std::any_of(all.begin(), all.end(), [&code](const UiLanguage& each) { return code == each.code; });
}

LanguageSetting language_setting(const ordered_json& settings) {
    const auto found = settings.find("language");
    if (found == settings.end() || found->is_null()) return {};
    if (found->is_string()) {
        const std::string code = found->get<std::string>();
        if (code.empty() || is_ui_language(code)) return {code, std::nullopt};
        // The note is translated by whatever translators are installed at the time of the call;
        // with none it keeps the English wording.
        return {{}, QCoreApplication::translate("tagforge::UiLanguage", "Language \"%1\" is not known; the system's language is used")
                        .arg(QString::fromStdString(code))
                        .toStdString()};
    }
    return {{}, QCoreApplication::translate("tagforge::UiLanguage", "Language setting is not a text; the system's language is used")
                    .toStdString()};
}

QLocale locale_for_language(const std::string& code) {
    return code.empty() ? QLocale::system() : QLocale(QString::fromStdString(code));
}

// A default-constructed QLocale is the current default locale, remembered here for the destructor
// to put back. The application object must exist already, since translators are installed into it.
UiTranslation::UiTranslation(const std::string& code) : previous_locale_(QLocale()) {
    const QLocale locale = locale_for_language(code);
    const auto install = [this](const QLocale& for_locale, const QString& name, const QString& dir) {
        auto translator = std::make_unique<QTranslator>();
        // On failure the translator is discarded and nothing is installed.
        if (!translator->load(for_locale, name, QStringLiteral("_"), dir) || translator->isEmpty()) return false;
        QCoreApplication::installTranslator(translator.get());
        // The application does not take ownership of a translator, so it is kept here for as long
        // as it is installed.
        installed_.push_back(std::move(translator));
        return true;
    };
    // Installed first, so asked last: English plural forms for whatever the language leaves
    // untranslated.
    install(QLocale(QLocale::English), QStringLiteral("tagforge"), TRANSLATIONS_DIR);
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // For English our texts are already installed above, so they are not loaded twice and
    // has_own_texts_ stays false.
    if (locale.language() != QLocale::English) has_own_texts_ = install(locale, QStringLiteral("tagforge"), TRANSLATIONS_DIR);
    QLocale::setDefault(locale);
}

UiTranslation::~UiTranslation() {
    // Runs before the members are destroyed, so each translator is still alive when it is removed.
    for (auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
    QLocale::setDefault(previous_locale_);
}

}  // namespace tagforge
