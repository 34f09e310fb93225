// The game scene headless: its every-frame HUD refresh, one tap's touch effect, a whole frame with
// 300 and with 10,000 live units, leaving it with 10,000 units, and building the scene from a saved
// mid-game state.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSession.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/C_GAME.h"
#include "game/GameBoot.h"
#include "game/GameHud.h"
#include "game/GameTouch.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "units/C_UNIT.h"
#include "units/C_UNITMGR.h"

namespace {

using namespace hullcraft;

// A player well into the journey: section 11, rich, a loaded warehouse, better equipment.
void storeMidGame() {
    // The store must exist before getInstance() is dereferenced, and the saved values go in before
    // GameBoot::prepare() and before the scene is built.
    PrefsStore::init();
    PrefsStore& prefs = *PrefsStore::getInstance();
    prefs.setBoolForKey("tutorial", true);
    prefs.setBoolForKey("intro", true);
    prefs.setDoubleForKey("money", 98765432.0);
    prefs.setDoubleForKey("now_distance", 3210987.65);
    prefs.setIntegerForKey("now_time", 123456);
    prefs.setIntegerForKey("now_section", 11);
    prefs.setIntegerForKey("backup_section", 11);
    for (const char* key : {"selected_ship", "selected_engine", "selected_boost", "selected_extract",
                            "selected_warehouse", "selected_rank"}) {
        prefs.setIntegerForKey(key, 5);
    }
    prefs.setIntegerForKey("selected_ship_backup", 5);
    prefs.setIntegerForKey("selected_extract_backup", 5);
    GameBoot::prepare();
    const RESOURCE_DATA& resources = C_STATIC_CLASS::getInstance()->resourceData();
    // These keys take their names from the resource table, so they are written after prepare().
    // Rows with an empty name are skipped. Row 0 holds 100 and row 18 holds 766.
    for (int r = 0; r < 19; ++r) {
        if (!resources.no[static_cast<std::size_t>(r)].empty()) {
            prefs.setIntegerForKey(resources.no[static_cast<std::size_t>(r)].c_str(), 100 + r * 37);
        }
    }
}

C_GAME* runGame(session::HeadlessSession& harness) {
    harness.headless()->setKeepFrames(false);
    storeMidGame();
    harness.run(C_GAME::scene());
    harness.step();
    harness.stepFrames(2);
    return static_cast<C_GAME*>(harness.find(C_GAME::kNodeName));
}

// Counts the node itself and then its children by recursion: a leaf gives 1, a parent of two
// leaves gives 3.
std::size_t countNodes(const engine::Node* node) {
    std::size_t n = 1;
    for (const engine::Node* child : node->getChildren()) {
        n += countNodes(child);
    }
    return n;
}

void BM_GameHudRefresh(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    session::HeadlessSession harness(bench::benchSetup());
    C_GAME* game = runGame(harness);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    for (auto _ : state) {
        dm->addMoney(17.0, false);  // a counter that changes every frame, as in play
        game->hud().refresh(false);
    }
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}
BENCHMARK(BM_GameHudRefresh)->Unit(benchmark::kMicrosecond);

// One tap's effect on the game scene: its particle emitter made from the touch description and
// added at the finger, and (in batches, as the effects finish) taken off again.
void BM_TapTouchEffect(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    session::HeadlessSession harness(bench::benchSetup());
    C_GAME* game = runGame(harness);
    constexpr int kBatch = 64;
    int taps = 0;
    for (auto _ : state) {
        game->touch().setTouchParticle({320.0f, 568.0f});
        if (++taps % kBatch == 0) {
            while (engine::Node* effect = game->getChildByName(GameTouch::kTapEffectName)) {
                effect->removeFromParentAndCleanup(true);
            }
            engine::AutoreleasePool::drain();
        }
    }
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}
BENCHMARK(BM_TapTouchEffect)->Unit(benchmark::kMicrosecond);

// Ordinary kinds of every family up to `count` live units; the spawners add their own on top.
void topUpUnits(C_GAME* game, std::size_t count) {
    C_UNITMGR* units = C_UNITMGR::getInstance();
    // Counting walks the whole list: once a frame, not once a unit.
    for (std::size_t live = units->getUnitCount(); live < count; ++live) {
        const int kind = 1 + engine::Random::next() % 16;
        C_UNIT* unit = units->createStone(kind);
        if (unit == nullptr) {
            break;
        }
        game->getUnitLayer()->addChild(unit);
    }
}

// One whole frame of the game scene (HUD included) with `count` live units kept topped up.
void gameSceneFrame(benchmark::State& state, std::size_t count) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    session::HeadlessSession harness(bench::benchSetup());
    C_GAME* game = runGame(harness);
    C_UNITMGR* units = C_UNITMGR::getInstance();
    topUpUnits(game, count);
    harness.step();
    std::size_t live = 0;
    uint64_t frames = 0;
    for (auto _ : state) {
        topUpUnits(game, count);
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        live += units->getUnitCount();
        ++frames;
    }
    state.counters["live_units"] = static_cast<double>(live) / static_cast<double>(frames > 0 ? frames : 1);
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}

void BM_GameSceneFrame300Units(benchmark::State& state) { gameSceneFrame(state, 300); }
BENCHMARK(BM_GameSceneFrame300Units)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrame10000Units(benchmark::State& state) { gameSceneFrame(state, 10000); }
BENCHMARK(BM_GameSceneFrame10000Units)->Unit(benchmark::kMicrosecond);

// Leaving a game scene with 10,000 live units: the switch to the next scene, which stops and
// drops every unit's actions and timers.
void BM_LeaveGameScene10000Units(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    session::HeadlessSession harness(bench::benchSetup());
    for (auto _ : state) {
        state.PauseTiming();
        C_GAME* game = runGame(harness);
        topUpUnits(game, 10000);
        harness.step();
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        state.ResumeTiming();
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}
BENCHMARK(BM_LeaveGameScene10000Units)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildGameScene(benchmark::State& state) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    session::HeadlessSession harness(bench::benchSetup());
    runGame(harness);
    std::size_t nodes = 0;
    for (auto _ : state) {
        engine::Scene* scene = C_GAME::scene();
        nodes = countNodes(scene);
        engine::AutoreleasePool::drain();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}
BENCHMARK(BM_BuildGameScene)->Unit(benchmark::kMillisecond);

}  // namespace
