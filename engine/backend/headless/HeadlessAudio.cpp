/*
 * Plays no sound: each call is recorded and the music calls also update the current track and its
 * paused flag, so callers can ask what would be playing.
 */
#include "engine/backend/headless/HeadlessAudio.h"

namespace engine {

void HeadlessAudio::preloadMusic(const std::string& path) { record({AudioCall::Kind::PreloadMusic, path}); }

void HeadlessAudio::playMusic(const std::string& path, bool loop) {
    record({AudioCall::Kind::PlayMusic, path, loop});
    m_music = path;
    m_musicPaused = false;
}

void HeadlessAudio::stopMusic(bool /*releaseData*/) {
    record({AudioCall::Kind::StopMusic, {}});
    m_music.clear();
    m_musicPaused = false;
}

void HeadlessAudio::pauseMusic() {
    record({AudioCall::Kind::PauseMusic, {}});
    // Without a current track there is nothing to pause, so the flag stays false.
    m_musicPaused = !m_music.empty();
}

void HeadlessAudio::resumeMusic() {
    record({AudioCall::Kind::ResumeMusic, {}});
    m_musicPaused = false;
}

void HeadlessAudio::preloadEffect(const std::string& path) { record({AudioCall::Kind::PreloadEffect, path}); }

unsigned HeadlessAudio::playEffect(const std::string& path, bool loop) {
    record({AudioCall::Kind::PlayEffect, path, loop});
    // Ids start at 1 and go on rising through clear(), so a later effect does not reuse an earlier
    // one's id.
    return m_nextEffectId++;
}

void HeadlessAudio::stopAllEffects() { record({AudioCall::Kind::StopEffects, {}}); }

std::vector<std::string> HeadlessAudio::effectsPlayed() const {
    std::vector<std::string> effects;
    for (const AudioCall& call : m_calls.items()) {
        if (call.kind == AudioCall::Kind::PlayEffect) {
            effects.push_back(call.path);
        }
    }
    return effects;
}

void HeadlessAudio::record(AudioCall call) {
    // The kind's value is the index, so kKinds must grow with the enum or this writes past the
    // array.
    ++m_counts[static_cast<size_t>(call.kind)];
    m_calls.push(std::move(call));
}

uint64_t HeadlessAudio::count(AudioCall::Kind kind) const { return m_counts[static_cast<size_t>(kind)]; }

// The current music and its paused flag are kept: only the record is forgotten.
void HeadlessAudio::clear() {
    m_calls.clear();
    m_counts.fill(0);
}

}  // namespace engine
