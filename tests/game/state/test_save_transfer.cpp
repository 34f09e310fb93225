/*
 * Checks that a saved game can leave the store as JSON text and come back unchanged, and that a
 * file which breaks a rule is refused without touching the store. The content hash is the main
 * witness: it is taken before a step and compared after it, so a single changed, added or lost key
 * shows. Successful imports replace the whole store and back up the old game first. Most tests
 * begin with play(), which fills the store with a varied game, and the refusal tables pair a
 * faulty text with a fragment the message must contain.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "StateFixture.h"
#include "state/SaveFileReader.h"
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
        // Saved before the direct writes below, so those values are the last ones written under
        // their keys.
        state.saveDataAll();
        prefs().setIntegerForKey("selected_ship", 0);
        prefs().setBoolForKey("first", true);
        // These four switches, together with "first", "now_distance" and "money", are the keys an
        // import requires, so without them an exported game would be refused on its way back.
        for (const char* setting : {"bgsound", "effectsound", "vibrate", "push"})
            prefs().setBoolForKey(setting, true);
        prefs().setBoolForKey("ship_0", true);
        // Needs about 17 significant digits, so an export that printed fewer would come back as a
        // different double.
        prefs().setDoubleForKey("now_distance", 1234.5678901234567);
        prefs().setIntegerForKey("snstime", 1800000000);
    }

    // A store without a file is counted as having no backups, so the folder isn't listed at all.
    size_t backupCount() const { return prefs().isPersistent() ? backupsOf().size() : 0; }
    std::vector<std::string> backupsOf() const {
        engine::StoreBackups backups;
        // Uses its own StoreBackups on the same path, so the list reflects what is on disk and not
        // what the store remembers.
        backups.setStorePath(m_dir.file("prefs.db"));
        return backups.list();
    }
};

TEST_F(SaveTransferTest, ExportThenImportGivesTheSameState) {
    play();
    // Taken before the export, so it describes exactly the game that the text holds.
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
    // play() never sets this key, so the text lacks it and the import has to remove it. An import
    // that only merged values would leave it behind.
    prefs().setBoolForKey("intro", true);
    // Makes sure the store really differs now; otherwise the equal hash after the import would
    // prove nothing.
    ASSERT_NE(prefs().contentHash(), played);
    std::string message;
    ASSERT_TRUE(SaveTransfer::importText(prefs(), text, message)) << message;
    EXPECT_EQ(prefs().contentHash(), played);
    EXPECT_FALSE(prefs().getBoolForKey("intro")) << "a key the file lacks is gone, as in the exported game";
    EXPECT_EQ(prefs().getDoubleForKey("now_distance"), 1234.5678901234567) << "doubles keep every bit";

    // Reopening shows that the import reached the file and not only the values held in memory.
    reopenStore();
    EXPECT_EQ(prefs().contentHash(), played) << "and so after a restart";
    // The manager takes its values from the store here, so the two checks below cover the path
    // from file to game state.
    dm().initDataAll();
    EXPECT_EQ(dm().getMoney(), 123456.75);
    EXPECT_EQ(dm().getResource(3), 40);
}

TEST_F(SaveTransferTest, ImportBacksTheCurrentStoreUpFirst) {
    play();
    const std::string text = SaveTransfer::exportText(prefs());
    // Marks the game about to be replaced. The exported text holds 123456.75, so a backup with
    // 77.0 can only come from the state just before the import.
    prefs().setDoubleForKey("money", 77.0);
    const size_t before = backupCount();
    std::string message;
    ASSERT_TRUE(SaveTransfer::importText(prefs(), text, message)) << message;
    const std::vector<std::string> backups = backupsOf();
    ASSERT_GE(backups.size(), before + 1);
    bool found = false;
    for (const std::string& path : backups) {
        auto values = engine::StoreBackups::load(path);
        // The order of the tests matters: load may give nothing, a backup may lack "money", and
        // std::get throws if the value isn't a double.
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
    // The cases run from the outside in: JSON syntax, game name, version, the values object, then
    // single values. Most value cases also lack required keys, yet the message must name the bad
    // value, so value checks come before the check for a whole game. Types are strict: 1 is no
    // boolean and 1.5 no whole number, while 3000000000 exceeds the 32-bit limit of 2147483647. A
    // "warf_ea" of -3 is refused here although the store itself would keep it.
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
        // Compared after each case, so the case that altered the store is the one reported.
        EXPECT_EQ(prefs().contentHash(), before) << c.text;
    }
    EXPECT_EQ(backupCount(), backupsBefore) << "a refused file takes no backup";
}

TEST_F(SaveTransferTest, FilesGoThroughATemporaryNameAndAreReadBack) {
    play();
    const uint64_t played = prefs().contentHash();
    std::string message;
    const std::string path = m_dir.file("export/save.json");
    // exportFile doesn't create folders, as the last check of this test shows, so the target
    // folder must exist first.
    std::filesystem::create_directories(m_dir.file("export"));
    ASSERT_TRUE(SaveTransfer::exportFile(prefs(), path, message)) << message;
    // The text is written under this name and then moved to the final one, so a successful export
    // must leave no partial file.
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    prefs().setDoubleForKey("money", 3.0);
    ASSERT_TRUE(SaveTransfer::importFile(prefs(), path, message)) << message;
    EXPECT_EQ(prefs().contentHash(), played);

    EXPECT_FALSE(SaveTransfer::importFile(prefs(), m_dir.file("missing.json"), message));
    EXPECT_NE(message.find("Cannot read"), std::string::npos) << message;
    EXPECT_FALSE(SaveTransfer::exportFile(prefs(), m_dir.file("no/such/folder/save.json"), message));
}


// A file that would pass every value check but is not a whole started game.
std::string fileWith(const std::string& values) {
    // The fragment is pasted in as it stands, so callers supply finished JSON. That also allows a
    // key to be written twice, which a json object couldn't express.
    return "{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {" + values + "}}";
}
// The seven keys an import insists on, with valid values. There is no comma at the end, so
// additions start with ", ".
const std::string kEverySaveHas =
    "\"first\": true, \"bgsound\": true, \"effectsound\": false, \"vibrate\": true, \"push\": true, "
    "\"now_distance\": 0.0, \"money\": 0.0";

TEST_F(SaveTransferTest, AFileMustHoldAWholeStartedGameWithEveryValueInRange) {
    play();
    const uint64_t before = prefs().contentHash();
    struct Case {
        std::string text;
        const char* says;
    };
    // An empty object has its own message, while a partial one lists the missing keys. Repeated
    // keys must be caught during parsing, because nlohmann::json by default keeps just the last
    // value and the repeat would be lost; this applies to "values" itself as well as to the keys
    // inside it. A "first" of false has the right type but doesn't describe a started game. Range
    // checks are tried just past the edge, such as 23 where 22 is the highest section.
    const Case cases[] = {
        {fileWith(""), "holds no values"},
        {fileWith("\"money\": 5"), "lacks values every saved game has: \"first\", \"bgsound\""},
        {fileWith("\"first\": true, \"money\": 5, \"now_distance\": 1"), "\"effectsound\", \"vibrate\", \"push\""},
        {fileWith(kEverySaveHas + ", \"first\": false"), "appears twice"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"first\": false, \"bgsound\": true, "
         "\"effectsound\": true, \"vibrate\": true, \"push\": true, \"now_distance\": 0, \"money\": 0}}",
         "\"first\" must be true"},
        {fileWith(kEverySaveHas + ", \"now_time\": -1"), "\"now_time\" must be from 0"},
        {fileWith(kEverySaveHas + ", \"girl_count\": -4"), "\"girl_count\" must be from 0"},
        {fileWith(kEverySaveHas + ", \"stone_basic\": -1"), "\"stone_basic\" must be from 0"},
        {fileWith(kEverySaveHas + ", \"res_07\": -1"), "\"res_07\" must be from 0"},
        {fileWith(kEverySaveHas + ", \"now_section\": 23"), "\"now_section\" must be from 0 to 22"},
        {fileWith(kEverySaveHas + ", \"secret_select\": -1"), "\"secret_select\" must be from 0 to 22"},
        {fileWith(kEverySaveHas + ", \"rank_max\": -1"), "\"rank_max\" must be from 0"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {\"first\": true, \"bgsound\": true, "
         "\"effectsound\": true, \"vibrate\": true, \"push\": true, \"now_distance\": -0.5, \"money\": 0}}",
         "\"now_distance\" must be from 0"},
        {"{\"game\": \"hullcraft\", \"save_version\": 1, \"values\": {}, \"values\": {" + kEverySaveHas + "}}",
         "\"values\" appears twice"},
        {fileWith("\"money\": 1, " + kEverySaveHas), "\"money\" appears twice"},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_FALSE(SaveTransfer::importText(prefs(), c.text, message)) << c.text;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.text << "\n  message: " << message;
        EXPECT_NE(message.find("nothing"), std::string::npos) << "says nothing changed: " << message;
        EXPECT_EQ(prefs().contentHash(), before) << c.text;
    }

    std::string message;
    ASSERT_TRUE(SaveTransfer::importText(prefs(), fileWith(kEverySaveHas + ", \"now_time\": 0"), message)) << message;
    // Seven required keys plus "now_time" make 8, so the keys from play() are gone and the import
    // added none of its own.
    EXPECT_EQ(prefs().values().size(), 8u) << "the smallest whole save is taken";
}

TEST_F(SaveTransferTest, HostileFilesAreRefusedWithAShortMessage) {
    play();
    const uint64_t before = prefs().contentHash();
    // Inside fileWith the brackets start at level 3, after the file and its values object, so the
    // limit of 8 is passed at the seventh bracket, long before the 200,000th.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string huge(1024 * 1024, 'x');
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The run of opening braces fails as syntax, since a key must follow the first one, so it
    // never gets to the depth limit. In the third case the object under "g" is the ninth level,
    // one too many. The 1 MB text and key check that a message quotes the start of what it found
    // and not the whole of it.
    const Case cases[] = {
        {"play time nested 200,000 deep", fileWith(kEverySaveHas + ", \"now_time\": " + deep), "nested more than 8 levels"},
        {"a deep object", std::string(100000, '{') + "}", "not readable JSON"},
        {"a whole file nested deep", "{\"values\": {\"a\": {\"b\": {\"c\": {\"d\": {\"e\": {\"f\": {\"g\": {}}}}}}}}}",
         "nested more than 8 levels"},
        {"a 1 MB text for a count", fileWith(kEverySaveHas + ", \"girl_count\": \"" + huge + "\""),
         "\"girl_count\" must be a whole number (it is \"xxxxxxxx"},
        {"a 1 MB key", fileWith(kEverySaveHas + ", \"" + huge + "\": 1"), "\"xxxxxxxx"},
        {"an object for play time", fileWith(kEverySaveHas + ", \"now_time\": {\"a\": 1}"),
         "(it is an object)"},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_FALSE(SaveTransfer::importText(prefs(), c.text, message)) << c.name;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.name << "\n  message: " << message;
        EXPECT_LT(message.size(), 400u) << c.name << ": the message quotes only an excerpt";
        EXPECT_EQ(prefs().contentHash(), before) << c.name;
    }
}

TEST(SaveFileReader, QuotesAShortExcerptCutAtACharacter) {
    struct Case {
        std::string text;
        std::string want;
    };
    const std::string korean = "\xed\x95\x9c";  // one three-byte character
    std::string thirteen;
    // Thirteen characters of three bytes make 39 bytes. A fourteenth would end at 42, past the
    // limit of 40, so the cut must fall at 39 and not inside a character.
    for (int i = 0; i < 13; ++i)
        thirteen += korean;
    // The limit counts the bytes of the text before escaping: 40 pass whole, and 41 are cut to 40
    // with dots added. Quotes and line breaks are escaped, so the excerpt stays on one line.
    const Case cases[] = {
        {"", "\"\""},
        {"abc", "\"abc\""},
        {std::string(40, 'a'), "\"" + std::string(40, 'a') + "\""},
        {std::string(41, 'a'), "\"" + std::string(40, 'a') + "...\""},
        {thirteen + korean + korean, "\"" + thirteen + "...\""},
        {"a\"b\n", "\"a\\\"b\\n\""},
    };
    for (const Case& c : cases) {
        const std::string got = SaveFileReader::quoted(c.text);
        EXPECT_EQ(got, c.want) << "text of " << c.text.size() << " bytes";
        // With exceptions turned off, parse returns a discarded value on failure. A character cut
        // in half would be invalid UTF-8 and show up here.
        EXPECT_FALSE(nlohmann::json::parse(got, nullptr, false).is_discarded()) << got << " is readable JSON";
    }
    // Containers are described in words, with the empty one told apart, and plain values such as
    // -2.5 appear as their JSON text.
    EXPECT_EQ(SaveFileReader::excerpt(nlohmann::json::array()), "an empty list");
    EXPECT_EQ(SaveFileReader::excerpt(nlohmann::json::parse("[[1]]")), "a list");
    EXPECT_EQ(SaveFileReader::excerpt(nlohmann::json(-2.5)), "-2.5");
}

TEST_F(SaveTransferTest, ExportWritesOnlyOverAPlainFileOrANewPath) {
    play();
    namespace fs = std::filesystem;
    const fs::path folder = m_dir.file("out");
    fs::create_directories(folder / "a-folder");
    std::ofstream(folder / "real.json") << "keep";
    fs::create_symlink(folder / "real.json", folder / "link.json");
    // Opening a pipe for writing can block until something reads from it, so the export has to
    // look at the kind of target before opening it.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    struct Case {
        const char* name;
        const char* says;
    };
    const Case refused[] = {{"a-folder", "is a folder"}, {"link.json", "is a symbolic link"}, {"pipe", "is a pipe"}};
    for (const Case& c : refused) {
        std::string message;
        EXPECT_FALSE(SaveTransfer::exportFile(prefs(), (folder / c.name).string(), message)) << c.name;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
        EXPECT_NE(message.find("Nothing was exported"), std::string::npos) << message;
    }
    // A refusal must also leave the target as it was: writing under a temporary name and renaming
    // would otherwise replace the link or the pipe with a plain file.
    EXPECT_TRUE(fs::is_directory(folder / "a-folder"));
    EXPECT_TRUE(fs::is_empty(folder / "a-folder"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.json"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    std::ifstream real(folder / "real.json");
    std::string kept((std::istreambuf_iterator<char>(real)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "keep") << "the file behind the link is untouched";

    std::string message;
    // The same file is accepted when named directly, so the earlier refusal was about the link and
    // not about what it points to.
    ASSERT_TRUE(SaveTransfer::exportFile(prefs(), (folder / "real.json").string(), message)) << message;
    ASSERT_TRUE(SaveTransfer::exportFile(prefs(), (folder / "new.json").string(), message)) << message;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a-folder", "link.json", "new.json", "pipe", "real.json"}))
        << "no temporary file is left";
    EXPECT_TRUE(SaveTransfer::importFile(prefs(), (folder / "real.json").string(), message)) << message;

    // An emptied store has no game to export, so the call must fail before it creates a file.
    ASSERT_TRUE(prefs().replaceAll({}));
    EXPECT_FALSE(SaveTransfer::exportFile(prefs(), (folder / "empty.json").string(), message));
    EXPECT_NE(message.find("no saved game"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(folder / "empty.json"));
}

}  // namespace
}  // namespace state_test
