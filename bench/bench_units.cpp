// The space objects at their busiest, with the headless backend and the shipped data:
//  - BM_BossBurst: the tap that destroys a C_SADOU_06 with its largest burst, 199 fragments each
//    with a sprite, an icon, a label and actions. Target: under 1 ms.
//  - BM_Frame300Units: one frame with 300 drifting, spinning units and the 0.5 s removal timer.
//    Target: under 150 us.
//  - BM_TouchTest400Units: checkTouchUnit over 400 list entries, half of them emptied by taps,
//    with a finger that misses every unit (the whole walk). Target: under 10 us.
#include <benchmark/benchmark.h>

#include "BenchSession.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/GameBoot.h"
#include "state/PrefsStore.h"
#include "units/BossKinds.h"
#include "units/C_UNITMGR.h"
#include "units/UnitFactory.h"
#include "units/UnitSchedule.h"

using namespace hullcraft;

namespace {

// The game's singletons over the shipped data, a running scene and the unit layer.
class UnitBed {
public:
    UnitBed() {
        engine::Log::setMinimumLevel(engine::LogLevel::Warning);
        m_harness.headless()->setKeepFrames(false);
        // The switches go in before the sound manager reads them.
        PrefsStore::init();
        PrefsStore::getInstance()->setBoolForKey("effectsound", true);
        PrefsStore::getInstance()->setBoolForKey("vibrate", true);
        PrefsStore::getInstance()->setIntegerForKey("now_section", 12);
        engine::DeviceLanguage::setOverride(engine::DeviceLanguage::English);
        GameBoot::prepare();
        engine::Random::seed(777);
        C_UNITMGR::init();
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        m_harness.run(scene);
        m_harness.step();
        C_UNITMGR::getInstance()->setUnitLayer(layer);
    }
    ~UnitBed() {
        C_UNITMGR::release();
        engine::DeviceLanguage::setOverride(-1);
        engine::Log::setMinimumLevel(engine::LogLevel::Debug);
    }

    // Empties the sky between rounds.
    void clear() {
        C_UNITMGR::getInstance()->deleteAll();
        layer->removeAllChildren();
        C_UNITMGR::getInstance()->setUnitLayer(layer);
        engine::AutoreleasePool::drain();
        m_harness.headless()->audio().clear();
        m_harness.headless()->system().clear();
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;

private:
    session::HeadlessSession m_harness{bench::benchSetup()};
};

// The monster six, with the draw that ends its burst fixed at its largest: K = 198 and M = 1 make
// n run from 0 to 198, the 199 fragments of its best case. One hit point, so the timed tap is the
// one that destroys it; everything else is the monster's own row.
BossKind largestBurst() {
    BossKind kind = static_cast<BossUnit*>(UnitFactory::sadou(6))->kind();
    kind.hp = {1, 0};
    kind.burstM = 1;
    kind.burstK = 198;
    return kind;
}

class LargestBurstSadou final : public BossUnit {
public:
    explicit LargestBurstSadou(const BossKind& kind) : BossUnit(kind) {}
};

void BM_BossBurst(benchmark::State& state) {
    UnitBed bed;
    const BossKind kind = largestBurst();
    const engine::Vec2 at{320.0f, 700.0f};
    size_t fragments = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bed.clear();
        auto* boss = new LargestBurstSadou(kind);
        boss->autorelease();
        boss->setUnit();
        boss->getSprite()->stopAllActions();
        boss->getSprite()->setPosition(at);
        bed.layer->addChild(boss, UnitSchedule::kBehindShipZ);
        state.ResumeTiming();

        boss->attack(1, at);

        state.PauseTiming();
        fragments = C_UNITMGR::getInstance()->getUnitCount();
        state.ResumeTiming();
    }
    state.counters["fragments"] = static_cast<double>(fragments);
}
BENCHMARK(BM_BossBurst)->Unit(benchmark::kMicrosecond);

void BM_Frame300Units(benchmark::State& state) {
    UnitBed bed;
    engine::Node* timers = engine::Node::create();
    bed.scene->addChild(timers);
    UnitSchedule::install(timers, UnitSchedule::kSectionCount, {});  // the removal timer alone
    C_UNITMGR* manager = C_UNITMGR::getInstance();
    // Spinning asteroids and jewels, topped up outside the timing as the removal takes them.
    const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 10};
    int next = 0;
    auto topUp = [&] {
        while (manager->getUnitCount() < 300) {
            bed.layer->addChild(manager->createStone(kinds[next++ % 14]), 0);
        }
    };
    topUp();
    for (int i = 0; i < 120; ++i) {  // two seconds in, so the sky is spread out
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        topUp();
    }
    for (auto _ : state) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        state.PauseTiming();
        topUp();
        state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(manager->getUnitCount());
}
BENCHMARK(BM_Frame300Units)->Unit(benchmark::kMicrosecond);

void BM_TouchTest400Units(benchmark::State& state) {
    UnitBed bed;
    C_UNITMGR* manager = C_UNITMGR::getInstance();
    for (int i = 0; i < 400; ++i) {
        C_UNIT* unit = manager->createStone(1 + i % 8);
        unit->getSprite()->stopAllActions();
        const int column = i % 20;
        const int row = i / 20;
        unit->getSprite()->setPosition(static_cast<float>(40 + column * 30), static_cast<float>(200 + row * 40));
        bed.layer->addChild(unit, 0);
    }
    // Every other entry emptied by a tap; the fragments of nothing, as asteroids do not burst.
    const auto& children = bed.layer->getChildren();
    std::vector<C_UNIT*> units;
    for (engine::Node* child : children) {
        units.push_back(static_cast<C_UNIT*>(child));
    }
    for (size_t i = 0; i < units.size(); i += 2) {
        manager->attackUnit(units[i], units[i]->getSprite()->getPosition());
    }
    const engine::Vec2 miss{-150.0f, -350.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->checkTouchUnit(miss));
    }
    state.counters["entries"] = static_cast<double>(manager->getEntryCount());
    state.counters["listed"] = static_cast<double>(manager->getUnitCount());
}
BENCHMARK(BM_TouchTest400Units)->Unit(benchmark::kMicrosecond);

}  // namespace
