#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/backend/headless/HeadlessSystem.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "platform/DesktopHost.h"
#include "platform/DesktopOfferwall.h"
#include "platform/HostActivity.h"
#include "platform/HostCallbacks.h"
#include "platform/OfferwallEventHandler.h"
#include "platform/OfferwallKit.h"
#include "platform/Utf16Text.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"
#include "state/PrefsStore.h"
#include "support/LogCapture.h"
#include "support/StateBed.h"
#include "session/TempDir.h"

using namespace hullcraft;

namespace {

using hullcraft::DesktopHost;
using hullcraft::DesktopOfferwall;
using hullcraft::HostActivity;
using hullcraft::OfferwallKit;

// ---- Desktop host ----

TEST(DesktopHost, LogsEveryCallAndSendsNothingElse) {
    struct Case {
        const char* what;
        std::function<void(DesktopHost&)> call;
        const char* line;
    };
    // Each row holds the exact line expected. The shared text contains "%25%s" to show that it is
    // logged as data; used as a format string it would be altered or read arguments that don't
    // exist. The 9999999999999 row shows that a large score is written out in full, without an
    // exponent.
    const std::vector<Case> cases = {
        {"igawAdbrixFTE", [](DesktopHost& h) { h.igawAdbrixFTE("FirstloadingComplete"); },
         "host: igawAdbrixFTE \"FirstloadingComplete\""},
        {"igawAdbrixRT", [](DesktopHost& h) { h.igawAdbrixRT("InGame_Play"); }, "host: igawAdbrixRT \"InGame_Play\""},
        {"igawStartSession", [](DesktopHost& h) { h.igawStartSession(); }, "host: igawStartSession"},
        {"igawEndSession", [](DesktopHost& h) { h.igawEndSession(); }, "host: igawEndSession"},
        {"setPush on", [](DesktopHost& h) { h.setPush(1); }, "host: setPush 1"},
        {"setPush off", [](DesktopHost& h) { h.setPush(0); }, "host: setPush 0"},
        {"setClientPush", [](DesktopHost& h) { h.setClientPush(); }, "host: setClientPush"},
        {"setScreenKeepOn", [](DesktopHost& h) { h.setScreenKeepOn(1); }, "host: setScreenKeepOn 1"},
        {"share with a percent sign", [](DesktopHost& h) { h.share("https://example.com/?t=100%25%s"); },
         "host: share \"https://example.com/?t=100%25%s\""},
        {"updateTopScore1", [](DesktopHost& h) { h.updateTopScore1(1234.5); },
         "host: updateTopScore1 1234.5, best 1234.5"},
        {"updateTopScore2", [](DesktopHost& h) { h.updateTopScore2(9999999999999.0); },
         "host: updateTopScore2 9999999999999, best 9999999999999"},
        {"googleAchievement", [](DesktopHost& h) { h.googleAchievement("CgkI_section_3"); },
         "host: googleAchievement \"CgkI_section_3\""},
    };
    for (const Case& c : cases) {
        // A new host for each row, so the "best" in a score line equals the score just sent
        // instead of depending on earlier rows.
        DesktopHost host;
        testing_support::LogCapture log;
        c.call(host);
        // Asserted because the next lines index the first entry.
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_EQ(log.levels[0], engine::LogLevel::Info) << c.what;
        EXPECT_EQ(log.lines[0], c.line) << c.what;
    }
}

TEST(DesktopHost, LeaderboardKeepsTheBestScoresOfTheRun) {
    DesktopHost host;
    testing_support::LogCapture log;
    // Before the first score there is no record at all, which is different from a record of 0.
    EXPECT_FALSE(host.bestDistance().has_value());
    EXPECT_FALSE(host.bestMoney().has_value());

    host.updateTopScore1(500.0);
    host.updateTopScore1(120.25);  // a worse run does not lower the record
    // Distance has the better score first and money has it last, so keeping the first or keeping
    // the latest would each fail one of the two.
    host.updateTopScore2(10.0);
    host.updateTopScore2(4000.0);
    EXPECT_EQ(host.bestDistance(), 500.0);
    EXPECT_EQ(host.bestMoney(), 4000.0);

    // Drops the lines of the four updates, so that front() below is the leaderboard line.
    log.take();
    host.GooglePlayLeaderBoards();
    // Distance is shown with one decimal and money with none.
    EXPECT_EQ(log.take().front(), "host: GooglePlayLeaderBoards: best distance 500.0 km, best money 4000");
}

TEST(DesktopHost, TheLeaderboardButtonShowsTheBestsInAMessageBox) {
    // The headless system collects message boxes instead of showing them, which lets the test read
    // their title and text.
    engine::HeadlessSystem system;
    engine::setSystemServices(&system);
    DesktopHost host;
    // Called once before there is a score, to get the box with dashes in place of numbers.
    host.GooglePlayLeaderBoards();
    host.updateTopScore1(1234567.25);
    host.updateTopScore2(9876543.0);
    host.GooglePlayLeaderBoards();
    // The services pointer refers to a local object, so it is cleared before the checks and can't
    // outlive it. The recorded boxes stay readable through the object itself.
    engine::setSystemServices(nullptr);

    using Box = std::pair<std::string, std::string>;
    // 1234567.25 lies exactly halfway between .2 and .3 and is shown as .2.
    EXPECT_EQ(system.messageBoxes(),
              (std::vector<Box>{{DesktopHost::kLeaderboardTitle, "Best distance : - km\nBest money : -"},
                                {DesktopHost::kLeaderboardTitle, "Best distance : 1,234,567.2 km\nBest money : 9,876,543"}}));
}

TEST(DesktopHost, AScoreThatIsNotANumberIsNoRecord) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity would beat any later score and NaN compares false with everything, so both are
    // refused before the comparison with the best.
    for (double bad : {nan, inf, -inf}) {
        DesktopHost host;
        testing_support::LogCapture log;
        host.updateTopScore1(7.0);
        host.updateTopScore1(bad);
        host.updateTopScore2(bad);
        EXPECT_EQ(host.bestDistance(), 7.0) << "score " << bad;
        EXPECT_FALSE(host.bestMoney().has_value()) << "score " << bad;
        ASSERT_EQ(log.lines.size(), 3u) << "score " << bad;
        EXPECT_EQ(log.levels[1], engine::LogLevel::Warning) << "score " << bad;
    }
}

