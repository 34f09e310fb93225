/*
 * Drives one recording or one replay across a session, or does nothing when neither path is given.
 * begin picks the mode, and for a replay it replaces the launch size, so it has to run before the
 * game launches. attach then hands the replayer to the run loop, and end reads the state hash to
 * store it in the recording or compare it with the recorded one.
 */
#include "SessionTape.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "CommandLine.h"
#include "engine/backend/sdl/SdlRunLoop.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputReplayer.h"
#include "engine/services/Clock.h"
#include "state/StateHash.h"

SessionTape::SessionTape() = default;
// Defined here because unique_ptr needs the complete recorder and replayer types to delete them,
// and the header only forward-declares them.
SessionTape::~SessionTape() = default;

bool SessionTape::begin(const DesktopOptions& options, engine::Size& launchPixels, std::string& error) {
    // A record path takes precedence: with both paths set, the replay path is ignored.
    if (!options.recordPath.empty()) {
        m_recorder = std::make_unique<engine::InputRecorder>();
        const int64_t now = engine::Clock::nowSeconds();
        if (!m_recorder->start(options.recordPath, static_cast<uint32_t>(now), now, launchPixels, error)) {
            // Dropping the recorder keeps isRecording false and stops end from finishing a
            // recording that never started.
            m_recorder.reset();
            return false;
        }
        m_path = options.recordPath;
    } else if (!options.replayPath.empty()) {
        engine::InputRecording recording;
        if (!engine::InputRecording::load(options.replayPath, recording, error)) {
            return false;
        }
        // Copied out before the recording is moved into the replayer.
        launchPixels = recording.frameSize;
        m_replayer = std::make_unique<engine::InputReplayer>(std::move(recording));
        m_replayer->start();
        m_path = options.replayPath;
    }
    return true;
}

void SessionTape::attach(engine::SdlRunLoop& loop) {
    if (m_replayer) {
        loop.setReplay(m_replayer.get());
    }
}

int SessionTape::replayFrames() const {
    if (!m_replayer) {
        return 0;
    }
    // The count is clamped while still 64 bits wide, so a huge recording gives INT_MAX and not a
    // wrapped number.
    return static_cast<int>(std::min<uint64_t>(m_replayer->playableFrames(), INT_MAX));
}

void SessionTape::end() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    if (m_recorder) {
        const uint64_t frames = m_recorder->frames();
        const std::string state = hullcraft::StateHash::text();
        m_recorder->finish(state);
        std::printf("recorded %llu frames to %s; state %s\n", static_cast<unsigned long long>(frames), m_path.c_str(),
                    state.c_str());
    }
    if (m_replayer) {
        m_replayer->finish();
        const std::string state = hullcraft::StateHash::text();
        const engine::InputRecording& recording = m_replayer->recording();
        const auto played = static_cast<unsigned long long>(m_replayer->frame());
        // A recording that was cut short has no end state to compare with, so the status stays 0.
        if (!recording.ended) {
            std::printf("replayed %llu frames of %s (it was cut short); state %s\n", played, m_path.c_str(),
                        state.c_str());
        } else if (m_replayer->isFinished() && state == recording.endState) {
            std::printf("replayed %llu frames of %s; state %s, as recorded\n", played, m_path.c_str(), state.c_str());
        } else if (!m_replayer->isFinished()) {
            std::printf("replay of %s stopped after %llu of %llu frames; state %s\n", m_path.c_str(), played,
                        static_cast<unsigned long long>(m_replayer->playableFrames()), state.c_str());
        } else {
            std::printf("replay of %s reached state %s, but the recording ended at %s\n", m_path.c_str(), state.c_str(),
                        recording.endState.c_str());
            // Set only when the replay played to its end and the hashes differ; one stopped early
            // leaves the status at 0.
            m_status = 3;
        }
    }
    std::fflush(stdout);
}
