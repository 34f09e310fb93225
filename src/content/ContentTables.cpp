/*
 * Pairs each content table's storage with the description of where its records are found: the
 * file, the root and record element names, and the folder where it differs from the default. The
 * definitions form a compile-time array indexed by TableId; describeTables looks each one up and
 * binds it to the matching member of the ContentTables it is given. The descriptors come back in
 * one vector in TableId order, so a new table needs an enumerator, a definition at the same
 * position, a member and an emplace_back line.
 */
#include "content/ContentTables.h"

#include <array>

#include "content/ContentTable.h"

namespace hullcraft {
namespace {

using Def = ContentTable::Definition;

// Where each table's records are, in TableId order.
constexpr std::array<Def, static_cast<std::size_t>(TableId::Count)> kDefinitions{{
    {.tableName = "SHIP_DATA", .fileBase = "ship", .rootName = "ship", .recordName = "shipdata"},
    {.tableName = "ENGINE_DATA", .fileBase = "engine", .rootName = "engine", .recordName = "enginedata"},
    {.tableName = "BOOSTER_DATA", .fileBase = "booster", .rootName = "booster", .recordName = "boosterdata"},
    {.tableName = "EXTRACT_DATA", .fileBase = "extract", .rootName = "extract", .recordName = "extractdata"},
    {.tableName = "WAREHOUSE_DATA", .fileBase = "warehouse", .rootName = "warehouse", .recordName = "warehousedata"},
    {.tableName = "RANK_DATA", .fileBase = "rank", .rootName = "rank", .recordName = "rankdata"},
    {.tableName = "MATERIAL_DATA", .fileBase = "material", .rootName = "material", .recordName = "materialdata"},
    {.tableName = "PLANET_DATA", .fileBase = "planet", .rootName = "planet", .recordName = "planetdata"},
    {.tableName = "SECRET_DATA", .fileBase = "secret", .rootName = "secret", .recordName = "secretdata"},
    {.tableName = "RESOURCE_DATA", .fileBase = "resource", .rootName = "resource", .recordName = "resourcedata"},
    {.tableName = "SECTION_DATA", .fileBase = "section", .rootName = "section", .recordName = "sectiondata"},
    {.tableName = "QUEST1_DATA", .fileBase = "quest_01", .rootName = "quest_01", .recordName = "quest_01data"},
    {.tableName = "QUEST2_DATA", .fileBase = "quest_02", .rootName = "quest_02", .recordName = "quest_02data"},
    {.tableName = "QUEST3_DATA", .fileBase = "quest_03", .rootName = "quest_03", .recordName = "quest_03data"},
    {.tableName = "QUEST4_DATA", .fileBase = "quest_04", .rootName = "quest_04", .recordName = "quest_04data"},
    {.tableName = "TEXTBOX_DATA", .fileBase = "textbox", .rootName = "text", .recordName = "textdata"},
    {.tableName = "INTRO_DATA", .fileBase = "intro", .rootName = "intro", .recordName = "introdata"},
    {.tableName = "ENDING_DATA", .fileBase = "ending", .rootName = "ending", .recordName = "endingdata"},
    {.tableName = "TUTORIAL_DATA", .fileBase = "tutorial", .rootName = "tutorial", .recordName = "tutorialdata"},
    // One file of achievement identifiers serves every language.
    {.tableName = "GOOGLE_DATA",
     .fileBase = "google",
     .rootName = "google",
     .recordName = "googledata",
     .folder = ContentTable::Folder::Shared},
    {.tableName = "GAME_TEXT", .fileBase = "game_text", .rootName = "game_text", .recordName = "game_text_data"},
}};

// The enumerator is the array index, so TableId::Quest1, the twelfth, reads element 11, the
// quest_01 entry. The index is not checked: Count is one past the last element and must not be
// passed, and a row moved without its enumerator would silently describe another table.
const Def& definition(TableId id) { return kDefinitions[static_cast<std::size_t>(id)]; }

}  // namespace

std::vector<ContentTable> describeTables(ContentTables& d) {
    std::vector<ContentTable> t;
    // The final size is known, so the vector fills up without reallocating and moving the
    // descriptors already made.
    t.reserve(kDefinitions.size());
    // Identifier and member are paired by hand on each line, so both must name the same table. The
    // order of the lines is what puts the result in TableId order; a line added out of place would
    // shift the position of those after it.
    t.emplace_back(definition(TableId::Ship), d.ship);
    t.emplace_back(definition(TableId::Engine), d.engine);
    t.emplace_back(definition(TableId::Booster), d.booster);
    t.emplace_back(definition(TableId::Extract), d.extract);
    t.emplace_back(definition(TableId::Warehouse), d.warehouse);
    t.emplace_back(definition(TableId::Rank), d.rank);
    t.emplace_back(definition(TableId::Material), d.material);
    t.emplace_back(definition(TableId::Planet), d.planet);
    t.emplace_back(definition(TableId::Secret), d.secret);
    t.emplace_back(definition(TableId::Resource), d.resource);
    t.emplace_back(definition(TableId::Section), d.section);
    t.emplace_back(definition(TableId::Quest1), d.quest1);
    t.emplace_back(definition(TableId::Quest2), d.quest2);
    t.emplace_back(definition(TableId::Quest3), d.quest3);
    t.emplace_back(definition(TableId::Quest4), d.quest4);
    t.emplace_back(definition(TableId::Textbox), d.textbox);
    t.emplace_back(definition(TableId::Intro), d.intro);
    t.emplace_back(definition(TableId::Ending), d.ending);
    t.emplace_back(definition(TableId::Tutorial), d.tutorial);
    t.emplace_back(definition(TableId::Google), d.google);
    t.emplace_back(definition(TableId::GameText), d.gameText);
    return t;
}

}  // namespace hullcraft
