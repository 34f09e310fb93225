/*
 * Exercises the preference store through its whole life: opening, typed reads and writes, closing,
 * reopening, recovery from a damaged file and timed backups. Each test points the store at a file
 * in its own temporary folder, and a restart is played by release followed by init. The store is
 * one shared instance, so the path has to be set while it is closed, and a pointer taken before a
 * release must be fetched again afterwards.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <string>

#include "engine/assets/FileUtils.h"
#include "state/PrefsStore.h"
#include "session/TempDir.h"

using namespace hullcraft;

namespace {

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An instance left open would keep its old file, so it is closed before the path changes
        // and the next init opens the new one.
        PrefsStore::release();
        PrefsStore::setStorePath(m_dir.file("prefs.db"));
    }
    void TearDown() override {
        // Runs before m_dir is destroyed, so the store has let go of its file by the time the
        // folder is removed.
        PrefsStore::release();
        PrefsStore::setStorePath("");
    }

    session::TempDir m_dir;
};

TEST_F(PrefsStoreTest, SingletonExistsOnlyBetweenInitAndRelease) {
    EXPECT_EQ(PrefsStore::getInstance(), nullptr);
    PrefsStore::init();
    PrefsStore* first = PrefsStore::getInstance();
    ASSERT_NE(first, nullptr);
    // Written before the second init, so reading 2 afterwards shows that init neither replaced nor
    // emptied the store.
    first->setIntegerForKey("selected_ship", 2);
    PrefsStore::init();
    EXPECT_EQ(PrefsStore::getInstance(), first) << "a second init keeps the same store";
    EXPECT_EQ(PrefsStore::getInstance()->getIntegerForKey("selected_ship"), 2);
    PrefsStore::release();
    EXPECT_EQ(PrefsStore::getInstance(), nullptr);
    // Releasing a store that is already closed must do nothing.
    PrefsStore::release();
    EXPECT_EQ(PrefsStore::getInstance(), nullptr);
}

TEST_F(PrefsStoreTest, EveryOperationForwardsAndSurvivesARestart) {
    PrefsStore::init();
    PrefsStore* prefs = PrefsStore::getInstance();
    EXPECT_FALSE(prefs->getBoolForKey("first"));
    EXPECT_EQ(prefs->getIntegerForKey("selected_ship"), 0);
    EXPECT_EQ(prefs->getFloatForKey("rate"), 0.0f);
    EXPECT_EQ(prefs->getDoubleForKey("money"), 0.0);
    EXPECT_EQ(prefs->getStringForKey("name"), "");

    prefs->setBoolForKey("first", true);
    prefs->setIntegerForKey("selected_ship", 7);
    prefs->setFloatForKey("rate", 1.25f);
    // Too large for 32 bits and too fine for a float, but below 2^53, so a double holds it exactly
    // and the comparison after the restart can be strict.
    prefs->setDoubleForKey("money", 9999999999999.0);
    prefs->setStringForKey("name", "파일럿");
    PrefsStore::release();

    PrefsStore::init();
    // The old pointer died with release, so the instance is fetched again before the values are
    // read.
    prefs = PrefsStore::getInstance();
    EXPECT_TRUE(prefs->getBoolForKey("first"));
    EXPECT_EQ(prefs->getIntegerForKey("selected_ship"), 7);
    EXPECT_EQ(prefs->getFloatForKey("rate"), 1.25f);
    EXPECT_EQ(prefs->getDoubleForKey("money"), 9999999999999.0);
    EXPECT_EQ(prefs->getStringForKey("name"), "파일럿");
}

TEST_F(PrefsStoreTest, DistanceWrittenAsDoubleReadsAsFloat) {
    PrefsStore::init();
    PrefsStore* prefs = PrefsStore::getInstance();
    prefs->setDoubleForKey("now_distance", 5432109.875);
    // Floats near 5.4 million are 0.5 apart, so the value reads as 5432110.0f. The literal rounds
    // the same way, while the double read below must keep the .875.
    EXPECT_EQ(prefs->getFloatForKey("now_distance"), 5432109.875f);
    EXPECT_EQ(prefs->getDoubleForKey("now_distance"), 5432109.875);
}

TEST_F(PrefsStoreTest, NegativeIntegerComesBackAsStored) {
    PrefsStore::init();
    PrefsStore::getInstance()->setIntegerForKey("warf_ea", -3);
    PrefsStore::release();
    PrefsStore::init();
    EXPECT_EQ(PrefsStore::getInstance()->getIntegerForKey("warf_ea"), -3);
}

TEST_F(PrefsStoreTest, MissingKeyPointerReadsDefaultAndWritesNothing) {
    PrefsStore::init();
    PrefsStore* prefs = PrefsStore::getInstance();
    // Neither write may crash or leave a value behind: the reads below must give the defaults, not
    // 5 and "x".
    prefs->setIntegerForKey(nullptr, 5);
    prefs->setStringForKey(nullptr, "x");
    EXPECT_EQ(prefs->getIntegerForKey(nullptr), 0);
    EXPECT_EQ(prefs->getStringForKey(nullptr), "");
    EXPECT_EQ(prefs->getIntegerForKey(""), 0);
}

TEST_F(PrefsStoreTest, DefaultFileLivesInTheWritableFolder) {
    PrefsStore::setStorePath("");
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // FileUtils is shared by the whole program, so the old folder is kept and put back at the end.
    std::string previous = files.getWritablePath();
    // The test creates neither level of this folder, so they must be made on the way to opening
    // the store.
    files.setWritablePath(m_dir.file("data/hullcraft"));
    EXPECT_EQ(PrefsStore::getStorePath(), m_dir.file("data/hullcraft/hullcraft.db"));
    PrefsStore::init();
    PrefsStore::getInstance()->setBoolForKey("intro", true);
    PrefsStore::getInstance()->checkpoint();
    EXPECT_TRUE(std::filesystem::exists(m_dir.file("data/hullcraft/hullcraft.db")));
    // Closed before the writable folder changes back, so the open store and the path never
    // disagree.
    PrefsStore::release();
    files.setWritablePath(previous);
}

}  // namespace

namespace {

class PrefsStoreHealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefsStore::release();
        PrefsStore::setStorePath(m_dir.file("prefs.db"));
    }
    void TearDown() override {
        PrefsStore::release();
        PrefsStore::setStorePath("");
    }
    session::TempDir m_dir;
};

TEST_F(PrefsStoreHealthTest, ASoundStoreNeedsNoNotice) {
    PrefsStore::init().setDoubleForKey("money", 5.0);
    EXPECT_FALSE(PrefsStore::getInstance()->getHealth().needsNotice());
}

TEST_F(PrefsStoreHealthTest, ADamagedStoreIsRecoveredAndSaidOnce) {
    PrefsStore::init().setDoubleForKey("money", 5.0);
    PrefsStore::release();
    // Opening the store takes a backup that already holds the 5.0. Without this extra round there
    // would be nothing to recover from below.
    PrefsStore::init();  // start-up backup
    PrefsStore::release();
    // Removing the write-ahead log as well means the 5.0 found after recovery can't have come from
    // it.
    std::filesystem::remove(m_dir.file("prefs.db-wal"));
    m_dir.write("prefs.db", "scribbled over");

    // A copy of the health, so the acknowledgement below doesn't alter it. The last check
    // therefore asks the store again.
    StoreHealth health = PrefsStore::init().getHealth();
    EXPECT_TRUE(health.recovered);
    EXPECT_FALSE(PrefsStore::getInstance()->getRecoveryNote().empty());
    EXPECT_EQ(PrefsStore::getInstance()->getDoubleForKey("money"), 5.0);
    PrefsStore::getInstance()->acknowledgeRecovery();
    EXPECT_FALSE(PrefsStore::getInstance()->getHealth().needsNotice());
}

TEST_F(PrefsStoreHealthTest, AStoreWithoutAFileSaysProgressIsNotKept) {
    // A plain file stands where a folder is needed, so the path can't be created. The store must
    // still open and report that progress isn't kept, which is a different state from failing
    // saves.
    PrefsStore::setStorePath(m_dir.write("blocker", "a file where the folder should be") + "/sub/prefs.db");
    StoreHealth health = PrefsStore::init().getHealth();
    EXPECT_TRUE(health.progressNotKept);
    EXPECT_FALSE(health.savingFails);
}

TEST_F(PrefsStoreHealthTest, BackupsFollowTenMinutesOfPlay) {
    PrefsStore& store = PrefsStore::init();
    store.setIntegerForKey("now_time", 1);
    engine::StoreBackups backups;
    backups.setStorePath(m_dir.file("prefs.db"));
    // Opening the store can itself leave a backup, so the steps count from this number and not
    // from zero.
    const size_t start = backups.list().size();
    struct Step {
        int32_t playSeconds;
        size_t backupsAfter;
    };
    // The first save, at 100 s, only starts the clock. At 699 s 599 seconds have passed and
    // nothing is due; at 700 s it is 600 and a backup is taken. The count then runs from 700, so
    // 1000 adds nothing and 1300 adds the second.
    for (const Step step : {Step{100, 0}, Step{400, 0}, Step{699, 0}, Step{700, 1}, Step{1000, 1}, Step{1300, 2}}) {
        store.noteSaved(step.playSeconds);
        EXPECT_EQ(backups.list().size(), start + step.backupsAfter) << "after a save at " << step.playSeconds << " s";
    }
}

}  // namespace
