// tagforge: the label designer. Locates the fonts, then runs one main window until it closes.

#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "errors.h"
#include "fonts.h"
#include "label_app.h"
#include "packaged_resources.h"

int main(int argc, char** argv) {
    try {
        // The packaged build unpacks the fonts it carries and reads them from there.
        if (const auto base = tagforge::prepare_packaged_resources()) tagforge::set_resource_base_dir(*base);
        tagforge::locate_fonts();
    } catch (const tagforge::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagforge"));
    tagforge::LabelApp window;
    window.show();
    const int exit_code = QApplication::exec();
    // The settings are saved by now. Print jobs and update checks may still be running on
    // detached threads, blocked in a read; tearing the window, the application object and
    // the statics down under them could crash, so the process ends here without that.
    std::fflush(nullptr);
    std::_Exit(exit_code);
}
