// A recorded session: the seed and clock it started with, the frame size, the seconds of every
// frame and every input with its frame, and (when the session ended cleanly) the state it reached.
// Stored as a small line-based text file so that a bug report can carry it and a person can read it:
//
//   hullcraft-input 1
//   seed 1800000000          clock 1800000000          frame-size 640 1136
//   dt 0 0x1.111112p-6       (from frame 0 on, until the next dt line)
//   touch-began 12 0 320 568 (frame, finger, x, y in design points)
//   back-key 40 / text 41 6869 (hex UTF-8) / delete-backward 42 / keyboard-done 43 / cancel-all 44
//   frames 3600              (frames played so far; the last such line counts)
//   end-state 9f2c...        (what the host saw at the end; missing after a crash)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/InputEvent.h"

namespace engine {

struct InputRecording {
    struct DtChange {
        uint64_t frame = 0;  // the first frame that carries `dt`
        float dt = 0.0f;     // seconds
    };

    uint32_t seed = 0;
    int64_t clock = 0;  // wall-clock seconds at the first frame
    Size frameSize;     // pixels of the drawable area when it started
    std::vector<DtChange> dts;
    std::vector<InputEvent> events;  // in the order they arrived; frames never go back
    uint64_t frames = 0;
    bool ended = false;    // the session ended cleanly and wrote its end state
    std::string endState;  // the host's own text (the game's state hash)

    // What a replay takes, so that a damaged or hostile file is refused rather than run for ever or
    // read into memory whole. The recorder stops at the same frame count.
    static constexpr uint64_t kMaxFileBytes = 64ull * 1024 * 1024;
    static constexpr uint64_t kMaxFrames = 60ull * 60 * 60 * 24;  // a day at 60 frames a second
    static constexpr size_t kMaxLineBytes = 4096;

    // Seconds carried by `frame` (the last change at or before it; 1/60 before any).
    float dtAt(uint64_t frame) const;

    // Reads a recording; false with `error` (naming the line, or the limit it passes) when the text
    // is not one.
    static bool parse(std::string_view text, InputRecording& out, std::string& error);
    static bool load(const std::string& path, InputRecording& out, std::string& error);

    // The file's lines, as the recorder writes them.
    static std::string headerLines(uint32_t seed, int64_t clock, const Size& frameSize);
    static std::string dtLine(uint64_t frame, float dt);
    static std::string eventLine(const InputEvent& event);
    static std::string framesLine(uint64_t frames);
    static std::string endStateLine(const std::string& endState);
};

}  // namespace engine
