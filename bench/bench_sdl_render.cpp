// Frames of the desktop backend drawing with the software renderer into a 640 x 1136 picture,
// linear filtering and batching on (every quad by the backend's rasterizer, on helper threads
// where the machine has cores): a typical play screen (scrolling starfield, HUD panels and
// buttons, 40 labels of which a few change every frame, 60 drifting units), and the busiest one
// (250 units and bursts of particles). One iteration is one whole frame: timers and actions, the
// draw list, and drawing it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/backend/sdl/LabelCache.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/C_GAME.h"
#include "platform/C_SOUND_MGR.h"
#include "session/TempDir.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "units/C_UNIT.h"
#include "units/C_UNITMGR.h"

namespace {

using engine::Vec2;

constexpr const char* kDisplayFont = "fonts/Expansivabold.ttf";

// Plain pointers to nodes the scene holds as children, so they are good only until the director is
// reset.
struct PlayScreen {
    std::vector<engine::Label*> ticking;          // change every frame, like the distance
    std::vector<engine::ParticleSystem*> bursts;  // restarted so particles are always flying
};

// Looks the picture up by its sprite frame name, so the sheet has to be added to the cache before
// build() runs. The returned sprite already belongs to the scene; callers use it only to set scale
// and actions.
engine::Sprite* frame(engine::Scene* scene, const char* name, float x, float y, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    sprite->setPosition(x, y);
    scene->addChild(sprite, z);
    return sprite;
}

// Layers everything by z: sky at -10, units at 0, bursts at 5, the shade at 9, panels at 10,
// buttons at 11 and labels at 12. Only the labels that tick and the bursts are handed back,
// because the frame loop has to touch those.
PlayScreen build(engine::Scene* scene, int units, int bursts) {
    PlayScreen screen;
    // The starfield scrolls as two copies.
    for (int i = 0; i < 2; ++i) {
        engine::Sprite* sky = engine::Sprite::create("images/bg/bg_06.jpg");
        // The copies start centred at y 568 and 1704. Each slides down 1136 in 20 seconds, then a
        // move of zero length puts it back, so the pair repeats without drifting away.
        sky->setPosition(320, 568 + 1136.0f * static_cast<float>(i));
        sky->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(20.0f, {0, -1136}), engine::MoveBy::create(0.0f, {0, 1136})})));
        scene->addChild(sky, -10);
    }
    const char* kinds[] = {"unit_res_green.png",  "unit_res_yellow.png", "unit_res_blue.png", "unit_res_red.png",
                           "unit_res_purple.png", "unit_res_fire.png",   "unit_res_ufo.png",  "cloud.png",
                           "unit_planet_01.png",  "t_ship1.png",         "sadou01_sub.png",   "unit_res_black.png"};
    for (int i = 0; i < units; ++i) {
        // Each unit takes three random draws, for x, y and scale, so changing their number or
        // order changes the whole layout for a given seed. A draw of 1000 would give x 360, y 300
        // or scale 0.25.
        const float x = static_cast<float>(engine::Random::next() % 640);
        const float y = static_cast<float>(150 + engine::Random::next() % 850);
        engine::Sprite* unit = frame(scene, kinds[i % 12], x, y);
        unit->setScale(0.25f + static_cast<float>(engine::Random::next() % 40) / 100.0f);
        // One turn takes 3 to 7 seconds depending on the index, so the units do not all share the
        // same angle. The movement goes 60 down and 60 back up in four seconds, which keeps a unit
        // near its starting place however long the run is.
        unit->runAction(engine::RepeatForever::create(engine::RotateBy::create(3.0f + static_cast<float>(i % 5), 360)));
        unit->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::MoveBy::create(2.0f, {0, -60}), engine::MoveBy::create(2.0f, {0, 60})})));
    }
    // The HUD: bars, panels, side and bottom buttons.
    frame(scene, "main_top_bg.png", 320, 1108, 10);
    frame(scene, "main_buttom_bg_en.png", 320, 70, 10);
    frame(scene, "cargo_bg.png", 110, 960, 10);
    frame(scene, "resource_bg.png", 530, 900, 10);
    frame(scene, "cargo_bar.png", 110, 920, 11);
    // The four top buttons sit 50 apart, at x 420, 470, 520 and 570.
    float x = 420;
    for (const char* name : {"btn_s.png", "question.png", "btn_set.png", "btn_plus.png"}) {
        frame(scene, name, x, 1108, 11);
        x += 50;
    }
    const char* side[] = {"btn_rank_en.png",    "btn_body_en.png",    "btn_engine_en.png", "btn_booster_en.png",
                          "btn_extract_en.png", "btn_turbo_en.png",   "btn_warf_en.png",   "btn_secret_en.png",
                          "btn_planet_en.png",  "btn_material_en.png"};
    for (int i = 0; i < 10; ++i) {
        // The first five go down the left edge and the other five down the right, 80 apart: button
        // 7 is on the right at y 600.
        frame(scene, side[i], i < 5 ? 45.0f : 595.0f, 760.0f - static_cast<float>(i % 5) * 80.0f, 11);
    }
    frame(scene, "btn_quest_en.png", 110, 180, 11);
    frame(scene, "btn_ranking_en.png", 320, 180, 11);
    frame(scene, "btn_shop_en.png", 530, 180, 11);
    frame(scene, "btn_mode.png", 320, 250, 11);
    // A translucent strip that covers units and bursts but lies under the panels, so blending over
    // a wide area is part of the frame.
    engine::LayerColor* shade = engine::LayerColor::create({0, 0, 0, 90}, 640, 40);
    shade->setPosition(0, 1030);
    scene->addChild(shade, 9);

    // 40 labels: a few tick every frame, the rest stand still.
    for (int i = 0; i < 40; ++i) {
        // The four that tick are exactly the top row of the grid below.
        const bool ticks = i < 4;
        engine::Label* label = engine::Label::create(ticks ? "0" : "RES " + std::to_string(i) + ": 1,234",
                                                     i % 3 == 0 ? "" : kDisplayFont, i % 2 == 0 ? 18.0f : 24.0f);
        // Four columns 160 apart and ten rows 28 apart: label 39 is in column 3, row 9, at (560,
        // 748).
        const int column = i % 4;
        const int row = i / 4;
        label->setPosition(80.0f + static_cast<float>(column) * 160.0f, 1000.0f - static_cast<float>(row) * 28.0f);
        scene->addChild(label, 12);
        if (ticks) {
            screen.ticking.push_back(label);
        }
    }
    for (int i = 0; i < bursts; ++i) {
        // Alternates two effect descriptions. The positions come from the index, not from the
        // random generator: burst 7 sits at (451, 379).
        engine::ParticleSystem* burst =
            engine::ParticleSystem::create(i % 2 == 0 ? "effect/plenet_boom.plist" : "effect/touch.plist");
        burst->setPosition(80.0f + static_cast<float>(i * 53 % 480), 300.0f + static_cast<float>(i * 97 % 600));
        scene->addChild(burst, 5);
        screen.bursts.push_back(burst);
    }
    return screen;
}

