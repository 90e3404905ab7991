#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"

namespace engine {

struct LogEntry {
    LogLevel level;
    std::string message;

    bool operator==(const LogEntry&) const = default;
};

// Collects every log line written while it lives and puts the previous sink
// back when it goes. Used by tests and by the headless runner.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view message) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    LogSink previous_;
};

}  // namespace engine
