/*
 * Checks how a plist dictionary becomes a ParticleDescription: which defaults fill absent keys,
 * how present keys map to fields, and how extreme values are limited. Each test writes only the
 * entries it cares about; dict() wraps and parses them, and fromPlist() turns the result into a
 * description, using its second argument as the folder of the picture. The emission rate gets
 * special attention because it is derived from two other fields when its own key is absent.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/ParticleDescription.h"
#include "engine/assets/PlistValue.h"

using namespace engine;

namespace {

// Reports a fragment that does not parse, quoting it, and then goes on with an empty dictionary so
// the caller still has a value to read. EXPECT_TRUE is used because ASSERT_TRUE cannot appear in a
// function that returns a value.
PlistValue dict(const std::string& entries) {
    auto value = PlistValue::parse("<plist version=\"1.0\"><dict>" + entries + "</dict></plist>");
    EXPECT_TRUE(value.has_value()) << entries;
    return value.value_or(PlistValue::make(PlistValue::Type::Dict));
}

}  // namespace

TEST(ParticleDescription, MissingKeysTakeTheirDefaults) {
    const ParticleDescription d = ParticleDescription::fromPlist(dict(""), "effect");
    // Without a picture name the path stays empty; the folder alone is not returned.
    EXPECT_EQ(d.texturePath, "");
    EXPECT_TRUE(d.emitsForever());
    EXPECT_EQ(d.maxParticles, 50);
    // No emissionRate key, so the rate is 50 particles / 1 second = 50.
    EXPECT_EQ(d.emissionRate, 50.0f) << "maxParticles / particleLifespan";
    EXPECT_EQ(d.life, 1.0f);
    EXPECT_EQ(d.angle, 90.0f);
    EXPECT_EQ(d.angleVariance, 360.0f);
    EXPECT_EQ(d.speed, 100.0f);
    EXPECT_EQ(d.startSize, 16.0f);
    EXPECT_EQ(d.finishSize, 4.0f);
    // Together with the finish alpha of 0 below, this makes particles fade out unless the
    // description says otherwise.
    EXPECT_EQ(d.startColour.a, 1.0f);
    EXPECT_EQ(d.finishColour.a, 0.0f);
    EXPECT_TRUE(d.additive);
}

TEST(ParticleDescription, ReadsEveryKeyAndFindsThePictureNextToTheDescription) {
    // The adjacent literals join into one string, so each key must be followed directly by its
    // value.
    const ParticleDescription d = ParticleDescription::fromPlist(
        dict("<key>textureFileName</key><string>touch.png</string>"
             "<key>duration</key><real>0.3</real><key>maxParticles</key><integer>80</integer>"
             "<key>particleLifespan</key><real>0.5</real><key>particleLifespanVariance</key><real>0.1</real>"
             "<key>angle</key><real>45</real><key>angleVariance</key><real>10</real>"
             "<key>speed</key><real>200</real><key>speedVariance</key><real>20</real>"
             "<key>gravityx</key><real>1</real><key>gravityy</key><real>-50</real>"
             "<key>sourcePositionVariancex</key><real>6</real><key>sourcePositionVariancey</key><real>7</real>"
             "<key>startParticleSize</key><real>30</real><key>startParticleSizeVariance</key><real>3</real>"
             "<key>finishParticleSize</key><real>2</real>"
             "<key>rotationStart</key><real>10</real><key>rotationEnd</key><real>180</real>"
             "<key>startColorRed</key><real>0.5</real><key>finishColorBlue</key><real>0.25</real>"
             "<key>blendAdditive</key><false/>"),
        "effect");
    EXPECT_EQ(d.texturePath, "effect/touch.png");
    // 0.3 has no exact binary form, so the comparison allows a few units of rounding; values such
    // as 45 or 0.25 are exact and use EXPECT_EQ.
    EXPECT_FLOAT_EQ(d.duration, 0.3f);
    EXPECT_EQ(d.maxParticles, 80);
    // Derived again: 80 particles / 0.5 seconds = 160 per second.
    EXPECT_FLOAT_EQ(d.emissionRate, 160.0f);
    EXPECT_FLOAT_EQ(d.lifeVariance, 0.1f);
    EXPECT_EQ(d.angle, 45.0f);
    EXPECT_EQ(d.angleVariance, 10.0f);
    EXPECT_EQ(d.speedVariance, 20.0f);
    EXPECT_EQ(d.gravity, (Vec2{1, -50}));
    EXPECT_EQ(d.sourceVariance, (Vec2{6, 7}));
    EXPECT_EQ(d.startSizeVariance, 3.0f);
    EXPECT_EQ(d.finishSize, 2.0f);
    EXPECT_EQ(d.rotationEnd, 180.0f);
    EXPECT_EQ(d.startColour.r, 0.5f);
    EXPECT_EQ(d.finishColour.b, 0.25f);
    EXPECT_FALSE(d.additive);
    // An empty folder must not put a slash before the name.
    EXPECT_EQ(ParticleDescription::fromPlist(dict("<key>textureFileName</key><string>a.png</string>"), "").texturePath,
              "a.png");
}

TEST(ParticleDescription, ValuesOutOfRangeAreBroughtIntoRange) {
    using Field = std::function<float(const ParticleDescription&)>;
    // One row per rule: a single plist entry, the field it should affect, and the expected value.
    // All other keys are absent and take their defaults.
    struct Case {
        const char* entry;
        Field field;
        float want;
    };
    // Converts the integer count to float so that it fits the same Field type as the other rows.
    const Field particles = [](const ParticleDescription& d) { return static_cast<float>(d.maxParticles); };
    // Limits differ by field. A start size of -5 becomes 0, but a finish size of -1 is kept as it
    // is. A duration of -7 becomes -1. A lifespan of 0 would make the derived rate 50 / 0, and the
    // result must be 0. Text where a number belongs counts as absent, so "fast" gives the default
    // speed of 100. An explicit rate of 1e30 is cut to 100000.
    const Case cases[] = {
        {"<key>maxParticles</key><integer>1000000000</integer>", particles, ParticleDescription::kMaxParticlesCap},
        {"<key>maxParticles</key><integer>-3</integer>", particles, 0},
        {"<key>startColorRed</key><real>2</real>", [](const auto& d) { return d.startColour.r; }, 1},
        {"<key>finishColorAlpha</key><real>-1</real>", [](const auto& d) { return d.finishColour.a; }, 0},
        {"<key>particleLifespan</key><real>-1</real>", [](const auto& d) { return d.life; }, 0},
        {"<key>particleLifespan</key><real>0</real>", [](const auto& d) { return d.emissionRate; }, 0},
        {"<key>duration</key><real>-7</real>", [](const auto& d) { return d.duration; }, -1},
        {"<key>angleVariance</key><real>720</real>", [](const auto& d) { return d.angleVariance; }, 360},
        {"<key>finishParticleSize</key><real>-1</real>", [](const auto& d) { return d.finishSize; }, -1},
        {"<key>startParticleSize</key><real>-5</real>", [](const auto& d) { return d.startSize; }, 0},
        {"<key>speed</key><string>fast</string>", [](const auto& d) { return d.speed; }, 100},
        {"<key>emissionRate</key><real>1e30</real>", [](const auto& d) { return d.emissionRate; }, 100000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.field(ParticleDescription::fromPlist(dict(c.entry), "effect")), c.want) << c.entry;
    }
}
