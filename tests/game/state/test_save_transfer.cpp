/*
 * Checks that a game can be exported to JSON and imported again without loss, and that a bad file
 * changes nothing. Tests build a game with play(), take the store's content hash as a fingerprint,
 * alter the store, import, and compare hashes. An import replaces the whole content of the store
 * instead of merging into it, and the game being replaced goes into a backup first. Validation
 * comes before both steps, so a refused text leaves neither changed values nor a new backup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "StateFixture.h"
#include "state/SaveTransfer.h"

namespace state_test {
namespace {

class SaveTransferTest : public StateTest {
protected:
    // A game some way in: money, resources, stones, selections, flags and data-named keys.
    void play() {
        C_DATA_MANAGER& state = start();
        state.initDataAll();
        state.addMoney(123456.75, false);
        state.addResource(3, 40, false);
        state.addResource(NAMEINFO::RES_ANTIMATTER, 9, false);
        state.addStone(2, 5);
        state.addWarfEa(2);
        // The manager saves before the direct writes below, so its save cannot overwrite the
        // values they set.
        state.saveDataAll();
        prefs().setIntegerForKey("selected_ship", 0);
        prefs().setBoolForKey("first", true);
        prefs().setBoolForKey("ship_0", true);
        // This needs 17 significant digits, so an export that rounds its doubles changes the
        // content hash.
        prefs().setDoubleForKey("now_distance", 1234.5678901234567);
        prefs().setIntegerForKey("snstime", 1800000000);
    }

    // A store that is not persistent counts as having no backups.
    size_t backupCount() const { return prefs().isPersistent() ? backupsOf().size() : 0; }
    // Uses a separate StoreBackups on the same store path, so the result is what lies on disk and
    // not what the open store remembers.
    std::vector<std::string> backupsOf() const {
        engine::StoreBackups backups;
        backups.setStorePath(m_dir.file("prefs.db"));
        return backups.list();
    }
};

TEST_F(SaveTransferTest, ExportThenImportGivesTheSameState) {
    play();
    const uint64_t played = prefs().contentHash();
    const std::string text = SaveTransfer::exportText(prefs());
    const nlohmann::json file = nlohmann::json::parse(text);
    EXPECT_EQ(file["game"], "hullcraft");
    EXPECT_EQ(file["save_version"], SaveTransfer::kVersion);
    EXPECT_EQ(file["values"]["money"], 123456.75);
    EXPECT_EQ(file["values"]["res_03"], 40);
    EXPECT_EQ(file["values"]["first"], true);

    // More play, then the exported game comes back.
    prefs().setDoubleForKey("money", 1.0);
    // Money is a key the file holds and intro is one it lacks, so the import has to overwrite the
    // first and remove the second to get the old hash back.
    prefs().setBoolForKey("intro", true);
    ASSERT_NE(prefs().contentHash(), played);
    std::string message;
    ASSERT_TRUE(SaveTransfer::importText(prefs(), text, message)) << message;
    EXPECT_EQ(prefs().contentHash(), played);
    EXPECT_FALSE(prefs().getBoolForKey("intro")) << "a key the file lacks is gone, as in the exported game";
    EXPECT_EQ(prefs().getDoubleForKey("now_distance"), 1234.5678901234567) << "doubles keep every bit";

    reopenStore();
    EXPECT_EQ(prefs().contentHash(), played) << "and so after a restart";
    // The manager works on its own copies, so it must load them from the reopened store before its
    // getters are compared.
    dm().initDataAll();
    EXPECT_EQ(dm().getMoney(), 123456.75);
    EXPECT_EQ(dm().getResource(3), 40);
}

TEST_F(SaveTransferTest, ImportBacksTheCurrentStoreUpFirst) {
    play();
    const std::string text = SaveTransfer::exportText(prefs());
    // The text holds 123456.75, so 77.0 marks the game about to be replaced. A backup containing
    // it must have been taken after this write and before the import overwrote the value.
    prefs().setDoubleForKey("money", 77.0);
    const size_t before = backupCount();
    std::string message;
    ASSERT_TRUE(SaveTransfer::importText(prefs(), text, message)) << message;
    const std::vector<std::string> backups = backupsOf();
    ASSERT_GE(backups.size(), before + 1);
    bool found = false;
    for (const std::string& path : backups) {
        auto values = engine::StoreBackups::load(path);
        // The tests for a loaded result and a present key must come first, as at() throws on a
        // missing key. std::get would likewise throw if money were stored as another type.
        found = found || (values && values->count("money") && std::get<double>(values->at("money")) == 77.0);
    }
    EXPECT_TRUE(found) << "the game being replaced is in a backup";
}

TEST_F(SaveTransferTest, BadFileIsRefusedWithAClearMessageAndChangesNothing) {
    play();
    const uint64_t before = prefs().contentHash();
    const size_t backupsBefore = backupCount();
    struct Case {
        const char* text;
        const char* says;
    };
    // Each text breaks one rule, going from syntax through the header to single values. For
    // example, 1e14 is above the money cap of 9999999999999 and 3000000000 does not fit a 32-bit
    // int. The last case puts a valid money of 5 beside a bad ship_0, so an importer that wrote
    // values while still checking them would change the hash.
    const Case cases[] = {
        {"", "not readable JSON"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {", "not readable JSON"},
        {"[1, 2, 3]", "not readable JSON"},
        {"{\"game\": \"other\", \"save_version\": 1, \"values\": {}}", "not a Hullcraft save"},
        {"{\"game\": \"hullcraft\", \"values\": {}}", "no version"},
        {"{\"game\": \"hullcraft\", \"save_version\": 2, \"values\": {}}", "newer version"},
        {"{\"game\": \"hullcraft\", \"save_version\": 0, \"values\": {}}", "unknown version"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1}", "no values"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"cheat\": 1}}", "\"cheat\" is not a value"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"money\": \"lots\"}}", "\"money\" must be a number"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"money\": -1}}", "\"money\" must be from 0"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"money\": 1e14}}", "\"money\" must be from 0"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"first\": 1}}", "\"first\" must be true or false"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"res_00\": 1.5}}", "\"res_00\" must be a whole"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"res_00\": 3000000000}}", "\"res_00\" must be from"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"selected_ship\": 16}}", "\"selected_ship\" must be from 0 to 15"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"warf_ea\": -3}}", "\"warf_ea\" must be from 0"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"money\": 5, \"ship_0\": null}}", "\"ship_0\" must be true"},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_FALSE(SaveTransfer::importText(prefs(), c.text, message)) << c.text;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.text << "\n  message: " << message;
        EXPECT_EQ(prefs().contentHash(), before) << c.text;
    }
    EXPECT_EQ(backupCount(), backupsBefore) << "a refused file takes no backup";
}

TEST_F(SaveTransferTest, FilesGoThroughATemporaryNameAndAreReadBack) {
    play();
    const uint64_t played = prefs().contentHash();
    std::string message;
    const std::string path = m_dir.file("export/save.json");
    // The folder is made here because exportFile() does not create it; the last check of this test
    // relies on that failure.
    std::filesystem::create_directories(m_dir.file("export"));
    ASSERT_TRUE(SaveTransfer::exportFile(prefs(), path, message)) << message;
    // The temporary file must be gone after a successful export, leaving just the finished one
    // under the real name.
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    prefs().setDoubleForKey("money", 3.0);
    ASSERT_TRUE(SaveTransfer::importFile(prefs(), path, message)) << message;
    EXPECT_EQ(prefs().contentHash(), played);

    EXPECT_FALSE(SaveTransfer::importFile(prefs(), m_dir.file("missing.json"), message));
    EXPECT_NE(message.find("Cannot read"), std::string::npos) << message;
    EXPECT_FALSE(SaveTransfer::exportFile(prefs(), m_dir.file("no/such/folder/save.json"), message));
}

}  // namespace
}  // namespace state_test
