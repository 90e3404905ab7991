/*
 * Swaps a recording sink into the engine log for as long as an object lives and answers queries
 * about the lines it kept.
 */
#include "engine/platform/log_capture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    // Captures that overlap must end in reverse order of creation, since each one puts back the
    // sink it found.
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message == message;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const LogEntry& entry) { return entry.level == level; }));
}

}  // namespace engine
