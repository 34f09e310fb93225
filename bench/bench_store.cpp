// Store speed: a read is answered from memory (target under 100 ns) and a set is written through to
// the file before it returns (target: median under 50 us). The file lives in a fresh /tmp folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "engine/store/KeyValueStore.h"
#include "session/TempDir.h"


namespace {

// The game keeps roughly this many keys: table A to E plus the data-named ones.
constexpr int kKeys = 300;

void fill(engine::KeyValueStore& store) {
    for (int i = 0; i < kKeys; ++i) {
        store.setInt("stone_" + std::to_string(i), i);
    }
    store.setDouble("money", 123456789.0);
    store.setDouble("now_distance", 78000000.0);
}

void BM_StoreReadDouble(benchmark::State& state) {
    session::TempDir dir;
    engine::KeyValueStore store;
    store.open(dir.file("bench.db"));
    fill(store);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getDouble("now_distance"));
    }
}
BENCHMARK(BM_StoreReadDouble);

void BM_StoreReadAbsentBool(benchmark::State& state) {
    session::TempDir dir;
    engine::KeyValueStore store;
    store.open(dir.file("bench.db"));
    fill(store);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getBool("ship_is_buy_7"));
    }
}
BENCHMARK(BM_StoreReadAbsentBool);

// Each set is timed on its own so that the median and the slow tail (journal checkpoints) show.
void BM_StoreDurableSet(benchmark::State& state) {
    session::TempDir dir;
    engine::KeyValueStore store;
    store.open(dir.file("bench.db"));
    fill(store);
    std::vector<double> samples;
    samples.reserve(1 << 20);
    double money = 0.0;
    for (auto _ : state) {
        money += 1.5;
        auto start = std::chrono::steady_clock::now();
        store.setDouble("money", money);
        auto end = std::chrono::steady_clock::now();
        if (samples.size() < samples.capacity()) {
            samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["median_us"] = samples[samples.size() / 2];
        state.counters["p99_us"] = samples[samples.size() * 99 / 100];
        state.counters["max_us"] = samples.back();
    }
    state.counters["persistent"] = store.isPersistent() ? 1 : 0;
}
BENCHMARK(BM_StoreDurableSet)->Repetitions(5)->ComputeStatistics("max", [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
});

}  // namespace
