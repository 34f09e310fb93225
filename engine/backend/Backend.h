// What a machine must offer the engine: a frame size, textures made from file bytes, text
// measuring, drawing a frame's draw list, and its audio and system services. The host picks one
// backend at start-up (the desktop program, the test harness, the Android entry).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"

namespace engine {

class AudioEngine;
class SystemServices;

struct TextureHandle {
    uint32_t id = 0;  // 0: the bytes could not be made into a texture
    int width = 0;    // pixels, the picture's real size
    int height = 0;
};

// A picture decoded from its file bytes, waiting to become a texture. Each backend keeps what it
// needs in its own kind of decoded picture.
class DecodedPicture {
public:
    virtual ~DecodedPicture() = default;
};

// Decodes picture bytes on any thread, touching no backend state; null when the bytes are not a
// picture.
using PictureDecoder =
    std::function<std::unique_ptr<DecodedPicture>(const std::string& path, const std::string& bytes)>;

// Where the design area lands in the frame under the show-all policy.
struct Viewport {
    float x = 0.0f;      // frame pixels from the left
    float y = 0.0f;      // frame pixels from the top
    float scale = 1.0f;  // frame pixels per design point
    Size designSize;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual const char* name() const = 0;
    // Pixels of the drawable area.
    virtual Size frameSize() const = 0;

    virtual TextureHandle createTexture(const std::string& path, const std::string& bytes) = 0;
    // Large pictures load in two halves: the decoding, by this decoder on a loader thread, then
    // the texture, made from the decoded picture on the game thread. Empty: this backend makes
    // textures from the bytes alone (createTexture above), cheaply enough for the game thread.
    virtual PictureDecoder pictureDecoder() const { return {}; }
    // The texture of a picture this backend's decoder made (id 0 for a picture of another kind).
    virtual TextureHandle createTexture(const std::string& path, DecodedPicture& picture) { return {}; }
    virtual void destroyTexture(uint32_t id) = 0;
    // The drawing context was lost: make every live texture again from its file.
    virtual void reloadTextures() {}

    // Size in points of `text` in `style` (wrapped to style.dimensions.width when it is set).
    virtual Size measureText(const std::string& text, const TextStyle& style) = 0;

    virtual void present(const DrawList& drawList, const Viewport& viewport) = 0;

    virtual AudioEngine* audioEngine() = 0;
    virtual SystemServices* systemServices() = 0;

    // A text field wants typed text (shows the on-screen keyboard where there is one).
    virtual void setTextInputActive(bool active) {}
};

}  // namespace engine
