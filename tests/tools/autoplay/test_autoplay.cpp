// The autoplay player on the real game and the shipped English data: the same seed plays the same
// game minute by minute, a recorded session replays to the same state, the first twenty minutes
// keep their pacing, and the command line refuses what it cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "autoplay/Autoplay.h"
#include "autoplay/AutoplayOptions.h"
#include "engine/services/DeviceLanguage.h"
#include "session/HeadlessSession.h"
#include "autoplay/JourneyPlot.h"
#include "autoplay/JourneyReport.h"
#include "autoplay/SteadyPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputReplayer.h"
#include "state/StateHash.h"

using namespace autoplay;

namespace {

const std::string kAssets = std::string(HULLCRAFT_BINARY_DIR) + "/assets";
const std::string kDataRoot = HULLCRAFT_SOURCE_DIR;

// Turns minutes of game time into the hours the options take, so fastRun(30) plays 0.5 hours. The
// step of 0.1 keeps the frame count low: 30 minutes are about 18,000 frames. The command line test
// below accepts 0.1 and refuses 0.2, so a longer step is not an option here.
AutoplayOptions fastRun(double minutes) {
    AutoplayOptions options;
    options.step = 0.1f;
    options.hours = minutes / 60.0;
    options.quiet = true;
    return options;
}

// Carries the seed and the clock from the options into a session. The replay test builds both its
// sessions through this function, since a recording can only lead to the same end if the second
// game starts exactly as the first did.
session::SessionSetup setupFor(const AutoplayOptions& options) {
    session::SessionSetup setup;
    setup.seed = options.seed;
    setup.clock = options.clock;
    setup.language = engine::DeviceLanguage::English;
    setup.assetsDir = kAssets;
    setup.dataRoot = kDataRoot;
    return setup;
}

}  // namespace

TEST(Autoplay, TheSameSeedPlaysTheSameFirstHalfHourMinuteByMinute) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    {
        // The first run ends with its block, before the second is built, because the game's state
        // is process-wide: StateHash::text() takes no session. The hashes are kept in a vector
        // outside the block for the same reason.
        Autoplay run(fastRun(30), kAssets, kDataRoot);
        run.run();
        first = run.log().minuteHashes();
    }
    {
        Autoplay run(fastRun(30), kAssets, kDataRoot);
        run.run();
        second = run.log().minuteHashes();
    }
    // One hash per whole game minute, so thirty minutes give thirty. Both sizes are asserted
    // before the loop indexes the two lists together. Index 0 is the state after minute 1, hence m
    // + 1 in the message, and the first minute reported is where the two games part.
    ASSERT_EQ(first.size(), 30u);
    ASSERT_EQ(second.size(), first.size());
    for (size_t m = 0; m < first.size(); ++m) {
        EXPECT_EQ(second[m], first[m]) << "after game minute " << m + 1;
    }
    // The hash follows the game: minutes of play are not all one state.
    EXPECT_NE(first.front(), first.back());
}

TEST(Autoplay, TheFirstTwentyMinutesKeepTheirPace) {
    Autoplay run(fastRun(20), kAssets, kDataRoot);
    const RunResult result = run.run();
    const JourneyLog& log = run.log();
    // End::Hours means the run used up its time; a run that stalls ends as End::Stuck instead.
    EXPECT_EQ(result.end, RunResult::End::Hours);
    // The log gives a negative time when nothing was bought. That would pass the upper bound on
    // the next line, so it has to stop the test here.
    ASSERT_GE(log.firstPurchase(), 0.0) << "nothing bought in twenty minutes";
    EXPECT_LE(log.firstPurchase(), 120.0) << "the first upgrade comes within two game minutes";
    // Stays null when section 1 was not reached. The loop does not break, so if the section were
    // logged twice the last arrival would be the one measured.
    const SectionArrival* one = nullptr;
    for (const SectionArrival& a : log.arrivals()) {
        if (a.section == 1) {
            one = &a;
        }
    }
    ASSERT_NE(one, nullptr) << "section 1 not reached in twenty minutes";
    EXPECT_LE(one->seconds, 600.0) << "section 1 within ten game minutes";
    EXPECT_FALSE(log.sawBadMoney()) << "money was NaN or negative";
    EXPECT_LT(result.longestDialog, 5.0) << "a dialog stayed open: one the player could not answer";
    // Checks the samples as well as the flag, to show when money went wrong. A NaN fails this
    // comparison too, because no ordering with NaN is true.
    for (const Sample& s : log.samples()) {
        EXPECT_GE(s.money, 0.0) << "at " << s.seconds << " s";
    }
}

