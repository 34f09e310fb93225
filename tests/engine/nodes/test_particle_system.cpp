/*
 * Runs particle emitters inside a test harness and checks them from outside, through their own
 * getters and through the quads in the last frame's draw commands. The fixture writes plist
 * descriptions and a picture into the harness's folder; a test creates emitters by relative path,
 * adds them to the running scene and steps time forward. Between them the tests follow an emitter
 * from emission through finishing to self-removal, then cover seeding, drawing, bad input and the
 * sharing of one parsed description. A description has to be written before the first create of
 * its path, because later creates reuse the cached reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "NodeFixtures.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ParticleDescriptionCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/services/Random.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// A particle description with the given keys (values as plist elements).
std::string emitter(const std::map<std::string, std::string>& keys) {
    std::string body = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
    // The map is walked in key order, so the order in which a test lists its keys does not matter.
    // Values go in verbatim, so each must be a complete plist element with its own tags.
    for (const auto& [key, value] : keys) {
        body += "<key>" + key + "</key>" + value;
    }
    return body + "</dict></plist>";
}

// std::to_string prints six decimals: 0.25 becomes 0.250000, and anything much smaller than a
// millionth would be written as zero.
std::string real(float v) {
    return "<real>" + std::to_string(v) + "</real>";
}

// Members are built in the order they are declared, so the harness is up before the scene is
// created, and both exist when the constructor writes the files and runs the scene.
struct Fixture {
    testing_support::Harness harness{testing_support::Harness::ownFiles()};
    Scene* scene = Scene::create();
    Fixture() {
        // The 16 by 16 size comes back in the drawing test as the source rectangle of each quad.
        harness.dir().write("effect/dot.png", node_fixtures::pngHeader(16, 16));
        // Half a second of 20 particles a second, each living a quarter of a second.
        harness.dir().write("effect/burst.plist", emitter({{"duration", real(0.5f)},
                                                             {"maxParticles", "<integer>50</integer>"},
                                                             {"emissionRate", real(20)},
                                                             {"particleLifespan", real(0.25f)},
                                                             {"textureFileName", "<string>dot.png</string>"}}));
        // A negative duration means emission has no end. The lifespan and speed variances are what
        // a different random seed can change.
        harness.dir().write("effect/forever.plist", emitter({{"duration", real(-1)},
                                                               {"particleLifespan", real(0.5f)},
                                                               {"particleLifespanVariance", real(0.2f)},
                                                               {"speedVariance", real(30)}}));
        harness.run(scene);
    }
    // The pointers lead into the last frame's command list and are not copies, so read them before
    // the next step and call this again afterwards.
    std::vector<const DrawCommand*> quads() {
        std::vector<const DrawCommand*> result;
        for (const DrawCommand& c : harness.backend().lastFrame().commands()) {
            if (c.kind == DrawKind::Quad) {
                result.push_back(&c);
            }
        }
        return result;
    }
};

}  // namespace

TEST(ParticleSystem, EmitsForItsDurationThenFinishesAndRemovesItself) {
    Fixture f;
    ParticleSystem* burst = ParticleSystem::create("effect/burst.plist");
    burst->setAutoRemoveOnFinish(true);
    // The extra reference keeps the emitter alive after it has left the scene, so it can still be
    // questioned then.
    RefPtr<ParticleSystem> kept(burst);
    f.scene->addChild(burst);
    ParticleSystem* stays = ParticleSystem::create("effect/burst.plist");
    f.scene->addChild(stays);

    // Emission is still on at 0.3 s. One particle is born every 0.05 s and lives 0.25 s, so about
    // five are alive at once; a limit of six leaves room for where the steps fall.
    f.harness.stepSeconds(0.3f);
    EXPECT_TRUE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0u);
    EXPECT_LE(burst->getParticleCount(), 6u) << "20 a second, each living 0.25 s";

    // Now 0.6 s in. Emission ended at 0.5 s, but a particle born just before that lives until
    // about 0.75 s, so the emitter is inactive without being finished.
    f.harness.stepSeconds(0.3f);
    EXPECT_FALSE(burst->isActive()) << "emission ends after 0.5 s";
    EXPECT_GT(burst->getParticleCount(), 0u) << "the last particles still live out their lives";
    EXPECT_EQ(burst->getParent(), f.scene);

    // The last particle dies at about 0.75 s, well within the 0.3 s allowed from here. The second
    // emitter started in the same frame from the same file, so only the auto-remove setting tells
    // the two apart.
    EXPECT_TRUE(f.harness.stepUntil([&] { return burst->getParent() == nullptr; }, 0.3f));
    EXPECT_TRUE(burst->isFinished());
    EXPECT_TRUE(stays->isFinished());
    EXPECT_EQ(stays->getParent(), f.scene) << "without auto-remove a finished emitter stays";
    EXPECT_TRUE(f.quads().empty());
}

TEST(ParticleSystem, AnEndlessEmitterNeverFinishes) {
    Fixture f;
    ParticleSystem* glints = ParticleSystem::create("effect/forever.plist");
    glints->setAutoRemoveOnFinish(true);
    RefPtr<ParticleSystem> kept(glints);
    f.scene->addChild(glints);
    // Ten seconds is twenty times the mean lifespan, so the particles counted below were born long
    // after the start.
    f.harness.stepSeconds(10.0f);
    EXPECT_TRUE(glints->isActive());
    EXPECT_FALSE(glints->isFinished());
    EXPECT_GT(glints->getParticleCount(), 0u);
    EXPECT_EQ(glints->getParent(), f.scene);

    // Stopping ends emission only, and removal waits for the live particles. With a lifespan of
    // 0.5 s and a variance of 0.2 s the last is gone after about 0.7 s.
    glints->stopSystem();
    EXPECT_TRUE(f.harness.stepUntil([&] { return glints->getParent() == nullptr; }, 1.0f))
        << "stopped, it finishes once its particles are gone";
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    auto run = [](uint32_t seed) {
        Fixture f;
        // Seeded after the fixture is built and before the emitter exists, so numbers drawn during
        // set-up cannot shift the sequence the particles get.
        Random::seed(seed);
        ParticleSystem* glints = ParticleSystem::create("effect/forever.plist");
        glints->setPosition(320, 500);
        f.scene->addChild(glints);
        f.harness.stepSeconds(1.0f);
        std::vector<float> seen;
        for (const DrawCommand* q : f.quads()) {
            // Position, size and alpha go into one flat list, so a difference in the number or
            // order of particles shows up as well as one in value.
            seen.insert(seen.end(), {q->transform.tx, q->transform.ty, q->size.width, static_cast<float>(q->color.a)});
        }
        return seen;
    };
    const std::vector<float> first = run(7);
    // Without this check two empty runs would count as equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST(ParticleSystem, DrawsEachLiveParticleAsAQuad) {
    Fixture f;
    // With no speed and the same rotation at start and end, particles stay on the emitter, and
    // with 10 s to live none dies during the half second stepped. The finish size of -1 keeps the
    // start size, which is why every quad is expected at 10 by 10.
    f.harness.dir().write("effect/still.plist",
                          emitter({{"duration", real(-1)}, {"emissionRate", real(60)}, {"particleLifespan", real(10)},
                                   {"speed", real(0)}, {"angleVariance", real(0)},
                                   {"startParticleSize", real(10)}, {"finishParticleSize", real(-1)},
                                   {"rotationStart", real(90)}, {"rotationEnd", real(90)},
                                   {"startColorRed", real(1)}, {"startColorGreen", real(0.5f)},
                                   {"startColorBlue", real(0)}, {"startColorAlpha", real(1)},
                                   {"finishColorRed", real(1)}, {"finishColorGreen", real(0.5f)},
                                   {"finishColorBlue", real(0)}, {"finishColorAlpha", real(1)},
                                   {"textureFileName", "<string>dot.png</string>"}, {"blendAdditive", "<true/>"}}));
    f.harness.dir().write("effect/plain.plist", emitter({{"emissionRate", real(60)}, {"blendAdditive", "<false/>"}}));
    ParticleSystem* still = ParticleSystem::create("effect/still.plist");
    still->setPosition(100, 200);
    f.scene->addChild(still);
    f.harness.stepSeconds(0.5f);
    auto quads = f.quads();
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads.size(), still->getParticleCount());
    for (const DrawCommand* q : quads) {
        EXPECT_NE(q->texture, 0u);
        EXPECT_EQ(q->source, (Rect{0, 0, 16, 16}));
        EXPECT_EQ(q->size, (Size{10, 10}));
        // Green 0.5 becomes 128, since 0.5 * 255 = 127.5 is rounded up.
        EXPECT_EQ(q->color, (Color4B{255, 128, 0, 255}));
        EXPECT_EQ(q->blend, BlendMode::Additive);
        EXPECT_FALSE(q->placeholder);
        // (5, 5) is the middle of the 10 by 10 quad, so it lands on the particle's centre however
        // the quad is turned; the translation alone would give a rotated corner.
        const Vec2 centre = q->transform.apply({5, 5});
        EXPECT_NEAR(centre.x, 100, 1e-3);
        EXPECT_NEAR(centre.y, 200, 1e-3);
        EXPECT_NEAR(q->transform.b, -1.0f, 1e-5) << "turned 90 degrees clockwise";
    }

    // Particles live in the emitter's space: they move with it.
    still->setPosition(300, 50);
    // A step is needed to record a new frame; until then quads() still reads the one drawn at the
    // old position.
    f.harness.step();
    const Vec2 moved = f.quads().front()->transform.apply({5, 5});
    EXPECT_NEAR(moved.x, 300, 1e-3);
    EXPECT_NEAR(moved.y, 50, 1e-3);

    // Removed first, so that the quads read next can come only from the plain emitter.
    still->removeFromParent();
    f.scene->addChild(ParticleSystem::create("effect/plain.plist"));
    f.harness.stepSeconds(0.2f);
    quads = f.quads();
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads.front()->texture, 0u) << "no picture: a plain white dot";
    EXPECT_FALSE(quads.front()->placeholder);
    EXPECT_EQ(quads.front()->blend, BlendMode::Alpha);
}

TEST(ParticleSystem, AMissingOrMalformedDescriptionGivesAnEmitterThatIsDoneAtOnce) {
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no file
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"not xml", "smoke and mirrors"},
                          Case{"cut short", "<plist><dict><key>duration</key>"},
                          Case{"not a dictionary", "<plist><array><real>1</real></array></plist>"}}) {
        // Every case uses the same path, so expecting one log line each time relies on a new
        // fixture starting without the previous case's reading or its logged-once mark.
        Fixture f;
        node_fixtures::LogCapture log;
        if (c.contents != nullptr) {
            f.harness.dir().write("effect/bad.plist", c.contents);
        }
        ParticleSystem* bad = ParticleSystem::create("effect/bad.plist");
        // Created only for the log count: a failed reading is remembered too, so this must not add
        // a second line.
        ParticleSystem::create("effect/bad.plist");
        EXPECT_EQ(log.countContaining("effect/bad.plist"), 1u) << c.name << ": logged once";
        EXPECT_FALSE(bad->isLoaded()) << c.name;
        EXPECT_TRUE(bad->isFinished()) << c.name;
        EXPECT_EQ(bad->getContentSize(), (Size{16, 16})) << c.name;

        bad->setAutoRemoveOnFinish(true);
        RefPtr<ParticleSystem> kept(bad);
        f.scene->addChild(bad);
        f.harness.step();
        EXPECT_EQ(bad->getParent(), nullptr) << c.name << ": removed at the next frame";
        EXPECT_TRUE(f.quads().empty()) << c.name;
    }
}

// Taps and bursts make emitters many times a second: the file is read once and its description
// shared, until the director drops its caches.
TEST(ParticleSystem, EmittersOfOneFileShareOneReadingOfIt) {
    Fixture f;
    ParticleSystem* first = ParticleSystem::create("effect/burst.plist");
    // Overwriting the file exposes a second reading: the duration would then be 3 and not 0.5.
    f.harness.dir().write("effect/burst.plist", emitter({{"duration", real(3)}}));
    ParticleSystem* second = ParticleSystem::create("effect/burst.plist");
    // Comparing addresses shows that both emitters hold the same object and not two equal copies.
    EXPECT_EQ(&second->getDescription(), &first->getDescription());
    EXPECT_FLOAT_EQ(second->getDescription().duration, 0.5f) << "the file as first read";
    EXPECT_EQ(second->getDescription().texturePath, "effect/dot.png");

    // The change must stay out of the shared description, or every emitter of this file would
    // switch its blend.
    second->setBlendAdditive(false);
    EXPECT_FALSE(second->isBlendAdditive());
    EXPECT_TRUE(first->isBlendAdditive()) << "one emitter's blend is its own";

    // A copy by value, so it still holds the old numbers whatever emptying the cache does to the
    // shared object.
    const ParticleDescription kept = first->getDescription();
    Director::getInstance()->getParticleDescriptionCache().removeAll();
    EXPECT_FLOAT_EQ(ParticleSystem::create("effect/burst.plist")->getDescription().duration, 3.0f)
        << "read again once the cache is emptied";
    EXPECT_FLOAT_EQ(first->getDescription().duration, kept.duration) << "live emitters keep theirs";
}
