// Pictures by path, loaded once. Loads can run in the background: the file is read, and decoded
// where the backend has a decoder, on a worker thread; the texture is made, and the callback
// called, on the main thread at the first frame after that.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class DecodedPicture;
class Texture;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // Never null: a missing or unreadable file gives a placeholder, logged once.
    Texture* addImage(const std::string& path);
    void addImageAsync(const std::string& path, std::function<void(Texture*)> callback);
    Texture* getTextureForKey(const std::string& path) const;
    void removeAll();
    // The drawing context came back: every cached texture is made again from its file.
    void reloadAllTextures();
    // Off: files are read at once and the callbacks still come at the next frame, so headless
    // runs load in the same frame every time.
    void setBackgroundLoading(bool enabled) { m_backgroundLoading = enabled; }
    size_t pendingLoads() const { return m_pending.size(); }
    // Waits until every load under way has read (and decoded) its file; the next frame then
    // finishes them all.
    void waitForPendingLoads();
    // Forgets the loads not finished yet: their callbacks are never called. Waits for the loader
    // threads still reading or decoding, so none outlives the backend it decodes for.
    void dropPendingLoads();

    // Main thread, once a frame: finishes the background loads whose files have been read.
    void dispatchLoaded();

private:
    // What a worker thread hands over: the file, and the decoded picture when it was decoded.
    struct Loaded {
        std::optional<std::string> bytes;
        std::unique_ptr<DecodedPicture> picture;
        bool decoded = false;  // the decoder ran (a null picture: the bytes are no picture)
    };
    struct Pending {
        std::string path;
        std::future<Loaded> loaded;
        std::vector<std::function<void(Texture*)>> callbacks;
    };
    Texture* makeTexture(const std::string& path, const std::optional<std::string>& bytes,
                         DecodedPicture* picture = nullptr, bool decoded = false);

    std::unordered_map<std::string, RefPtr<Texture>> m_textures;
    std::vector<Pending> m_pending;
    bool m_backgroundLoading = true;
};

}  // namespace engine
