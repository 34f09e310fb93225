/*
 * Exercises the loading of XML game content into fixed-capacity tables, from the choice of file by
 * language to the values, the report of problems and the warnings logged. The fixture points the
 * file search at a temporary directory, so a test writes the XML it needs, calls a loader on the
 * single content instance and then looks at the table struct, its ContentTable description and the
 * report. Helpers build the XML and turn a struct's field list into names, types and texts, which
 * lets one test cover every table. Calling fresh() between cases starts again with empty tables
 * and no captured warnings.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "content/C_STATIC_CLASS.h"
#include "engine/assets/FileUtils.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "support/LogCapture.h"
#include "session/TempDir.h"

using hullcraft::C_STATIC_CLASS;
using hullcraft::ContentFieldType;
using hullcraft::ContentProblem;
using hullcraft::ContentTable;
using engine::DeviceLanguage;

namespace {

using Record = std::vector<std::pair<std::string, std::string>>;  // field element -> text

// Field texts go in without escaping, so a text holding "<" or "&" would produce broken XML.
// Fields and records keep the order given, which the tests rely on when they expect issues in a
// certain sequence.
std::string xmlOf(const std::string& root, const std::string& record, const std::vector<Record>& records) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + ">\n";
    for (const Record& r : records) {
        xml += "  <" + record + ">";
        for (const auto& [field, text] : r) {
            xml += "<" + field + ">" + text + "</" + field + ">";
        }
        xml += "</" + record + ">\n";
    }
    return xml + "</" + root + ">\n";
}

std::string shipXml(const std::vector<Record>& records) {
    return xmlOf("ship", "shipdata", records);
}

// Gives null for an unknown name. The pointer refers to a table of the given instance, so look it
// up again after fresh() has released that instance.
const ContentTable* findTable(const C_STATIC_CLASS& content, const std::string& name) {
    for (const ContentTable& t : content.tables()) {
        if (name == t.tableName()) {
            return &t;
        }
    }
    return nullptr;
}

// One column of a table struct, as its field list names it, with the text of record 1.
struct Column {
    std::string dataName;
    ContentFieldType type;
    // Text of the second record, index 1. Checking the second one shows that a loader advances
    // through the arrays instead of writing every record to slot 0.
    std::string atRecord1;
};

template <class T>
std::string textOf(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else {
        // Streaming makes a number column comparable with a text column: an int, float or double 7
        // comes out as "7".
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <class T>
constexpr ContentFieldType typeOf() {
    // A column type other than string, int and float falls through to Double, so a new type needs
    // its own branch here before its tables can be compared.
    if constexpr (std::is_same_v<T, std::string>) return ContentFieldType::Text;
    else if constexpr (std::is_same_v<T, int>) return ContentFieldType::Int;
    else if constexpr (std::is_same_v<T, float>) return ContentFieldType::Float;
    else return ContentFieldType::Double;
}

// The columns in the order the table struct lists them: the expectations come from the same list
// the loader binds from, so a column added to a struct is checked without touching this test.
template <class Table>
std::vector<Column> columnsOf(const Table& table) {
    std::vector<Column> columns;
    // The callback gets each member's name and its array of values, and the element type of that
    // array gives the column type. Reading values[1] needs a capacity of at least 2, which is just
    // what the smallest tables, INTRO_DATA and ENDING_DATA, have. The member name goes through
    // dataName because it can differ from the XML element, as with export_ and "export".
    Table::forEachField(table, [&columns](const char* member, const auto& values) {
        using Value = typename std::decay_t<decltype(values)>::value_type;
        columns.push_back({ContentTable::dataName(member), typeOf<Value>(), textOf(values[1])});
    });
    return columns;
}

std::string typeSuffix(ContentFieldType type) {
    switch (type) {
        case ContentFieldType::Text: return "";
        case ContentFieldType::Int: return ":i";
        case ContentFieldType::Float: return ":f";
        case ContentFieldType::Double: return ":d";
    }
    // Reached for a value outside the four enumerators; the odd suffix then shows up in the
    // compared field list.
    return ":?";
}

std::string expectedFieldList(const std::vector<Column>& columns) {
    std::string out;
    for (const Column& c : columns) {
        // The separator goes in front of each column but the first, so there is no trailing space.
        // The format must match that of fieldList, since the two strings are compared as they are.
        out += (out.empty() ? "" : " ") + c.dataName + typeSuffix(c.type);
    }
    return out;
}

// "name grade:i speed:f price:d": the bound field names in order, with their type unless text.
std::string fieldList(const ContentTable& t) {
    // Built from what the table has bound, while expectedFieldList is built from the struct. One
    // string for the whole table means that a missing, extra, swapped or wrongly typed column
    // appears in its context in a single failure message.
    std::string out;
    for (int i = 0; i < t.fieldCount(); ++i) {
        out += (i ? " " : "") + std::string(t.fieldName(i)) + typeSuffix(t.fieldType(i));
    }
    return out;
}

class ContentLoading : public testing::Test {
protected:
    // The temporary directory becomes the sole search path, so a file that a test didn't write
    // can't be found by accident. The old paths are kept because FileUtils is shared by the whole
    // test program.
    void SetUp() override {
        m_savedPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({m_dir.path()});
        fresh();
    }

    // Releasing the instance keeps loaded tables and reported issues from reaching the next test,
    // and the restored paths keep later tests from searching a directory that goes away with this
    // fixture.
    void TearDown() override {
        C_STATIC_CLASS::release();
        engine::FileUtils::getInstance().setSearchPaths(m_savedPaths);
    }

    // Replaces the content instance and discards the warnings captured so far, so that counts of
    // log lines start from zero. References and pointers into the previous instance are invalid
    // afterwards. Files already written stay in place, since the directory lives as long as the
    // test.
    C_STATIC_CLASS& fresh() {
        C_STATIC_CLASS::release();
        C_STATIC_CLASS::init();
        m_warnings.take();
        return *C_STATIC_CLASS::getInstance();
    }

    C_STATIC_CLASS& content() { return *C_STATIC_CLASS::getInstance(); }
    void write(const std::string& name, const std::string& bytes) { m_dir.write(name, bytes); }

    session::TempDir m_dir;
    // Captures from Warning level, so that tests can match the number of log lines against the
    // number of reported issues.
    testing_support::LogCapture m_warnings{engine::LogLevel::Warning};

private:
    std::vector<std::string> m_savedPaths;
};

}  // namespace

TEST_F(ContentLoading, InitKeepsOneInstanceAndReleaseStartsAnEmptyOne) {
    C_STATIC_CLASS* first = C_STATIC_CLASS::getInstance();
    // A second init() must leave the existing instance alone; replacing it would leave earlier
    // pointers such as first dangling.
    C_STATIC_CLASS::init();
    EXPECT_EQ(C_STATIC_CLASS::getInstance(), first);
    write("data/en/ship_en.xml", shipXml({{{"name", "Skiff"}}}));
    first->loadXmlShip(DeviceLanguage::English);
    C_STATIC_CLASS::release();
    C_STATIC_CLASS::init();
    EXPECT_EQ(content().shipData().count, 0);
    // Slots past the count hold empty text, so the name loaded before the release must be gone
    // too, not merely hidden by a count of 0.
    EXPECT_EQ(content().shipData().name[0], "");
}

TEST_F(ContentLoading, LanguageChoosesTheDataFolder) {
    // Each file carries its own folder name as the ship's name, so the loaded value tells which
    // file was read.
    for (const char* folder : {"en", "ko", "jp"}) {
        write(std::string("data/") + folder + "/ship_" + folder + ".xml", shipXml({{{"name", folder}}}));
    }
    struct Case { int language; const char* folder; };
    // Languages without a data folder of their own, and numbers outside the known languages such
    // as -1 and 99, are served from the English folder.
    for (auto [language, folder] :
         {Case{DeviceLanguage::Japanese, "jp"}, Case{DeviceLanguage::Korean, "ko"}, Case{DeviceLanguage::English, "en"},
          Case{DeviceLanguage::French, "en"}, Case{DeviceLanguage::Chinese, "en"}, Case{DeviceLanguage::Arabic, "en"},
          Case{-1, "en"}, Case{99, "en"}}) {
        content().loadXmlShip(language);
        EXPECT_EQ(content().shipData().name[0], folder) << "language " << language;
    }
    // Falling back to English is normal and leaves no issue behind.
    EXPECT_TRUE(content().report().empty());
}

TEST_F(ContentLoading, GoogleDataIsOneFileForEveryLanguage) {
    write("data/google.xml", xmlOf("google", "googledata", {{{"index", "1"}, {"text", "ach_first"}}}));
    // A decoy in the place where a file chosen by language would be: if the loader looked there,
    // the index would be 9 instead of 1.
    write("data/ko/google_ko.xml", xmlOf("google", "googledata", {{{"index", "9"}, {"text", "wrong"}}}));
    content().loadXmlGoogleData();
    EXPECT_EQ(content().googleData().count, 1);
    EXPECT_EQ(content().googleData().index[0], 1);
    EXPECT_EQ(content().googleData().text[0], "ach_first");
    for (int language : {DeviceLanguage::English, DeviceLanguage::Korean, DeviceLanguage::Japanese}) {
        EXPECT_EQ(content().table(hullcraft::TableId::Google).fileFor(language), "data/google.xml");
    }
}

// Every loader reads its own file into its own table, and every column its table struct lists.
TEST_F(ContentLoading, EveryLoaderFillsItsOwnTable) {
    using Loader = std::function<void(C_STATIC_CLASS&)>;
    using Columns = std::function<std::vector<Column>(const C_STATIC_CLASS&)>;
    struct Case {
        const char* table; const char* file; const char* root; const char* record; int capacity;
        Loader load; Columns columns;
    };
    // Japanese has its own folder, so a loader that ignored its argument and fell back to "en"
    // would find no file. Being constexpr, the value can be used in the lambdas below without a
    // capture.
    constexpr int jp = DeviceLanguage::Japanese;
    // Each row repeats by hand what the table description should say, including names that don't
    // follow from the table: loadXmlSpaceGirl fills TEXTBOX_DATA from the textbox file, whose root
    // is "text". The capacity is written out as well, so changing the size of a table means
    // changing its row.
    const std::vector<Case> cases = {
        {"SHIP_DATA", "data/jp/ship_jp.xml", "ship", "shipdata", 16,
         [](C_STATIC_CLASS& c) { c.loadXmlShip(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.shipData()); }},
        {"ENGINE_DATA", "data/jp/engine_jp.xml", "engine", "enginedata", 16,
         [](C_STATIC_CLASS& c) { c.loadXmlEngine(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.engineData()); }},
        {"BOOSTER_DATA", "data/jp/booster_jp.xml", "booster", "boosterdata", 16,
         [](C_STATIC_CLASS& c) { c.loadXmlBooster(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.boosterData()); }},
        {"EXTRACT_DATA", "data/jp/extract_jp.xml", "extract", "extractdata", 16,
         [](C_STATIC_CLASS& c) { c.loadXmlExtract(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.extractData()); }},
        {"WAREHOUSE_DATA", "data/jp/warehouse_jp.xml", "warehouse", "warehousedata", 16,
         [](C_STATIC_CLASS& c) { c.loadXmlWarehouse(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.warehouseData()); }},
        {"RANK_DATA", "data/jp/rank_jp.xml", "rank", "rankdata", 16,
         [](C_STATIC_CLASS& c) { c.loadXmlRank(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.rankData()); }},
        {"MATERIAL_DATA", "data/jp/material_jp.xml", "material", "materialdata", 10,
         [](C_STATIC_CLASS& c) { c.loadXmlMaterial(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.materialData()); }},
        {"PLANET_DATA", "data/jp/planet_jp.xml", "planet", "planetdata", 16,
         [](C_STATIC_CLASS& c) { c.loadXmlPlanet(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.planetData()); }},
        {"SECRET_DATA", "data/jp/secret_jp.xml", "secret", "secretdata", 10,
         [](C_STATIC_CLASS& c) { c.loadXmlSecret(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.secretData()); }},
        {"RESOURCE_DATA", "data/jp/resource_jp.xml", "resource", "resourcedata", 20,
         [](C_STATIC_CLASS& c) { c.loadXmlResource(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.resourceData()); }},
        {"SECTION_DATA", "data/jp/section_jp.xml", "section", "sectiondata", 23,
         [](C_STATIC_CLASS& c) { c.loadXmlSection(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.sectionData()); }},
        {"QUEST1_DATA", "data/jp/quest_01_jp.xml", "quest_01", "quest_01data", 22,
         [](C_STATIC_CLASS& c) { c.loadXmlQuest1(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.quest1Data()); }},
        {"QUEST2_DATA", "data/jp/quest_02_jp.xml", "quest_02", "quest_02data", 25,
         [](C_STATIC_CLASS& c) { c.loadXmlQuest2(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.quest2Data()); }},
        {"QUEST3_DATA", "data/jp/quest_03_jp.xml", "quest_03", "quest_03data", 16,
         [](C_STATIC_CLASS& c) { c.loadXmlQuest3(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.quest3Data()); }},
        {"QUEST4_DATA", "data/jp/quest_04_jp.xml", "quest_04", "quest_04data", 10,
         [](C_STATIC_CLASS& c) { c.loadXmlQuest4(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.quest4Data()); }},
        {"TEXTBOX_DATA", "data/jp/textbox_jp.xml", "text", "textdata", 11,
         [](C_STATIC_CLASS& c) { c.loadXmlSpaceGirl(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.textboxData()); }},
        {"INTRO_DATA", "data/jp/intro_jp.xml", "intro", "introdata", 2,
         [](C_STATIC_CLASS& c) { c.loadXmlIntroData(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.introData()); }},
        {"ENDING_DATA", "data/jp/ending_jp.xml", "ending", "endingdata", 2,
         [](C_STATIC_CLASS& c) { c.loadXmlEndingData(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.endingData()); }},
        {"TUTORIAL_DATA", "data/jp/tutorial_jp.xml", "tutorial", "tutorialdata", 17,
         [](C_STATIC_CLASS& c) { c.loadXmlTutorialData(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.tutorialData()); }},
        {"GOOGLE_DATA", "data/google.xml", "google", "googledata", 21,
         [](C_STATIC_CLASS& c) { c.loadXmlGoogleData(); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.googleData()); }},
        {"GAME_TEXT", "data/jp/game_text_jp.xml", "game_text", "game_text_data", 101,
         [](C_STATIC_CLASS& c) { c.loadXmlGametext(jp); }, [](const C_STATIC_CLASS& c) { return columnsOf(c.gameText()); }},
    };
    // Ties the rows to the real list of tables: a table added without a row here makes the sizes
    // differ.
    EXPECT_EQ(content().tables().size(), cases.size());
    for (const Case& c : cases) {
        // A new instance for each row, because the check below expects the other tables to be
        // empty and earlier rows have filled theirs.
        C_STATIC_CLASS& content = fresh();
        const ContentTable* t = findTable(content, c.table);
        // An assertion rather than an expectation, since the lines below dereference the pointer.
        ASSERT_NE(t, nullptr) << c.table;
        EXPECT_EQ(t->fileFor(jp), c.file) << c.table;
        EXPECT_EQ(std::string(t->rootName()) + "/" + t->recordName(), std::string(c.root) + "/" + c.record) << c.table;
        EXPECT_EQ(t->capacity(), c.capacity) << c.table;
        // Compares names, types and order with the struct before any file is read, so a binding
        // mistake is reported apart from a loading mistake.
        EXPECT_EQ(fieldList(*t), expectedFieldList(c.columns(content))) << c.table;

        // Every column the struct lists gets "7" from its data element: a text "7", a number 7.
        Record sevens;
        // Just the element names matter here; the table is still empty at this point, so the texts
        // of record 1 are not yet of use.
        for (const Column& column : c.columns(content)) {
            sevens.emplace_back(column.dataName, "7");
        }
        // Two equal records, because the columns are checked at index 1. Two also fit the smallest
        // capacity, so no table is cut.
        write(c.file, xmlOf(c.root, c.record, {sevens, sevens}));
        c.load(content);
        for (const ContentTable& other : content.tables()) {
            // The pointer comparison picks out the table under test: it must hold 2 records and
            // each other table 0, which catches a loader that writes into a neighbour.
            EXPECT_EQ(other.count(), &other == t ? 2 : 0) << c.table << " loader, table " << other.tableName();
        }
        // The columns are collected again, since each Column holds a copy of the text and those
        // taken before the load are out of date.
        for (const Column& column : c.columns(content)) {
            EXPECT_EQ(column.atRecord1, "7") << c.table << "." << column.dataName;
        }
        // No unread field and no bad number: the element names made by dataName are the ones the
        // loader looks for.
        EXPECT_TRUE(content.report().empty()) << c.table;
    }
}

TEST_F(ContentLoading, AnElementNoFieldReadsIsReportedOncePerFile) {
    // "sped" stands in records 0 and 1 but is reported for record 0 alone. "export_" is the name
    // of the C++ member, not of the XML element "export", so it counts as unread too.
    write("data/en/ship_en.xml", shipXml({{{"name", "Skiff"}, {"sped", "9"}, {"colour", "red"}},
                                          {{"name", "Barge"}, {"sped", "4"}},
                                          {{"name", "Tug"}, {"export_", "x"}}}));
    content().loadXmlShip(DeviceLanguage::English);
    EXPECT_EQ(content().shipData().count, 3) << "the records still load";
    EXPECT_EQ(content().shipData().name[2], "Tug");
    struct Want { int record; const char* field; };
    // Issues come in the order of the file: by record, then by element within the record.
    const std::vector<Want> wants = {{0, "sped"}, {0, "colour"}, {2, "export_"}};
    const auto& issues = content().report().issues();
    // The sizes must agree before the loop indexes both lists together.
    ASSERT_EQ(issues.size(), wants.size());
    for (std::size_t i = 0; i < wants.size(); ++i) {
        EXPECT_EQ(issues[i].problem, ContentProblem::UnreadField) << wants[i].field;
        EXPECT_EQ(issues[i].file, "data/en/ship_en.xml") << wants[i].field;
        EXPECT_EQ(issues[i].record, wants[i].record) << wants[i].field;
        EXPECT_EQ(issues[i].field, wants[i].field);
    }
    // Three issues, three warnings: the repeated "sped" isn't logged a second time either.
    EXPECT_EQ(m_warnings.lines.size(), wants.size());
}

TEST_F(ContentLoading, FieldsAreReadAsTextOrByTheirLeadingNumber) {
    // One record mixes texts and numbers in good and bad shape; the second has just a name, so its
    // other columns show what a missing element leaves.
    write("data/en/ship_en.xml",
          shipXml({{{"no", "  spaced  "}, {"price", "1.5e6"}, {"grade", "12abc"}, {"speed", "abc"},
                    {"need_rank", " 42 "}, {"export", "ship.ExportJson"}},
                   {{"name", "second"}}}));
    content().loadXmlShip(DeviceLanguage::English);
    const auto& ship = content().shipData();
    ASSERT_EQ(ship.count, 2);
    // Text keeps the spaces around it, unlike the number " 42 ", which is read as 42.
    EXPECT_EQ(ship.no[0], "  spaced  ");
    EXPECT_EQ(ship.price[0], 1500000.0);
    // The digits at the front count and the rest is dropped, so "12abc" gives 12; "abc" has none
    // and gives 0. Both values are stored although they are also reported.
    EXPECT_EQ(ship.grade[0], 12);
    EXPECT_EQ(ship.speed[0], 0);
    EXPECT_EQ(ship.need_rank[0], 42);
    EXPECT_EQ(ship.export_[0], "ship.ExportJson");
    EXPECT_EQ(ship.name[0], "") << "missing element gives the empty text";
    EXPECT_EQ(ship.need_res_ea[0], 0) << "missing element gives 0";
    EXPECT_EQ(ship.price[1], 0.0);

    const ContentTable& table = content().table(hullcraft::TableId::Ship);
    // fieldText prints the stored number, not the text of the file: "1.5e6" went in and "1500000"
    // comes out.
    EXPECT_EQ(table.fieldText(0, "price"), "1500000");
    EXPECT_EQ(table.fieldText(0, "export"), "ship.ExportJson");
    EXPECT_EQ(table.fieldText(1, "name"), "second");
    // An unknown column gives no value at all, which keeps it apart from a known column whose text
    // is empty.
    EXPECT_EQ(table.fieldText(0, "colour"), std::nullopt);
    EXPECT_EQ(table.fieldText(2, "name"), std::nullopt) << "past the last record";

    // "12abc" and "abc" are worth a look in the data; " 42 " is not.
    const auto& issues = content().report().issues();
    // The missing elements of both records are absent from the report; leaving an element out is
    // allowed.
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].problem, ContentProblem::BadNumber);
    EXPECT_EQ(issues[0].file, "data/en/ship_en.xml");
    EXPECT_EQ(issues[0].record, 0);
    EXPECT_EQ(issues[0].field, "grade");
    EXPECT_EQ(issues[1].field, "speed");
}

TEST_F(ContentLoading, OnlyRecordsDirectlyUnderTheFirstRootAreRead) {
    // Four shipdata elements, of which two count. The one inside <group> is a level too deep and
    // the last belongs to a second root, while <comment> is passed over without ending the walk
    // through its siblings.
    write("data/en/ship_en.xml",
          "<ship>"
          "<shipdata><no>a</no></shipdata>"
          "<comment>not a record</comment>"
          "<group><shipdata><no>nested</no></shipdata></group>"
          "<shipdata><no>b</no></shipdata>"
          "</ship>"
          "<ship><shipdata><no>second root</no></shipdata></ship>");
    content().loadXmlShip(DeviceLanguage::English);
    EXPECT_EQ(content().shipData().count, 2);
    EXPECT_EQ(content().shipData().no[0], "a");
    EXPECT_EQ(content().shipData().no[1], "b");
    // With 2 records read, slot 2 must be untouched; "nested" or "second root" would show up here
    // if either had been stored.
    EXPECT_EQ(content().shipData().no[2], "");
}

TEST_F(ContentLoading, GameTextRowWithOnlyOneColumnLeavesTheOthersEmpty) {
    // The second row names its columns in a different order from the struct's possible one and
    // skips others, so values have to be matched by element name, not by position.
    write("data/en/game_text_en.xml",
          "<game_text><game_text_data><ship>Buy</ship></game_text_data>"
          "<game_text_data><game>Go</game><ship>Sell</ship></game_text_data></game_text>");
    content().loadXmlGametext(DeviceLanguage::English);
    const auto& text = content().gameText();
    EXPECT_EQ(text.count, 2);
    EXPECT_EQ(text.ship[0], "Buy");
    EXPECT_EQ(text.ship[1], "Sell");
    EXPECT_EQ(text.game[1], "Go");
    const ContentTable& table = content().table(hullcraft::TableId::GameText);
    int empty = 0;
    for (int i = 0; i < table.fieldCount(); ++i) {
        // An unknown name would give nullopt, which doesn't equal "", so the count also drops if a
        // column can't be looked up by the name the table itself gives.
        empty += table.fieldText(0, table.fieldName(i)) == "" ? 1 : 0;
    }
    EXPECT_EQ(empty, table.fieldCount() - 1);  // all but "ship"
}

TEST_F(ContentLoading, MoreRecordsThanTheTableHoldsAreCutWithOneLogLine) {
    std::vector<Record> records;
    // 13 records against a capacity of 10. Each one stores its own index, so grade[9] == 9 proves
    // that the first ten were kept in order and that the surplus didn't overwrite the last slot.
    for (int i = 0; i < 13; ++i) {
        records.push_back({{"no", std::to_string(i)}, {"grade", std::to_string(i)}});
    }
    write("data/en/secret_en.xml", xmlOf("secret", "secretdata", records));
    content().loadXmlSecret(DeviceLanguage::English);
    const auto& secret = content().secretData();
    EXPECT_EQ(secret.count, 10);
    EXPECT_EQ(secret.no[9], "9");
    EXPECT_EQ(secret.grade[9], 9);
    // One line for the file, not one for each of the three records that were cut.
    EXPECT_EQ(m_warnings.lines.size(), 1u);
    ASSERT_EQ(content().report().issues().size(), 1u);
    const auto& issue = content().report().issues()[0];
    EXPECT_EQ(issue.problem, ContentProblem::OverCapacity);
    EXPECT_EQ(issue.file, "data/en/secret_en.xml");
    // Counting from zero, record 10 is the first that didn't fit. The log line carries the total
    // of 13 instead, so the two numbers differ on purpose.
    EXPECT_EQ(issue.record, 10);
    EXPECT_NE(m_warnings.lines[0].find("13 records"), std::string::npos) << m_warnings.lines[0];
}

TEST_F(ContentLoading, NumbersBeyondTheirFieldAreClampedAndReported) {
    // Each number is checked against the range of its own column: 1e39 would fit a double but lies
    // above FLT_MAX, so speed is clamped, while price needs 1e999 to go past DBL_MAX. An infinity
    // is clamped to the limit on its side, but "nan" has no side and becomes 0.
    write("data/en/booster_en.xml",
          xmlOf("booster", "boosterdata",
                {{{"grade", "99999999999"}, {"need_rank", "-99999999999"}, {"speed", "1e39"}, {"price", "1e999"}},
                 {{"speed", "-inf"}, {"price", "nan"}}}));
    content().loadXmlBooster(DeviceLanguage::English);
    const auto& booster = content().boosterData();
    EXPECT_EQ(booster.grade[0], INT_MAX);
    EXPECT_EQ(booster.need_rank[0], INT_MIN);
    EXPECT_EQ(booster.speed[0], FLT_MAX);
    EXPECT_EQ(booster.price[0], DBL_MAX);
    EXPECT_EQ(booster.speed[1], -FLT_MAX);
    EXPECT_EQ(booster.price[1], 0.0);
    // Four clamped values in record 0 and the -inf in record 1 make 5. The "nan" is a bad number,
    // so there are 6 warnings in total.
    EXPECT_EQ(content().report().count(ContentProblem::Clamped), 5);
    EXPECT_EQ(content().report().count(ContentProblem::BadNumber), 1);
    EXPECT_EQ(m_warnings.lines.size(), 6u);
}

TEST_F(ContentLoading, MissingOrMalformedFileLeavesTheTableEmpty) {
    struct Case { const char* name; std::optional<std::string> bytes; ContentProblem problem; };
    // A case without bytes stands for a file that is removed. The binary case passes its length of
    // 3, since a plain literal would end at the leading NUL and become a second empty file.
    const std::vector<Case> cases = {
        {"unclosed element", "<ship><shipdata><no>x</no></ship>", ContentProblem::ParseError},
        {"empty file", "", ContentProblem::ParseError},
        {"not xml", "just words", ContentProblem::ParseError},
        {"binary", std::string("\0\x01\x02", 3), ContentProblem::ParseError},
        {"missing", std::nullopt, ContentProblem::FileMissing},
    };
    const std::string path = m_dir.file("data/en/ship_en.xml");
    for (const Case& c : cases) {
        C_STATIC_CLASS& content = fresh();
        // A good load comes first, so that the failed one has something to clear. Without it the
        // table would be empty in any case and the checks below would prove nothing.
        write("data/en/ship_en.xml", shipXml({{{"name", "a"}, {"price", "5"}}, {{"name", "b"}}}));
        content.loadXmlShip(DeviceLanguage::English);
        ASSERT_EQ(content.shipData().count, 2) << c.name;
        if (c.bytes) {
            write("data/en/ship_en.xml", *c.bytes);
        } else {
            std::filesystem::remove(path);
        }
        content.loadXmlShip(DeviceLanguage::English);
        EXPECT_EQ(content.shipData().count, 0) << c.name;
        // Both old names and the price must be wiped along with the count, so that code indexing a
        // slot directly can't see data from the earlier file.
        EXPECT_EQ(content.shipData().name[0], "") << c.name;
        EXPECT_EQ(content.shipData().name[1], "") << c.name;
        EXPECT_EQ(content.shipData().price[0], 0.0) << c.name;
        // A failure gives a single warning and a single issue. That holds because fresh() started
        // the case with neither, and the good load before adds none.
        EXPECT_EQ(m_warnings.lines.size(), 1u) << c.name;
        ASSERT_EQ(content.report().issues().size(), 1u) << c.name;
        EXPECT_EQ(content.report().issues()[0].problem, c.problem) << c.name;
        EXPECT_EQ(content.report().issues()[0].file, "data/en/ship_en.xml") << c.name;
    }
}

TEST_F(ContentLoading, EncodingIsDetectedFromTheBytes) {
    const std::string xml = "<ship><shipdata><name>\xEC\x84\xA0\xEC\x9E\xA5 \xE8\x88\xB9</name></shipdata></ship>";
    // The test text is in the Basic Multilingual Plane, so each character is one UTF-16 unit.
    auto utf16 = [&xml](bool bigEndian) {
        // The byte order mark comes first and sets the order of each unit that follows.
        std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (std::size_t i = 0; i < xml.size();) {
            auto b = static_cast<unsigned char>(xml[i]);
            unsigned unit = b;
            std::size_t length = 1;
            // Handles one-byte and three-byte sequences, the two kinds in this text. A two-byte or
            // four-byte character added to it would be converted wrongly.
            if (b >= 0xE0) {
                // Joins 4, 6 and 6 payload bits. For EC 84 A0 that is 0xC000 | 0x100 | 0x20 =
                // 0xC120.
                unit = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(xml[i + 1]) & 0x3Fu) << 6) |
                       (static_cast<unsigned char>(xml[i + 2]) & 0x3Fu);
                length = 3;
            }
            char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
            // The unit 0xC120 is written as C1 20 in big-endian order and 20 C1 in little-endian
            // order. The braces build a string of exactly two characters, which keeps the zero
            // byte of ASCII units such as 00 3C.
            out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
            i += length;
        }
        return out;
    };
    struct Case { const char* name; std::string bytes; };
    for (const Case& c : {Case{"utf-8", xml}, Case{"utf-8 with BOM", "\xEF\xBB\xBF" + xml},
                          Case{"utf-16le with BOM", utf16(false)}, Case{"utf-16be with BOM", utf16(true)}}) {
        // The same path is overwritten for each case, so a load also has to replace what the
        // previous one left.
        write("data/ko/ship_ko.xml", c.bytes);
        content().loadXmlShip(DeviceLanguage::Korean);
        // Whatever the encoding of the file, the table holds UTF-8.
        EXPECT_EQ(content().shipData().name[0], "\xEC\x84\xA0\xEC\x9E\xA5 \xE8\x88\xB9") << c.name;
    }
    EXPECT_TRUE(content().report().empty());
}

TEST_F(ContentLoading, LoadAllReadsEveryTable) {
    for (const ContentTable& t : content().tables()) {
        // The names come from the tables themselves, so a new table is covered without an edit
        // here. The value "1" is valid both as text and as a number, whichever type the first
        // column has.
        write(t.fileFor(DeviceLanguage::English), xmlOf(t.rootName(), t.recordName(), {{{t.fieldName(0), "1"}}}));
    }
    content().loadAll(DeviceLanguage::English);
    for (const ContentTable& t : content().tables()) {
        // A table that loadAll leaves out stays at 0 and is named in the message.
        EXPECT_EQ(t.count(), 1) << t.tableName();
    }
    EXPECT_TRUE(content().report().empty());
}
