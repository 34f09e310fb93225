#include "content/ContentTables.h"

#include "content/ContentTable.h"

namespace hullcraft {

// The field's data-file name is the member's name.
#define HC_FIELD(table, member) ContentTable::Field(#member, table.member)

std::vector<ContentTable> describeTables(ContentTables& d) {
    using F = std::vector<ContentTable::Field>;
    std::vector<ContentTable> t;
    t.reserve(static_cast<std::size_t>(TableId::Count));

    SHIP_DATA& ship = d.ship;
    t.emplace_back("SHIP_DATA", "ship", "ship", "shipdata", ship,
                   F{HC_FIELD(ship, no), HC_FIELD(ship, name), HC_FIELD(ship, grade), HC_FIELD(ship, speed),
                     HC_FIELD(ship, price), HC_FIELD(ship, need_res_type), HC_FIELD(ship, need_res_ea),
                     HC_FIELD(ship, need_rank), HC_FIELD(ship, icon_dir), HC_FIELD(ship, armature_name),
                     HC_FIELD(ship, png), HC_FIELD(ship, plist), ContentTable::Field("export", ship.export_),
                     HC_FIELD(ship, is_buy)});

    ENGINE_DATA& eng = d.engine;
    t.emplace_back("ENGINE_DATA", "engine", "engine", "enginedata", eng,
                   F{HC_FIELD(eng, no), HC_FIELD(eng, name), HC_FIELD(eng, grade), HC_FIELD(eng, speed),
                     HC_FIELD(eng, price), HC_FIELD(eng, need_res_type), HC_FIELD(eng, need_res_ea),
                     HC_FIELD(eng, need_rank), HC_FIELD(eng, is_buy)});

    BOOSTER_DATA& boo = d.booster;
    t.emplace_back("BOOSTER_DATA", "booster", "booster", "boosterdata", boo,
                   F{HC_FIELD(boo, no), HC_FIELD(boo, name), HC_FIELD(boo, grade), HC_FIELD(boo, speed),
                     HC_FIELD(boo, price), HC_FIELD(boo, need_res_type), HC_FIELD(boo, need_res_ea),
                     HC_FIELD(boo, need_rank), HC_FIELD(boo, is_buy)});

    EXTRACT_DATA& ext = d.extract;
    t.emplace_back("EXTRACT_DATA", "extract", "extract", "extractdata", ext,
                   F{HC_FIELD(ext, no), HC_FIELD(ext, name), HC_FIELD(ext, grade), HC_FIELD(ext, speed),
                     HC_FIELD(ext, price), HC_FIELD(ext, need_res_type), HC_FIELD(ext, need_res_ea),
                     HC_FIELD(ext, need_rank), HC_FIELD(ext, obj_count), HC_FIELD(ext, icon_dir),
                     HC_FIELD(ext, armature_name), HC_FIELD(ext, png), HC_FIELD(ext, plist),
                     ContentTable::Field("export", ext.export_), HC_FIELD(ext, is_buy)});

    WAREHOUSE_DATA& war = d.warehouse;
    t.emplace_back("WAREHOUSE_DATA", "warehouse", "warehouse", "warehousedata", war,
                   F{HC_FIELD(war, no), HC_FIELD(war, name), HC_FIELD(war, grade), HC_FIELD(war, weight),
                     HC_FIELD(war, price), HC_FIELD(war, need_res_type), HC_FIELD(war, need_res_ea),
                     HC_FIELD(war, need_rank), HC_FIELD(war, icon_dir), HC_FIELD(war, is_buy)});

    RANK_DATA& rnk = d.rank;
    t.emplace_back("RANK_DATA", "rank", "rank", "rankdata", rnk,
                   F{HC_FIELD(rnk, no), HC_FIELD(rnk, rank), HC_FIELD(rnk, grade), HC_FIELD(rnk, price),
                     HC_FIELD(rnk, distance), HC_FIELD(rnk, percent), HC_FIELD(rnk, icon_dir),
                     HC_FIELD(rnk, is_buy)});

    MATERIAL_DATA& mat = d.material;
    t.emplace_back("MATERIAL_DATA", "material", "material", "materialdata", mat,
                   F{HC_FIELD(mat, no), HC_FIELD(mat, name), HC_FIELD(mat, grade), HC_FIELD(mat, type),
                     HC_FIELD(mat, speed), HC_FIELD(mat, explain), HC_FIELD(mat, price), HC_FIELD(mat, icon_dir),
                     HC_FIELD(mat, is_buy)});

    PLANET_DATA& pla = d.planet;
    t.emplace_back("PLANET_DATA", "planet", "planet", "planetdata", pla,
                   F{HC_FIELD(pla, no), HC_FIELD(pla, name), HC_FIELD(pla, grade), HC_FIELD(pla, speed),
                     HC_FIELD(pla, explain), HC_FIELD(pla, distance), HC_FIELD(pla, icon_dir),
                     HC_FIELD(pla, is_pre)});

    SECRET_DATA& sec = d.secret;
    t.emplace_back("SECRET_DATA", "secret", "secret", "secretdata", sec,
                   F{HC_FIELD(sec, no), HC_FIELD(sec, name), HC_FIELD(sec, grade), HC_FIELD(sec, type),
                     HC_FIELD(sec, speed), HC_FIELD(sec, explain), HC_FIELD(sec, icon_dir), HC_FIELD(sec, is_open)});

    RESOURCE_DATA& res = d.resource;
    t.emplace_back("RESOURCE_DATA", "resource", "resource", "resourcedata", res,
                   F{HC_FIELD(res, no), HC_FIELD(res, name), HC_FIELD(res, explanation), HC_FIELD(res, dir),
                     HC_FIELD(res, time), HC_FIELD(res, probability), HC_FIELD(res, distance),
                     HC_FIELD(res, price), HC_FIELD(res, change)});

    SECTION_DATA& sct = d.section;
    t.emplace_back("SECTION_DATA", "section", "section", "sectiondata", sct,
                   F{HC_FIELD(sct, no), HC_FIELD(sct, name), HC_FIELD(sct, explanation),
                     HC_FIELD(sct, explanation1), HC_FIELD(sct, distance), HC_FIELD(sct, img_dir),
                     HC_FIELD(sct, bg_dir), HC_FIELD(sct, is_arrived)});

    QUEST1_DATA& q1 = d.quest1;
    t.emplace_back("QUEST1_DATA", "quest_01", "quest_01", "quest_01data", q1,
                   F{HC_FIELD(q1, no), HC_FIELD(q1, name), HC_FIELD(q1, type), HC_FIELD(q1, distance),
                     HC_FIELD(q1, description), HC_FIELD(q1, is_present), HC_FIELD(q1, present)});

    QUEST2_DATA& q2 = d.quest2;
    t.emplace_back("QUEST2_DATA", "quest_02", "quest_02", "quest_02data", q2,
                   F{HC_FIELD(q2, no), HC_FIELD(q2, name), HC_FIELD(q2, second), HC_FIELD(q2, type),
                     HC_FIELD(q2, description), HC_FIELD(q2, is_present), HC_FIELD(q2, present)});

    QUEST3_DATA& q3 = d.quest3;
    t.emplace_back("QUEST3_DATA", "quest_03", "quest_03", "quest_03data", q3,
                   F{HC_FIELD(q3, no), HC_FIELD(q3, name), HC_FIELD(q3, type), HC_FIELD(q3, max_count),
                     HC_FIELD(q3, description), HC_FIELD(q3, icon_img), HC_FIELD(q3, is_present),
                     HC_FIELD(q3, present)});

    QUEST4_DATA& q4 = d.quest4;
    t.emplace_back("QUEST4_DATA", "quest_04", "quest_04", "quest_04data", q4,
                   F{HC_FIELD(q4, no), HC_FIELD(q4, name), HC_FIELD(q4, type), HC_FIELD(q4, description),
                     HC_FIELD(q4, is_present), HC_FIELD(q4, present)});

    t.emplace_back("TEXTBOX_DATA", "textbox", "text", "textdata", d.textbox, F{HC_FIELD(d.textbox, text)});
    t.emplace_back("INTRO_DATA", "intro", "intro", "introdata", d.intro,
                   F{HC_FIELD(d.intro, index), HC_FIELD(d.intro, text)});
    t.emplace_back("ENDING_DATA", "ending", "ending", "endingdata", d.ending,
                   F{HC_FIELD(d.ending, index), HC_FIELD(d.ending, text)});
    t.emplace_back("TUTORIAL_DATA", "tutorial", "tutorial", "tutorialdata", d.tutorial,
                   F{HC_FIELD(d.tutorial, tutorial_index), HC_FIELD(d.tutorial, tutorial_text)});
    t.emplace_back("GOOGLE_DATA", "google", "google", "googledata", d.google,
                   F{HC_FIELD(d.google, index), HC_FIELD(d.google, text)}, ContentTable::Folder::Shared);

    GAME_TEXT& gt = d.gameText;
    t.emplace_back("GAME_TEXT", "game_text", "game_text", "game_text_data", gt,
                   F{HC_FIELD(gt, setting), HC_FIELD(gt, warehouse), HC_FIELD(gt, resource), HC_FIELD(gt, rank),
                     HC_FIELD(gt, ship), HC_FIELD(gt, engine), HC_FIELD(gt, booster), HC_FIELD(gt, extract),
                     HC_FIELD(gt, quest), HC_FIELD(gt, help), HC_FIELD(gt, material), HC_FIELD(gt, planet),
                     HC_FIELD(gt, secret), HC_FIELD(gt, shop), HC_FIELD(gt, mainloading), HC_FIELD(gt, game),
                     HC_FIELD(gt, find), HC_FIELD(gt, datamanager)});
    return t;
}

#undef HC_FIELD

}  // namespace hullcraft
