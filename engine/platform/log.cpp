/*
 * Passes each message to one replaceable sink, standard error by default. Writing and replacing
 * share a mutex, so a sink is never swapped in the middle of a message.
 */
#include "engine/platform/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    // The explicit lengths are needed because a string view need not end in a null character.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                 ToString(level).data(), static_cast<int>(message.size()), message.data());
}

// The memory pool may log from worker threads, so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& CurrentSink() {
    static LogSink sink = WriteToStandardError;
    return sink;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "unknown";
}

namespace Log {

void Write(LogLevel level, std::string_view message) {
    // Held while the sink runs, so a sink must not log or replace the sink itself: the mutex is
    // not recursive.
    std::lock_guard lock(SinkMutex());
    CurrentSink()(level, message);
}

LogSink SetSink(LogSink sink) {
    std::lock_guard lock(SinkMutex());
    LogSink previous = std::exchange(CurrentSink(), std::move(sink));
    // An empty sink brings standard error back, so Write can call the sink unchecked.
    if (!CurrentSink()) {
        CurrentSink() = WriteToStandardError;
    }
    return previous;
}

}  // namespace Log
}  // namespace engine
