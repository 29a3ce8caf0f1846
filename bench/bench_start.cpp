// Start-up of the editor against a minimal Qt Widgets program (one window, one label), timed
// from outside: from just before each probe is launched until it says its window is shown
// (exposed and painted; for the editor, with the default design drawn and the picker's first
// page of thumbnails in place). The two are launched alternately, so both see the same
// machine; medians are reported, with a fresh home directory for every launch and with one
// kept home (the editor's caches from an earlier launch in place). Then one longer launch of
// each measures the longest slice of UI-thread work in the first 5 s, and the editor's memory.
//
//   xvfb-run -a build/bench/bin/bench_start [RUNS]     # under an X server (Xvfb)
//   build/bench/bin/bench_start [RUNS]                 # no DISPLAY: Qt's offscreen platform

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Launch {
    double ms = 0;      // until "shown"
    double cpu_ms = 0;  // user and system time of all its threads (it exits once shown)
    std::vector<std::string> lines;
};

// Runs `program` with HOME set to `home` and returns its lines; the time is taken when the
// "shown" line arrives.
Launch launch(const std::string& program, const fs::path& home, const std::vector<std::string>& args = {}) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CACHE_HOME");
        unsetenv("XDG_CONFIG_HOME");
        if (getenv("XDG_RUNTIME_DIR") == nullptr) setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        if (getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    Launch result;
    std::string pending;
    char buffer[512];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            if (line.rfind("shown", 0) == 0) result.ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            result.lines.push_back(line);
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto ms_of = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    result.cpu_ms = ms_of(usage.ru_utime) + ms_of(usage.ru_stime);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.ms == 0) {
        std::fprintf(stderr, "%s did not report a shown window (status %d)\n", program.c_str(), status);
        std::exit(1);
    }
    return result;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string line_starting(const Launch& run, const std::string& word) {
    for (const std::string& line : run.lines) {
        if (line.rfind(word, 0) == 0) return line.substr(word.size() + 1);
    }
    return "?";
}

fs::path new_home() {
    std::string pattern = (fs::temp_directory_path() / "tagforge-start-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::exit(1);
    return pattern;
}

void compare(const char* title, int runs, bool fresh) {
    std::vector<double> minimal, editor, minimal_cpu, editor_cpu, sized, sized_cpu;
    std::string phases, minimal_phases;
    const fs::path kept = new_home();
    // Leaves the editor's caches behind, and tells the size its window opens at.
    std::string size;
    if (!fresh) size = line_starting(launch(TAGFORGE_START_EDITOR, kept, {"--settle"}), "size");
    for (int run = 0; run < runs; ++run) {
        const fs::path home = fresh ? new_home() : kept;
        // Alternating which goes first spreads any drift of the machine over both.
        const auto run_minimal = [&] {
            const Launch run = launch(TAGFORGE_START_MINIMAL, home);
            minimal_phases = line_starting(run, "phases");
            minimal.push_back(run.ms);
            minimal_cpu.push_back(run.cpu_ms);
        };
        if (run % 2 == 0) run_minimal();
        const Launch run_editor = launch(TAGFORGE_START_EDITOR, home);
        editor.push_back(run_editor.ms);
        editor_cpu.push_back(run_editor.cpu_ms);
        phases = line_starting(run_editor, "phases");
        if (run % 2 == 1) run_minimal();
        if (!size.empty()) {
            const Launch run_sized = launch(TAGFORGE_START_MINIMAL, home, {"--size", size});
            sized.push_back(run_sized.ms);
            sized_cpu.push_back(run_sized.cpu_ms);
        }
        if (fresh) fs::remove_all(home);
    }
    fs::remove_all(kept);
    const double m = median(minimal), e = median(editor);
    if (fresh) {
        std::printf("phases of the last launches (ms after main: app object, window built, exposed, ready): editor %s, minimal %s\n",
                    phases.c_str(), minimal_phases.c_str());
    }
    std::printf("%-10s minimal %6.0f ms   editor %6.0f ms   ratio %.2f   (medians of %d; editor min %.0f max %.0f)\n", title,
                m, e, e / m, runs, *std::min_element(editor.begin(), editor.end()),
                *std::max_element(editor.begin(), editor.end()));
    // CPU time is what the program itself spends, whatever else the machine is doing.
    const double mc = median(minimal_cpu), ec = median(editor_cpu);
    std::printf("%-10s minimal %6.0f ms   editor %6.0f ms   ratio %.2f   (CPU time, all threads, medians)\n", "", mc, ec, ec / mc);
    if (sized.empty()) return;
    // What a window as large as the editor's costs by its size alone: its backing store's
    // first touch and its first hand-over to the X server.
    const double s = median(sized), sc = median(sized_cpu);
    std::printf("%-10s minimal at the editor's size %s: %.0f ms (editor ratio %.2f), CPU %.0f ms (ratio %.2f)\n", "",
                size.c_str(), s, e / s, sc, ec / sc);
}

}  // namespace

int main(int argc, char** argv) {
    signal(SIGPIPE, SIG_IGN);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::printf("platform: %s\n", getenv("DISPLAY") != nullptr ? "xcb (DISPLAY set)" : "offscreen");
    compare("fresh home", runs, true);
    compare("warm home", runs, false);

    // The longest slice of UI-thread work once the window is up, until 5 s after launch.
    const fs::path home = new_home();
    const Launch drawn = launch(TAGFORGE_START_EDITOR, home, {"--settle"});
    const Launch read = launch(TAGFORGE_START_EDITOR, home, {"--settle"});
    std::printf("every thumbnail in place, ms after main: drawn (fresh home) %s, read from the disk cache %s\n",
                line_starting(drawn, "thumbnails").c_str(), line_starting(read, "thumbnails").c_str());
    const std::vector<std::string> stalls{"--stalls", "5000"};
    const Launch minimal = launch(TAGFORGE_START_MINIMAL, home, stalls);
    const Launch editor = launch(TAGFORGE_START_EDITOR, home, stalls);
    const fs::path fresh_home = new_home();
    const Launch editor_fresh = launch(TAGFORGE_START_EDITOR, fresh_home, stalls);
    std::printf("longest UI slice in the first 5 s (cpu ms, its wall ms, longest wall ms, slices, event, receiver):\n");
    std::printf("  minimal            %s\n", line_starting(minimal, "stall").c_str());
    std::printf("  editor, warm home  %s\n", line_starting(editor, "stall").c_str());
    std::printf("  editor, fresh home %s\n", line_starting(editor_fresh, "stall").c_str());
    std::printf("resident memory MiB (minimal shown %s)\n", line_starting(minimal, "shown").c_str());
    std::printf("  editor, warm home: shown, after 5 s, after previewing 100 rows: %s\n", line_starting(editor, "memory").c_str());
    std::printf("  editor, fresh home: shown, after 5 s, after previewing 100 rows: %s\n", line_starting(editor_fresh, "memory").c_str());
    fs::remove_all(home);
    fs::remove_all(fresh_home);
    return 0;
}
