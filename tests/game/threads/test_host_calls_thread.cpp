// Host calls arriving on other threads while the game thread runs frames and reads the player
// state, as on Android where the activity's thread delivers them. Run under ThreadSanitizer with
// the `tsan` preset; under the other presets it checks that every call is applied once.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/GameThreadQueue.h"
#include "platform/HostCallbacks.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"
#include "support/LogCapture.h"
#include "support/StateBed.h"
#include "session/TempDir.h"

using namespace hullcraft;

namespace {

// Gives each test a small resource table and clean shared state, so that rewards can be applied by
// real frames of the director.
class HostCallsThreadTest : public testing_support::StateBed {
protected:
    void SetUp() override {
        StateBed::SetUp();
        // The table has to be written before loadXmlResource reads it.
        writeResourceTable("<time>1</time><probability>99</probability>");
        C_STATIC_CLASS::init();
        C_STATIC_CLASS::getInstance()->loadXmlResource(0);
    }
    void TearDown() override {
        // The queue is shared between tests, so leftover calls are dropped before the state they
        // would act on goes away.
        engine::GameThreadQueue::shared().clear();
        StateBed::TearDown();
    }

    testing_support::LogCapture m_log;
};

TEST_F(HostCallsThreadTest, CallsFromOtherThreadsAreAppliedOnTheGameThreadEachOnce) {
    constexpr int kSenders = 4;
    constexpr int kRewardsEach = 250;
    // Stored before the manager loads its data, so the count starts at 1000 and the final sum also
    // shows that no reward overwrote it.
    PrefsStore::init().setIntegerForKey("res_19", 1000);
    C_DATA_MANAGER::init();
    C_DATA_MANAGER& state = *C_DATA_MANAGER::getInstance();
    state.initDataAll();

    std::atomic<int> running{kSenders};
    std::vector<std::thread> senders;
    for (int t = 0; t < kSenders; ++t) {
        senders.emplace_back([t, &running] {
            for (int i = 0; i < kRewardsEach; ++i) {
                hullcraft::addItemIgaworks(1);
                // The string behind this pointer is gone once the call returns, so it must be
                // copied to be used in a later frame.
                if (i % 50 == 0) hullcraft::setUUID(("device-" + std::to_string(t)).c_str());
            }
            // Comes after the sender's last call, so once the counter reads 0 all calls have been
            // made.
            running.fetch_sub(1);
        });
    }
    // The game thread goes on with its frames, reading and changing the same state.
    int frames = 0;
    int lastSeen = 0;
    bool neverWentBack = true;
    while (running.load() > 0 || frames < 3) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        const int now = state.getResource(NAMEINFO::RES_ANTIMATTER);
        // Rewards only add, so a smaller count than in the last frame would mean an update was
        // lost.
        neverWentBack = neverWentBack && now >= lastSeen;
        lastSeen = now;
        state.addMoney(1.0, false);
        (void)state.getUUID().size();
        ++frames;
    }
    for (std::thread& sender : senders) sender.join();
    // Calls can arrive after the loop's last frame has emptied the queue, so one more frame
    // applies the rest.
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);

    EXPECT_TRUE(neverWentBack);
    // Four senders with 250 rewards of 1 each add 1000 to the first 1000, giving 2000; a lost or
    // doubled call would change the sum.
    EXPECT_EQ(state.getResource(NAMEINFO::RES_ANTIMATTER), 1000 + kSenders * kRewardsEach);
    EXPECT_EQ(PrefsStore::init().getIntegerForKey("res_19"), 1000 + kSenders * kRewardsEach);
    // Which sender's id lands last depends on timing, so only the common start is checked.
    EXPECT_EQ(state.getUUID().rfind("device-", 0), 0u);
}

TEST_F(HostCallsThreadTest, TasksPostedWhileDrainingRunAtTheNextFrame) {
    engine::GameThreadQueue& queue = engine::GameThreadQueue::shared();
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });
    });
    queue.post([&] { order.push_back(2); });
    // Drain takes just the tasks queued when it starts: 1 and 2 run now, and the 3 posted by the
    // first task waits for the next call. A task that posts itself again therefore can't hold up a
    // frame.
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(HostCallsThreadTest, QueuedCallsRunEvenWhileTheFrameLoopIsStopped) {
    PrefsStore::init().setIntegerForKey("res_19", 3);
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    hullcraft::addItemIgaworks(4);
    director->mainLoop(1.0f / 60.0f);
    director->startAnimation();
    // This test never calls C_DATA_MANAGER::init itself, yet the instance must exist once the
    // reward is applied and 3 has become 7.
    ASSERT_NE(C_DATA_MANAGER::getInstance(), nullptr);
    EXPECT_EQ(PrefsStore::init().getIntegerForKey("res_19"), 7);
}

}  // namespace