// Sets up the backend and the director, builds the screen, warms it up, times whole frames and
// then undoes the global settings. The thread count goes straight to the backend's options: the
// one-thread variants pass 0, the others leave it at -1.
void runPlayScreen(benchmark::State& state, int units, int bursts, bool batching, int threads = -1) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::FileUtils::getInstance().setSearchPaths(
        {std::string(HULLCRAFT_BINARY_DIR) + "/assets", std::string(HULLCRAFT_SOURCE_DIR)});
    engine::SdlBackendOptions options;
    // Neither a window nor a sound device is wanted here.
    options.offscreen = true;
    options.windowSize = {640, 1136};
    options.audio = false;
    options.rasterThreads = threads;
    engine::SdlBackend backend(options);
    // Nothing can be drawn without the backend, so the run is marked as an error and ends before
    // the timed loop.
    if (!backend.start()) {
        state.SkipWithError("the SDL backend did not start");
        return;
    }
    backend.setBatching(batching);
    engine::Director* director = engine::Director::getInstance();
    // The director is shared by the whole program, so whatever an earlier benchmark left in it is
    // dropped before this backend is attached.
    director->reset();
    director->setBackend(&backend);
    director->setFrameSize({});
    director->setDesignResolutionSize(640, 1136);
    // The library may run this function more than once for one result; a fixed seed gives each run
    // the same units in the same places.
    engine::Random::seed(7);
    // Has to come after the search paths are set and before build(), which asks for frames by
    // name. The result does not stop the run; it only chooses the text of the result's label at
    // the end.
    const bool generated = director->getSpriteFrameCache().addSpriteFramesWithFile("images/ui/hullcraft_ui.plist");

    engine::Scene* scene = engine::Scene::create();
    PlayScreen screen = build(scene, units, bursts);
    director->runWithScene(scene);
    for (int i = 0; i < 60; ++i) {
        director->mainLoop(1.0f / 60.0f);  // warm: pictures made, static labels rasterised
    }

    uint64_t frames = 0;
    uint64_t distance = 123456;
    // Read after the warm-up, so the counter covers only label pictures made during the timed
    // frames.
    const uint64_t missesBefore = backend.labels()->stats().misses;
    int quads = 0;
    int calls = 0;
    double turned = 0;
    double turnedPixels = 0;
    for (auto _ : state) {
        // A new number every frame gives the ticking labels text they have not shown before:
        // 123473 km on the first timed frame, 123490 km on the next.
        distance += 17;
        for (engine::Label* label : screen.ticking) {
            label->setString(std::to_string(distance) + " km");
        }
        // Restarts on frames 0, 36, 72 and so on, which is every 0.6 seconds of game time. With no
        // bursts the inner loop does nothing.
        if (frames % 36 == 0) {
            for (engine::ParticleSystem* burst : screen.bursts) {
                burst->resetSystem();
            }
        }
        director->mainLoop(1.0f / 60.0f);
        // The statistics describe only the latest frame, so they are added up after each one and
        // divided by the frame count below.
        quads += backend.lastFrameStats().quads;
        calls += backend.lastFrameStats().geometryCalls;
        turned += backend.lastFrameStats().rasterised;
        turnedPixels += static_cast<double>(backend.lastFrameStats().rasterisedPixels);
        ++frames;
    }
    // At least 1, so the averages never divide by zero.
    const double n = static_cast<double>(frames > 0 ? frames : 1);
    state.counters["quads"] = static_cast<double>(quads) / n;
    state.counters["geometry_calls"] = static_cast<double>(calls) / n;
    state.counters["turned_quads"] = turned / n;
    state.counters["turned_pixels"] = turnedPixels / n;
    state.counters["label_rasterisations"] = static_cast<double>(backend.labels()->stats().misses - missesBefore) / n;
    state.SetLabel(generated ? "generated assets" : "no generated assets: placeholders");

    // The backend is a local object while the director lives on. The scene is therefore dropped
    // first, then the director lets go of the backend, and only then is the backend shut down.
    director->reset();
    director->setBackend(nullptr);
    backend.shutdown();
    // The search paths and the log level are global as well; they are put back so the next
    // benchmark does not inherit them.
    engine::FileUtils::getInstance().setSearchPaths({});
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}

