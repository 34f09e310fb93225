// SDL2 backend for the desktop.
//  [x] window, show-all letterboxing, F11 fullscreen, high density   [x] offscreen software frames, PNG screenshots
//  [x] textures from picture bytes, atlas frames, placeholder checker [x] labels with SDL_ttf, cached, fontconfig fallback
//  [x] batched quads: tint, opacity, flips, additive blend, clips    [x] music and effects (SDL_mixer), silent without a device
//  [x] web links, message boxes off the frame loop                   [x] text input through SDL (IME composition)
//  [x] a window X destroys ends the game as a close does             [x] window size and place restorable
//  [ ] multi-touch (desktop has one pointer)                         [ ] vibration (one debug line), IME candidate placement
#pragma once

#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/RenderStats.h"
#include "engine/core/Geometry.h"

namespace engine {

class DrawListRenderer;
class FontResolver;
class LabelCache;
class SdlAudio;
class SdlSystem;
class SdlWindow;
class TextureTable;

struct SdlBackendOptions {
    bool offscreen = false;            // draw into a picture with the software renderer, no display needed
    Size windowSize;                   // window coordinates (pixels offscreen); zero: fitted to the screen
    bool windowPositioned = false;     // open the window at windowPosition (when that is on a screen)
    Vec2 windowPosition;               // window coordinates of the top-left corner
    Size designSize{640.0f, 1136.0f};  // what the first window is fitted around (offscreen: its size)
    std::string title = "Hullcraft";
    bool audio = true;       // open an audio device (offscreen: SDL's silent driver unless one is named)
    int rasterThreads = -1;  // offscreen: helper threads for drawing quads; negative: as the machine allows
};

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Starts SDL, opens the window (or the offscreen picture) and the audio device. False, with a
    // log line, when nothing can be drawn on. Before it, and after a failure, every call is safe.
    bool start();
    bool isStarted() const;
    // Closes everything; the director must have dropped its textures (Director::reset) first.
    void shutdown();

    const char* name() const override { return "sdl"; }
    Size frameSize() const override;
    TextureHandle createTexture(const std::string& path, const std::string& bytes) override;
    PictureDecoder pictureDecoder() const override;
    TextureHandle createTexture(const std::string& path, DecodedPicture& picture) override;
    void destroyTexture(uint32_t id) override;
    void reloadTextures() override;
    Size measureText(const std::string& text, const TextStyle& style) override;
    void present(const DrawList& drawList, const Viewport& viewport) override;
    AudioEngine* audioEngine() override;
    SystemServices* systemServices() override;
    void setTextInputActive(bool active) override;
    bool isTextInputActive() const { return m_textInput; }

    // Language the platform default font is chosen for (the device language unless set).
    void setLanguage(int language);
    bool saveScreenshot(const std::string& pngPath) const;
    // Off: every quad is its own geometry call (benchmarks compare). On by default.
    void setBatching(bool batching);
    const RenderStats& lastFrameStats() const;

    SdlWindow& window() { return *m_window; }
    const SdlWindow& window() const { return *m_window; }
    LabelCache* labels() { return m_labels.get(); }
    TextureTable* textures() { return m_textures.get(); }

private:
    SdlBackendOptions m_options;
    bool m_sdlStarted = false;
    bool m_textInput = false;
    int m_language = -1;  // unset: the device language
    std::unique_ptr<SdlWindow> m_window;
    std::unique_ptr<FontResolver> m_fonts;
    std::unique_ptr<TextureTable> m_textures;
    std::unique_ptr<LabelCache> m_labels;
    std::unique_ptr<DrawListRenderer> m_renderer;
    std::unique_ptr<SdlAudio> m_audio;
    std::unique_ptr<SdlSystem> m_system;
};

}  // namespace engine