TEST(HostActivity, TheDesktopHostServesUntilAnotherIsInstalled) {
    HostActivity& fallback = HostActivity::get();
    // The cast tells that the default really is the desktop version; it gives null for another
    // type.
    EXPECT_NE(dynamic_cast<DesktopHost*>(&fallback), nullptr);

    DesktopHost mine;
    // install returns the host that served until now, so a caller can put it back later.
    EXPECT_EQ(HostActivity::install(&mine), &fallback);
    EXPECT_EQ(&HostActivity::get(), &mine);
    // Null means going back to the default, not having no host. It also has to happen before mine
    // goes out of scope, as the global pointer would dangle otherwise.
    EXPECT_EQ(HostActivity::install(nullptr), &mine);
    EXPECT_EQ(&HostActivity::get(), &fallback);
}

// ---- Offerwall ----

class RecordingHandler final : public hullcraft::OfferwallEventHandler {
public:
    // Each callback becomes one string with its arguments, so a single comparison checks which
    // callbacks came, in what order and with what values.
    void onReturnQueryPoint(int requestId, int points) override {
        calls.push_back("onReturnQueryPoint " + std::to_string(requestId) + " " + std::to_string(points));
    }
    void onReturnPurchaseItem(int requestId, int pointsLeft, int purchaseId) override {
        calls.push_back("onReturnPurchaseItem " + std::to_string(requestId) + " " + std::to_string(pointsLeft) + " " +
                        std::to_string(purchaseId));
    }
    std::vector<std::string> calls;
};

TEST(DesktopOfferwall, ReportsNoPointsBeforeQueryPointReturns) {
    DesktopOfferwall kit;
    RecordingHandler handler;
    testing_support::LogCapture log;
    kit.setEventHandler(&handler);
    kit.setUserName("device-1");
    // The answer arrives inside this call, before it returns, so a caller must be ready for its
    // handler to run at once.
    kit.queryPoint(123);
    EXPECT_EQ(handler.calls, std::vector<std::string>{"onReturnQueryPoint 123 0"});
    EXPECT_EQ(kit.userName(), "device-1");
}

