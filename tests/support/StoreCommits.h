// Counts the store's commits while it lives: what belongs together (a purchase, a sale, a reward, a
// whole save) must reach the disk in exactly one.
#pragma once

#include <cstring>

#include "engine/store/KeyValueStore.h"

namespace testing_support {

class StoreCommits {
public:
    StoreCommits() {
        s_count = 0;
        engine::KeyValueStore::setStepHook(&count);
    }
    ~StoreCommits() { engine::KeyValueStore::setStepHook(nullptr); }
    StoreCommits(const StoreCommits&) = delete;
    StoreCommits& operator=(const StoreCommits&) = delete;

    int count() const { return s_count; }

private:
    static void count(const char* step) {
        if (std::strcmp(step, "commit") == 0) ++s_count;
    }
    static inline int s_count = 0;
};

}  // namespace testing_support
