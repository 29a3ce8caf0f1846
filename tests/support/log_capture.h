/*
 * Swaps in a log sink that appends to a vector under a mutex, and hands back copies so that a test
 * can read while other threads log.
 */
#pragma once
// Captures the lines of the library's logger for the life of the object, at debug level,
// and restores the previous level and destination afterwards.

#include <mutex>
#include <string>
#include <vector>

#include "log.h"

namespace tapelink::testing {

// Captures may be nested, but must end in reverse order, since each one puts back the sink and
// level it found.
class LogCapture {
public:
    struct Line {
        log::Level level;
        std::string message;
        bool operator==(const Line&) const = default;
    };

    explicit LogCapture(log::Level level = log::Level::Debug) : previous_level_(log::level()) {
        // The sink holds a pointer to this object, which is why copying is disabled below.
        previous_sink_ = log::set_sink([this](log::Level lvl, std::string_view message) {
            std::lock_guard lock(mutex_);
            lines_.push_back({lvl, std::string(message)});
        });
        log::set_level(level);
    }
    ~LogCapture() {
        // Runs before the members are destroyed, so the logger no longer refers to them by then.
        log::set_sink(std::move(previous_sink_));
        log::set_level(previous_level_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::vector<std::string> messages(log::Level level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const Line& line : lines_)
            if (line.level == level) out.push_back(line.message);
        return out;
    }

private:
    log::Level previous_level_;
    log::Sink previous_sink_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace tapelink::testing