TEST(DesktopOfferwall, RefusesEverySpend) {
    DesktopOfferwall kit;
    RecordingHandler handler;
    testing_support::LogCapture log;
    kit.setEventHandler(&handler);
    kit.purchaseItem(50, "payback", 123);
    // A refusal still answers, under the caller's request number: -1 points left and purchase 0.
    EXPECT_EQ(handler.calls, std::vector<std::string>{"onReturnPurchaseItem 123 -1 0"});
}

TEST(DesktopOfferwall, AnswersNobodyWithoutAHandler) {
    DesktopOfferwall kit;
    RecordingHandler handler;
    testing_support::LogCapture log;
    // Tried before a handler was ever set and again after it was taken away; in both states the
    // call must return quietly instead of using a null pointer.
    kit.queryPoint(1);
    kit.setEventHandler(&handler);
    kit.setEventHandler(nullptr);  // the shop closed
    kit.queryPoint(2);
    kit.purchaseItem(1, "payback", 2);
    EXPECT_TRUE(handler.calls.empty());
}

TEST(DesktopOfferwall, BothOfferListsSayThereAreNoOffersAndPayNothing) {
    engine::HeadlessSystem system;
    engine::setSystemServices(&system);
    DesktopOfferwall kit;
    RecordingHandler handler;
    testing_support::LogCapture log;
    kit.setEventHandler(&handler);
    kit.showAdList("Free antimatter");
    // A temporary host is enough, as nothing is read back from it.
    DesktopHost().igaworksPop();
    engine::setSystemServices(nullptr);

    EXPECT_EQ(log.take(), (std::vector<std::string>{"offerwall: \"Free antimatter\": no offers on this machine",
                                                    "host: igaworksPop: no offerwall on this machine"}));
    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(system.messageBoxes(), (std::vector<Box>{{"Free antimatter", DesktopOfferwall::kNoOffers},
                                                       {DesktopHost::kPartnerOffersTitle, DesktopOfferwall::kNoOffers}}));
    // Points would come through the handler, so an empty list means that neither offer list paid.
    EXPECT_TRUE(handler.calls.empty());
}

TEST(OfferwallKit, TheDesktopKitServesUntilAnotherIsInstalled) {
    OfferwallKit& fallback = OfferwallKit::get();
    EXPECT_NE(dynamic_cast<DesktopOfferwall*>(&fallback), nullptr);

    DesktopOfferwall mine;
    // Follows the same rules as HostActivity: install hands back the previous kit, and null
    // restores the default.
    EXPECT_EQ(OfferwallKit::install(&mine), &fallback);
    EXPECT_EQ(&OfferwallKit::get(), &mine);
    EXPECT_EQ(OfferwallKit::install(nullptr), &mine);
    EXPECT_EQ(&OfferwallKit::get(), &fallback);
}

// ---- Calls coming in from the host ----

// A fresh store file and a resource table whose records are keyed "res_00".."res_19".
class HostCallbacksTest : public testing_support::StateBed {
protected:
    // The order matters: the base sets up the state files, the table has to be written before it
    // is loaded, and init() has to make the content instance that does the loading. With the
    // records in place, the key of a resource such as "res_19" is known.
    void SetUp() override {
        StateBed::SetUp();
        writeResourceTable("<name>Ore NN</name><time>1</time><probability>99</probability><price>10</price>");
        hullcraft::C_STATIC_CLASS::init();
        hullcraft::C_STATIC_CLASS::getInstance()->loadXmlResource(engine::DeviceLanguage::English);
    }

    // Goes through init() so that it also works right after releaseAll(), when the store has to be
    // made anew.
    static PrefsStore& prefs() { return PrefsStore::init(); }
    // Host calls are applied on the game thread at the start of a frame.
    static void nextFrame() { engine::Director::getInstance()->mainLoop(1.0f / 60.0f); }

    testing_support::LogCapture m_log;
};

