#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/services/Clock.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

using engine::DeviceLanguage;

TEST(DeviceLanguage, LocaleNamesMapToGameCodes) {
    struct Case { const char* locale; int want; };
    for (auto [locale, want] : {Case{"ko_KR.UTF-8", 8}, Case{"ja_JP.UTF-8", 9}, Case{"en_US", 0},
                                Case{"fr-FR", 2}, Case{"C", 0}, Case{"POSIX", 0}, Case{"", 0},
                                Case{"de", 4}, Case{"pt_BR", 11}, Case{"ar", 12}, Case{"zz", 0}}) {
        EXPECT_EQ(DeviceLanguage::fromLocale(locale), want) << "locale " << locale;
    }
}

TEST(DeviceLanguage, OverrideBeatsReportedBeatsEnvironment) {
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    DeviceLanguage::setOverride(-1);
    DeviceLanguage::setReported(-1);
    EXPECT_EQ(DeviceLanguage::code(), 9);
    DeviceLanguage::setReported(8);
    EXPECT_EQ(DeviceLanguage::code(), 8);
    DeviceLanguage::setOverride(0);
    EXPECT_EQ(DeviceLanguage::code(), 0);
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
    auto previous = engine::Log::setSink([&](engine::LogLevel, const std::string& l) { lines.push_back(l); });
    engine::Log::resetOnce();
    for (int i = 0; i < 3; ++i) {
        engine::Log::warningOnce("missing:a.png", "missing picture %s", "a.png");
    }
    engine::Log::warningOnce("missing:b.png", "missing picture %s", "b.png");
    engine::Log::setSink(previous);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "missing picture a.png");
}
