// What the game scene tells the player about the saved game: the restore dialog once, and the red
// line for as long as progress cannot be kept.
#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "content/C_STATIC_CLASS.h"
#include "game/GameSaveNotice.h"

namespace game_scenario {
namespace {

// Each test spoils or blocks the store first, then builds a scene with start() and reads the
// dialogs and the notice line it shows. PrefsStore is released before its file is touched and
// initialized again afterwards, so the trouble is met at init and the scene built later reports
// it. Expected wording comes from rows of the datamanager texts: 0 and 1 for a restore, 4 and 5
// for a total loss, 2 for the line.
const std::string& saveText(int row) {
    return C_STATIC_CLASS::getInstance()->gameText().datamanager[static_cast<std::size_t>(row)];
}

TEST_F(GameSceneTest, ADamagedSaveIsRestoredAndTheFirstGameSceneSaysSoOnce) {
    const std::string path = PrefsStore::getStorePath();
    prefs().setDoubleForKey("money", 4321.0);
    PrefsStore::release();
    PrefsStore::init();  // the start-up backup holds the money
    PrefsStore::release();
    // A write-ahead log left beside the file could still carry committed data, so it goes too and
    // only the backup can supply the 4321.
    std::filesystem::remove(path + "-wal");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "scribbled over by something else";
    PrefsStore::init();

    start();
    harness.step();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogTitle(), saveText(0));
    EXPECT_EQ(dialogs().back()->getMessage(), saveText(1));
    EXPECT_EQ(dm().getMoney(), 4321.0) << "the money came back from the backup";
    EXPECT_FALSE(harness.find(GameSaveNotice::kLineName)->isVisible()) << "the store writes again";

    start();
    harness.step();
    EXPECT_EQ(dialogTitle(), "(none)") << "the next game scene does not say it again";
}

TEST_F(GameSceneTest, ASaveWithNothingLeftToKeepIsSaidPlainlyOnce) {
    const std::string path = PrefsStore::getStorePath();
    prefs().setDoubleForKey("money", 4321.0);
    PrefsStore::release();
    // With the backups gone as well, no copy of the 4321 is left, which is why the money is
    // expected to be 0 below.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path() / "backups");
    std::filesystem::remove(path + "-wal");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "scribbled over by something else";
    PrefsStore::init();

    start();
    harness.step();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogTitle(), saveText(4));
    EXPECT_EQ(dialogs().back()->getMessage(), saveText(5));
    // An empty row would let the comparison above pass with a blank message.
    EXPECT_FALSE(saveText(5).empty());
    EXPECT_EQ(dm().getMoney(), 0.0);
    EXPECT_FALSE(harness.find(GameSaveNotice::kLineName)->isVisible()) << "the fresh store writes";

    start();
    harness.step();
    EXPECT_EQ(dialogTitle(), "(none)") << "the next game scene does not say it again";
}

TEST_F(GameSceneTest, AStoreThatCannotBeWrittenShowsTheLineForTheWholeRun) {
    PrefsStore::release();
    // A plain file stands where a parent folder is needed, so the path below it cannot be created.
    PrefsStore::setStorePath(harness.dir().write("blocker", "a file where the folder should be") + "/sub/store.db");
    PrefsStore::init();
    prefs().setBoolForKey("tutorial", true);

    start();
    harness.step();
    const engine::Node* line = harness.find(GameSaveNotice::kLineName);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(text(GameSaveNotice::kLineName), saveText(2));
    harness.stepSeconds(2.0f);
    EXPECT_TRUE(line->isVisible());
}

TEST_F(GameSceneTest, ASoundSaveShowsNoLineAndNoDialog) {
    start();
    harness.step();
    // The line node exists even when nothing is wrong, so the test asks whether it is visible.
    EXPECT_FALSE(harness.find(GameSaveNotice::kLineName)->isVisible());
    EXPECT_EQ(dialogTitle(), "(none)");
}

}  // namespace
}  // namespace game_scenario