// Sixty units and no particles, with the thread count left at its default.
void BM_SdlTypicalPlayFrame(benchmark::State& state) { runPlayScreen(state, 60, 0, true); }
BENCHMARK(BM_SdlTypicalPlayFrame)->Unit(benchmark::kMillisecond);

// About four times the units, plus eight bursts.
void BM_SdlBusiestPlayFrame(benchmark::State& state) { runPlayScreen(state, 250, 8, true); }
BENCHMARK(BM_SdlBusiestPlayFrame)->Unit(benchmark::kMillisecond);

// The same frames on one thread, and with batching off (which only SDL-drawn quads feel: offscreen,
// every quad is rasterised), to show what each saves.
void BM_SdlTypicalPlayFrameOneThread(benchmark::State& state) { runPlayScreen(state, 60, 0, true, 0); }
BENCHMARK(BM_SdlTypicalPlayFrameOneThread)->Unit(benchmark::kMillisecond);

// Differs from the busiest frame only in the thread count, so the gap between the two is the gain
// from helper threads.
void BM_SdlBusiestPlayFrameOneThread(benchmark::State& state) { runPlayScreen(state, 250, 8, true, 0); }
BENCHMARK(BM_SdlBusiestPlayFrameOneThread)->Unit(benchmark::kMillisecond);

// Differs from the busiest frame only in the batching switch.
void BM_SdlBusiestPlayFrameUnbatched(benchmark::State& state) { runPlayScreen(state, 250, 8, false); }
BENCHMARK(BM_SdlBusiestPlayFrameUnbatched)->Unit(benchmark::kMillisecond);

