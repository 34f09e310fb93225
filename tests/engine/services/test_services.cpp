/*
 * Covers four small services whose state is shared by the whole process: device language, random
 * numbers, clock and log. A test that changes such state puts it into a known condition first, and
 * the language and clock tests undo their changes, so that later tests in the same program are not
 * affected.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/services/Clock.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "support/LogCapture.h"

using engine::DeviceLanguage;

TEST(DeviceLanguage, LocaleNamesMapToGameCodes) {
    struct Case { const char* locale; int want; };
    using L = DeviceLanguage;
    // Underscore and hyphen both separate the region, and a bare language works too. C, POSIX, an
    // empty name and an unknown language all fall back to English.
    for (auto [locale, want] : {Case{"ko_KR.UTF-8", L::Korean}, Case{"ja_JP.UTF-8", L::Japanese},
                                Case{"en_US", L::English}, Case{"fr-FR", L::French}, Case{"C", L::English},
                                Case{"POSIX", L::English}, Case{"", L::English}, Case{"de", L::German},
                                Case{"pt_BR", L::Portuguese}, Case{"ar", L::Arabic}, Case{"zz", L::English}}) {
        EXPECT_EQ(DeviceLanguage::fromLocale(locale), want) << "locale " << locale;
    }
}

TEST(DeviceLanguage, OverrideBeatsReportedBeatsEnvironment) {
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    // -1 means not set. Both values are cleared, so the environment alone decides the first
    // answer; each later step adds a stronger source while the weaker ones stay in place.
    DeviceLanguage::setOverride(-1);
    DeviceLanguage::setReported(-1);
    EXPECT_EQ(DeviceLanguage::code(), DeviceLanguage::Japanese);
    DeviceLanguage::setReported(DeviceLanguage::Korean);
    EXPECT_EQ(DeviceLanguage::code(), DeviceLanguage::Korean);
    DeviceLanguage::setOverride(DeviceLanguage::English);
    EXPECT_EQ(DeviceLanguage::code(), DeviceLanguage::English);
    DeviceLanguage::setOverride(-1);
    DeviceLanguage::setReported(-1);
    unsetenv("LC_ALL");
}

TEST(Random, SeededSequenceRepeatsAndStaysIn31Bits) {
    engine::Random::seed(1234);
    std::vector<int32_t> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(engine::Random::next());
        EXPECT_GE(first.back(), 0);
    }
    engine::Random::seed(1234);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(engine::Random::next(), first[static_cast<size_t>(i)]);
    }
    // With 2^31 possible values, 1000 draws should hardly ever repeat; a count near 1000 rules out
    // a short cycle.
    EXPECT_GT(std::set<int32_t>(first.begin(), first.end()).size(), 990u);
    for (int i = 0; i < 1000; ++i) {
        float u = engine::Random::nextUnit();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
}

TEST(Clock, FixedClockAdvancesOnlyWhenTold) {
    engine::Clock::fix(1000);
    EXPECT_EQ(engine::Clock::nowSeconds(), 1000);
    engine::Clock::advance(1801);
    EXPECT_EQ(engine::Clock::nowSeconds(), 2801);
    engine::Clock::unfix();
    EXPECT_GT(engine::Clock::nowSeconds(), 1700000000);
}

TEST(Log, WarningOnceLogsASingleLinePerKey) {
    std::vector<std::string> lines;
    {
        testing_support::LogCapture log;
        // Forgets keys logged by earlier tests, which would otherwise keep these lines from
        // appearing.
        engine::Log::resetOnce();
        for (int i = 0; i < 3; ++i) {
            engine::Log::warningOnce("missing:a.png", "missing picture %s", "a.png");
        }
        engine::Log::warningOnce("missing:b.png", "missing picture %s", "b.png");
        // Taken out before the block ends the capture, so the checks run with normal logging
        // restored.
        lines = log.take();
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "missing picture a.png");
}
