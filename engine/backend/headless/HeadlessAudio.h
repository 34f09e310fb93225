// An audio engine that plays nothing and remembers every call, for tests and simulations.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/services/AudioEngine.h"

namespace engine {

// One logged call. The path is empty for stopping, pausing and resuming music and for stopping
// effects; loop is set only by PlayMusic and PlayEffect.
struct AudioCall {
    enum class Kind { PreloadMusic, PlayMusic, StopMusic, PauseMusic, ResumeMusic, PreloadEffect, PlayEffect, StopEffects };
    Kind kind;
    std::string path;
    bool loop = false;
};

class HeadlessAudio final : public AudioEngine {
public:
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    // Derived from the two music fields; a track that does not loop counts as playing until
    // stopMusic or pauseMusic, because no time passes here.
    bool isMusicPlaying() const override { return !m_music.empty() && !m_musicPaused; }
    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

    const std::vector<AudioCall>& calls() const { return m_calls; }
    // Effects played, in order.
    std::vector<std::string> effectsPlayed() const;
    const std::string& currentMusic() const { return m_music; }
    bool isMusicPaused() const { return m_musicPaused; }
    // Holds music and effect paths together; only stopMusic with releaseData takes one out.
    const std::set<std::string>& preloaded() const { return m_preloaded; }
    void clear();

private:
    std::vector<AudioCall> m_calls;
    std::string m_music;
    bool m_musicPaused = false;
    std::set<std::string> m_preloaded;
    // Grows by one with each effect, so the first gets 1 and the second 2.
    unsigned m_nextEffectId = 1;
};

}  // namespace engine
