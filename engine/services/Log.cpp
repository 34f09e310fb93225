/*
 * Turns printf-style calls into single strings and passes them to the installed sink, or to stderr
 * when there is none. The settings and the seen keys share one process-wide state under one mutex,
 * while a second lock covers the output. The first is released before the second is taken, so a
 * sink may itself log or change the settings.
 */
#include "engine/services/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Lines come from more than one thread (the store's writer and checkpoint worker log too); a
    // sink sees them one at a time. Recursive, so a sink that logs does not lock itself out.
    std::recursive_mutex output;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Debug;
    std::unordered_set<std::string> seenOnce;
};

LogState& state() {
    static LogState s;
    return s;
}

// Prints twice: once to measure, on a copy because vsnprintf uses up its va_list, then into a
// buffer with one extra byte for the terminating null. "%d" with 42 measures 2 and gets 3 bytes.
// Empty output or a format error gives an empty string.
std::string formatV(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}

}  // namespace

void Log::write(LogLevel level, const std::string& line) {
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        if (level < state().minimum) {
            return;
        }
        sink = state().sink;
    }
    std::lock_guard<std::recursive_mutex> output(state().output);
    if (sink) {
        sink(level, line);
    } else {
        std::fprintf(stderr, "[hullcraft %s] %s\n", levelName(level), line.c_str());
    }
}

// A macro because va_start must run in the variadic function itself. The line is formatted before
// write checks the level, so dropped lines still cost the formatting.
#define HULLCRAFT_LOG_BODY(level)             \
    va_list args;                             \
    va_start(args, format);                   \
    std::string line = formatV(format, args); \
    va_end(args);                             \
    write(level, line)

void Log::debug(const char* format, ...) { HULLCRAFT_LOG_BODY(LogLevel::Debug); }
void Log::info(const char* format, ...) { HULLCRAFT_LOG_BODY(LogLevel::Info); }
void Log::warning(const char* format, ...) { HULLCRAFT_LOG_BODY(LogLevel::Warning); }
void Log::error(const char* format, ...) { HULLCRAFT_LOG_BODY(LogLevel::Error); }

void Log::warningOnce(const std::string& key, const char* format, ...) {
    {
        // The key counts as seen even if the minimum level then drops the line. The block ends
        // this lock before write takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(state().mutex);
        if (!state().seenOnce.insert(key).second) {
            return;
        }
    }
    HULLCRAFT_LOG_BODY(LogLevel::Warning);
}

#undef HULLCRAFT_LOG_BODY

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard<std::mutex> lock(state().mutex);
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().minimum = level;
}

void Log::resetOnce() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().seenOnce.clear();
}

}  // namespace engine