TEST_F(HostCallbacksTest, SetUUIDCreatesThePlayerStateAndKeepsTheId) {
    ASSERT_EQ(C_DATA_MANAGER::getInstance(), nullptr);
    hullcraft::setUUID("a1b2-\xed\x95\x9c");
    EXPECT_EQ(C_DATA_MANAGER::getInstance(), nullptr) << "nothing happens before the next frame";
    nextFrame();
    ASSERT_NE(C_DATA_MANAGER::getInstance(), nullptr);
    // The id contains a three-byte character, so it also shows that the bytes pass through
    // unchanged.
    EXPECT_EQ(C_DATA_MANAGER::getInstance()->getUUID(), "a1b2-\xed\x95\x9c");

    // A null id is taken as an empty one, and it replaces the earlier id.
    hullcraft::setUUID(nullptr);
    nextFrame();
    EXPECT_EQ(C_DATA_MANAGER::getInstance()->getUUID(), "");
}

TEST_F(HostCallbacksTest, SetUUIDKeepsAnExistingPlayerState) {
    C_DATA_MANAGER::init();
    C_DATA_MANAGER* state = C_DATA_MANAGER::getInstance();
    state->addMoney(42.0, false);
    hullcraft::setUUID("device-2");
    nextFrame();
    // The same pointer and the unchanged money show that the state wasn't rebuilt, which would
    // lose the player's progress.
    EXPECT_EQ(C_DATA_MANAGER::getInstance(), state);
    EXPECT_EQ(state->getMoney(), 42.0);
    EXPECT_EQ(state->getUUID(), "device-2");
}

TEST_F(HostCallbacksTest, AnOfferwallRewardIsAddedToTheSavedAntimatterAndSaved) {
    struct Case {
        const char* what;
        bool stateFirst;  // the loading scene made and loaded the player state before the reward
    };
    for (const Case c : {Case{"state loaded first", true}, Case{"reward before any state", false}}) {
        // Drops the content tables along with the state, so they are loaded again before the
        // reward comes. Without this the second case would still find the state made by the first.
        releaseAll();
        hullcraft::C_STATIC_CLASS::init();
        hullcraft::C_STATIC_CLASS::getInstance()->loadXmlResource(engine::DeviceLanguage::English);
        prefs().setIntegerForKey("res_19", 500);
        // With the state made first, the reward meets the 500 already in memory. Without it, the
        // reward itself has to create the state and read the 500 from the store before adding;
        // starting from 0 would save 100 over the player's 500.
        if (c.stateFirst) {
            C_DATA_MANAGER::init();
            C_DATA_MANAGER::getInstance()->initResource();
        }
        hullcraft::addItemIgaworks(100);
        nextFrame();
        ASSERT_NE(C_DATA_MANAGER::getInstance(), nullptr) << c.what;
        EXPECT_EQ(C_DATA_MANAGER::getInstance()->getResource(NAMEINFO::RES_ANTIMATTER), 600) << c.what;
        // The store is checked as well as the memory, because a reward that isn't saved at once
        // would be lost if the game closed.
        EXPECT_EQ(prefs().getIntegerForKey("res_19"), 600) << c.what;
    }
}

TEST_F(HostCallbacksTest, ARewardOfZeroOrLessChangesNothing) {
    prefs().setIntegerForKey("res_19", 500);
    // Creates the player state first, so the checks in the loop have one to read.
    hullcraft::setUUID("device-3");
    nextFrame();
    for (int n : {0, -1, INT_MIN}) {
        // Empties the log, so that the count below covers this one reward.
        m_log.take();
        hullcraft::addItemIgaworks(n);
        nextFrame();
        EXPECT_EQ(C_DATA_MANAGER::getInstance()->getResource(NAMEINFO::RES_ANTIMATTER), 500) << "reward " << n;
        EXPECT_EQ(prefs().getIntegerForKey("res_19"), 500) << "reward " << n;
        // A refused reward leaves exactly one warning.
        ASSERT_EQ(m_log.lines.size(), 1u) << "reward " << n;
        EXPECT_EQ(m_log.levels[0], engine::LogLevel::Warning) << "reward " << n;
    }
}

