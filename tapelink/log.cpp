/*
 * Filters messages against an atomic level, then passes each one that qualifies to the installed
 * sink or, with no sink set, formats it as one line for standard error. The level is read without
 * a lock; replacing the sink and writing share one mutex.
 */
#include "log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace tapelink::log {
namespace {

std::atomic<Level> current_level{Level::Warning};

// Guards the sink and serialises writes so that lines from two threads never interleave.
std::mutex& sink_mutex() {
    // Built on first use, so logging also works from another file's static initialiser.
    static std::mutex mutex;
    return mutex;
}
Sink& current_sink() {
    static Sink sink;
    return sink;
}

}  // namespace

void set_level(Level level) { current_level.store(level, std::memory_order_relaxed); }
Level level() { return current_level.load(std::memory_order_relaxed); }
bool enabled(Level level) { return static_cast<int>(level) >= static_cast<int>(log::level()); }

Sink set_sink(Sink sink) {
    std::lock_guard lock(sink_mutex());
    Sink previous = std::move(current_sink());
    current_sink() = std::move(sink);
    return previous;
}

const char* level_name(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
    }
    return "log";
}

void write(Level level, std::string_view message) {
    if (!enabled(level)) return;
    // Held while the sink runs, so a sink must not call set_sink or log an enabled message itself.
    std::lock_guard lock(sink_mutex());
    if (current_sink()) {
        current_sink()(level, message);
        return;
    }
    std::string line = "tapelink: ";
    line += level_name(level);
    line += ": ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace tapelink::log
