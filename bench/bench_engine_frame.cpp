// One frame of 300 sprites that each move, spin and fade, plus one touch hit test over all of
// them, with the headless backend.
#include <benchmark/benchmark.h>

#include "BenchSession.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"

namespace {

void BM_Frame300MovingSprites(benchmark::State& state) {
    session::HeadlessSession harness(bench::benchSetup());
    // Drawn frames are not kept, so memory does not grow with the number of iterations.
    harness.headless()->setKeepFrames(false);
    engine::Scene* scene = engine::Scene::create();
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < 300; ++i) {
        engine::Sprite* s = engine::Sprite::create("images/white-100x100.png");
        // Twenty columns by fifteen rows: sprite 299 lands in column 19, row 14, at (570, 980).
        const int column = i % 20;
        const int row = i / 20;
        s->setPosition(static_cast<float>(column) * 30.0f, static_cast<float>(row) * 70.0f);
        s->setScale(0.3f);
        // Three endless actions run side by side on each sprite, so every frame updates position,
        // rotation and opacity 300 times.
        s->runAction(engine::RepeatForever::create(engine::MoveBy::create(5.0f, {0, -100})));
        s->runAction(engine::RepeatForever::create(engine::RotateBy::create(3.0f, 360)));
        s->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeTo::create(1.0f, 60), engine::FadeTo::create(1.0f, 255)})));
        scene->addChild(s);
        sprites.push_back(s);
    }
    harness.run(scene);
    // One untimed step with the scene, so that its first frame stays out of the figure.
    harness.step();
    const engine::Vec2 finger{321, 500};
    for (auto _ : state) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        engine::Sprite* hit = nullptr;
        // Runs from the last sprite added to the first, since later siblings are drawn on top. The
        // search ends at the first box under the finger; a miss costs all 300 tests.
        for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) {
            if ((*it)->getBoundingBox().containsPoint(finger)) {
                hit = *it;
                break;
            }
        }
        // Without a use of the result the compiler could remove the search.
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_Frame300MovingSprites)->Unit(benchmark::kMicrosecond);

// Each iteration times building the new scene as well as the switch. The first one replaces the
// empty scene set up here; from the second on, a scene of 1,000 nodes is dropped too.
void BM_ReplaceSceneOf1000Nodes(benchmark::State& state) {
    session::HeadlessSession harness(bench::benchSetup());
    harness.headless()->setKeepFrames(false);
    harness.run(engine::Scene::create());
    harness.step();
    for (auto _ : state) {
        engine::Scene* scene = engine::Scene::create();
        for (int i = 0; i < 1000; ++i) {
            scene->addChild(engine::Node::create());
        }
        engine::Director::getInstance()->replaceScene(scene);
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
}
BENCHMARK(BM_ReplaceSceneOf1000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
