// Music and sound effects through SDL_mixer. Files come through the asset search paths and are
// recognised by their bytes, not their names (the game's ".mp3" files hold PCM WAV); a missing or
// unplayable file is logged once and skipped. Without an audio device it runs silent, said once.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/services/AudioEngine.h"

typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name
struct Mix_Chunk;

namespace engine {

class SdlAudio final : public AudioEngine {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device; false when there is none (logged once), and then nothing plays.
    bool open();
    void close();

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

    void preloadEffect(const std::string& path) override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

    size_t loadedMusicCount() const { return m_music.size(); }
    size_t loadedEffectCount() const { return m_effects.size(); }

private:
    // Says once, in the player's words, that there is no sound; SDL's reason goes to the debug log.
    void noDevice(const char* why);
    struct Music {
        std::string bytes;  // the mixer streams from these while the music plays
        Mix_Music* music = nullptr;
    };

    Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);
    // The file's bytes, or nothing (logged once) when it is missing or was found unplayable.
    bool readFile(const std::string& path, std::string& bytes);
    void markBroken(const std::string& path, const char* why);

    bool m_open = false;
    std::unordered_map<std::string, std::unique_ptr<Music>> m_music;
    std::unordered_map<std::string, Mix_Chunk*> m_effects;
    std::unordered_set<std::string> m_broken;
    std::string m_current;
    bool m_paused = false;
    unsigned m_nextEffectId = 1;
};

}  // namespace engine
