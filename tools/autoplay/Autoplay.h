// One autoplay run: the real game booted headless, the steady player at its screens, and the
// journey log, stepped frame by frame until the ending, the hour limit, or two game hours without
// progress.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AutoplayOptions.h"
#include "JourneyLog.h"

namespace session {
class HeadlessSession;
}  // namespace session

namespace autoplay {

class SteadyPlayer;

struct RunResult {
    enum class End { Ending, Hours, Stuck };
    End end = End::Hours;
    double seconds = 0.0;     // game time played
    double cpuSeconds = 0.0;  // processor time the run took
    std::string stuckAt;      // where the player was when it stopped making progress
    std::string stateHash;    // the game's state at the end
    int taps = 0;
    int planetScenes = 0;
    int errands = 0;
    double longestDialog = 0.0;  // game seconds the slowest-answered dialog stayed open
    uint64_t frames = 0;
};

class Autoplay {
public:
    // Where the build keeps its assets and the source tree its data (the program's defaults).
    Autoplay(const AutoplayOptions& options, const std::string& defaultAssets, const std::string& defaultDataRoot);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Plays until a stop; `progress` hears about it now and then (game seconds, where the player is).
    RunResult run(const std::function<void(double, const std::string&)>& progress = {});
    const JourneyLog& log() const { return m_log; }
    const AutoplayOptions& options() const { return m_options; }

private:
    AutoplayOptions m_options;
    std::unique_ptr<session::HeadlessSession> m_game;
    std::unique_ptr<SteadyPlayer> m_player;
    JourneyLog m_log;
};

}  // namespace autoplay
