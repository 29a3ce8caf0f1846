// tagforge: the label designer. Answers --help and --version, locates the fonts, then runs
// one main window until it closes, opening the design named on the command line if any.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "build_settings.h"
#include "errors.h"
#include "font_families.h"
#include "fonts.h"
#include "label_app.h"
#include "packaged_resources.h"
#include "settings_file.h"
#include "start_up.h"
#include "ui_language.h"

namespace {

std::vector<std::string> arguments_of(const QStringList& list) {
    std::vector<std::string> args;
    for (qsizetype i = 1; i < list.size(); ++i) args.push_back(list[i].toStdString());
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    using tagforge::StartRequest;
    // --help and --version need no display, so they are answered before Qt starts.
    const StartRequest early = tagforge::parse_start_arguments(std::vector<std::string>(argv + 1, argv + argc));
    if (early.action == StartRequest::Action::Help) {
        std::fputs(tagforge::START_HELP, stdout);
        return 0;
    }
    if (early.action == StartRequest::Action::Version) {
        std::printf("tagforge %.*s\n", static_cast<int>(tagforge::APP_VERSION.size()), tagforge::APP_VERSION.data());
        return 0;
    }
    try {
        // The packaged build unpacks the fonts it carries and reads them from there.
        if (const auto base = tagforge::prepare_packaged_resources()) tagforge::set_resource_base_dir(*base);
        tagforge::locate_fonts();
        tagforge::load_fontconfig_aside();
    } catch (const tagforge::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagforge"));
    // Matches the installed tagforge.desktop, so desktops group the window under its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("tagforge"));

    // Qt has taken its own options (-platform and the like) out of the arguments by now.
    const StartRequest request = tagforge::parse_start_arguments(arguments_of(QCoreApplication::arguments()));
    if (request.action == StartRequest::Action::Misuse) {
        std::fprintf(stderr, "tagforge: %s\n%s", request.problem.c_str(), tagforge::START_HELP);
        return 2;
    }

    tagforge::load_image_plugins_aside();
    // The language is chosen before any widget is made; the window itself reports a stored
    // language it does not know.
    const tagforge::UiTranslation translation(
        tagforge::language_setting(tagforge::peek_settings_file(tagforge::settings_path())).code);
    tagforge::LabelApp window;
    window.show();
    tagforge::show_app_icon_after_first_frame(window);
    if (!request.design_file.empty()) {
        // Once the event loop runs, so an error box has a shown window to sit on.
        const QString path = QString::fromStdString(request.design_file);
        QTimer::singleShot(0, &window, [&window, path] { tagforge::open_design_at_start(window, path); });
    }
    const int exit_code = QApplication::exec();
    // The settings are saved by now. Print jobs and update checks may still be running on
    // detached threads, blocked in a read; tearing the window, the application object and
    // the statics down under them could crash, so the process ends here without that.
    std::fflush(nullptr);
    std::_Exit(exit_code);
}
