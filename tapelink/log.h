#pragma once
// The library's one process-wide logger. Three levels; only warnings show by default, one
// line each on standard error. Tests and embedding programs may lower the level or route
// the lines elsewhere.

#include <functional>
#include <string>
#include <string_view>

namespace tapelink::log {

enum class Level { Debug = 10, Info = 20, Warning = 30 };

// Lines below this level are dropped before they are formatted by callers that ask
// `enabled` first. The default is Warning.
void set_level(Level level);
Level level();
bool enabled(Level level);

// Receives every line that passes the level. An empty sink restores the default, which
// writes "tapelink: {level}: {message}" to standard error. Returns the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink set_sink(Sink sink);

void write(Level level, std::string_view message);
inline void debug(std::string_view message) { write(Level::Debug, message); }
inline void info(std::string_view message) { write(Level::Info, message); }
inline void warning(std::string_view message) { write(Level::Warning, message); }

const char* level_name(Level level);

}  // namespace tapelink::log