TEST(Autoplay, ARecordedSessionOfTheRealGameReplaysToTheSameState) {
    const AutoplayOptions options = fastRun(3);
    const std::string path = testing::TempDir() + "/autoplay-session.rec";
    std::string recorded;
    {
        session::HeadlessSession game(setupFor(options));
        engine::InputRecorder recorder;
        std::string error;
        // Recording starts before launch() so that nothing from the first frame on is missed, and
        // the replay below keeps the same order. The seed and clock given here must be those of
        // the session being recorded.
        ASSERT_TRUE(recorder.start(path, options.seed, options.clock, {640, 1136}, error)) << error;
        SteadyPlayer player(game);
        game.launch();
        // The player acts before the step, so its taps belong to the frame about to run. The loop
        // has its own limit of 180 game seconds, about 1,800 frames; options.hours plays no part
        // in it.
        while (game.gameSeconds() < 180.0) {
            player.beforeFrame();
            game.step(options.step);
        }
        // Guards against a hollow pass: a session with hardly any input would replay correctly
        // whatever the replayer did.
        ASSERT_GT(player.taps(), 100);
        // The state is read while the recorded game still exists, then stored in the recording by
        // finish(). It comes back below as endState.
        recorded = hullcraft::StateHash::text();
        recorder.finish(recorded);
    }
    engine::InputRecording recording;
    std::string error;
    ASSERT_TRUE(engine::InputRecording::load(path, recording, error)) << error;
    EXPECT_EQ(recording.endState, recorded);
    EXPECT_GT(recording.events.size(), 200u);

    session::HeadlessSession game(setupFor(options));  // a fresh store again
    engine::InputReplayer replayer(recording);
    replayer.start();
    game.launch();
    // The recording decides how many frames run and the replayer drives them, so this loop has
    // neither a player nor a call to step().
    while (!replayer.isFinished()) {
        replayer.runFrame();
    }
    replayer.finish();
    EXPECT_EQ(hullcraft::StateHash::text(), recorded);
}

