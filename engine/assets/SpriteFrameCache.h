// Atlas frames by name, from atlas descriptions. One namespace for every atlas: a later atlas
// with a frame of the same name replaces the earlier frame.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"

namespace engine {

class SpriteFrame;
class Texture;

class SpriteFrameCache {
public:
    SpriteFrameCache();
    ~SpriteFrameCache();

    // Reads the description and its picture (named inside it, next to the description).
    // Returns false, with a log line, when the description is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    // The same with the picture given (skeletal animations name both files).
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);
    bool isLoaded(const std::string& plistPath) const { return m_loadedFiles.count(plistPath) != 0; }

    // nullptr when no atlas has the frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeAll();
    size_t size() const { return m_frames.size(); }

private:
    bool load(const std::string& plistPath, const std::string* texturePath);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::unordered_set<std::string> m_loadedFiles;
};

}  // namespace engine
