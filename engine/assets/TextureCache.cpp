/*
 * Makes textures from picture files and caches them by path, either at once or through a queue of
 * futures. addImageAsync queues a task that reads the file and, if the backend supplies a decoder,
 * decodes it; dispatchLoaded later collects finished tasks, creates the textures and runs the
 * callbacks. Both routes end in makeTexture, which caches a placeholder when the picture cannot be
 * used. The map and the queue have no lock, so these methods belong on one thread; the tasks work
 * on their own copies.
 */
#include "engine/assets/TextureCache.h"

#include <chrono>

#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageInfo.h"
#include "engine/assets/Texture.h"
#include "engine/backend/Backend.h"
#include "engine/core/Director.h"
#include "engine/services/Log.h"

namespace engine {

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() { dropPendingLoads(); }

// Runs no callbacks: entries stay queued for dispatchLoaded. A deferred load runs here, on the
// calling thread.
void TextureCache::waitForPendingLoads() {
    for (Pending& pending : m_pending) {
        pending.loaded.wait();
    }
}

// Lets running tasks finish, then discards their results; their callbacks are not called.
void TextureCache::dropPendingLoads() {
    for (Pending& pending : m_pending) {
        // A deferred load has not started; waiting would run it.
        if (pending.loaded.wait_for(std::chrono::seconds(0)) != std::future_status::deferred) {
            pending.loaded.wait();
        }
    }
    m_pending.clear();
}

Texture* TextureCache::makeTexture(const std::string& path, const std::optional<std::string>& bytes,
                                   DecodedPicture* picture, bool decoded) {
    uint32_t id = 0;
    int width = 0;
    int height = 0;
    if (bytes) {
        if (Backend* backend = Director::getInstance()->getBackend()) {
            TextureHandle handle;
            // `picture` is the task's decoded result, and `decoded` says that a decoder ran. Ran
            // with no picture means the bytes could not be decoded, so a second attempt is skipped
            // below.
            if (picture != nullptr) {
                handle = backend->createTexture(path, *picture);
            }
            // A picture decoded for another backend (one swapped in meanwhile) is decoded again.
            if (handle.id == 0 && !(decoded && picture == nullptr)) {
                handle = backend->createTexture(path, *bytes);
            }
            id = handle.id;
            width = handle.width;
            height = handle.height;
        } else if (auto size = ImageInfo::read(*bytes)) {
            // Without a backend the id stays 0, but layouts still get the real size.
            width = size->width;
            height = size->height;
        }
    }
    const bool placeholder = width <= 0 || height <= 0;
    if (placeholder) {
        Log::warningOnce("texture:" + path, "picture %s is %s; drawing a placeholder", path.c_str(),
                         bytes ? "not a readable picture" : "missing");
        width = height = Texture::kPlaceholderSize;
        // The backend made something without a usable size; it is released here because the
        // placeholder carries id 0.
        if (id != 0) {
            Director::getInstance()->getBackend()->destroyTexture(id);
            id = 0;
        }
    }
    Texture* texture = Texture::create(path, id, width, height, placeholder);
    // Placeholders are cached too, so a missing file is not looked for again while its entry
    // stays.
    m_textures[path] = texture;
    return texture;
}

Texture* TextureCache::addImage(const std::string& path) {
    if (Texture* cached = getTextureForKey(path)) {
        return cached;
    }
    return makeTexture(path, FileUtils::getInstance().getData(path));
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture*)> callback) {
    if (Texture* cached = getTextureForKey(path)) {
        // Still on the main thread at the next frame, like every other completion.
        RefPtr<Texture> keep(cached);
        Pending done;
        done.path = path;
        std::promise<Loaded> ready;
        done.loaded = ready.get_future();
        // An empty result is enough, since dispatchLoaded looks in the cache before using it.
        ready.set_value(Loaded{});
        done.callbacks.push_back(std::move(callback));
        m_pending.push_back(std::move(done));
        return;
    }
    for (Pending& pending : m_pending) {
        // A second request for a queued path joins it: one read serves every callback.
        if (pending.path == path) {
            pending.callbacks.push_back(std::move(callback));
            return;
        }
    }
    // Looked up on the calling thread, with the search paths as they are at the time of the
    // request.
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    Pending pending;
    pending.path = path;
    const auto policy = m_backgroundLoading ? std::launch::async : std::launch::deferred;
    Backend* backend = Director::getInstance()->getBackend();
    PictureDecoder decode = backend != nullptr ? backend->pictureDecoder() : PictureDecoder{};
    // The task owns all it uses and does not capture `this`, so it never touches the cache's
    // members.
    pending.loaded = std::async(policy, [path, fullPath, decode = std::move(decode)]() {
        Loaded loaded;
        if (!fullPath.empty()) {
            loaded.bytes = FileUtils::getInstance().getData(fullPath);
        }
        if (loaded.bytes && decode) {
            loaded.picture = decode(path, *loaded.bytes);
            loaded.decoded = true;
        }
        return loaded;
    });
    pending.callbacks.push_back(std::move(callback));
    m_pending.push_back(std::move(pending));
}

void TextureCache::dispatchLoaded() {
    // Finished entries leave the queue before any callback runs, because a callback may call
    // addImageAsync and change m_pending. What it adds waits for the next dispatch.
    std::vector<Pending> ready;
    for (size_t i = 0; i < m_pending.size();) {
        const auto status = m_pending[i].loaded.wait_for(std::chrono::seconds(0));
        // A deferred load never becomes ready by itself; get() below runs it on this thread.
        if (status == std::future_status::ready || status == std::future_status::deferred) {
            ready.push_back(std::move(m_pending[i]));
            // The next entry moves into slot i, so i stays.
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (Pending& pending : ready) {
        Loaded loaded = pending.loaded.get();
        // addImage may have made this texture while the load was running; the loaded data is then
        // dropped.
        Texture* texture = getTextureForKey(pending.path);
        if (texture == nullptr) {
            texture = makeTexture(pending.path, loaded.bytes, loaded.picture.get(), loaded.decoded);
        }
        // Keeps the texture alive through all the callbacks, even if one of them empties the
        // cache.
        RefPtr<Texture> keep(texture);
        for (auto& callback : pending.callbacks) {
            if (callback) {
                callback(texture);
            }
        }
    }
}

Texture* TextureCache::getTextureForKey(const std::string& path) const {
    auto it = m_textures.find(path);
    return it != m_textures.end() ? it->second.get() : nullptr;
}

void TextureCache::removeAll() { m_textures.clear(); }

// Gives the existing Texture objects new backend ids, so frames that point to them stay valid.
// Pictures are read and decoded again here, synchronously.
void TextureCache::reloadAllTextures() {
    Backend* backend = Director::getInstance()->getBackend();
    if (backend == nullptr) {
        return;
    }
    for (auto& [path, texture] : m_textures) {
        // Placeholders have no backend picture to restore.
        if (texture->isPlaceholder()) {
            continue;
        }
        if (texture->getBackendId() != 0) {
            backend->destroyTexture(texture->getBackendId());
        }
        auto bytes = FileUtils::getInstance().getData(path);
        // A file that can no longer be read leaves id 0; the texture keeps its recorded size.
        texture->setBackendId(bytes ? backend->createTexture(path, *bytes).id : 0);
    }
}

}  // namespace engine
