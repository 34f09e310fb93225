/*
 * Drives the rank popup by calling buyItem directly and then checking what the attempt leaves
 * behind: dialog text, sound effect, stored preferences, money and the last host call. The fixture
 * opens the popup before a test sets money, distance and ownership, so these have to be read at
 * the moment of purchase. Chance is made repeatable by seeding the engine's random generator.
 * Tests that need a particular percent write it into the shared rank table and put the old value
 * back.
 */
#include <string>

#include "PopupFixture.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/services/Random.h"
#include "popups/C_POP_RANK.h"

using namespace hullcraft;
using popup_tests::PopupFixture;

namespace {

class RankPopup : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        prefs().setBoolForKey("effectsound", true);
        popup = open<C_POP_RANK>(ManagementPopupId::Rank);
    }
    static const RANK_DATA& ranks() { return C_STATIC_CLASS::getInstance()->rankData(); }
    static void own(int i, bool owned = true) { prefs().setBoolForKey(ranks().is_buy[static_cast<std::size_t>(i)].c_str(), owned); }
    static void travelled(double km) {
        // Takes two steps: the distance goes into the store, then initNowDistance runs so that the
        // data manager works from the new value.
        prefs().setDoubleForKey("now_distance", km);
        dm().initNowDistance();
    }
    // A seed whose first roll (random mod 100) is `roll`.
    static uint32_t seedRolling(int roll) {
        // Tries seeds from 1 upward and draws one number from each. The search uses up rolls, so
        // the caller has to seed again with the result. A roll outside the range of the remainder
        // would never match, and the loop has no other exit.
        for (uint32_t seed = 1;; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::next() % 100 == roll) return seed;
        }
    }
    // Makes rank 1 affordable and reachable, with exactly the price and distance.
    static void readyForRankOne() {
        setMoney(ranks().price[1]);
        travelled(ranks().distance[1]);
    }

    C_POP_RANK* popup = nullptr;
};

TEST_F(RankPopup, ThePromotionSucceedsWhenTheRollIsAtMostThePercent) {
    struct Case { int percent; int roll; bool promoted; };
    // The rank's own percent is replaced through the roll: r <= percent wins, so 0 still wins on a 0.
    for (auto [percent, roll, promoted] : {Case{100, 99, true}, Case{0, 0, true}, Case{0, 1, false}}) {
        // The cases share one popup and one store, so the promotion won by an earlier case is
        // undone here before the next attempt.
        own(1, false);
        prefs().setIntegerForKey("selected_rank", 0);
        prefs().setIntegerForKey("rank_max", 1);
        readyForRankOne();
        // The table belongs to the C_STATIC_CLASS singleton, so a changed percent would reach
        // later cases and tests if it were not restored after the purchase.
        auto& table = const_cast<RANK_DATA&>(ranks());
        const int kept = table.percent[1];
        table.percent[1] = percent;
        engine::Random::seed(seedRolling(roll));
        // Created after the setup writes, so that the count covers buyItem alone.
        testing_support::StoreCommits commits;
        popup->buyItem(1);
        EXPECT_EQ(commits.count(), 1) << "the price and the promotion reach the disk in one step";
        table.percent[1] = kept;
        const std::string what = "percent " + std::to_string(percent) + ", roll " + std::to_string(roll);
        EXPECT_EQ(lastEffect(), promoted ? "sounds/success.mp3" : "sounds/miracle.mp3") << what;
        EXPECT_EQ(answerDialog(), promoted ? rows(popup, 6, 7) : rows(popup, 8, 9)) << what;
        EXPECT_EQ(popup->isOwned(1), promoted) << what;
        EXPECT_EQ(prefs().getIntegerForKey("selected_rank"), promoted ? 1 : 0) << what;
        EXPECT_EQ(prefs().getIntegerForKey("rank_max"), promoted ? ranks().grade[1] : 1) << what;
        EXPECT_EQ(dm().getMoney(), 0.0) << what << ": the price is paid either way";
        EXPECT_EQ(harness.hostCalls().back(),
                  std::string("igawAdbrixRT(RankUp_") + (promoted ? "Success" : "Fail") + "_1)") << what;
    }
}

