// Headless backend.
//  [x] fixed frame size, deterministic     [x] picture sizes read from file headers
//  [x] keeps the last draw list             [x] records recent sound, vibration, links, message boxes, and counts
//  [ ] pixels (nothing is drawn)           [ ] real font metrics (estimated from the font size)
#pragma once

#include <string>
#include <unordered_map>

#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessAudio.h"
#include "engine/backend/headless/HeadlessSystem.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(Size frameSize = {640.0f, 1136.0f}) : m_frameSize(frameSize) {}

    const char* name() const override { return "headless"; }
    Size frameSize() const override { return m_frameSize; }

    TextureHandle createTexture(const std::string& path, const std::string& bytes) override;
    void destroyTexture(uint32_t id) override;
    void reloadTextures() override { ++m_reloads; }
    Size measureText(const std::string& text, const TextStyle& style) override;
    void present(const DrawList& drawList, const Viewport& viewport) override;
    AudioEngine* audioEngine() override { return &m_audio; }
    SystemServices* systemServices() override { return &m_system; }
    void setTextInputActive(bool active) override { m_textInputActive = active; }

    const DrawList& lastFrame() const { return m_lastFrame; }
    uint64_t framesPresented() const { return m_frames; }
    int reloadCount() const { return m_reloads; }
    bool isTextInputActive() const { return m_textInputActive; }
    HeadlessAudio& audio() { return m_audio; }
    HeadlessSystem& system() { return m_system; }
    const HeadlessAudio& audio() const { return m_audio; }
    const HeadlessSystem& system() const { return m_system; }
    // Keeping a copy of every frame's list costs time; benchmarks switch it off.
    void setKeepFrames(bool keep) { m_keepFrames = keep; }

private:
    Size m_frameSize;
    std::unordered_map<uint32_t, std::string> m_textures;
    uint32_t m_nextTexture = 1;
    int m_reloads = 0;
    DrawList m_lastFrame;
    uint64_t m_frames = 0;
    bool m_textInputActive = false;
    bool m_keepFrames = true;
    HeadlessAudio m_audio;
    HeadlessSystem m_system;
};

}  // namespace engine
