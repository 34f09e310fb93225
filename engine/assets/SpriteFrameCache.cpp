/*
 * Turns atlas descriptions into named frames that share one texture per atlas. Both public loaders
 * end in load, which parses the description, settles the picture's path, gets the texture from the
 * texture cache and adds a frame for each usable rectangle. The set of loaded files makes repeated
 * calls cheap, and it must stay in step with the frames.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PlistValue.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/services/Log.h"

namespace engine {

SpriteFrameCache::SpriteFrameCache() = default;

SpriteFrameCache::~SpriteFrameCache() = default;

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) { return load(plistPath, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    return load(plistPath, &texturePath);
}

bool SpriteFrameCache::load(const std::string& plistPath, const std::string* texturePath) {
    // Only the description's path is compared, so a second call naming another picture changes
    // nothing.
    if (isLoaded(plistPath)) {
        return true;
    }
    auto bytes = FileUtils::getInstance().getData(plistPath);
    if (!bytes) {
        Log::warningOnce("atlas:" + plistPath, "atlas description %s is missing", plistPath.c_str());
        // Failed files are not marked as loaded, so a later call reads them again.
        return false;
    }
    auto plist = PlistValue::parse(*bytes);
    // A missing "frames" key reads as an empty value, so this check covers it too.
    if (!plist || !plist->isDict() || !(*plist)["frames"].isDict()) {
        Log::warningOnce("atlas:" + plistPath, "atlas description %s is malformed", plistPath.c_str());
        return false;
    }
    std::string picture;
    if (texturePath != nullptr) {
        picture = *texturePath;
    } else {
        std::string name = (*plist)["metadata"]["textureFileName"].asString();
        if (name.empty()) {
            // Without a name inside, "ui/main.plist" looks for "main.png", which the folder below
            // turns into "ui/main.png".
            name = std::filesystem::path(plistPath).replace_extension(".png").filename().string();
        }
        const std::filesystem::path folder = std::filesystem::path(plistPath).parent_path();
        picture = folder.empty() ? name : (folder / name).string();
    }
    Texture* texture = Director::getInstance()->getTextureCache().addImage(picture);

    for (const auto& [name, description] : (*plist)["frames"].dict()) {
        auto rect = description["frame"].asRect();
        if (!rect || rect->size.width <= 0.0f || rect->size.height <= 0.0f) {
            // One bad frame is skipped; the rest of the atlas still loads.
            Log::warning("atlas %s: frame %s has no usable rectangle", plistPath.c_str(), name.c_str());
            continue;
        }
        // With a missing picture the frame keeps its size, so layouts hold; it draws as a placeholder.
        m_frames[name] = SpriteFrame::create(texture, *rect);
    }
    m_loadedFiles.insert(plistPath);
    return true;
}

// The cache holds the reference behind this pointer; a caller that keeps the frame needs its own.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it != m_frames.end() ? it->second.get() : nullptr;
}

// If the file names stayed, load would return early and the frames would never come back.
void SpriteFrameCache::removeAll() {
    m_frames.clear();
    m_loadedFiles.clear();
}

}  // namespace engine
