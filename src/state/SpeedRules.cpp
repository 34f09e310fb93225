/*
 * Works out the player's speed factors from the stored selections and the content tables, reading
 * both again on each call. selection turns a stored number into a valid index, secretFactor and
 * materialFactor give a bonus or a neutral 1, and the travel, extraction and warp functions
 * multiply these together. The remaining functions work on numbers passed in, or look a distance
 * up in a table. The content must be loaded before any function that reads it is called.
 */
#include "state/SpeedRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/C_STATIC_CLASS.h"
#include "engine/services/Log.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {

using hullcraft::C_STATIC_CLASS;

namespace {

// A flag whose key is a content text; a record without a key text is never set.
bool isSet(const std::string& key) { return !key.empty() && PrefsStore::init().getBoolForKey(key.c_str()); }

// A secret's factor counts only for its own type and only once it has been discovered.
float secretFactor(BoostKind kind) {
    const C_STATIC_CLASS& c = *C_STATIC_CLASS::getInstance();
    const int i = SpeedRules::selection(FixedKeys::kSelectedSecret, hullcraft::SECRET_DATA::kCapacity);
    const auto& secret = c.secretData();
    const auto n = static_cast<std::size_t>(i);
    // The neutral value is 1 because callers multiply by it; 0 would wipe out the whole speed.
    return secret.type[n] == static_cast<int>(kind) && isSet(secret.is_open[n]) ? secret.speed[n] : 1.0f;
}

// A material's factor counts for its own type or for all three, and only while it is owned.
float materialFactor(BoostKind kind) {
    const C_STATIC_CLASS& c = *C_STATIC_CLASS::getInstance();
    const int i = SpeedRules::selection(FixedKeys::kSelectedMaterial, hullcraft::MATERIAL_DATA::kCapacity);
    const auto& material = c.materialData();
    const auto n = static_cast<std::size_t>(i);
    const int type = material.type[n];
    const bool applies = type == static_cast<int>(kind) || type == static_cast<int>(BoostKind::All);
    return applies && isSet(material.is_buy[n]) ? material.speed[n] : 1.0f;
}

}  // namespace

namespace SpeedRules {

// With a capacity of 10, a stored -3 becomes 0 and a stored 12 becomes 9, so the result can index
// a column directly. The capacity must be at least 1, or std::clamp gets its bounds in the wrong
// order.
int selection(const char* key, int capacity) {
    const int stored = PrefsStore::init().getIntegerForKey(key);
    return std::clamp(stored, 0, capacity - 1);
}

float travelSpeed() {
    const C_STATIC_CLASS& c = *C_STATIC_CLASS::getInstance();
    const auto ship = static_cast<std::size_t>(selection(FixedKeys::kSelectedShip, hullcraft::SHIP_DATA::kCapacity));
    const auto engine =
        static_cast<std::size_t>(selection(FixedKeys::kSelectedEngine, hullcraft::ENGINE_DATA::kCapacity));
    const auto booster =
        static_cast<std::size_t>(selection(FixedKeys::kSelectedBoost, hullcraft::BOOSTER_DATA::kCapacity));
    const auto planet =
        static_cast<std::size_t>(selection(FixedKeys::kSelectedPlanet, hullcraft::PLANET_DATA::kCapacity));

    // Added as floats: two large km/h figures cannot overflow an int on the way.
    const float base =
        (static_cast<float>(c.shipData().speed[ship]) + static_cast<float>(c.engineData().speed[engine])) / 3600.0f;
    const float secret = secretFactor(BoostKind::Travel);
    const float planetFactor = c.planetData().speed[planet];
    const float material = materialFactor(BoostKind::Travel);
    engine::Log::debug("speed : secret = %.2f, planet = %.2f, material = %.2f", secret, planetFactor, material);

    // Ship 3600 and engine 7200 give a base of 3 km per second; a booster of 1.5 with the other
    // factors at 1 makes 4.5, and turbo doubles that to 9.
    float speed = base * c.boosterData().speed[booster] * secret * planetFactor * material;
    if (PrefsStore::init().getBoolForKey(FixedKeys::kIsTurbo)) {
        speed *= 2.0f;
    }
    return speed;
}

float extractionMultiplier() {
    const C_STATIC_CLASS& c = *C_STATIC_CLASS::getInstance();
    const auto extractor =
        static_cast<std::size_t>(selection(FixedKeys::kSelectedExtract, hullcraft::EXTRACT_DATA::kCapacity));
    const float secret = secretFactor(BoostKind::Extraction);
    const float material = materialFactor(BoostKind::Extraction);
    engine::Log::debug("extract speed : secret = %.2f, material = %.2f", secret, material);
    return secret * c.extractData().speed[extractor] * material;
}

float warpMultiplier() {
    const float secret = secretFactor(BoostKind::WarpDistance);
    const float material = materialFactor(BoostKind::WarpDistance);
    engine::Log::debug("warf secret : x %.2f 배  /  material : x %.2f 배", secret, material);
    return secret * material;
}

// Written as a negated test so that NaN is caught along with zero and negatives. Infinity then
// stands for an interval that never runs out; otherwise a time of 12 at a multiplier of 1.5 gives
// 8.
float rollInterval(float resourceTime, float multiplier) {
    if (!(multiplier > 0.0f)) {
        return std::numeric_limits<float>::infinity();
    }
    return resourceTime / multiplier;
}

// The square root dampens the gain: a multiplier of 4 yields 2. Zero, negatives and NaN all yield
// 0.
float dropMultiplier(float multiplier) {
    return multiplier > 0.0f ? static_cast<float>(std::sqrt(static_cast<double>(multiplier))) : 0.0f;
}

// The bands run from far to near and the first match wins, so their order must be kept. A distance
// of 60 passes over 100 and stops at 50, giving 6; anything under 12 gives 3.
int extractedKinds(double distance) {
    struct Band {
        double from;  // km, inclusive
        int kinds;
    };
    static constexpr Band kBands[] = {
        {1000.0, 20}, {700.0, 10}, {500.0, 9}, {250.0, 8}, {100.0, 7}, {50.0, 6}, {30.0, 5}, {12.0, 4},
    };
    for (const Band& band : kBands) {
        if (distance >= band.from) {
            return band.kinds;
        }
    }
    return 3;
}

int destinationRecord(double distance) {
    const auto& section = C_STATIC_CLASS::getInstance()->sectionData();
    constexpr int last = hullcraft::SECTION_DATA::kCapacity - 1;
    // Finds the first section farther than distance and returns the record after it, held at the
    // last one. With sections at 10, 20 and 30, a distance of 15 stops at record 1 and returns 2.
    // Beyond every section the result is -1, which must not be used as an index.
    for (int i = 0; i <= last; ++i) {
        if (static_cast<double>(section.distance[static_cast<std::size_t>(i)]) > distance) {
            return std::min(i + 1, last);
        }
    }
    return -1;
}

}  // namespace SpeedRules

}  // namespace hullcraft
