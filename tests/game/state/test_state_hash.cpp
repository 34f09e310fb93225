/*
 * Checks the fingerprint of the player state: equal states must give equal digits, even across a
 * reopen, and a change in any of the tried parts must give others. It covers the live manager as
 * well as the stored keys, so a change not saved yet counts too.
 */
#include "state/StateHash.h"

#include "StateFixture.h"

namespace state_test {

class StateHashTest : public StateTest {};

TEST_F(StateHashTest, TheSameStateGivesTheSameDigitsAfterAReopen) {
    C_DATA_MANAGER& data = start();
    data.addMoney(1234.5, true);
    prefs().setStringForKey("now_position", "Moon");
    const std::string before = StateHash::text();
    EXPECT_EQ(before.size(), 16u);
    EXPECT_EQ(StateHash::text(), before);
    reopenStore();
    EXPECT_EQ(StateHash::text(), before);
}

TEST_F(StateHashTest, EveryPartOfTheStateCounts) {
    C_DATA_MANAGER& data = start();
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    };
    // Each round takes a new base, because the log tap has no undo and would shift a hash taken
    // before the loop.
    for (const Case& c : {
             Case{"money", [&] { data.addMoney(1, false); }, [&] { data.minMoney(1); }},
             Case{"a resource", [&] { data.addResource(3, 1, false); }, [&] { data.minResource(3, 1); }},
             Case{"a stone", [&] { data.addStone(2, 1); }, [&] { data.minStone(2, 1); }},
             Case{"a captain's log total not saved yet", [&] { data.log().noteTap(); }, [] {}},
             Case{"a stored flag", [&] { prefs().setBoolForKey("tutorial", true); },
                  [&] { prefs().setBoolForKey("tutorial", false); }},
         }) {
        const uint64_t base = StateHash::compute();
        c.change();
        EXPECT_NE(StateHash::compute(), base) << c.what;
        c.undo();
    }
    // A key's type is part of it: false and 0 differ.
    const uint64_t base = StateHash::compute();
    // The last undo left this key stored as false, so only its type changes here.
    prefs().setIntegerForKey("tutorial", 0);
    EXPECT_NE(StateHash::compute(), base);
}

TEST_F(StateHashTest, NoStateYetStillGivesDigits) {
    releaseAll();
    EXPECT_EQ(StateHash::text(), StateHash::toText(StateHash::compute()));
    // Short values are padded with zeros to 16 digits, four bits each.
    EXPECT_EQ(StateHash::toText(0xabcULL), "0000000000000abc");
}

}  // namespace state_test
