// Store speed: a read is answered from memory (target under 100 ns) and a set is written through to
// the redo log before it returns (target: median under 50 us, worst under 2 ms). A whole save is one
// record of 45 values (target: median under 50 us, worst under 2 ms). The worst case is reported
// beside the median. The file lives in a fresh /tmp folder.
//
// What a set costs the game thread: the record built and checksummed, one write into the page
// cache, and a hand-over to the writer thread, which applies the records to SQLite (coalesced, one
// transaction and one sync per batch) and never makes the game thread wait. What the worst case
// still is: the write of a record waiting in the file system (a page to allocate as the log grows,
// another process's I/O) or the thread waiting for a core, a few hundred microseconds on a busy
// machine and now and then 2 to 3 ms when others load it heavily. The loops below never pause,
// so the writer is never caught up at the moment of a set and the log grows through the run (tens
// of MB); the game's sets come with pauses, and the first set after one starts the log again from
// its start.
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

// The median, the slow tail and the worst of samples timed one by one.
void report(benchmark::State& state, std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    if (!samples.empty()) {
        state.counters["median_us"] = samples[samples.size() / 2];
        state.counters["p99_us"] = samples[samples.size() * 99 / 100];
        state.counters["max_us"] = samples.back();
    }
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
    report(state, samples);
    state.counters["persistent"] = store.isPersistent() ? 1 : 0;
}
BENCHMARK(BM_StoreDurableSet)->Repetitions(5)->ComputeStatistics("max", [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
});

// The game's whole save: money, 20 resources, play time, distance, 16 stones and 6 counters, in one
// batch, timed one save at a time.
void BM_StoreWholeSave(benchmark::State& state) {
    session::TempDir dir;
    engine::KeyValueStore store;
    store.open(dir.file("bench.db"));
    fill(store);
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i)
        keys.push_back("res_" + std::to_string(i));
    for (int i = 0; i < 16; ++i)
        keys.push_back("stone_" + std::to_string(i));
    for (const char* name : {"girl_count", "ufo_count", "fire_count", "blackhole_count", "warf_count", "warf_ea"}) {
        keys.emplace_back(name);
    }
    std::vector<double> samples;
    samples.reserve(1 << 18);
    int32_t tick = 0;
    for (auto _ : state) {
        ++tick;
        auto start = std::chrono::steady_clock::now();
        {
            engine::KeyValueStore::Batch save(store);
            store.setDouble("money", 1000.0 + tick);
            for (const std::string& key : keys)
                store.setInt(key, tick);
            store.setInt("now_time", tick);
            store.setDouble("now_distance", 78000000.0 + tick);
        }
        auto end = std::chrono::steady_clock::now();
        if (samples.size() < samples.capacity()) {
            samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    report(state, samples);
    state.counters["persistent"] = store.isPersistent() ? 1 : 0;
}
BENCHMARK(BM_StoreWholeSave)->Repetitions(5)->ComputeStatistics("max", [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
});

}  // namespace
