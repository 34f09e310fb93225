// A skeletal animation's description, read from its animation file (*.ExportJson): bones with
// their setup pose and draw order, and keyed animations. Records that make no sense are left out
// (or repaired) with a log line naming the file and the record; a file that is not a description
// at all gives nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class ArmatureData {
public:
    static constexpr size_t kMaxBones = 256;
    static constexpr size_t kMaxAnimations = 64;
    static constexpr float kDefaultFrameRate = 24.0f;

    struct Bone {
        std::string name;
        int parent = -1;          // index into bones; -1 for a root bone
        std::string frame;        // atlas frame; empty: the bone draws nothing
        Vec2 position;            // setup position relative to the parent, points, y up
        int z = 0;                // lower draws first
        Vec2 anchor{0.5f, 0.5f};  // the bone's point inside its picture, fractions from bottom-left
    };
    // An offset from the setup pose at one frame.
    struct Key {
        float frame = 0.0f;
        Vec2 offset;             // points, added
        float rotation = 0.0f;   // degrees clockwise, added
        Vec2 scale{1.0f, 1.0f};  // multiplied
        float opacity = 255.0f;  // 0..255
    };
    struct Track {
        int bone = 0;
        std::vector<Key> keys;  // by frame
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;  // frames
        bool loop = true;
        std::vector<Track> tracks;
    };

    // Reads `path`; nullopt, logged once per file, when it is missing or malformed.
    static std::optional<ArmatureData> load(const std::string& path);
    static std::optional<ArmatureData> parse(const std::string& json, const std::string& fileForLog);

    int findBone(const std::string& name) const;
    int findAnimation(const std::string& name) const;

    std::string name;
    float frameRate = kDefaultFrameRate;  // frames per second
    std::vector<Bone> bones;              // a parent always comes before its children
    std::vector<Animation> animations;
};

}  // namespace engine
