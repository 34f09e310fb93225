// Records a session for a bug report: pins the generator's seed and a clock that follows the
// frames, then writes every frame's seconds and every input the player makes to a file as it
// happens (flushed often, so a crash leaves a recording that plays up to it). Input the game makes
// itself during a frame is not the player's and is left out.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/input/InputEvent.h"
#include "engine/services/FrameClock.h"

namespace engine {

class InputRecorder final : public InputObserver, public FrameObserver {
public:
    InputRecorder() = default;
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Opens `path` for writing, seeds the generator with `seed`, pins the clock at `clock` and starts
    // listening to the director and the dispatchers. False with `error` when the file cannot be made.
    bool start(const std::string& path, uint32_t seed, int64_t clock, const Size& frameSize, std::string& error);
    // Writes the frame count and the host's end state, stops listening and closes the file.
    void finish(const std::string& endState);
    uint64_t frames() const { return m_frames; }

    void inputArrived(const InputEvent& event) override;
    void frameWillRun(float dt) override;

private:
    void write(const std::string& text);
    void detach();

    std::FILE* m_file = nullptr;
    FrameClock m_clock;
    uint64_t m_frames = 0;
    float m_lastDt = -1.0f;
};

}  // namespace engine
