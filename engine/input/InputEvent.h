// One piece of the player's input as it reaches the engine: a finger, the back key or typed text,
// stamped with the frame before which it arrived. Recordings are lists of these.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

struct InputEvent {
    enum class Kind : uint8_t {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        CancelAllTouches,  // every finger let go at once (the app went to the background)
        BackKey,
        Text,
        DeleteBackward,
        KeyboardDone,  // the player closed the keyboard
    };

    uint64_t frame = 0;  // frames run before it arrived, counted from the start of the recording
    Kind kind = Kind::TouchBegan;
    int finger = 0;    // touches only
    Vec2 location;     // touches only; design points
    std::string text;  // Text only; UTF-8

    bool operator==(const InputEvent&) const = default;
};

// Hears every input that reaches the dispatchers from outside the engine.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void inputArrived(const InputEvent& event) = 0;
};

// Hears the start of every frame that runs, with the seconds it carries (after the cap).
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    virtual void frameWillRun(float dt) = 0;
};

}  // namespace engine
