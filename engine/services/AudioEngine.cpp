#include "engine/services/AudioEngine.h"

namespace engine {
namespace {

// Plays nothing, so that sound calls made before a backend is up (or in a tool) are harmless.
class SilentAudio final : public AudioEngine {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void preloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void stopAllEffects() override {}
};

SilentAudio g_silentAudio;
AudioEngine* g_audio = &g_silentAudio;

}  // namespace

AudioEngine& audio() { return *g_audio; }
void setAudioEngine(AudioEngine* engine) { g_audio = engine != nullptr ? engine : &g_silentAudio; }

}  // namespace engine
