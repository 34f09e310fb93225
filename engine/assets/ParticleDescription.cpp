/*
 * Builds an emitter's settings from a property list, taking the class's own initial values as
 * defaults for most keys. load reads and parses the file and can fail; fromPlist works on a parsed
 * dictionary and always gives a result, since each number is clamped into its range. The order of
 * reading matters in one place: the default emission rate is worked out from the particle count
 * and the life read before it.
 */
#include "engine/assets/ParticleDescription.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PlistValue.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Longest a particle may live or an emitter may emit: an hour is already far past any effect.
constexpr float kLongest = 3600.0f;
constexpr float kFastest = 100000.0f;  // points per second, particles per second

// The clamp covers whatever asNumber returns, so a fallback outside the limits would be changed
// too.
float number(const PlistValue& dict, const char* key, float fallback, float lowest, float highest) {
    return std::clamp(static_cast<float>(dict[key].asNumber(fallback)), lowest, highest);
}

// Builds the four keys from the prefix, such as startColorRed, and falls back for each channel on
// its own, so a description may give only some of them.
ParticleDescription::Colour colour(const PlistValue& dict, const char* prefix, const ParticleDescription::Colour& d) {
    const std::string p = prefix;
    return {number(dict, (p + "Red").c_str(), d.r, 0.0f, 1.0f), number(dict, (p + "Green").c_str(), d.g, 0.0f, 1.0f),
            number(dict, (p + "Blue").c_str(), d.b, 0.0f, 1.0f), number(dict, (p + "Alpha").c_str(), d.a, 0.0f, 1.0f)};
}

}  // namespace

std::optional<ParticleDescription> ParticleDescription::load(const std::string& path) {
    auto bytes = FileUtils::getInstance().getData(path);
    if (!bytes) {
        Log::warningOnce("particle:" + path, "particle description %s is missing; the effect shows nothing",
                         path.c_str());
        return std::nullopt;
    }
    auto plist = PlistValue::parse(*bytes);
    if (!plist || !plist->isDict()) {
        Log::warningOnce("particle:" + path, "particle description %s is malformed; the effect shows nothing",
                         path.c_str());
        return std::nullopt;
    }
    // The picture is looked up beside its description: effect/fire.plist passes on the folder
    // effect.
    return fromPlist(*plist, std::filesystem::path(path).parent_path().string(), path);
}

ParticleDescription ParticleDescription::fromPlist(const PlistValue& dict, const std::string& folder,
                                                   const std::string& fileForLog) {
    ParticleDescription d;
    const std::string picture = dict["textureFileName"].asString();
    if (!picture.empty()) {
        // Joining effect and spark.png gives effect/spark.png. With no picture named, texturePath
        // stays empty.
        d.texturePath = folder.empty() ? picture : (std::filesystem::path(folder) / picture).string();
    }
    d.duration = number(dict, "duration", d.duration, -1.0f, kLongest);
    // Negative durations all mean the same, so they are brought to one value: -0.5 passes the
    // clamp and becomes -1 here.
    if (d.duration < 0.0f) {
        d.duration = -1.0f;
    }
    // The count stays a double until it has been clamped, because converting a number too large
    // for an int is undefined. A count of 8000 is logged and cut to the cap of 5000, while a
    // negative one becomes 0 without a log line.
    const double particles = dict["maxParticles"].asNumber(d.maxParticles);
    if (particles > kMaxParticlesCap) {
        Log::warning("particle description %s: maxParticles %.0f cut to %d", fileForLog.c_str(), particles,
                     kMaxParticlesCap);
    }
    d.maxParticles = static_cast<int>(std::clamp(particles, 0.0, static_cast<double>(kMaxParticlesCap)));
    d.life = number(dict, "particleLifespan", d.life, 0.0f, kLongest);
    d.lifeVariance = number(dict, "particleLifespanVariance", d.lifeVariance, 0.0f, kLongest);
    // This rate emits one full set of particles per lifetime: 200 particles living 2 seconds give
    // 100 per second. A life of 0 would divide by zero, so the default is then 0. An emissionRate
    // in the file takes precedence.
    const float defaultRate = d.life > 0.0f ? static_cast<float>(d.maxParticles) / d.life : 0.0f;
    d.emissionRate = number(dict, "emissionRate", defaultRate, 0.0f, kFastest);
    d.angle = number(dict, "angle", d.angle, -kFastest, kFastest);
    d.angleVariance = number(dict, "angleVariance", d.angleVariance, 0.0f, 360.0f);
    d.speed = number(dict, "speed", d.speed, -kFastest, kFastest);
    d.speedVariance = number(dict, "speedVariance", d.speedVariance, 0.0f, kFastest);
    d.gravity = {number(dict, "gravityx", 0.0f, -kFastest, kFastest),
                 number(dict, "gravityy", 0.0f, -kFastest, kFastest)};
    d.sourceVariance = {number(dict, "sourcePositionVariancex", 0.0f, 0.0f, kFastest),
                        number(dict, "sourcePositionVariancey", 0.0f, 0.0f, kFastest)};
    d.startSize = number(dict, "startParticleSize", d.startSize, 0.0f, kFastest);
    d.startSizeVariance = number(dict, "startParticleSizeVariance", d.startSizeVariance, 0.0f, kFastest);
    d.finishSize = number(dict, "finishParticleSize", d.finishSize, -1.0f, kFastest);
    // As with duration, a negative size is a marker and not a measure, so -0.3 becomes -1 as well;
    // 0 remains a real size.
    if (d.finishSize < 0.0f) {
        d.finishSize = -1.0f;
    }
    d.rotationStart = number(dict, "rotationStart", d.rotationStart, -kFastest, kFastest);
    d.rotationEnd = number(dict, "rotationEnd", d.rotationEnd, -kFastest, kFastest);
    d.startColour = colour(dict, "startColor", d.startColour);
    d.finishColour = colour(dict, "finishColor", d.finishColour);
    d.additive = dict["blendAdditive"].asBool(d.additive);
    return d;
}

}  // namespace engine
