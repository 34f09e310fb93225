// Plays a recording back: the same seed, the same clock following the frames, the same frame
// seconds, and every input handed to the dispatchers before the frame it arrived before. The game
// cannot tell it from the session that was recorded, so it reaches the same state.
#pragma once

#include <cstdint>

#include "engine/input/InputEvent.h"
#include "engine/input/InputRecording.h"
#include "engine/services/FrameClock.h"

namespace engine {

class InputReplayer final : public FrameObserver {
public:
    explicit InputReplayer(InputRecording recording);
    ~InputReplayer() override;
    InputReplayer(const InputReplayer&) = delete;
    InputReplayer& operator=(const InputReplayer&) = delete;

    // Seeds the generator, pins the clock and takes over the director's frame observer. Call it
    // before the first scene is built, as the recorder was started.
    void start();
    // Hands over this frame's input, then runs the frame with its recorded seconds.
    void runFrame();
    bool isFinished() const { return m_frame >= m_playable; }
    // Input that arrived after the last frame (the window closing under a finger), then the clock
    // is let go.
    void finish();

    uint64_t frame() const { return m_frame; }
    // Frames the recording holds: the count it wrote, or after a crash up to its last input.
    uint64_t playableFrames() const { return m_playable; }
    const InputRecording& recording() const { return m_recording; }

    void frameWillRun(float dt) override;

private:
    void deliverUpTo(uint64_t frame);
    static void deliver(const InputEvent& event);

    InputRecording m_recording;
    FrameClock m_clock;
    uint64_t m_frame = 0;
    uint64_t m_playable = 0;
    size_t m_nextEvent = 0;
    bool m_started = false;
};

}  // namespace engine
