/*
 * While an InterruptScope lives, its SIGINT handler only sets a flag, and the commands poll that
 * flag and stop their own work. The progress bar here is independent of it.
 */
#include "interrupt.h"

#include <cstdio>

#include <unistd.h>

namespace tagforge::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

// _exit is async-signal-safe, whereas exit would run atexit handlers and flush stdio from inside a
// signal handler.
extern "C" void on_interrupt(int) {
    // A second Ctrl+C does not wait for the work in hand to stop.
    if (interrupted) ::_exit(CANCELLED_STATUS);
    interrupted = 1;
}

}  // namespace

InterruptScope::InterruptScope() {
    // Cleared before the handler goes in, or a Ctrl+C from an earlier scope would make this one's
    // first end the program.
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous_);
}

InterruptScope::~InterruptScope() { sigaction(SIGINT, &previous_, nullptr); }

bool interrupt_requested() { return interrupted != 0; }

ProgressBar::ProgressBar() : terminal_(::isatty(STDERR_FILENO) == 1) {}

void ProgressBar::draw(const std::string& text, int percent) {
    if (!terminal_ || (text == last_text_ && percent == last_percent_)) return;
    last_text_ = text;
    last_percent_ = percent;
    constexpr int WIDTH = 30;
    // Rounds down: 35 percent fills 10 of 30 cells.
    const int filled = WIDTH * percent / 100;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", text.c_str(), std::string(filled, '#').c_str(),
                 std::string(WIDTH - filled, '.').c_str(), percent);
    std::fflush(stderr);
    drawn_ = true;
}

void ProgressBar::finish() {
    if (drawn_) std::fputc('\n', stderr);
    drawn_ = false;
}

}  // namespace tagforge::cli
