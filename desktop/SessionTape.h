// The desktop's record and replay: --record starts the engine's recorder before the game launches
// and writes the game's state hash at the end; --replay plays a recording through the run loop and
// checks that the game reaches the state hash the recording ended with.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct DesktopOptions;

namespace engine {
class InputRecorder;
class InputReplayer;
class SdlRunLoop;
}  // namespace engine

class SessionTape {
public:
    SessionTape();
    ~SessionTape();
    SessionTape(const SessionTape&) = delete;
    SessionTape& operator=(const SessionTape&) = delete;

    // Before the game launches. `launchPixels` is the frame the game launches with (a replay takes
    // the recorded one, so the game picks the same design size). False with `error` when the file
    // cannot be written or read.
    bool begin(const DesktopOptions& options, engine::Size& launchPixels, std::string& error);
    // A replay drives the loop's frames from here on.
    void attach(engine::SdlRunLoop& loop);
    // The session is over, before the game's own terminate: writes or checks the end state.
    void end();

    bool isReplaying() const { return m_replayer != nullptr; }
    // Frames the replay holds (0 when not replaying).
    int replayFrames() const;
    // 0, or 3 when a replay finished somewhere other than where its recording did.
    int status() const { return m_status; }

private:
    std::unique_ptr<engine::InputRecorder> m_recorder;
    std::unique_ptr<engine::InputReplayer> m_replayer;
    std::string m_path;
    int m_status = 0;
    bool m_ended = false;
};
