/*
 * Checks a worker pool that runs a callback once for each numbered band, over many runs of the
 * same pool with zero, one and three helper threads, and that its default width stays within
 * bounds.
 */
#include "engine/backend/sdl/RasterWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

using engine::RasterWorkers;

TEST(RasterWorkers, EveryBandRunsExactlyOnceOnEveryRun) {
    for (int threads : {0, 1, 3}) {
        RasterWorkers workers(threads);
        EXPECT_EQ(workers.width(), threads + 1);
        for (int run = 0; run < 300; ++run) {
            const int bands = 1 + run % 7;
            std::vector<std::atomic<int>> calls(static_cast<size_t>(bands));
            // The counters are captured by reference and read straight afterwards, so run() must
            // not return before the last band is done.
            workers.run(bands, [&calls](int band) { calls[static_cast<size_t>(band)].fetch_add(1); });
            for (int band = 0; band < bands; ++band) {
                EXPECT_EQ(calls[static_cast<size_t>(band)].load(), 1) << threads << " threads, run " << run;
            }
        }
        workers.run(0, [](int) { FAIL() << "no bands: nothing to do"; });
    }
}

TEST(RasterWorkers, DefaultLeavesTheCallerACoreAndCapsTheHelpers) {
    RasterWorkers workers;
    EXPECT_GE(workers.width(), 1);
    EXPECT_LE(workers.width(), 4);
}

}  // namespace
