// The debug log: one line per call, to stderr unless a sink is installed (tests capture lines).
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void debug(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Logs a warning the first time `key` is seen, so a missing asset asked for every frame shows once.
    static void warningOnce(const std::string& key, const char* format, ...) __attribute__((format(printf, 2, 3)));

    static void write(LogLevel level, const std::string& line);
    // Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink setSink(Sink sink);
    static void setMinimumLevel(LogLevel level);
    // Forgets which keys warningOnce has seen (tests start fresh).
    static void resetOnce();
};

}  // namespace engine
