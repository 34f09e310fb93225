// The settings of one particle emitter, read from its description file (effect/*.plist). Every
// key has a default; values out of range are brought into range, and an absurd particle count is
// cut at capacity with a log line.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class PlistValue;

class ParticleDescription {
public:
    static constexpr int kMaxParticlesCap = 5000;

    struct Colour {
        float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;  // 0..1
    };

    // Reads `path`; nullopt, logged once per file, when it is missing or not a description.
    static std::optional<ParticleDescription> load(const std::string& path);
    // `folder` is where the description lives: its picture is named relative to it.
    static ParticleDescription fromPlist(const PlistValue& dict, const std::string& folder,
                                         const std::string& fileForLog = {});

    std::string texturePath;     // empty: an 8x8 white dot
    float duration = -1.0f;      // seconds of emission; negative: forever
    int maxParticles = 50;       // alive at once
    float emissionRate = 50.0f;  // particles per second
    float life = 1.0f;           // seconds
    float lifeVariance = 0.0f;
    float angle = 90.0f;  // degrees counter-clockwise from +x
    float angleVariance = 360.0f;
    float speed = 100.0f;  // points per second
    float speedVariance = 0.0f;
    Vec2 gravity;             // points per second squared
    Vec2 sourceVariance;      // half-size of the spawn box, points
    float startSize = 16.0f;  // points
    float startSizeVariance = 0.0f;
    float finishSize = 4.0f;     // negative: each particle keeps its start size
    float rotationStart = 0.0f;  // degrees clockwise
    float rotationEnd = 0.0f;
    Colour startColour;
    Colour finishColour{1.0f, 1.0f, 1.0f, 0.0f};
    bool additive = true;

    bool emitsForever() const { return duration < 0.0f; }
};

}  // namespace engine
