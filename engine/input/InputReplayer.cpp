/*
 * Drives the director through a recorded session. start seeds the generator, starts the clock and
 * becomes the director's frame observer; after that, each runFrame hands over the inputs due and
 * runs one main loop. The frame counter moves only in frameWillRun, so playback gets ahead only
 * while this object is the observer. finish hands over what is left of a session that ended
 * cleanly and releases the observer and the clock.
 */
#include "engine/input/InputReplayer.h"

#include <algorithm>
#include <utility>

#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/services/Random.h"

namespace engine {

InputReplayer::InputReplayer(InputRecording recording) : m_recording(std::move(recording)) {
    m_playable = m_recording.frames;
    // With a last count of 120 and a last input at frame 130, 131 frames are played: numbers start
    // at 0, so frame 130 is the 131st.
    if (!m_recording.ended && !m_recording.events.empty()) {
        // Cut short: the frame after the last input is where it stopped.
        m_playable = std::max(m_playable, m_recording.events.back().frame + 1);
    }
}

InputReplayer::~InputReplayer() {
    // Another observer may have taken the place since, and it must not be cleared.
    if (Director::getInstance()->getFrameObserver() == this) {
        Director::getInstance()->setFrameObserver(nullptr);
    }
}

void InputReplayer::start() {
    Random::seed(m_recording.seed);
    m_clock.start(m_recording.clock);
    Director* director = Director::getInstance();
    // Work finished in the background could land on a different frame from one run to the next.
    director->getTextureCache().setBackgroundLoading(false);
    director->setFrameObserver(this);
    m_frame = 0;
    m_nextEvent = 0;
    m_started = true;
}

void InputReplayer::runFrame() {
    if (!m_started || isFinished()) {
        return;
    }
    // Input goes first, because the main loop calls back into frameWillRun, which moves m_frame on
    // to the next frame.
    deliverUpTo(m_frame);
    Director::getInstance()->mainLoop(m_recording.dtAt(m_frame));
}

void InputReplayer::frameWillRun(float dt) {
    m_clock.advance(dt);
    ++m_frame;
}

void InputReplayer::finish() {
    if (!m_started) {
        return;
    }
    if (m_recording.ended) {
        // The largest frame number lets every remaining input through. A recording cut short needs
        // no such step, since its playable frames reach past its last input.
        deliverUpTo(UINT64_MAX);
    }
    Director* director = Director::getInstance();
    if (director->getFrameObserver() == this) {
        director->setFrameObserver(nullptr);
    }
    m_clock.stop();
    m_started = false;
}

void InputReplayer::deliverUpTo(uint64_t frame) {
    // Takes inputs at or before `frame`, in recorded order. The index only moves forward, so none
    // is handed over twice.
    while (m_nextEvent < m_recording.events.size() && m_recording.events[m_nextEvent].frame <= frame) {
        deliver(m_recording.events[m_nextEvent]);
        ++m_nextEvent;
    }
}

void InputReplayer::deliver(const InputEvent& event) {
    Director* director = Director::getInstance();
    TouchDispatcher& touches = director->getTouchDispatcher();
    KeyDispatcher& keys = director->getKeyDispatcher();
    switch (event.kind) {
        case InputEvent::Kind::TouchBegan: touches.touchBegan(event.finger, event.location); break;
        case InputEvent::Kind::TouchMoved: touches.touchMoved(event.finger, event.location); break;
        case InputEvent::Kind::TouchEnded: touches.touchEnded(event.finger, event.location); break;
        case InputEvent::Kind::TouchCancelled: touches.touchCancelled(event.finger, event.location); break;
        case InputEvent::Kind::CancelAllTouches: touches.cancelAll(); break;
        case InputEvent::Kind::BackKey: keys.backKey(); break;
        case InputEvent::Kind::Text: keys.typeText(event.text); break;
        case InputEvent::Kind::DeleteBackward: keys.deleteBackward(); break;
        case InputEvent::Kind::KeyboardDone: keys.keyboardDone(); break;
    }
}

}  // namespace engine
