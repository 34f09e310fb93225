// Catches the engine's log lines for the life of a test scope, then puts the old output back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        m_previous = engine::Log::setSink([this](engine::LogLevel level, const std::string& line) {
            lines.push_back(line);
            levels.push_back(level);
        });
    }
    ~LogCapture() { engine::Log::setSink(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    size_t countContaining(const std::string& part) const {
        size_t n = 0;
        for (const std::string& line : lines) {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    // The lines so far, forgetting them.
    std::vector<std::string> take() {
        levels.clear();
        return std::exchange(lines, {});
    }

    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;  // one per line

private:
    engine::Log::Sink m_previous;
};

}  // namespace testing_support
