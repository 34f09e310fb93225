// An audio engine that plays nothing and remembers its recent calls and how many of each kind
// there were, for tests and simulations.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/headless/RecentRecord.h"
#include "engine/services/AudioEngine.h"

namespace engine {

struct AudioCall {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        PreloadEffect,
        PlayEffect,
        StopEffects
    };
    static constexpr size_t kKinds = 8;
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

    // The recent calls, oldest first (RecentRecord says how many are kept).
    const std::vector<AudioCall>& calls() const { return m_calls.items(); }
    // Calls of one kind since the start or the last clear, kept or not.
    uint64_t count(AudioCall::Kind kind) const;
    // Recent effects played, in order.
    std::vector<std::string> effectsPlayed() const;
    const std::string& currentMusic() const { return m_music; }
    bool isMusicPaused() const { return m_musicPaused; }
    // Forgets the calls and their counts.
    void clear();

private:
    void record(AudioCall call);

    RecentRecord<AudioCall> m_calls;
    std::array<uint64_t, AudioCall::kKinds> m_counts{};
    std::string m_music;
    bool m_musicPaused = false;
    // Grows by one with each effect, so the first gets 1 and the second 2.
    unsigned m_nextEffectId = 1;
};

}  // namespace engine