// The loading scene's order: the store exists, the reward comes, then the content tables load and
// the whole state is loaded from the store.
TEST_F(HostCallbacksTest, ARewardBeforeTheContentIsLoadedIsKeptUntilTheStateIsLoaded) {
    // Undoes the table loaded by SetUp, so that the key for antimatter isn't known when the
    // rewards arrive.
    releaseAll();
    prefs().setIntegerForKey("res_19", 5);
    // Two rewards before the same frame, to show that they add up to 17 and the second doesn't
    // replace the first.
    hullcraft::addItemIgaworks(10);
    hullcraft::addItemIgaworks(7);
    nextFrame();
    ASSERT_NE(C_DATA_MANAGER::getInstance(), nullptr);
    EXPECT_EQ(C_DATA_MANAGER::getInstance()->getKeptReward(), 17);
    EXPECT_EQ(prefs().getIntegerForKey("res_19"), 5) << "nothing saved under a key not known yet";

    hullcraft::C_STATIC_CLASS::getInstance()->loadXmlResource(0);
    // The saved 5 is read first and the kept 17 added to it, giving 22, which is then saved. The
    // kept amount goes back to 0.
    C_DATA_MANAGER::getInstance()->initDataAll();
    EXPECT_EQ(C_DATA_MANAGER::getInstance()->getResource(NAMEINFO::RES_ANTIMATTER), 22);
    EXPECT_EQ(prefs().getIntegerForKey("res_19"), 22);
    EXPECT_EQ(C_DATA_MANAGER::getInstance()->getKeptReward(), 0);
    // Loading the state again must not add the 17 a second time, which would give 39.
    C_DATA_MANAGER::getInstance()->initDataAll();
    EXPECT_EQ(C_DATA_MANAGER::getInstance()->getResource(NAMEINFO::RES_ANTIMATTER), 22) << "added once";
}

// ---- Text to and from UTF-16 ----

TEST(Utf16Text, WellFormedTextCrossesBothWays) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    };
    const std::vector<Case> cases = {
        {"empty", "", u""},
        {"ascii", "InGame_Play", u"InGame_Play"},
        {"Korean", "\xec\x9a\xb0\xec\xa3\xbc", u"\uC6B0\uC8FC"},
        {"emoji as a surrogate pair", "\xf0\x9f\x9a\x80", u"\xD83D\xDE80"},
        {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"last code point", "\xf4\x8f\xbf\xbf", u"\xDBFF\xDFFF"},
    };
    for (const Case& c : cases) {
        // Each row is converted in both directions, so a mistake made the same way twice can't
        // cancel itself out as it could in a round trip.
        EXPECT_EQ(hullcraft::Utf16Text::fromUtf8(c.utf8), c.utf16) << c.what;
        EXPECT_EQ(hullcraft::Utf16Text::toUtf8(c.utf16), c.utf8) << c.what;
    }
}

TEST(Utf16Text, MalformedTextBecomesReplacementCharacters) {
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string want;
    };
    // Each bad byte becomes its own U+FFFD: the overlong slash gives two, the encoded surrogate
    // three. Text with damage therefore keeps its readable part, but it can't be turned back into
    // the original bytes.
    const std::vector<Case> cases = {
        {"stray continuation byte", "a\x80" "b", u"a\uFFFDb"},
        {"cut sequence at the end", "a\xec\x9a", u"a\uFFFD\uFFFD"},
        {"overlong slash", "\xc0\xaf", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond the last code point", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"invalid lead byte", "\xff", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hullcraft::Utf16Text::fromUtf8(c.utf8), c.want) << c.what;
    }
    // A surrogate without its partner has no UTF-8 form, so it becomes EF BF BD, the bytes of
    // U+FFFD. The "z" after the lone low surrogate must survive, which shows that the conversion
    // doesn't take the following unit as a partner.
    EXPECT_EQ(hullcraft::Utf16Text::toUtf8(u"a\xD83D"), "a\xef\xbf\xbd") << "lone high surrogate";
    EXPECT_EQ(hullcraft::Utf16Text::toUtf8(u"\xDE80z"), "\xef\xbf\xbdz") << "lone low surrogate";
}

}  // namespace
