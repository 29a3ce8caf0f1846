// tagforge: the label designer. Locates the fonts, then runs one main window until it closes.

#include <cstdio>

#include <QApplication>

#include "errors.h"
#include "fonts.h"
#include "label_app.h"

int main(int argc, char** argv) {
    try {
        tagforge::locate_fonts();
    } catch (const tagforge::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tagforge"));
    tagforge::LabelApp window;
    window.show();
    return QApplication::exec();
}
