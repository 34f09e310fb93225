// The audio device as the game sees it: one music track and any number of effects. Backends
// implement it (SDL_mixer on the desktop, a recorder in the headless backend). Paths are the
// game's relative asset names ("sounds/boom1.wav"); a file that is missing or unplayable is
// logged once and skipped, never an error to the caller.
#pragma once

#include <string>

namespace engine {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    // Returns an id for the playing effect (0 when nothing plays).
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    virtual void stopAllEffects() = 0;
};

// The audio engine of the running backend; a silent one until a backend installs its own.
AudioEngine& audio();
void setAudioEngine(AudioEngine* engine);

}  // namespace engine
