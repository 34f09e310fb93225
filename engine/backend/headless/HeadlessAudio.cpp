/*
 * Logs each audio call in m_calls and tracks just enough state to answer questions about the
 * music: the current path, the pause flag and the set of preloaded files. The log and that state
 * are separate, so clearing one leaves the other.
 */
#include "engine/backend/headless/HeadlessAudio.h"

namespace engine {

void HeadlessAudio::preloadMusic(const std::string& path) {
    m_calls.push_back({AudioCall::Kind::PreloadMusic, path});
    m_preloaded.insert(path);
}

void HeadlessAudio::playMusic(const std::string& path, bool loop) {
    m_calls.push_back({AudioCall::Kind::PlayMusic, path, loop});
    m_music = path;
    m_musicPaused = false;
}

void HeadlessAudio::stopMusic(bool releaseData) {
    m_calls.push_back({AudioCall::Kind::StopMusic, {}});
    if (releaseData) {
        // Must come before m_music is cleared, as that path names the entry to release.
        m_preloaded.erase(m_music);
    }
    m_music.clear();
    m_musicPaused = false;
}

void HeadlessAudio::pauseMusic() {
    m_calls.push_back({AudioCall::Kind::PauseMusic, {}});
    // Pausing with no music is logged but does not set the flag.
    m_musicPaused = !m_music.empty();
}

void HeadlessAudio::resumeMusic() {
    m_calls.push_back({AudioCall::Kind::ResumeMusic, {}});
    m_musicPaused = false;
}

void HeadlessAudio::preloadEffect(const std::string& path) {
    m_calls.push_back({AudioCall::Kind::PreloadEffect, path});
    m_preloaded.insert(path);
}

unsigned HeadlessAudio::playEffect(const std::string& path, bool loop) {
    m_calls.push_back({AudioCall::Kind::PlayEffect, path, loop});
    return m_nextEffectId++;
}

void HeadlessAudio::stopAllEffects() {
    m_calls.push_back({AudioCall::Kind::StopEffects, {}});
}

std::vector<std::string> HeadlessAudio::effectsPlayed() const {
    std::vector<std::string> effects;
    for (const AudioCall& call : m_calls) {
        if (call.kind == AudioCall::Kind::PlayEffect) {
            effects.push_back(call.path);
        }
    }
    return effects;
}

void HeadlessAudio::clear() {
    // Current music, preloaded files and the next effect id stay as they are.
    m_calls.clear();
}

}  // namespace engine
