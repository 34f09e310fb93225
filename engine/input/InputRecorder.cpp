/*
 * Writes a session to a file while it is played. start opens the file and registers the recorder
 * as observer; from then on frameWillRun and inputArrived append lines, both placed in time by the
 * shared frame counter. An open file is the sign that recording is on, and the callbacks do
 * nothing without one. Recording ends through finish or at the frame limit, and both detach the
 * observers before closing the file.
 */
#include "engine/input/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/input/InputRecording.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace engine {
namespace {
constexpr uint64_t kFramesPerMark = 60;  // a frame count line (and a flush) every second of play
}

// Detaches as well as closes, so the director and dispatchers keep no pointer to a destroyed
// recorder.
InputRecorder::~InputRecorder() {
    if (m_file != nullptr) {
        finish({});
    }
}

// Both refusals come before the seed, clock and observers are touched, so a failed start leaves
// the session as it was.
bool InputRecorder::start(const std::string& path, uint32_t seed, int64_t clock, const Size& frameSize,
                          std::string& error) {
    if (m_file != nullptr) {
        error = "already recording";
        return false;
    }
    m_file = std::fopen(path.c_str(), "wb");
    if (m_file == nullptr) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    m_frames = 0;
    // A negative time means none written yet, so the first frame writes a dt line.
    m_lastDt = -1.0f;
    Random::seed(seed);
    m_clock.start(clock);
    Director* director = Director::getInstance();
    // A texture finishing on a loader thread would land on a different frame in the replay.
    director->getTextureCache().setBackgroundLoading(false);
    director->setFrameObserver(this);
    director->getTouchDispatcher().setObserver(this);
    director->getKeyDispatcher().setObserver(this);
    write(InputRecording::headerLines(seed, clock, frameSize));
    std::fflush(m_file);
    return true;
}

void InputRecorder::finish(const std::string& endState) {
    if (m_file == nullptr) {
        return;
    }
    detach();
    // frameWillRun has already written the count at multiples of 60: after 120 frames nothing is
    // due, after 130 the count is. Zero is also a multiple but was never written.
    if (m_frames % kFramesPerMark != 0 || m_frames == 0) {
        write(InputRecording::framesLine(m_frames));
    }
    write(InputRecording::endStateLine(endState));
    std::fclose(m_file);
    m_file = nullptr;
    m_clock.stop();
}

void InputRecorder::detach() {
    Director* director = Director::getInstance();
    director->setFrameObserver(nullptr);
    director->getTouchDispatcher().setObserver(nullptr);
    director->getKeyDispatcher().setObserver(nullptr);
}

void InputRecorder::inputArrived(const InputEvent& event) {
    if (m_file == nullptr || Director::getInstance()->isInFrame()) {
        return;
    }
    // The counter equals the index of the next frame: after frames 0 to 11 it is 12, so the input
    // is replayed before frame 12.
    InputEvent stamped = event;
    stamped.frame = m_frames;
    write(InputRecording::eventLine(stamped));
    std::fflush(m_file);
}

void InputRecorder::frameWillRun(float dt) {
    if (m_file == nullptr) {
        return;
    }
    // Compared exactly, since a replay needs the very same seconds. The line is written before the
    // counter moves on, so it names the frame that carries this dt.
    if (dt != m_lastDt) {
        write(InputRecording::dtLine(m_frames, dt));
        m_lastDt = dt;
    }
    m_clock.advance(dt);
    ++m_frames;
    if (m_frames % kFramesPerMark == 0) {
        write(InputRecording::framesLine(m_frames));
        std::fflush(m_file);
    }
    // The limit is a multiple of 60, so the block above has just written and flushed the final
    // count.
    if (m_frames >= InputRecording::kMaxFrames) {
        // A longer recording could not be replayed; it ends here as a cut-short one, without an end state.
        Log::warning("recording stopped after %llu frames, the most a replay plays",
                     static_cast<unsigned long long>(m_frames));
        detach();
        std::fclose(m_file);
        m_file = nullptr;
        m_clock.stop();
    }
}

// Adds no line end, so the text must bring its own. The file must be open.
void InputRecorder::write(const std::string& text) { std::fputs(text.c_str(), m_file); }

}  // namespace engine
