#pragma once
// What the two start-up probes (the editor and a minimal Qt Widgets program) share: an
// application object that times every event it handles on the UI thread, the moment a
// window counts as shown, and the resident memory. bench_start runs the probes and reads
// the lines they print.

#include <time.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <typeinfo>

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tagforge::bench {

inline double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Resident memory of this process in MiB, from /proc/self/status.
inline double resident_mib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Times each event handled on the UI thread, outermost handling only (an event sent from
// inside another's handler belongs to that slice). Once armed, the longest slice is kept,
// in wall time and in the thread's CPU time (the latter is what the program itself spent,
// whatever else the machine was doing).
class SliceTimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        // Until armed nothing is timed, so the probe costs the start it watches nothing.
        if (!armed_) return QApplication::notify(receiver, event);
        if (depth_++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        const auto wall_start = std::chrono::steady_clock::now();
        const double cpu_start = thread_cpu_ms();
        const int type = event->type();
        const char* what = receiver->metaObject()->className();
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        const double cpu = thread_cpu_ms() - cpu_start;
        const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_start).count();
        ++slices_;
        if (cpu > longest_cpu_ms_) {
            longest_cpu_ms_ = cpu;
            longest_wall_ms_ = wall;
            longest_event_ = type;
            longest_receiver_ = what;
        }
        if (wall > longest_any_wall_ms_) longest_any_wall_ms_ = wall;
        return handled;
    }

    void arm() { armed_ = true; }
    // "stall cpu_ms wall_ms_of_that_slice longest_wall_ms slices event receiver"
    void print_stalls() const {
        std::printf("stall %.2f %.2f %.2f %ld %d %s\n", longest_cpu_ms_, longest_wall_ms_, longest_any_wall_ms_, slices_,
                    longest_event_, longest_receiver_.c_str());
    }

private:
    int depth_ = 0;
    bool armed_ = false;
    long slices_ = 0;
    double longest_cpu_ms_ = 0, longest_wall_ms_ = 0, longest_any_wall_ms_ = 0;
    int longest_event_ = 0;
    std::string longest_receiver_;
};

// The window exposed and painted in full: what a person sees.
inline bool exposed(QWidget& window) { return window.windowHandle() != nullptr && window.windowHandle()->isExposed(); }

// Tells bench_start that the window is up, with the probe's own view of its start.
inline void report_shown() {
    std::printf("shown %.1f\n", resident_mib());
    std::fflush(stdout);
}

}  // namespace tagforge::bench
