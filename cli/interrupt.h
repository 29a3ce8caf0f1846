#pragma once
// Ctrl+C and progress on standard error, shared by the commands that run long: print and a
// batch render.

#include <csignal>
#include <string>

namespace tagforge::cli {

// The shell's status for a program ended by Ctrl+C.
inline constexpr int CANCELLED_STATUS = 130;

// While one lives, Ctrl+C sets interrupt_requested() instead of ending the program; a second
// Ctrl+C ends it at once with CANCELLED_STATUS. The previous handling comes back when it ends.
class InterruptScope {
public:
    InterruptScope();
    ~InterruptScope();
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

private:
    struct sigaction previous_ {};
};

bool interrupt_requested();

// A bar redrawn in place on a terminal ("\rPrinting 3/10 [#####.....]  30%"); elsewhere
// nothing is drawn and the caller writes plain lines.
class ProgressBar {
public:
    ProgressBar();
    bool on_terminal() const { return terminal_; }
    // Draws `text` with `percent` (0 to 100); redraws only when either changed.
    void draw(const std::string& text, int percent);
    // Ends the bar's line before anything else is written.
    void finish();

private:
    bool terminal_;
    bool drawn_ = false;
    std::string last_text_;
    int last_percent_ = -1;
};

}  // namespace tagforge::cli
