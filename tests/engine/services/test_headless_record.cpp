/*
 * Checks that the headless audio and system backends can record calls for a long session without
 * growing without limit. Their lists hold only recent entries, at most twice the number to keep,
 * while separate totals go on counting everything; clearing resets both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessAudio.h"
#include "engine/backend/headless/HeadlessSystem.h"
#include "engine/backend/headless/RecentRecord.h"

namespace {

TEST(HeadlessRecord, KeepsTheLatestEntriesAndCountsAllOfThem) {
    engine::RecentRecord<int> record(4);
    for (int i = 1; i <= 1000; ++i) {
        record.push(i);
        ASSERT_GE(record.items().size(), std::min<size_t>(static_cast<size_t>(i), 4u));
        // The list may grow to twice the keep count, here 2 * 4 = 8, before older entries go, so
        // trimming is not needed on every push.
        ASSERT_LE(record.items().size(), 8u) << "bounded after " << i << " entries";
        ASSERT_EQ(record.items().back(), i) << "the newest is always last";
    }
    EXPECT_EQ(record.total(), 1000u);
    const std::vector<int>& kept = record.items();
    for (size_t i = 1; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i], kept[i - 1] + 1) << "kept in order without gaps";
    }
    record.clear();
    EXPECT_TRUE(record.items().empty());
    EXPECT_EQ(record.total(), 0u);
}

TEST(HeadlessRecord, AudioAndSystemStayBoundedOverALongPlay) {
    engine::HeadlessAudio audio;
    engine::HeadlessSystem system;
    const size_t keep = engine::RecentRecord<int>::kDefaultKeep;
    // Far more than 2 * keep entries, so the lists must have been trimmed by the end.
    const int plays = static_cast<int>(keep) * 10 + 3;
    for (int i = 0; i < plays; ++i) {
        audio.playEffect("sounds/hit" + std::to_string(i) + ".mp3", false);
        system.vibrate(i);
    }
    audio.stopAllEffects();
    EXPECT_LE(audio.calls().size(), 2 * keep);
    EXPECT_LE(system.vibrations().size(), 2 * keep);
    // The list no longer holds all the plays, so this number can only come from a running total.
    EXPECT_EQ(audio.count(engine::AudioCall::Kind::PlayEffect), static_cast<uint64_t>(plays));
    EXPECT_EQ(audio.count(engine::AudioCall::Kind::StopEffects), 1u);
    EXPECT_EQ(system.vibrationCount(), static_cast<uint64_t>(plays));
    EXPECT_EQ(audio.calls().back().kind, engine::AudioCall::Kind::StopEffects);
    EXPECT_EQ(audio.effectsPlayed().back(), "sounds/hit" + std::to_string(plays - 1) + ".mp3");
    EXPECT_EQ(system.vibrations().back(), plays - 1);
    audio.clear();
    system.clear();
    EXPECT_TRUE(audio.calls().empty());
    EXPECT_EQ(audio.count(engine::AudioCall::Kind::PlayEffect), 0u);
    EXPECT_EQ(system.vibrationCount(), 0u);
}

}  // namespace
