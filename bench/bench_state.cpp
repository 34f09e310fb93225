// Saving the whole player state, as the auto-save, a manual save and a confirmed exit do: 45 keys
// written through to the store file, every value changed since the last save. Target: under 3 ms.
// Also the per-frame player-state work of the game scene (weight sum, extraction, distance).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/Log.h"
#include "session/TempDir.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"

using namespace hullcraft;

namespace {

// A store file in a fresh folder and a resource table with its twenty key texts.
class StateBed {
public:
    StateBed() {
        engine::Log::setMinimumLevel(engine::LogLevel::Warning);
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resource>\n";
        for (int i = 0; i < 20; ++i) {
            xml += "<resourcedata><no>resource_count_" + std::to_string(i) +
                   "</no><time>0.5</time><probability>60</probability><price>25</price></resourcedata>\n";
        }
        m_dir.write("data/en/resource_en.xml", xml + "</resource>\n");
        m_dir.write("data/en/warehouse_en.xml",
                    "<warehouse><warehousedata><weight>1000000000</weight></warehousedata></warehouse>");
        m_dir.write("data/en/extract_en.xml", "<extract><extractdata><speed>1</speed></extractdata></extract>");
        engine::FileUtils::getInstance().setSearchPaths({m_dir.path()});
        PrefsStore::setStorePath(m_dir.file("prefs.db"));
        hullcraft::C_STATIC_CLASS::init();
        hullcraft::C_STATIC_CLASS::getInstance()->loadXmlResource(0);
        hullcraft::C_STATIC_CLASS::getInstance()->loadXmlWarehouse(0);
        hullcraft::C_STATIC_CLASS::getInstance()->loadXmlExtract(0);
        C_DATA_MANAGER::init();
        C_DATA_MANAGER::getInstance()->initDataAll();
    }
    ~StateBed() {
        C_DATA_MANAGER::release();
        hullcraft::C_STATIC_CLASS::release();
        PrefsStore::release();
        PrefsStore::setStorePath("");
        engine::Log::setMinimumLevel(engine::LogLevel::Debug);
    }

private:
    session::TempDir m_dir;
};

// Changes every saved value so that each save writes new data, as after five minutes of play.
void play(C_DATA_MANAGER& dm) {
    dm.addMoney(1234.5, false);
    for (int r = 0; r < 20; ++r)
        dm.addResource(r, 3, false);
    for (int s = 0; s < 16; ++s)
        dm.addStone(s, 1);
    dm.updateNowTime(1.0f);
    dm.updateNowDistance(0.2f);
    dm.addGirlCount(1);
    dm.addUFOCount(1);
    dm.addFireCount(1);
    dm.addBlackHoleCount(1);
    dm.addWarfEa(1);
}

void BM_SaveDataAll(benchmark::State& state) {
    StateBed bed;
    C_DATA_MANAGER& dm = *C_DATA_MANAGER::getInstance();
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : state) {
        state.PauseTiming();
        play(dm);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        dm.saveDataAll();
        const auto end = std::chrono::steady_clock::now();
        if (samples.size() < samples.capacity()) {
            samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["median_ms"] = samples[samples.size() / 2];
        state.counters["p99_ms"] = samples[samples.size() * 99 / 100];
        state.counters["max_ms"] = samples.back();
    }
}
BENCHMARK(BM_SaveDataAll)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_FrameUpdate(benchmark::State& state) {
    StateBed bed;
    C_DATA_MANAGER& dm = *C_DATA_MANAGER::getInstance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dm.getResSum());
        dm.updateResource(1.0f / 60.0f);
        dm.updateNowDistance(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameUpdate);

}  // namespace
