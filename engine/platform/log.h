#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

// Receives every line written to the engine log. One sink at a time; tests
// swap in a capturing sink, a device build would forward to the system log.
using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace Log {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

// Installs `sink` and returns the one it replaces. An empty sink restores the
// default, which writes "[level] message" lines to standard error.
LogSink SetSink(LogSink sink);

}  // namespace Log
}  // namespace engine
