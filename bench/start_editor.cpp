// The editor's start as a person sees it, for bench_start: the steps of tagforge's main with
// a fresh or a kept home directory (the caller's HOME), timed to the window exposed and
// painted with the default design drawn and the picker's first page of thumbnails in place.
//
//   start_editor [--stalls MS | --settle]
//
// Prints "size {W}x{H}" (the window's) and "shown {resident MiB}" at that moment. With --stalls it then keeps the event loop
// running until MS milliseconds after launch, prints the longest slice of UI-thread work in
// that time ("stall …", see start_probe.h), previews 100 rows of a running number and prints
// "memory {after start} {after MS} {after the preview}" in MiB. With --settle it exits once
// every thumbnail is made and the disk cache written.

#include <chrono>
#include <cstdlib>
#include <cstring>

#include <QAbstractItemModel>
#include <QTabWidget>
#include <QTimer>

#include "batch_controller.h"
#include "canvas_view.h"
#include "emoji_grid.h"
#include "emoji_picker.h"
#include "font_families.h"
#include "fonts.h"
#include "label_app.h"
#include "start_probe.h"
#include "start_up.h"

namespace {

// Every thumbnail of the shown tab that lies in view, and every tab icon, is there to paint.
bool first_page_ready(tagforge::EmojiPicker& picker) {
    for (const QPixmap& icon : picker.tab_icons()) {
        if (icon.isNull()) return false;
    }
    tagforge::EmojiGrid* grid = picker.grid(picker.nb()->currentIndex());
    return grid != nullptr && grid->shows_all_thumbnails();
}

}  // namespace

int main(int argc, char** argv) {
    const int stalls_until_ms = argc == 3 && std::strcmp(argv[1], "--stalls") == 0 ? std::atoi(argv[2]) : 0;
    // --settle: once shown, wait until every thumbnail is made and the disk cache written.
    const bool settle = argc == 2 && std::strcmp(argv[1], "--settle") == 0;
    const auto entered = std::chrono::steady_clock::now();
    const auto since_main = [entered] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - entered).count();
    };
    tagforge::locate_fonts();
    tagforge::load_fontconfig_aside();
    tagforge::bench::SliceTimingApplication app(argc, argv);
    const double app_made = since_main();
    tagforge::load_image_plugins_aside();
    QApplication::setApplicationName(QStringLiteral("Tagforge"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tagforge"));

    tagforge::LabelApp window;
    const double window_made = since_main();
    window.show();
    tagforge::show_app_icon_after_first_frame(window);
    double exposed_at = 0;

    double started_mib = 0;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!tagforge::bench::exposed(window)) return;
        if (exposed_at == 0) exposed_at = since_main();
        if (window.canvas_view().render_pending() || !first_page_ready(window.picker())) return;
        poll.stop();
        window.repaint();
        // Milliseconds after main was entered: the application object made, the window
        // constructed, exposed, and ready as counted here.
        std::printf("phases %.0f %.0f %.0f %.0f\n", app_made, window_made, exposed_at, since_main());
        started_mib = tagforge::bench::resident_mib();
        // The window's size, for the minimal program shown as large (bench_start).
        std::printf("size %dx%d\n", window.width(), window.height());
        tagforge::bench::report_shown();
        if (settle) {
            while (!window.picker().thumbnails().finished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // Every thumbnail in place: read from the disk cache, or drawn and the cache written.
            std::printf("thumbnails %.0f\n", since_main());
            std::fflush(stdout);
            std::_Exit(0);
        }
        if (stalls_until_ms == 0) std::_Exit(0);
        app.arm();
    });
    poll.start();
    if (stalls_until_ms > 0) {
        QTimer::singleShot(stalls_until_ms, [&] {
            app.print_stalls();
            const double settled_mib = tagforge::bench::resident_mib();
            window.add_text("No. {#}");
            window.batch().attach_serial({1, 1, 100});
            for (std::size_t row = 0; row < 100; ++row) {
                window.batch().set_preview_row(row);
                window.render_canvas();
            }
            std::printf("memory %.1f %.1f %.1f\n", started_mib, settled_mib, tagforge::bench::resident_mib());
            std::fflush(stdout);
            std::_Exit(0);
        });
    }
    return QApplication::exec();
}
