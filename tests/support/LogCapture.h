// Catches the engine's log lines (all of them, or those at a level and above) for the life of a
// test scope, then puts the old output back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/Log.h"

namespace testing_support {

class LogCapture {
public:
    explicit LogCapture(engine::LogLevel least = engine::LogLevel::Debug) {
        m_previous = engine::Log::setSink([this, least](engine::LogLevel level, const std::string& line) {
            if (level >= least) {
                lines.push_back(line);
                levels.push_back(level);
            }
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
    bool contains(const std::string& part) const { return countContaining(part) > 0; }
    bool hasLine(const std::string& whole) const {
        for (const std::string& line : lines) {
            if (line == whole) {
                return true;
            }
        }
        return false;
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
