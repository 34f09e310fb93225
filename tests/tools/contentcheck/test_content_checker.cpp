/*
 * Builds a small but complete data tree in three languages, breaks one thing in it and checks that
 * the content checker names the fault. The tree is generated from the game's own table
 * descriptions, held in memory as records and changed there, then written to a temporary folder
 * that the checker or its command reads. Expected messages are matched as parts of lines, since
 * one fault may rightly produce several. The content tables and the search paths are process-wide,
 * so the tests release or restore them. The last test turns to the checker's rules and holds them
 * against the same table descriptions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "contentcheck/CheckCommand.h"
#include "contentcheck/CheckRules.h"
#include "contentcheck/ContentChecker.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/DeviceLanguage.h"
#include "session/TempDir.h"

using contentcheck::CheckProblem;
using contentcheck::CheckRules;
using contentcheck::ContentChecker;
using engine::DeviceLanguage;
using hullcraft::C_STATIC_CLASS;
using hullcraft::ContentFieldType;
using hullcraft::ContentTable;

namespace {

using Record = std::vector<std::pair<std::string, std::string>>;  // field element -> text

// One XML file before it is written: the name of its root element, the name of its record element,
// and the records in file order. A record is a list of pairs and not a map, so it can hold fields
// in table order, repeated fields or fields the table does not know.
struct DataFile {
    std::string root;
    std::string record;
    std::vector<Record> records;
    std::optional<std::string> raw;  // written instead of the records when set
};

// These three names must match the manifest text below, because the valid fixture refers to them
// in its asset fields. Renaming one here alone would make the clean data fail.
const char* const kFrame = "icon.png";
const char* const kPicture = "images/planet.png";
const char* const kArmature = "arm";
// Lists the assets the fixture uses, plus icon2.png, which the fixture itself does not use. A test
// can switch one language to that frame and get a difference between languages without also
// getting a missing asset.
const char* const kManifest =
    "<manifest>\n"
    "  <atlas path=\"images/ui/ui.png\" plist=\"images/ui/ui.plist\"><frame name=\"icon.png\" width=\"8\" height=\"8\" />"
    "<frame name=\"icon2.png\" width=\"8\" height=\"8\" /></atlas>\n"
    "  <picture path=\"images/planet.png\" width=\"8\" height=\"8\" />\n"
    "  <armature name=\"arm\" folder=\"images/armature/arm\" width=\"8\" height=\"8\" />\n"
    "</manifest>\n";

// Records the valid fixture gives each table: what the game expects, the least where it takes a range.
int validCount(const std::string& table) {
    // Some counts matter to the cases below. TEXTBOX_DATA has 11 where 10 are enough, so cutting
    // one language to 10 is a difference between languages and not a shortage. GAME_TEXT has 101
    // because row 100 is in use, and rows count from 0.
    static const std::map<std::string, int> counts{
        {"SHIP_DATA", 16}, {"ENGINE_DATA", 16}, {"BOOSTER_DATA", 16}, {"EXTRACT_DATA", 16},
        {"WAREHOUSE_DATA", 16}, {"RANK_DATA", 16}, {"PLANET_DATA", 16}, {"SECRET_DATA", 10},
        {"MATERIAL_DATA", 10}, {"RESOURCE_DATA", 20}, {"SECTION_DATA", 23}, {"QUEST1_DATA", 22},
        {"QUEST2_DATA", 25}, {"QUEST3_DATA", 16}, {"QUEST4_DATA", 10}, {"TEXTBOX_DATA", 11},
        {"INTRO_DATA", 1}, {"ENDING_DATA", 1}, {"TUTORIAL_DATA", 17}, {"GOOGLE_DATA", 21},
        {"GAME_TEXT", 101}};
    // Throws for a table that is not listed, so a table added to the game needs an entry here
    // before any fixture can be built.
    return counts.at(table);
}

// Picks a value the checker accepts for one field of one record. Numbers are 1, apart from the
// achievement index, which has to count up from 1: record 2 gets 3. Asset fields get names from
// the manifest above. Other texts are put together from file, field and record, such as
// ship_is_buy_5, which is the form the duplicate key cases below rely on.
std::string fieldValue(const ContentTable& t, int field, int record) {
    const std::string name = t.fieldName(field);
    if (t.fieldType(field) != ContentFieldType::Text) {
        return name == "index" && std::string(t.tableName()) == "GOOGLE_DATA" ? std::to_string(record + 1) : "1";
    }
    if (name == "icon_dir" || name == "dir" || name == "icon_img") return kFrame;
    if (name == "bg_dir") return kPicture;
    if (name == "img_dir") return record < 4 ? "" : kPicture;  // sections 0 to 3 show no planet
    if (name == "armature_name") return kArmature;
    // An armature's files must lie in the folder the manifest gives for it, so these three paths
    // belong to the armature named by kArmature.
    if (name == "png") return "images/armature/arm/arm0.png";
    if (name == "plist") return "images/armature/arm/arm0.plist";
    if (name == "export") return "images/armature/arm/arm.ExportJson";
    // Unique per table, field and record, the same in every language: valid keys and non-empty texts.
    return std::string(t.fileBase()) + "_" + name + "_" + std::to_string(record);
}

// A complete, valid data tree in three languages, kept as records until written, so that each fault
// case changes one thing.
class Fixture {
public:
    // Fills the map from the game's table descriptions, so a new field in a table appears here
    // without an edit. A table with one file for all languages, as data/google.xml, yields the
    // same path three times; the later passes replace the entry with equal content.
    Fixture() {
        for (const ContentTable& t : C_STATIC_CLASS::getInstance()->tables()) {
            for (int language : {DeviceLanguage::English, DeviceLanguage::Korean, DeviceLanguage::Japanese}) {
                DataFile file{t.rootName(), t.recordName(), {}, std::nullopt};
                for (int r = 0; r < validCount(t.tableName()); ++r) {
                    Record record;
                    for (int f = 0; f < t.fieldCount(); ++f) {
                        record.emplace_back(t.fieldName(f), fieldValue(t, f, r));
                    }
                    file.records.push_back(std::move(record));
                }
                m_files[t.fileFor(language)] = std::move(file);
            }
        }
        m_manifest = kManifest;
    }

    // Changes the first field of that name. A wrong field name is reported as a test failure, and
    // a wrong file or record number throws, so a mistyped case cannot pass as an unchanged
    // fixture.
    void set(const std::string& file, int record, const std::string& field, const std::string& text) {
        for (auto& [name, value] : records(file).at(static_cast<std::size_t>(record))) {
            if (name == field) {
                value = text;
                return;
            }
        }
        ADD_FAILURE() << file << " has no field " << field;
    }
    // Makes the same change in the three language files. Stored keys need this: a key changed in
    // one language would also be reported as differing between languages. It builds names such as
    // data/en/engine_en.xml, so it does not fit data/google.xml.
    void setEverywhere(const std::string& base, int record, const std::string& field, const std::string& text) {
        for (const char* lang : {"en", "ko", "jp"}) {
            set(std::string("data/") + lang + "/" + base + "_" + lang + ".xml", record, field, text);
        }
    }
    // Appends without looking at the fields already there, which lets a case add an element the
    // table does not read.
    void add(const std::string& file, int record, const std::string& field, const std::string& text) {
        records(file).at(static_cast<std::size_t>(record)).emplace_back(field, text);
    }
    // Takes the element out of the record altogether, which is a different input from an element
    // that is present but empty.
    void erase(const std::string& file, int record, const std::string& field) {
        Record& r = records(file).at(static_cast<std::size_t>(record));
        r.erase(std::remove_if(r.begin(), r.end(), [&](const auto& entry) { return entry.first == field; }), r.end());
    }
    // Shortens the list from its end or lengthens it with copies of the last record, so growing
    // needs at least one record to copy. The copies repeat the stored keys too: a table grown from
    // 16 to 17 can bring duplicate key lines besides the one about capacity.
    void resize(const std::string& file, std::size_t count) {
        std::vector<Record>& list = records(file);
        while (list.size() < count) {
            list.push_back(list.back());
        }
        list.resize(count);
    }
    // Drops the file from the tree, so it is not written at all. Resizing to 0 is another matter:
    // that writes a well-formed file without records.
    void remove(const std::string& file) { m_files.erase(file); }
    // The bytes go to disk as they are, in place of the records, which is how a case gets XML that
    // does not parse.
    void raw(const std::string& file, const std::string& bytes) { m_files.at(file).raw = bytes; }
    // Passing nullopt leaves data/assets.xml out of the written tree.
    void setManifest(std::optional<std::string> manifest) { m_manifest = std::move(manifest); }

    // Paths are relative to the folder given. The fixture is not changed by writing.
    void writeTo(const session::TempDir& dir) const {
        for (const auto& [path, file] : m_files) {
            dir.write(path, file.raw ? *file.raw : xmlOf(file));
        }
        if (m_manifest) {
            dir.write("data/assets.xml", *m_manifest);
        }
    }

private:
    // The one way to the records for the changing methods. It throws for an unknown path, where
    // operator[] would quietly add an empty file to the tree.
    std::vector<Record>& records(const std::string& file) { return m_files.at(file).records; }

    // Texts are put in without escaping, so a value with an ampersand or a less-than sign would
    // break the file. Use raw() when broken XML is what a case wants.
    static std::string xmlOf(const DataFile& file) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + file.root + ">\n";
        for (const Record& r : file.records) {
            xml += "  <" + file.record + ">";
            for (const auto& [field, text] : r) {
                xml += "<" + field + ">" + text + "</" + field + ">";
            }
            xml += "</" + file.record + ">\n";
        }
        return xml + "</" + file.root + ">\n";
    }

    // Keyed by path relative to the data root, the same form in which the checker names files in
    // its messages.
    std::map<std::string, DataFile> m_files;
    std::optional<std::string> m_manifest;
};

// Lists the problems for a failure message, so that a failing case shows what was reported and not
// just what was missing.
std::string linesOf(const std::vector<CheckProblem>& problems) {
    std::string out;
    for (const CheckProblem& p : problems) {
        out += "  " + p.line + "\n";
    }
    return out.empty() ? "  (none)\n" : out;
}

// Looks for the text inside single lines; a text spread over two problems does not count.
bool hasLine(const std::vector<CheckProblem>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const CheckProblem& p) { return p.line.find(text) != std::string::npos; });
}

class ContentCheck : public testing::Test {
protected:
    // The table descriptions hang on one process-wide instance, so it is released on both sides of
    // a test. The tests fetch it anew through getInstance() and must not keep a pointer from an
    // earlier one. Cases looped within one test share it, with no release between them.
    void SetUp() override { C_STATIC_CLASS::release(); }
    void TearDown() override { C_STATIC_CLASS::release(); }

    std::vector<CheckProblem> check(const Fixture& fixture) {
        // A folder of its own for this call, so files left out by one case cannot be found from an
        // earlier one.
        session::TempDir dir;
        fixture.writeTo(dir);
        return ContentChecker::check(dir.path());
    }
};

}  // namespace

TEST_F(ContentCheck, ValidDataHasNoProblemAndLeavesTheSearchPathsAsTheyWere) {
    // A path the test can recognise later. It also holds no data, so the checker has to find the
    // files through the root it is given.
    engine::FileUtils::getInstance().setSearchPaths({"/nowhere"});
    const std::vector<CheckProblem> problems = check(Fixture());
    EXPECT_TRUE(problems.empty()) << linesOf(problems);
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchPaths(), std::vector<std::string>{"/nowhere"});
    // The search paths are shared by the whole process and would otherwise reach the next test.
    // The checks above do not stop the test on failure, so this line is still run.
    engine::FileUtils::getInstance().setSearchPaths({});
}

TEST_F(ContentCheck, EachFaultIsReportedWithItsFileAndRecord) {
    struct Case {
        const char* fault;
        std::function<void(Fixture&)> mutate;
        const char* want;  // a substring of one problem line
    };
    // Record numbers count from 0, so in a table of 17 with room for 16 the first one over is
    // record 16. A duplicate key is reported at the later table and names the earlier place:
    // engine record 3 takes the key of ship record 5, and the line for the engine file points back
    // to the ship file. Differences between languages are reported in the Korean or Japanese file
    // and measured against the English one.
    const std::vector<Case> cases{
        {"table over capacity", [](Fixture& f) { f.resize("data/ko/ship_ko.xml", 17); },
         "data/ko/ship_ko.xml record 16: over capacity"},
        {"table short of records", [](Fixture& f) { f.resize("data/en/engine_en.xml", 15); },
         "data/en/engine_en.xml: 15 records, ENGINE_DATA needs 16"},
        {"guide lines short of ten", [](Fixture& f) { f.resize("data/jp/textbox_jp.xml", 9); },
         "data/jp/textbox_jp.xml: 9 records, TEXTBOX_DATA needs at least 10"},
        {"no intro story", [](Fixture& f) { f.resize("data/en/intro_en.xml", 0); },
         "data/en/intro_en.xml: 0 records, INTRO_DATA needs at least 1"},
        {"achievements short", [](Fixture& f) { f.resize("data/google.xml", 20); },
         "data/google.xml: 20 records, GOOGLE_DATA needs 21"},
        {"file missing", [](Fixture& f) { f.remove("data/jp/planet_jp.xml"); },
         "data/jp/planet_jp.xml: file missing"},
        {"file not well-formed", [](Fixture& f) { f.raw("data/ko/rank_ko.xml", "<rank><rankdata>"); },
         "data/ko/rank_ko.xml: parse error"},
        {"duplicate key between tables",
         [](Fixture& f) { f.setEverywhere("engine", 3, "is_buy", "ship_is_buy_5"); },
         "data/en/engine_en.xml record 3 field is_buy: duplicate key \"ship_is_buy_5\", also "
         "data/en/ship_en.xml record 5 field is_buy"},
        {"duplicate key within a record",
         [](Fixture& f) { f.setEverywhere("quest_02", 4, "is_present", "quest_02_name_4"); },
         "data/jp/quest_02_jp.xml record 4 field is_present: duplicate key \"quest_02_name_4\""},
        {"key equal to a fixed key", [](Fixture& f) { f.setEverywhere("quest_01", 2, "name", "money"); },
         "data/jp/quest_01_jp.xml record 2 field name: key \"money\" is one of the game's own stored keys"},
        {"empty key", [](Fixture& f) { f.setEverywhere("secret", 0, "is_open", ""); },
         "data/en/secret_en.xml record 0 field is_open: empty stored key"},
        {"key differs between languages", [](Fixture& f) { f.set("data/ko/resource_ko.xml", 4, "no", "ore"); },
         "data/ko/resource_ko.xml record 4 field no: key \"ore\" differs from \"resource_no_4\" in "
         "data/en/resource_en.xml"},
        {"used game-text row empty", [](Fixture& f) { f.set("data/ko/game_text_ko.xml", 39, "game", ""); },
         "data/ko/game_text_ko.xml record 39 field game: game text game#39 is empty"},
        {"used game-text row lacks its column", [](Fixture& f) { f.erase("data/jp/game_text_jp.xml", 7, "ship"); },
         "data/jp/game_text_jp.xml record 7 field ship: game text ship#7 is empty"},
        {"used game-text row past the file", [](Fixture& f) { f.resize("data/en/game_text_en.xml", 100); },
         "data/en/game_text_en.xml record 100 field shop: game text shop#100 is missing"},
        {"element the table does not read", [](Fixture& f) { f.add("data/ko/planet_ko.xml", 2, "sped", "3"); },
         "data/ko/planet_ko.xml record 2 field sped: field not read (PLANET_DATA has no field of that name"},
        {"number that does not parse", [](Fixture& f) { f.set("data/en/ship_en.xml", 1, "price", "12abc"); },
         "data/en/ship_en.xml record 1 field price: bad number"},
        {"picture not in the manifest", [](Fixture& f) { f.set("data/en/section_en.xml", 5, "bg_dir", "images/bg/x.png"); },
         "data/en/section_en.xml record 5 field bg_dir: picture \"images/bg/x.png\" is not in data/assets.xml"},
        {"planet picture missing where one is shown", [](Fixture& f) { f.set("data/jp/section_jp.xml", 4, "img_dir", ""); },
         "data/jp/section_jp.xml record 4 field img_dir: empty"},
        {"frame not in the manifest", [](Fixture& f) { f.set("data/ko/resource_ko.xml", 2, "dir", "gone.png"); },
         "data/ko/resource_ko.xml record 2 field dir: atlas frame \"gone.png\" is not in data/assets.xml"},
        {"stone icon not in the manifest", [](Fixture& f) { f.set("data/en/quest_03_en.xml", 0, "icon_img", "x.png"); },
         "data/en/quest_03_en.xml record 0 field icon_img: atlas frame \"x.png\""},
        {"armature not in the manifest", [](Fixture& f) { f.set("data/jp/ship_jp.xml", 0, "armature_name", "ghost"); },
         "data/jp/ship_jp.xml record 0 field armature_name: armature \"ghost\" is not in data/assets.xml"},
        {"armature file not the armature's",
         [](Fixture& f) { f.set("data/en/extract_en.xml", 1, "export", "images/armature/arm/other.ExportJson"); },
         "data/en/extract_en.xml record 1 field export: armature animation description "
         "\"images/armature/arm/other.ExportJson\" is not a file of armature \"arm\""},
        {"manifest missing", [](Fixture& f) { f.setManifest(std::nullopt); }, "data/assets.xml: file missing"},
        {"record counts differ between languages", [](Fixture& f) { f.resize("data/ko/textbox_ko.xml", 10); },
         "data/ko/textbox_ko.xml: 10 records, data/en/textbox_en.xml has 11"},
        {"price differs between languages", [](Fixture& f) { f.set("data/jp/ship_jp.xml", 3, "price", "99"); },
         "data/jp/ship_jp.xml record 3 field price: number \"99\" differs from"},
        {"picture differs between languages",
         [](Fixture& f) { f.set("data/ko/resource_ko.xml", 1, "dir", "icon2.png"); },
         "data/ko/resource_ko.xml record 1 field dir: asset \"icon2.png\" differs from \"icon.png\""},
        {"achievement index out of order", [](Fixture& f) { f.set("data/google.xml", 2, "index", "5"); },
         "data/google.xml record 2 field index: index 5, expected 3"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so faults do not add up.
        Fixture fixture;
        c.mutate(fixture);
        const std::vector<CheckProblem> problems = check(fixture);
        // Looks for the wanted line without counting the others, because a fault can have
        // consequences of its own. The exact count is checked in the next test.
        EXPECT_TRUE(hasLine(problems, c.want)) << c.fault << "\nwant a line with: " << c.want << "\ngot:\n"
                                               << linesOf(problems);
    }
}

TEST_F(ContentCheck, EveryProblemIsListedOnceNotOnlyTheFirst) {
    Fixture fixture;
    fixture.set("data/en/ship_en.xml", 1, "price", "12abc");
    fixture.set("data/en/ship_en.xml", 2, "icon_dir", "nope.png");
    fixture.set("data/ko/booster_ko.xml", 3, "is_buy", "other");
    fixture.set("data/google.xml", 0, "index", "0");  // read once per language, listed once
    // The eight lines are: the bad price in English and its difference in Korean and Japanese,
    // three; the unknown picture in the same way, three; the Korean key that differs from the
    // English one, one; and the achievement index 0 where 1 is expected, one.
    const std::vector<CheckProblem> problems = check(fixture);
    // The two English faults also differ from the Korean and Japanese records: two lines each.
    EXPECT_EQ(problems.size(), 8u) << linesOf(problems);
    EXPECT_TRUE(hasLine(problems, "data/en/ship_en.xml record 1 field price")) << linesOf(problems);
    EXPECT_TRUE(hasLine(problems, "data/en/ship_en.xml record 2 field icon_dir")) << linesOf(problems);
    EXPECT_TRUE(hasLine(problems, "data/ko/booster_ko.xml record 3 field is_buy")) << linesOf(problems);
    EXPECT_TRUE(hasLine(problems, "data/google.xml record 0 field index")) << linesOf(problems);
    for (const CheckProblem& p : problems) {
        // Position 0 means the line begins with the file name, so the file field and the printed
        // text cannot drift apart.
        EXPECT_EQ(p.line.rfind(p.file, 0), 0u) << "line starts with its file: " << p.line;
    }
}

TEST_F(ContentCheck, CommandPrintsOneLinePerProblemAndExitsNonZero) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> mutate;
        std::vector<std::string> extraArgs;
        // Exit status: 0 for clean data, 1 when problems were found, 2 when the check could not be
        // run, as with an unknown argument or no data folder.
        int status;
        const char* out;
    };
    const std::vector<Case> cases{
        {"clean data", [](Fixture&) {}, {}, 0, "clean in every language"},
        {"one problem", [](Fixture& f) { f.set("data/en/rank_en.xml", 2, "icon_dir", "x.png"); }, {}, 1,
         "data/en/rank_en.xml record 2 field icon_dir: atlas frame \"x.png\" is not in data/assets.xml\n"},
        {"unknown argument", [](Fixture&) {}, {"--fast"}, 2, ""},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        c.mutate(fixture);
        session::TempDir dir;
        fixture.writeTo(dir);
        // The arguments come without a program name. The root given here takes the place of the
        // default passed to run(), which is /nowhere so that a command ignoring the option would
        // find no data.
        std::vector<std::string> args{"--data-root", dir.path()};
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(contentcheck::CheckCommand::run(args, "/nowhere", out, err), c.status) << c.what << "\n" << err.str();
        EXPECT_NE(out.str().find(c.out), std::string::npos) << c.what << ": " << out.str();
    }
    session::TempDir empty;
    std::ostringstream out;
    std::ostringstream err;
    // With no arguments the default root is used, here an existing but empty folder. That counts
    // as a check that could not run, status 2, and not as a list of missing files with status 1.
    EXPECT_EQ(contentcheck::CheckCommand::run({}, empty.path(), out, err), 2) << "no data folder under the root";
}

TEST_F(ContentCheck, RulesNameTheGameTablesFields) {
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    // Rules name their fields as text, which the compiler cannot check against the tables. This
    // compares the name with the fields of the table, so renaming a field in the game without its
    // rule fails here.
    auto hasField = [&](hullcraft::TableId id, const std::string& field) {
        const ContentTable& t = content.table(id);
        for (int f = 0; f < t.fieldCount(); ++f) {
            if (field == t.fieldName(f)) {
                return true;
            }
        }
        return false;
    };
    for (const contentcheck::KeyField& k : CheckRules::keyFields()) {
        EXPECT_TRUE(hasField(k.table, k.field)) << content.table(k.table).tableName() << "." << k.field;
    }
    for (const contentcheck::AssetField& a : CheckRules::assetFields()) {
        EXPECT_TRUE(hasField(a.table, a.field)) << content.table(a.table).tableName() << "." << a.field;
    }
    // Row ranges include both ends and count from 0, so the last row must stay below the table's
    // capacity: row 100 needs room for at least 101 records.
    for (const contentcheck::GameTextRows& g : CheckRules::gameTextRows()) {
        EXPECT_TRUE(hasField(hullcraft::TableId::GameText, g.column)) << "game text column " << g.column;
        for (const contentcheck::RowRange& r : g.rows) {
            EXPECT_TRUE(0 <= r.first && r.first <= r.last && r.last < content.table(hullcraft::TableId::GameText).capacity())
                << g.column << "#" << r.first << "-" << r.last;
        }
    }
    // One counter per table, indexed by the table's id. This relies on the ids running from 0
    // without gaps, with Count after the last of them.
    std::vector<int> counted(static_cast<std::size_t>(hullcraft::TableId::Count), 0);
    for (const contentcheck::CountRule& c : CheckRules::counts()) {
        ++counted[static_cast<std::size_t>(c.table)];
        // A rule that allowed more records than the table can hold would contradict the capacity
        // check.
        EXPECT_LE(c.most, content.table(c.table).capacity()) << content.table(c.table).tableName();
    }
    // Counts the tables whose counter is exactly 1 and compares that with the number of tables. A
    // table without a rule stays at 0 and one with two rules reaches 2, so either of them makes
    // the totals differ.
    EXPECT_EQ(std::count(counted.begin(), counted.end(), 1), static_cast<long>(counted.size()))
        << "every table has exactly one count rule";
}