TEST(AutoplayCommandLine, ReadsItsOptionsAndRefusesBadOnes) {
    {
        const char* argv[] = {"autoplay", "--step", "0.1", "--hours", "2.5", "--seed", "7", "--csv", "a.csv",
                              "--plot", "a.png", "--store", "s.db", "--quiet"};
        // The count of 14 passed to parse() includes the program name. Adding an option to the
        // list means raising it as well.
        AutoplayOptions o;
        std::string error;
        ASSERT_TRUE(AutoplayCommandLine::parse(14, argv, o, error)) << error;
        EXPECT_FLOAT_EQ(o.step, 0.1f);
        EXPECT_DOUBLE_EQ(o.hours, 2.5);
        EXPECT_EQ(o.seed, 7u);
        EXPECT_EQ(o.csvPath, "a.csv");
        EXPECT_EQ(o.plotPath, "a.png");
        EXPECT_EQ(o.storePath, "s.db");
        EXPECT_TRUE(o.quiet);
    }
    struct Case {
        std::vector<const char*> args;
        const char* want;
    };
    for (const Case& c : {
             // The steps cover too long, zero and not a number. 4294967296 is 2 to the power 32,
             // one more than an unsigned 32-bit seed can hold, and 12x must not be read as 12. The
             // last two cases lack a value or name no known option.
             Case{{"--step", "0.2"}, "--step"},
             Case{{"--step", "0"}, "--step"},
             Case{{"--step", "nan"}, "--step"},
             Case{{"--hours", "-1"}, "--hours"},
             Case{{"--seed", "4294967296"}, "--seed"},
             Case{{"--seed", "12x"}, "--seed"},
             Case{{"--csv"}, "needs a value"},
             Case{{"--fast"}, "unknown option"},
         }) {
        std::vector<const char*> argv{"autoplay"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        AutoplayOptions o;
        std::string error;
        EXPECT_FALSE(AutoplayCommandLine::parse(static_cast<int>(argv.size()), argv.data(), o, error)) << c.args[0];
        EXPECT_NE(error.find(c.want), std::string::npos) << error;
    }
}

TEST(JourneyReport, TimesAndNumbersReadAsAPlayerWritesThem) {
    struct Case {
        double seconds;
        const char* want;
    };
    // Seconds are cut, not rounded, so 59.9 stays at 59. Hours run past a day: 123456 is 34 hours
    // (122400), 17 minutes (1020) and 36 seconds.
    for (const Case& c : {Case{0, "0:00:00"}, Case{59.9, "0:00:59"}, Case{3600, "1:00:00"}, Case{123456, "34:17:36"}}) {
        EXPECT_EQ(JourneyReport::clock(c.seconds), c.want) << c.seconds;
    }
    EXPECT_EQ(JourneyReport::grouped(0), "0");
    EXPECT_EQ(JourneyReport::grouped(1234567), "1,234,567");
    EXPECT_EQ(JourneyReport::grouped(-1000), "-1,000");
}

TEST(Autoplay, ARunWithoutProgressStopsAndSaysWhereAndItsReportsAreWritten) {
    AutoplayOptions options = fastRun(10);
    options.stuckHours = 0.01;  // 36 game seconds without a purchase, a warp or a new section
    Autoplay run(options, kAssets, kDataRoot);
    const RunResult result = run.run();
    EXPECT_EQ(result.end, RunResult::End::Stuck);
    EXPECT_FALSE(result.stuckAt.empty());
    // The run was allowed ten minutes, 600 seconds, so ending below that shows the stall stopped
    // it and not the clock.
    EXPECT_LT(result.seconds, 600.0);
    const std::string md = JourneyReport::markdown(run.log(), result, options);
    EXPECT_NE(md.find("Stuck: no purchase, warp or new section"), std::string::npos) << md;
    EXPECT_NE(md.find("| section | name | reached |"), std::string::npos) << md;

    const std::string csv = JourneyReport::csv(run.log());
    // Finding the text at position 0 means the file starts with this header. The line count then
    // allows one header and one line per arrival, the last line ended like the others.
    EXPECT_EQ(csv.rfind("section,name,reached_seconds,", 0), 0u) << csv;
    EXPECT_EQ(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')), run.log().arrivals().size() + 1);

    const std::string png = testing::TempDir() + "/autoplay-plot.png";
    std::string error;
    ASSERT_TRUE(JourneyPlot::write(run.log(), result.seconds, png, error)) << error;
    std::ifstream in(png, std::ios::binary);
    // A PNG file begins with one non-letter byte and then the letters P, N and G, so the
    // comparison starts at index 1. The buffer is zeroed first, so a file that is too short fails
    // the check.
    char signature[8] = {};
    in.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_FALSE(JourneyPlot::write(run.log(), result.seconds, "/nonexistent-folder/plot.png", error));
}

TEST(Autoplay, TheReportNamesWhatWasBoughtWhatWasNotAndTheLongestWaits) {
    Autoplay run(fastRun(8), kAssets, kDataRoot);
    const RunResult result = run.run();
    const JourneyLog& log = run.log();
    ASSERT_GE(log.purchases().size(), 5u) << "too few purchases in eight minutes to read";
    // The first purchase is the cheapest row, the warehouse the tutorial points at.
    EXPECT_EQ(log.purchases().front().what, "Crate Rack");
    for (const Purchase& p : log.purchases()) {
        EXPECT_FALSE(p.what.empty()) << "a purchase at " << p.seconds << " s has no name";
    }
    const std::vector<std::string>& missing = log.missingAtEnd();
    const auto lacks = [&missing](const std::string& name) {
        return std::find(missing.begin(), missing.end(), name) != missing.end();
    };
    EXPECT_FALSE(lacks("Crate Rack"));
    EXPECT_FALSE(lacks("Earth")) << "the planet at 0 km is reached at once";
    EXPECT_FALSE(lacks("Mayfly Skiff")) << "a free first row is never missing";
    // Goals far beyond eight minutes. They show that the list is really filled, which the checks
    // for absent names above could not tell from an empty one.
    for (const char* far : {"Orion", "Star Marshal", "Orion Heart", "Endless Hold", "Orion's Gate"}) {
        EXPECT_TRUE(lacks(far)) << far;
    }

    const std::vector<Stretch> longest = log.longestStretches(result.seconds, 3);
    // Asserted before the three entries are indexed. The list runs from longest to shortest, and
    // its head must agree with the figure the log works out by itself.
    ASSERT_EQ(longest.size(), 3u);
    EXPECT_NEAR(longest.front().length, log.longestWithoutPurchase(result.seconds), 1e-9);
    EXPECT_GE(longest[0].length, longest[1].length);
    EXPECT_GE(longest[1].length, longest[2].length);

    const std::string md = JourneyReport::markdown(log, result, run.options());
    EXPECT_NE(md.find("- never bought or reached: "), std::string::npos) << md;
    EXPECT_NE(md.find("- the five longest: "), std::string::npos) << md;
    const std::string csv = JourneyReport::purchasesCsv(log);
    EXPECT_EQ(csv.rfind("seconds,clock,section,what\n", 0), 0u) << csv;
    EXPECT_EQ(static_cast<size_t>(std::count(csv.begin(), csv.end(), '\n')), log.purchases().size() + 1);
    EXPECT_NE(csv.find(",Crate Rack\n"), std::string::npos) << csv;
}
