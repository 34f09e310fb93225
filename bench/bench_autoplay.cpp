// The autoplay player's speed: frames of 1/60 s in section 12, where every kind of object spawns,
// and an hour of play from a fresh store at the fast step. The counter game_s_per_s is game seconds
// played per second of run time (the issue asks for over 200 at 1/60 s in section 12).
#include <benchmark/benchmark.h>

#include <memory>

#include "autoplay/SteadyPlayer.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/nodes/Menu.h"
#include "engine/services/DeviceLanguage.h"
#include "game/C_GAME.h"
#include "scenes/C_MAINLOADING.h"
#include "session/HeadlessSession.h"
#include "state/PrefsStore.h"

using namespace autoplay;

namespace {

session::SessionSetup setup() {
    session::SessionSetup s;
    s.assetsDir = std::string(HULLCRAFT_BINARY_DIR) + "/assets";
    s.dataRoot = HULLCRAFT_SOURCE_DIR;
    s.language = engine::DeviceLanguage::English;
    return s;
}

// The game at the title, its store moved on to section 12 as a player who got there would have it.
void boardInSection(session::HeadlessSession& game, SteadyPlayer& player, int section) {
    game.launch();
    for (int i = 0; i < 600; ++i) {
        auto* title = game.shown<hullcraft::C_MAINLOADING>();
        if (title != nullptr && title->getStartMenu() != nullptr &&
            session::HeadlessSession::isShown(title->getStartMenu())) {
            break;
        }
        game.step(1.0f / 60.0f);
    }
    hullcraft::PrefsStore& prefs = hullcraft::PrefsStore::init();
    const auto& sections = hullcraft::C_STATIC_CLASS::getInstance()->sectionData();
    prefs.setBoolForKey("intro", true);
    prefs.setBoolForKey("tutorial", true);
    prefs.setIntegerForKey("now_section", section);
    prefs.setIntegerForKey("backup_section", section);
    prefs.setDoubleForKey("now_distance",
                          static_cast<double>(sections.distance[static_cast<size_t>(section - 1)]) + 1.0);
    for (int i = 0; i < 60 * 60 && !player.isPlaying(); ++i) {
        player.beforeFrame();
        game.step(1.0f / 60.0f);
    }
    // A minute for the timetable to fill the screen.
    for (int i = 0; i < 60 * 60; ++i) {
        player.beforeFrame();
        game.step(1.0f / 60.0f);
    }
}

void BM_AutoplaySection12Frames(benchmark::State& state) {
    session::HeadlessSession game(setup());
    SteadyPlayer player(game);
    boardInSection(game, player, 12);
    const double start = game.gameSeconds();
    for (auto _ : state) {
        player.beforeFrame();
        game.step(1.0f / 60.0f);
    }
    state.counters["game_s_per_s"] = benchmark::Counter(game.gameSeconds() - start, benchmark::Counter::kIsRate);
    auto* scene = game.shown<hullcraft::C_GAME>();
    state.counters["section"] = scene != nullptr ? scene->getCurrentSection() : -1;
}
BENCHMARK(BM_AutoplaySection12Frames)->Unit(benchmark::kMicrosecond)->MinTime(5.0);

void BM_AutoplayFirstHourFastStep(benchmark::State& state) {
    for (auto _ : state) {
        session::HeadlessSession game(setup());
        SteadyPlayer player(game);
        game.launch();
        while (game.gameSeconds() < 3600.0) {
            player.beforeFrame();
            game.step(0.1f);
        }
        state.counters["game_s_per_s"] = benchmark::Counter(3600.0, benchmark::Counter::kIsIterationInvariantRate);
    }
}
BENCHMARK(BM_AutoplayFirstHourFastStep)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
