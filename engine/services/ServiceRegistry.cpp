#include "engine/services/AudioEngine.h"
#include "engine/services/Log.h"
#include "engine/services/SystemServices.h"

namespace engine {
namespace {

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

class LoggingSystem final : public SystemServices {
public:
    void vibrate(int64_t milliseconds) override {
        // The cast matches %lld where int64_t is plain long.
        Log::debug("vibrate %lld ms", static_cast<long long>(milliseconds));
    }
    bool openUrl(const std::string& url) override {
        Log::info("open url %s", url.c_str());
        // False because nothing was opened; the request only reaches the log.
        return false;
    }
    void messageBox(const std::string& title, const std::string& message) override {
        Log::info("message box: %s: %s", title.c_str(), message.c_str());
    }
};

SilentAudio g_silentAudio;
LoggingSystem g_loggingSystem;
AudioEngine* g_audio = &g_silentAudio;
SystemServices* g_system = &g_loggingSystem;

}  // namespace

AudioEngine& audio() { return *g_audio; }
void setAudioEngine(AudioEngine* engine) { g_audio = engine != nullptr ? engine : &g_silentAudio; }

SystemServices& system() { return *g_system; }
void setSystemServices(SystemServices* services) {
    g_system = services != nullptr ? services : &g_loggingSystem;
}

}  // namespace engine
