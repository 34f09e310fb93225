// Music and sound effects through SDL_mixer. Files come through the asset search paths and are
// recognised by their bytes, not their names (the game's ".mp3" files hold PCM WAV); a missing or
// unplayable file is logged once and skipped. Without an audio device it runs silent, said once.
//
// The window's game opens the device in the background: looking for a sound card that is not there
// can take a tenth of a second, and the title's first frame should not wait for it. Until the device
// is open, the music asked for (and whether it is paused) is kept and starts once it is; preloads
// are done then; effects asked for meanwhile are not heard.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/services/AudioEngine.h"

typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name
struct Mix_Chunk;
struct SDL_Thread;

namespace engine {

class SdlAudio final : public AudioEngine {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device; false when there is none (logged once), and then nothing plays.
    bool open();
    // Opens it on a thread of its own and returns at once; settle() takes the result.
    void openInBackground();
    // Takes the device once a background open has finished (called every frame); true when open.
    bool settle();
    // Waits for a background open to finish; true when the device is open.
    bool waitUntilSettled();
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
    // SDL's part of opening, safe off the game thread; the reason of a failure goes to `why`.
    static bool openDevice(std::string& why);
    // Makes what was asked while the device was opening take effect.
    void adopt(bool opened, const std::string& why);
    void joinOpener();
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
    SDL_Thread* m_opener = nullptr;  // an SDL thread, so that SDL frees what it kept for it
    std::atomic<bool> m_openerDone{false};
    bool m_openerResult = false;
    std::string m_openerWhy;
    std::vector<std::string> m_laterMusic;  // preloads asked for while the device was opening
    std::vector<std::string> m_laterEffects;
    bool m_currentLoops = false;
    std::unordered_map<std::string, std::unique_ptr<Music>> m_music;
    std::unordered_map<std::string, Mix_Chunk*> m_effects;
    std::unordered_set<std::string> m_broken;
    std::string m_current;
    bool m_paused = false;
    unsigned m_nextEffectId = 1;
};

}  // namespace engine
