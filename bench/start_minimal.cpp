// The yardstick for the editor's start: a minimal Qt Widgets program, one window holding one
// label, started and timed exactly as bench_start times the editor.
//
//   start_minimal [--stalls MS | --size WxH]
//
// With --size its window opens that large (the editor's size), which shows what a window's
// first exposure and paint cost by its size alone.
//
// Prints "phases {app object} {window made} {exposed} {painted}" (ms after main, as the
// editor's probe does) and "shown {resident MiB}" once the window is exposed and painted; with
// --stalls, keeps the event loop running until MS milliseconds after launch and prints its
// longest slice.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "start_probe.h"

int main(int argc, char** argv) {
    const auto entered = std::chrono::steady_clock::now();
    const auto since_main = [entered] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - entered).count();
    };
    const int stalls_until_ms = argc == 3 && std::strcmp(argv[1], "--stalls") == 0 ? std::atoi(argv[2]) : 0;
    tagforge::bench::SliceTimingApplication app(argc, argv);
    const double app_made = since_main();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello")));
    if (argc == 3 && std::strcmp(argv[1], "--size") == 0) {
        int width = 0;
        int height = 0;
        if (std::sscanf(argv[2], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) window.resize(width, height);
    }
    const double window_made = since_main();
    window.show();

    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!tagforge::bench::exposed(window)) return;
        poll.stop();
        const double exposed_at = since_main();
        window.repaint();
        std::printf("phases %.0f %.0f %.0f %.0f\n", app_made, window_made, exposed_at, since_main());
        tagforge::bench::report_shown();
        if (stalls_until_ms == 0) std::_Exit(0);
        app.arm();
    });
    poll.start();
    if (stalls_until_ms > 0) {
        QTimer::singleShot(stalls_until_ms, [&] {
            app.print_stalls();
            std::fflush(stdout);
            std::_Exit(0);
        });
    }
    return QApplication::exec();
}