// The real game scene (its HUD refreshed every frame from the player state, the timers and the
// spawners running) with `liveUnits` units on screen, software-rendered. Labels the HUD sets to
// the same text every frame must not be rasterised again; only the ones whose numbers moved are.
void runGameScene(benchmark::State& state, std::size_t liveUnits, int threads = -1) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    // The store's file lives in this folder, so the store has to be released before the function
    // returns and the folder object goes.
    session::TempDir dir;
    engine::FileUtils::getInstance().setSearchPaths(
        {std::string(HULLCRAFT_BINARY_DIR) + "/assets", std::string(HULLCRAFT_SOURCE_DIR)});
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.windowSize = {640, 1136};
    options.audio = false;
    options.rasterThreads = threads;
    engine::SdlBackend backend(options);
    if (!backend.start()) {
        state.SkipWithError("the SDL backend did not start");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setBackend(&backend);
    director->setFrameSize({});
    director->setDesignResolutionSize(640, 1136);
    engine::Random::seed(7);
    // The order matters: the old store is let go, the path is changed, and only then is a store
    // opened, so the values below go into the fresh file and not into one used earlier.
    hullcraft::PrefsStore::release();
    hullcraft::PrefsStore::setStorePath(dir.file("store.db"));
    hullcraft::PrefsStore::init();
    // These values have to be in the store before the scene is created, since the scene is built
    // from the saved state.
    hullcraft::PrefsStore::getInstance()->setBoolForKey("tutorial", true);
    hullcraft::PrefsStore::getInstance()->setDoubleForKey("money", 1234567.0);
    hullcraft::PrefsStore::getInstance()->setDoubleForKey("now_distance", 60000.0);
    hullcraft::PrefsStore::getInstance()->setIntegerForKey("now_section", 7);
    hullcraft::PrefsStore::getInstance()->setIntegerForKey("backup_section", 7);

    director->runWithScene(hullcraft::C_GAME::scene());
    // The game is a named child of the running scene. Should the lookup give null, topUp adds
    // nothing.
    auto* game =
        static_cast<hullcraft::C_GAME*>(director->getRunningScene()->getChildByName(hullcraft::C_GAME::kNodeName));
    hullcraft::C_UNITMGR* units = hullcraft::C_UNITMGR::getInstance();
    // Asks for the count again before each new unit, so those made by the scene's own spawners
    // count towards the target. It only adds: a surplus is left alone. Kinds run from 1 to 16, and
    // a null unit ends the attempt until the next call instead of looping forever.
    auto topUp = [&] {
        while (game != nullptr && units->getUnitCount() < liveUnits) {
            hullcraft::C_UNIT* unit = units->createStone(1 + engine::Random::next() % 16);
            if (unit == nullptr) {
                break;
            }
            // The manager makes the unit, but it has to be placed in the unit layer to be part of
            // the scene's drawing.
            game->getUnitLayer()->addChild(unit);
        }
    };
    topUp();
    for (int i = 0; i < 60; ++i) {
        director->mainLoop(1.0f / 60.0f);  // warm: pictures made, the HUD's labels rasterised once
    }

    uint64_t frames = 0;
    // Taken after the warm-up, so the first pictures of the HUD labels are not counted.
    const uint64_t missesBefore = backend.labels()->stats().misses;
    double commands = 0;
    double rasterised = 0;
    double rasterisedPixels = 0;
    for (auto _ : state) {
        // Replaces units that have gone since the last frame. This runs inside the timed loop, so
        // its cost is part of the figure.
        topUp();
        director->mainLoop(1.0f / 60.0f);
        commands += backend.lastFrameStats().commands;
        rasterised += backend.lastFrameStats().rasterised;
        rasterisedPixels += static_cast<double>(backend.lastFrameStats().rasterisedPixels);
        ++frames;
    }
    const double n = static_cast<double>(frames > 0 ? frames : 1);
    state.counters["label_rasterisations"] = static_cast<double>(backend.labels()->stats().misses - missesBefore) / n;
    state.counters["commands"] = commands / n;
    state.counters["rasterised_quads"] = rasterised / n;
    state.counters["rasterised_pixels"] = rasterisedPixels / n;
    // The count at the end of the run, unlike the counters above, which are averages per frame.
    state.counters["live_units"] = static_cast<double>(units->getUnitCount());

    // The scene goes first, because its nodes use the managers released below. The store is the
    // last of the singletons to go, and its path is cleared after that, so the next run starts
    // with none of this player state.
    director->reset();
    director->setBackend(nullptr);
    hullcraft::C_UNITMGR::release();
    hullcraft::C_DATA_MANAGER::release();
    hullcraft::C_SOUND_MGR::release();
    hullcraft::C_STATIC_CLASS::release();
    hullcraft::PrefsStore::release();
    hullcraft::PrefsStore::setStorePath({});
    backend.shutdown();
    engine::FileUtils::getInstance().setSearchPaths({});
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
}

// Same unit count as the typical play screen above, but with the real scene's logic and HUD.
void BM_SdlGameSceneFrame60Units(benchmark::State& state) { runGameScene(state, 60); }
BENCHMARK(BM_SdlGameSceneFrame60Units)->Unit(benchmark::kMillisecond);

void BM_SdlGameSceneFrame300Units(benchmark::State& state) { runGameScene(state, 300); }
BENCHMARK(BM_SdlGameSceneFrame300Units)->Unit(benchmark::kMillisecond);

// Paired with the benchmark above: same scene and units, with 0 passed as the thread count.
void BM_SdlGameSceneFrame300UnitsOneThread(benchmark::State& state) { runGameScene(state, 300, 0); }
BENCHMARK(BM_SdlGameSceneFrame300UnitsOneThread)->Unit(benchmark::kMillisecond);

}  // namespace
