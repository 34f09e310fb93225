/*
 * Ties the SDL window, fonts, textures, labels, drawing and audio together behind the engine's
 * backend interface. The window, font, audio and system objects live as long as the backend; the
 * texture table, label cache and draw list renderer exist only from a successful start() to
 * shutdown(). Methods that need one of those three test its pointer first and otherwise do nothing
 * or give an empty or estimated result. Each frame reaches the screen through present(), which
 * draws the list with the textures and labels held here.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/FontResolver.h"
#include "engine/backend/sdl/LabelCache.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlSystem.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/TextureTable.h"
#include "engine/services/Log.h"
#include "engine/text/TextMetrics.h"

namespace engine {

// The system object reads m_options, not the parameter, which has been moved from by then. That
// works because m_options is the first member declared in the class.
SdlBackend::SdlBackend(SdlBackendOptions options)
    : m_options(std::move(options)),
      m_window(std::make_unique<SdlWindow>()),
      m_fonts(std::make_unique<FontResolver>()),
      m_audio(std::make_unique<SdlAudio>()),
      m_system(std::make_unique<SdlSystem>(!m_options.offscreen)) {}

SdlBackend::~SdlBackend() { shutdown(); }

// The renderer is the last object made, so isStarted() turns true only once the rest is in place;
// after a failure it is still null and start() can be tried again.
bool SdlBackend::start() {
    if (isStarted()) {
        return true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    const Uint32 systems = m_options.offscreen ? SDL_INIT_EVENTS : (SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_Init(systems) != 0) {
        Log::error("SDL did not start: %s", SDL_GetError());
        return false;
    }
    // Set before the window opens, so that the shutdown() after a failed opening also quits SDL.
    m_sdlStarted = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    const bool opened =
        m_options.offscreen
            ? m_window->openOffscreen(m_options.windowSize.isZero() ? m_options.designSize : m_options.windowSize)
            : m_window->openWindow(m_options.title, m_options.windowSize, m_options.designSize,
                                   m_options.windowPositioned ? &m_options.windowPosition : nullptr);
    if (!opened) {
        shutdown();
        return false;
    }
    if (!m_options.offscreen) {
        // Typed text arrives only while a text field asks for it.
        SDL_StopTextInput();
        m_system->setParentWindow(m_window->window());
    }
    m_textures = std::make_unique<TextureTable>(m_window->renderer());
    m_labels = std::make_unique<LabelCache>(m_window->renderer(), *m_fonts);
    m_renderer = std::make_unique<DrawListRenderer>(m_window->renderer(), *m_textures, *m_labels);
    if (m_window->isOffscreen()) {
        // SDL's software renderer fills turned triangles slowly and on one thread; the renderer
        // draws every quad itself, over its helper threads.
        m_textures->setKeepPixels(true);
        m_labels->setKeepPixels(true);
        m_renderer->setSoftwareTarget(m_window->surface(), m_options.rasterThreads);
    }
    // A language set before start() had no label cache to go to, so it is handed over now.
    if (m_language >= 0) {
        m_labels->setLanguage(m_language);
    }

    if (m_options.audio) {
        if (m_options.offscreen) {
            // Offscreen runs decode and mix every sound but make no noise, unless a driver is named.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
        }
        if (m_options.offscreen) {
            m_audio->open();
        } else {
            m_audio->openInBackground();
        }
    }
    return true;
}

bool SdlBackend::isStarted() const { return m_renderer != nullptr; }

// Takes things down against the order of start(): the renderer was built on references to the
// labels and textures, and all three were given the window's SDL renderer, so they go before the
// window closes. SDL quits last, and m_sdlStarted keeps that to once when the destructor calls
// this again.
void SdlBackend::shutdown() {
    m_system->setParentWindow(nullptr);
    m_audio->close();
    m_renderer.reset();
    m_labels.reset();
    m_textures.reset();
    m_window->close();
    if (m_sdlStarted) {
        IMG_Quit();
        SDL_Quit();
        m_sdlStarted = false;
    }
}

Size SdlBackend::frameSize() const { return m_window->drawableSize(); }

TextureHandle SdlBackend::createTexture(const std::string& path, const std::string& bytes) {
    if (!m_textures) {
        return {};
    }
    TextureHandle handle;
    handle.id = m_textures->create(path, bytes, &handle.width, &handle.height);
    // Id 0 means no texture was made; the default handle drops any size already written.
    return handle.id != 0 ? handle : TextureHandle{};
}

PictureDecoder SdlBackend::pictureDecoder() const {
    if (!m_textures) {
        return {};
    }
    const bool keepPixels = m_textures->keepsPixels();
    // The decoder carries a copy of the flag and calls a static function, so it needs neither this
    // backend nor its texture table when it runs.
    return [keepPixels](const std::string& path, const std::string& bytes) -> std::unique_ptr<DecodedPicture> {
        return TextureTable::decode(path, bytes, keepPixels);
    };
}

TextureHandle SdlBackend::createTexture(const std::string& path, DecodedPicture& picture) {
    // Only pictures of the texture table's own decoded type can be uploaded; another kind gives an
    // empty handle.
    auto* decoded = dynamic_cast<TextureTable::Decoded*>(&picture);
    if (!m_textures || decoded == nullptr) {
        return {};
    }
    TextureHandle handle;
    handle.id = m_textures->create(path, *decoded, &handle.width, &handle.height);
    return handle.id != 0 ? handle : TextureHandle{};
}

void SdlBackend::destroyTexture(uint32_t id) {
    if (m_textures) {
        m_textures->destroy(id);
    }
}

void SdlBackend::reloadTextures() {
    // Label pictures are made again as they are drawn; the engine's textures come back through
    // the texture cache, which destroys and re-creates each of them.
    if (m_labels) {
        m_labels->clear();
    }
}

Size SdlBackend::measureText(const std::string& text, const TextStyle& style) {
    if (!m_labels) {
        return TextMetrics::estimate(text, style);
    }
    return m_labels->measure(text, style);
}

void SdlBackend::present(const DrawList& drawList, const Viewport& viewport) {
    if (!m_renderer) {
        return;
    }
    m_audio->settle();
    m_renderer->draw(drawList, viewport);
    SDL_RenderPresent(m_window->renderer());
}

AudioEngine* SdlBackend::audioEngine() { return m_audio.get(); }

SystemServices* SdlBackend::systemServices() { return m_system.get(); }

void SdlBackend::setTextInputActive(bool active) {
    // Noted even without a window, so isTextInputActive() answers the same offscreen.
    m_textInput = active;
    if (m_window->window() == nullptr) {
        return;
    }
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlBackend::setLanguage(int language) {
    m_language = language;
    if (m_labels) {
        m_labels->setLanguage(language);
    }
}

// Unlike the language, the setting is not kept for a later start(), so it has to be made while the
// backend is started.
void SdlBackend::setBatching(bool batching) {
    if (m_renderer) {
        m_renderer->setBatching(batching);
    }
}

const RenderStats& SdlBackend::lastFrameStats() const {
    static const RenderStats none;
    return m_renderer ? m_renderer->lastFrame() : none;
}

bool SdlBackend::saveScreenshot(const std::string& pngPath) const { return m_window->savePng(pngPath); }

}  // namespace engine
