/*
 * Checks that the lifetime totals kept by the log agree with the player state they describe and
 * survive kills, old saves and transfers. The fixture starts a game, plays simulated seconds and
 * then drops the state without saving, so a reload sees what reached the store and nothing else.
 * Most cases follow that path: act, save all or part, kill, reload, compare the totals with the
 * money and counts. The last two cases use the journey series alone, feeding it samples and stored
 * texts without a player state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StateFixture.h"
#include "engine/services/Clock.h"
#include "state/CaptainsLog.h"
#include "state/JourneySeries.h"
#include "state/SaveTransfer.h"
#include "state/SavedKeys.h"
#include "support/StoreCommits.h"

namespace state_test {
namespace {

using hullcraft::CaptainsLog;
using hullcraft::JourneySeries;

class CaptainsLogTest : public StateTest {
protected:
    // A new game as the loading scene starts it.
    C_DATA_MANAGER& fresh() {
        // Creation alone leaves everything at zero and the log unloaded, so initDataAll must
        // follow before totals can be noted and saved.
        C_DATA_MANAGER& state = start();
        state.initDataAll();
        return state;
    }
    // What a kill leaves: the player state and the store dropped without a save, then loaded again.
    C_DATA_MANAGER& killAndReload() {
        // The order matters: the state goes first, the store is reopened, and then the new state
        // loads from it. References taken from the old state, its log included, must not be used
        // after this.
        C_DATA_MANAGER::release();
        reopenStore();
        C_DATA_MANAGER::init();
        dm().initDataAll();
        return dm();
    }
    // A stretch of play: every resource roll yields (one second apart), objects destroyed, taps.
    static void playMinutes(C_DATA_MANAGER& state, int minutes) {
        // One pass is one second of play. The block below runs at s = 0, 10, 20 and so on, six
        // times a minute, so two minutes give 12 asteroids, 12 taps and 300 money.
        for (int s = 0; s < minutes * 60; ++s) {
            state.updateResource(1.0f);
            state.updateNowDistance(0.2f);
            state.updateNowTime(1.0f);
            state.getResSum();
            if (s % 10 == 0) {
                state.addMoney(25.0, false);
                state.log().noteDestroyed(CaptainsLog::kAsteroid);
                state.log().noteTap();
            }
        }
    }
};

TEST_F(CaptainsLogTest, TotalsOfAPlayedStretchAreCountedOnceAndSurviveAKillBetweenTwoSaves) {
    C_DATA_MANAGER& state = fresh();
    EXPECT_EQ(state.log().sincePlay(), 0) << "a new game is counted from its start";
    playMinutes(state, 2);
    state.sellResourceAll(0);  // written at once: the count, the money and their totals together
    // Spending gives the log a nonzero spent total, so the balance check below covers both sides.
    // Resource 1 is left unsold so that its count can be compared with what was extracted.
    state.minMoney(40.0);
    state.saveDataAll();
    const double earned = state.log().earned();
    const int32_t extracted = state.log().extracted(1);
    EXPECT_DOUBLE_EQ(earned - state.log().spent(), state.getMoney()) << "money held = earned - spent";
    EXPECT_EQ(state.log().destroyed(CaptainsLog::kAsteroid), 12);
    EXPECT_EQ(state.log().taps(), 12);
    EXPECT_EQ(extracted, state.getResource(1)) << "every roll yields, nothing sold";

    // Played on, one more sale written at once, then killed before the next whole save.
    playMinutes(state, 1);
    {
        // The block limits the counter to this one sale. Two commits would leave a moment in which
        // a kill keeps the money but loses its total.
        testing_support::StoreCommits commits;
        state.sellResourceAll(2);
        EXPECT_EQ(commits.count(), 1) << "a sale and its totals reach the disk together";
    }
    // Taken from the store, not from memory, because these are the values the reloaded state has
    // to match.
    const double moneyAtKill = prefs().getDoubleForKey("money");
    const int32_t soldAtKill = prefs().getIntegerForKey("res_02");

    C_DATA_MANAGER& after = killAndReload();
    EXPECT_DOUBLE_EQ(after.getMoney(), moneyAtKill);
    // The third minute added 150 money with saving off. The sale writes the money including that
    // 150, so the earned total has to be written with it or this difference would no longer match.
    EXPECT_DOUBLE_EQ(after.log().earned() - after.log().spent(), after.getMoney())
        << "what was earned since the save and written with the sale is kept, and nothing twice";
    EXPECT_EQ(after.getResource(2), soldAtKill);
    EXPECT_EQ(after.log().sold(2), after.log().extracted(2)) << "all of resource 2 was sold";
    EXPECT_EQ(after.log().extracted(1), after.getResource(1)) << "resource 1 as it was last saved";
    // Memory had reached 18 before the kill. The sale does not write this count, so the 12 of the
    // whole save come back, and likewise 120 seconds instead of 180.
    EXPECT_EQ(after.log().destroyed(CaptainsLog::kAsteroid), 12) << "the unsaved minute is lost with its stones";
    EXPECT_EQ(after.log().taps(), 12);
    EXPECT_EQ(after.getNowTime(), 120);
}

TEST_F(CaptainsLogTest, AnOldSaveStartsItsTotalsAtWhatItsStateShowsAndSaysSince) {
    // A store with player values but no log keys. The values differ from one another, so a total
    // derived from the wrong key shows up.
    prefs().setDoubleForKey("money", 5000.0);
    prefs().setIntegerForKey("now_time", 7200);
    prefs().setDoubleForKey("now_distance", 25.0);
    prefs().setIntegerForKey("now_section", 2);
    prefs().setIntegerForKey("stone_basic", 30);
    prefs().setIntegerForKey("stone_ruby", 4);
    prefs().setIntegerForKey("stone_jewelry_red", 6);
    prefs().setIntegerForKey("ufo_count", 3);
    prefs().setIntegerForKey("blackhole_count", 2);
    prefs().setIntegerForKey("fire_count", 9);
    prefs().setIntegerForKey("selected_rank", 1);
    prefs().setBoolForKey("secret_0", true);
    // The clock has to be fixed before the state loads, because the start date of the log is taken
    // from it during that load.
    engine::Clock::fix(1'800'000'000);
    const CaptainsLog& log = fresh().log();

    EXPECT_EQ(log.sincePlay(), 7200);
    EXPECT_EQ(log.sinceDate(), 1'800'000'000);
    EXPECT_DOUBLE_EQ(log.earned(), 5000.0) << "at least the money held was earned";
    EXPECT_DOUBLE_EQ(log.spent(), 0.0);
    // Basic and ruby stones both count as asteroids: 30 + 4 = 34.
    EXPECT_EQ(log.destroyed(CaptainsLog::kAsteroid), 34);
    EXPECT_EQ(log.destroyed(CaptainsLog::kJewel), 6);
    EXPECT_EQ(log.destroyed(CaptainsLog::kUFO), 3);
    EXPECT_EQ(log.destroyed(CaptainsLog::kBlackHole), 2);
    EXPECT_EQ(log.destroyed(CaptainsLog::kOther), 9) << "fire stars";
    EXPECT_EQ(log.destroyed(CaptainsLog::kBoss), 0);
    EXPECT_EQ(log.taps(), 0);
    EXPECT_EQ(log.ranksWon(), 1);
    EXPECT_TRUE(log.journey().isCrossed(2));
    EXPECT_EQ(log.journey().crossing(2), JourneySeries::kUnknown) << "crossed before the log was kept";
    EXPECT_FALSE(log.journey().isCrossed(3));
    EXPECT_TRUE(log.achievement(CaptainsLog::planetAchievement(2)).earned);
    EXPECT_EQ(log.achievement(CaptainsLog::planetAchievement(2)).playSeconds, CaptainsLog::kUnknown);
    EXPECT_FALSE(log.achievement(CaptainsLog::planetAchievement(3)).earned);
    EXPECT_TRUE(log.achievement(CaptainsLog::secretAchievement(0)).earned);

    // Derived once: the next start reads what was written, and counting goes on from there.
    dm().addMoney(10.0, true);
    // Deriving again would also give 5010 earned, from the money now held, and the same 7200
    // seconds. The moved clock is what tells the two apart: a second derivation would date the log
    // 1'900'000'000.
    engine::Clock::fix(1'900'000'000);
    const CaptainsLog& again = killAndReload().log();
    EXPECT_EQ(again.sincePlay(), 7200);
    EXPECT_EQ(again.sinceDate(), 1'800'000'000);
    EXPECT_DOUBLE_EQ(again.earned(), 5010.0);
    engine::Clock::unfix();
}

TEST_F(CaptainsLogTest, ExportAndImportCarryTheTotalsAndTheirRanges) {
    C_DATA_MANAGER& state = fresh();
    prefs().setBoolForKey("first", true);
    for (const char* setting : {"bgsound", "effectsound", "vibrate", "push"}) prefs().setBoolForKey(setting, true);
    playMinutes(state, 30);
    state.log().noteWarp(1234.5);
    state.log().noteRank(true);
    state.log().noteCrossing(1, 600);
    state.log().noteAchievement(CaptainsLog::planetAchievement(1), 610);
    state.saveDataAll();
    // The export reads the store and not the state, so the whole save above has to come first.
    const std::string text = SaveTransfer::exportText(prefs());
    // A copy, not a reference, because the state owning the log is released before the comparison.
    const CaptainsLog before = state.log();

    std::string message;
    ASSERT_TRUE(SaveTransfer::importText(prefs(), text, message)) << message;
    const CaptainsLog& after = killAndReload().log();
    EXPECT_DOUBLE_EQ(after.earned(), before.earned());
    EXPECT_EQ(after.taps(), before.taps());
    EXPECT_DOUBLE_EQ(after.warpKm(), 1234.5);
    EXPECT_EQ(after.ranksWon(), 1);
    EXPECT_EQ(after.extracted(0), before.extracted(0));
    EXPECT_EQ(after.journey().pointsText(), before.journey().pointsText());
    EXPECT_EQ(after.journey().crossing(1), 600);
    EXPECT_EQ(after.achievement(CaptainsLog::planetAchievement(1)).playSeconds, 610);

    // Two totals below their allowed range, and a number where the journey is stored as text.
    for (const char* bad : {R"("log_earned": -5.0)", R"("log_taps": -1)", R"("log_journey": 12)"}) {
        std::string edited = text;
        // 11 is the length of the searched text, so the bad entry lands just inside the brace and
        // its comma joins it to the entries that follow. The search relies on the export spelling
        // that opening exactly so.
        edited.insert(edited.find("\"values\": {") + 11, std::string("\n    ") + bad + ",");
        EXPECT_FALSE(SaveTransfer::importText(prefs(), edited, message)) << bad;
    }
}

TEST_F(CaptainsLogTest, NothingIsWrittenBeforeTheLogIsLoaded) {
    C_DATA_MANAGER& state = fresh();
    playMinutes(state, 1);
    state.log().noteAchievement(0, 30);
    state.saveDataAll();
    const std::string achievements = prefs().getStringForKey("log_achievements");
    const int32_t taps = prefs().getIntegerForKey("log_taps");
    // With zero stored, an overwrite by an unloaded log would look the same as no write at all.
    ASSERT_GT(taps, 0);

    C_DATA_MANAGER::release();
    C_DATA_MANAGER::init();  // not loaded yet: a save now must not put a log counted from zero over it
    // Three separate routes to the store: a money save, a time save and an achievement noted
    // directly. None of them may touch the log keys before loading.
    dm().addMoney(5.0, true);
    dm().saveNowTime();
    dm().log().noteAchievement(1, 40);
    EXPECT_EQ(prefs().getIntegerForKey("log_taps"), taps);
    EXPECT_EQ(prefs().getStringForKey("log_achievements"), achievements);
    dm().initDataAll();
    EXPECT_EQ(dm().log().taps(), taps);
    EXPECT_TRUE(dm().log().achievement(0).earned);
}

TEST_F(CaptainsLogTest, EveryKeyTheLogWritesIsASavedKey) {
    fresh().saveDataAll();
    // These notes come after the save and no further save follows, so the search also covers keys
    // they write by themselves.
    dm().log().noteWarp(1.0);
    dm().log().noteRank(false);
    dm().log().noteCrossing(1, 5);
    dm().log().noteAchievement(0, 5);
    std::vector<std::string> names = hullcraft::SavedKeys::allNames();
    for (const std::string& key : prefs().store().keys()) {
        if (key.starts_with("log_")) {
            EXPECT_NE(std::find(names.begin(), names.end(), key), names.end()) << key;
        }
    }
}

TEST(JourneySeries, StaysBoundedOverYearsOfPlayAndKeepsItsShape) {
    JourneySeries series;
    double km = 0.0;
    size_t most = 0;
    // 315,360,000 seconds, which still fits an int32_t with room for the last step of 61.
    constexpr int32_t kTenYears = 10 * 365 * 24 * 3600;
    for (int32_t t = 0; t <= kTenYears; t += 61) {
        // The distance added grows with time, so the curve bends upwards and never falls, which
        // the order check below depends on.
        km += 0.5 * t / 1000.0;
        series.notePlay(t, km);
        // Measured after each sample, since a series that is thinned out later could have gone
        // over the limit in between.
        most = std::max(most, series.points().size());
    }
    EXPECT_LE(most, static_cast<size_t>(JourneySeries::kMaxPoints));
    // Making room may drop about half of the points but not more, or the curve would become too
    // coarse.
    EXPECT_GE(series.points().size(), static_cast<size_t>(JourneySeries::kMaxPoints / 2));
    EXPECT_EQ(series.points().front().playSeconds, 0) << "the start stays";
    for (size_t i = 1; i < series.points().size(); ++i) {
        // Times must rise strictly, while distance may stand still between two points.
        EXPECT_GT(series.points()[i].playSeconds, series.points()[i - 1].playSeconds);
        EXPECT_GE(series.points()[i].km, series.points()[i - 1].km);
    }
    EXPECT_LT(series.pointsText().size(), 4096u) << "one stored text of modest size";

    JourneySeries back;
    back.readPoints(series.pointsText());
    EXPECT_EQ(back.pointsText(), series.pointsText());
    // Nothing but the text was handed over, so the spacing has to be recoverable from it.
    EXPECT_EQ(back.spacing(), series.spacing());
}

TEST(JourneySeries, StoredTextsReadBackAndJunkIsSkipped) {
    struct Case {
        const char* points;
        size_t kept;
    };
    // The leading 300 is not counted as a point. In the fourth text the unreadable time, the
    // negative distance and the nan are dropped, leaving 0:0 and 1200:2. In the last one time runs
    // backwards, so one of its two points stays.
    for (auto [text, kept] : {Case{"300;0:0;300:1.5;600:9", 3}, Case{"", 0}, Case{"garbage", 0},
                              Case{"300;0:0;x:1;600:-4;900:nan;1200:2", 2}, Case{"300;600:5;300:9", 1}}) {
        JourneySeries s;
        s.readPoints(text);
        EXPECT_EQ(s.points().size(), kept) << text;
    }
    JourneySeries s;
    // The position in the list is the section. A question mark means crossed at an unknown time, x
    // means not crossed, and the unreadable last entry counts as not crossed.
    s.readCrossings("0,?,1200,x,zz");
    EXPECT_EQ(s.crossing(0), 0);
    EXPECT_TRUE(s.isCrossed(1));
    EXPECT_EQ(s.crossing(1), JourneySeries::kUnknown);
    EXPECT_EQ(s.crossing(2), 1200);
    EXPECT_FALSE(s.isCrossed(3));
    EXPECT_FALSE(s.isCrossed(4));
    // Taken before the crossings below are noted, so it shows the list as it was read.
    const std::string stored = s.crossingsText();
    s.noteCrossing(2, 5000);
    EXPECT_EQ(s.crossing(2), 1200) << "the first crossing counts";
    s.noteCrossing(6, 7000);
    for (int section : {3, 4, 5, 6}) {
        EXPECT_EQ(s.crossing(section), 7000) << "jumped over by a warp: section " << section;
    }
    EXPECT_FALSE(s.isCrossed(7));
    // The first 11 characters cover sections 0 to 3; the entry read from junk is left out of the
    // comparison.
    EXPECT_EQ(stored.substr(0, 11), "0,?,1200,x,");
}

}  // namespace
}  // namespace state_test