TEST_F(RankPopup, PercentZeroSucceedsOnceInAHundredRolls) {
    auto& table = const_cast<RANK_DATA&>(ranks());
    const int kept = table.percent[1];
    // With percent 0 a roll of 0 is the single winner among 0 to 99, so 1000 attempts should give
    // about 10 promotions. The fixed seed makes the number the same on each run.
    table.percent[1] = 0;
    travelled(ranks().distance[1]);
    engine::Random::seed(20261224);
    int promotions = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // An attempt costs the price whether it wins or loses, and a win leaves rank 1 owned, so
        // both are reset every time. The distance is not used up and is set once before the loop.
        own(1, false);
        setMoney(ranks().price[1]);
        popup->buyItem(1);
        promotions += popup->isOwned(1) ? 1 : 0;
        dialog()->dismiss();
    }
    table.percent[1] = kept;
    EXPECT_GT(promotions, 0);
    EXPECT_LT(promotions, 30) << "about ten in a thousand";
}

TEST_F(RankPopup, AFailedAttemptKeepsTheRankTakesTheMoneyAndLeavesTheBuyButton) {
    readyForRankOne();
    // Replaces the exact price with 7 more, so that the 7 left at the end shows the price was
    // subtracted and the balance not simply cleared.
    setMoney(ranks().price[1] + 7.0);
    auto& table = const_cast<RANK_DATA&>(ranks());
    const int kept = table.percent[1];
    table.percent[1] = 50;
    // 51 is the lowest roll that loses against a percent of 50.
    engine::Random::seed(seedRolling(51));
    popup->buyItem(1);
    table.percent[1] = kept;
    EXPECT_EQ(answerDialog(), rows(popup, 8, 9));
    EXPECT_EQ(dm().getMoney(), 7.0);
    harness.step();
    EXPECT_TRUE(shown("buy_1"));
    EXPECT_FALSE(shown("owned_1"));
    EXPECT_TRUE(shown("owned_0"));
}

TEST_F(RankPopup, EachShortfallCombinationShowsItsDialogAndChangesNothing) {
    // A true flag means that requirement is missing. The seven cases are all the combinations with
    // at least one thing missing.
    struct Case { bool money, distance, previous; int title, message; };
    for (auto [money, distance, previous, title, message] :
         {Case{true, false, false, 10, 11}, Case{false, true, false, 12, 13}, Case{false, false, true, 14, 15},
          Case{true, true, false, 16, 17}, Case{true, false, true, 18, 19}, Case{false, true, true, 20, 21},
          Case{true, true, true, 22, 23}}) {
        // Rank 5 with rank 4 owned or not.
        for (int i = 1; i <= 3; ++i) own(i);
        // Written in both directions, because the ownership stored by the case before is still
        // there.
        own(4, !previous);
        // An unflagged requirement is met exactly, with nothing to spare. In the first case money
        // is price - 1 while the distance equals the one required and rank 4 is owned, which must
        // give rows 10 and 11.
        setMoney(ranks().price[5] - (money ? 1.0 : 0.0));
        travelled(ranks().distance[5] - (distance ? 1.0 : 0.0));
        const double before = dm().getMoney();
        popup->buyItem(5);
        const std::string what = std::string(money ? "money " : "") + (distance ? "distance " : "") + (previous ? "previous" : "");
        EXPECT_EQ(lastEffect(), "sounds/miracle.mp3") << what;
        EXPECT_EQ(answerDialog(), rows(popup, title, message)) << what;
        EXPECT_EQ(dm().getMoney(), before) << what;
        EXPECT_FALSE(popup->isOwned(5)) << what;
    }
}

TEST_F(RankPopup, RankFiveWithoutRankFourAndTooLittleMoneyShowsRankEighteenAndNineteen) {
    // Distance is more than enough and nothing here marks rank 4 as owned, so money and the
    // previous rank are the two things missing.
    travelled(ranks().distance[5] + 1000.0);
    setMoney(0.0);
    popup->buyItem(5);
    EXPECT_EQ(answerDialog(), rows(popup, 18, 19));
}

}  // namespace
