/*
 * Paints a whole help page: a darkened starfield, a title with a rule under it, and one framed row
 * per entry with a picture on the left and text on the right. The sprite's style picks a table
 * through pageFor, and its "lang" attribute picks the wording inside each entry. paint derives the
 * row height from the number of rows, then hands each picture to the matching painter through
 * picture, which draws it on a canvas of its own and copies it over. A new entry therefore needs
 * only a table row, unless it wants a new kind of picture.
 */
#include "assetgen/painters/HelpPagePainter.h"

#include "assetgen/painters/GirlPainter.h"
#include "assetgen/painters/IconPainter.h"
#include "assetgen/painters/MaterialPainter.h"
#include "assetgen/painters/SecretPainter.h"
#include "assetgen/painters/ShipPainter.h"
#include "assetgen/painters/StarfieldPainter.h"
#include "assetgen/painters/TextPainter.h"
#include "assetgen/painters/UnitPainter.h"
#include "assetgen/painters/WorldPainter.h"

#include <algorithm>
#include <vector>

namespace assetgen {
namespace {

// One text in three languages. The tables fill it by position, so the field order must stay
// Korean, Japanese, English, or the languages swap without any compile error. Any code other than
// "ko" or "jp" reads as English. The pointers refer to string literals, so they stay valid for the
// whole run.
struct Words {
    const char* ko;
    const char* jp;
    const char* en;
    const char* in(const std::string& lang) const { return lang == "ko" ? ko : lang == "jp" ? jp : en; }
};

// The kinds of picture a row can show. The switch in picture has no default, so a value added here
// without a case there would leave the row's picture empty.
enum class Pic {
    Girl,
    Ship,
    Asteroid,
    Gem,
    Jewel,
    Cloud,
    FireStar,
    Ufo,
    BlackHole,
    Planet,
    TShip,
    Monster,
    BigUfo,
    Fragment,
    Cargo,
    Resource,
    Turbo,
    Warp,
    Mode,
    Engine,
    Booster,
    Drone,
    Rank,
    Material,
    Secret,
    Quest,
    Shop,
    Antimatter
};

// What index means depends on pic: a variant number for asteroids, engines or ranks, a colour
// choice for BigUfo, a choice of world for Planet. Kinds with one fixed picture, such as Girl or
// Cargo, ignore it.
struct Row {
    Pic pic;
    int index;
    Words head;
    Words text;
};

// The order of rows is the order down the page, and their number sets how tall each one can be.
struct Page {
    Words title;
    std::vector<Row> rows;
};

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. Numbers inside the texts, such as 78,000,000 km or 22 sections, appear in
// all three languages and have to be changed together.
const Page& pageFor(const std::string& style) {
    // The pages are tables of texts in three languages, laid out one entry to a row by hand.
    // clang-format off
    static const Page kStory{
        {"이야기", "ストーリー", "THE STORY"},
        {{Pic::Girl, 0, {"안내원 미라", "ナビゲーター ミラ", "Mira, your navigator"},
          {"지구를 떠난 마지막 탐사선 헐크래프트. 우주의 끝, 7,800만 km 너머를 향한 여행이 시작됩니다. 미라가 길을 안내해요.",
           "地球を発った最後の探査船ハルクラフト。宇宙の果て、7800万km の彼方への旅が始まります。ミラが道案内をします。",
           "Hullcraft, the last explorer ship to leave Earth, sets out for the edge of space, 78,000,000 km away. Mira shows the way."}},
         {Pic::Asteroid, 1, {"부수고 모으기", "壊して集める", "Break and collect"},
          {"날아오는 소행성과 보석을 터치해 부수면 돈과 자원이 창고에 쌓입니다.",
           "飛んでくる小惑星や宝石をタッチして壊すと、お金と資源が倉庫にたまります。",
           "Tap the asteroids and jewels drifting by: each one pays money and resources into your hold."}},
         {Pic::Ship, 3, {"더 멀리", "もっと遠くへ", "Further out"},
          {"자원을 팔아 배와 엔진을 강화하면 더 빨리, 더 멀리 날아갑니다. 22개의 구역과 행성이 기다려요.",
           "資源を売って船とエンジンを強化すれば、もっと速く遠くへ。22の宙域と惑星が待っています。",
           "Sell resources, upgrade ship and engine, and fly faster. Twenty-two sections and their planets await."}}}};
    // Eight rows. The rules quoted here (one hit point per tap, double speed with turbo, warp from
    // section 5) are plain text, not read from game data, so a change of those rules needs an edit
    // in each language.
    static const Page kScreen{
        {"게임 방법", "遊び方", "HOW TO PLAY"},
        {{Pic::Asteroid, 2, {"터치", "タッチ", "Tap"},
          {"물체를 한 번 터치할 때마다 체력이 1 줄어듭니다. 0이 되면 부서지며 보상을 줍니다.",
           "物体をタッチするたびに体力が1減ります。0になると壊れて報酬がもらえます。",
           "Every tap takes one hit point. At zero the object breaks and pays its reward."}},
         {Pic::FireStar, 0, {"문지르기", "こする", "Rub"},
          {"손가락으로 문지르면 연속으로 공격할 수 있어요.", "指でこすると連続で攻撃できます。",
           "Rub a finger across the sky to hit again and again."}},
         {Pic::Cargo, 0, {"창고", "倉庫", "Cargo hold"},
          {"창고가 가득 차면 더 이상 자원을 모을 수 없어요. 자원을 팔거나 창고를 키우세요.",
           "倉庫がいっぱいになると資源を集められません。資源を売るか倉庫を広げましょう。",
           "A full hold takes no more resources: sell some or buy a bigger warehouse."}},
         {Pic::Resource, 4, {"자원", "資源", "Resources"},
          {"자원 창을 눌러 자원을 팔아 돈을 버세요.", "資源パネルを押して資源を売り、お金を稼ぎましょう。",
           "Open the resource panel to sell what you mined."}},
         {Pic::Turbo, 0, {"터보", "ターボ", "Turbo"},
          {"터보를 켜면 이동 속도가 두 배가 됩니다.", "ターボをオンにすると速度が2倍になります。",
           "Switch turbo on to travel twice as fast."}},
         {Pic::Warp, 0, {"워프", "ワープ", "Warp"},
          {"5구역부터 워프 아이템으로 먼 거리를 단숨에 이동할 수 있어요.",
           "第5宙域からワープアイテムで一気に遠くまで移動できます。",
           "From section 5 on, a warp item jumps the ship far ahead."}},
         {Pic::Mode, 0, {"화면 모드", "画面モード", "View modes"},
          {"모드 버튼으로 패널을 숨기고 우주만 볼 수 있어요.", "モードボタンでパネルを隠して宇宙だけを表示できます。",
           "The mode button hides the panels for a clear view of space."}},
         {Pic::Girl, 0, {"미라", "ミラ", "Mira"},
          {"미라를 터치하면 이야기를 들려줘요. 어쩌면 비밀도...", "ミラをタッチすると話してくれます。もしかすると秘密も…",
           "Tap Mira to hear what she has to say. Maybe even a secret..."}}}};
    // Ten rows, as many as the boss page, so these two get the lowest rows for a given page
    // height. The index 2 of the Planet row selects the Earth, since only 1 means Jupiter.
    static const Page kUpgrades{
        {"강화", "強化", "UPGRADES"},
        {{Pic::Ship, 5, {"기체", "機体", "Ship"}, {"기본 속도를 정합니다.", "基本速度を決めます。", "Sets your base speed."}},
         {Pic::Engine, 2, {"엔진", "エンジン", "Engine"}, {"속도를 더해 줍니다.", "速度を上乗せします。", "Adds to the ship's speed."}},
         {Pic::Booster, 1, {"부스터", "ブースター", "Booster"}, {"속도를 배로 늘립니다.", "速度を倍増させます。", "Multiplies the speed."}},
         {Pic::Drone, 1, {"추출기", "抽出機", "Extractor"},
          {"드론이 자원을 자동으로 채굴합니다.", "ドローンが資源を自動で採掘します。", "Drones mine resources on their own."}},
         {Pic::Cargo, 0, {"창고", "倉庫", "Warehouse"}, {"더 많은 자원을 싣습니다.", "より多くの資源を積めます。", "Holds more resources."}},
         {Pic::Rank, 5, {"계급", "階級", "Rank"},
          {"승진하면 더 좋은 장비를 살 수 있어요. 실패할 수도 있어요!", "昇進するとより良い装備が買えます。失敗することも!",
           "Promotions unlock better gear. They can fail!"}},
         {Pic::Material, 2, {"소재", "素材", "Material"},
          {"반물질로 사는 특별한 소재입니다.", "反物質で買う特別な素材です。", "Special materials bought with antimatter."}},
         {Pic::Planet, 2, {"행성", "惑星", "Planet"},
          {"도착한 행성의 힘을 빌릴 수 있어요.", "到着した惑星の力を借りられます。", "Borrow the power of the planets you reached."}},
         {Pic::Secret, 3, {"비밀", "秘密", "Secret"},
          {"숨겨진 비밀을 찾으면 특별한 보너스!", "隠された秘密を見つけると特別なボーナス!", "Find hidden secrets for special bonuses!"}},
         {Pic::Shop, 0, {"상점", "ショップ", "Shop"},
          {"반물질로 워프 아이템과 자원을 삽니다.", "反物質でワープアイテムや資源を買えます。",
           "Trade antimatter for warp items and resources."}}}};
    static const Page kUnits{
        {"우주의 물체", "宇宙の物体", "SPACE OBJECTS"},
        {{Pic::Cloud, 0, {"우주 구름", "宇宙雲", "Space cloud"}, {"처음 구역에 나타나는 가벼운 구름.", "最初の宙域に現れる軽い雲。", "Light clouds of the first sections."}},
         {Pic::Asteroid, 1, {"소행성", "小惑星", "Asteroids"}, {"한 번에 부서지는 돌. 크기마다 보상이 달라요.", "一回で壊れる石。大きさで報酬が違います。", "One tap breaks them; the bigger, the richer."}},
         {Pic::Gem, 4, {"광석", "鉱石", "Ore"}, {"금, 에메랄드, 사파이어, 루비.", "金、エメラルド、サファイア、ルビー。", "Gold, emerald, sapphire and ruby."}},
         {Pic::Jewel, 0, {"보석", "宝石", "Jewels"}, {"희귀한 자원을 주는 빛나는 보석.", "珍しい資源をくれる輝く宝石。", "Glowing jewels carrying rare resources."}},
         {Pic::FireStar, 0, {"불꽃별", "炎の星", "Fire star"}, {"여러 번 터치해야 부서져요.", "何度もタッチしないと壊れません。", "Takes many taps to break."}},
         {Pic::Ufo, 0, {"UFO", "UFO", "UFO"}, {"빠르게 지나가는 작은 UFO.", "素早く通り過ぎる小さなUFO。", "A small, fast UFO."}},
         {Pic::BlackHole, 0, {"블랙홀", "ブラックホール", "Black hole"}, {"천천히 내려오는 강한 블랙홀.", "ゆっくり降りてくる強いブラックホール。", "Slow and tough."}},
         {Pic::Planet, 1, {"행성", "惑星", "Planets"}, {"아주 단단하지만 큰 보상을 줍니다.", "とても硬いけれど大きな報酬。", "Very tough, very rewarding."}},
         {Pic::TShip, 1, {"수송선", "輸送船", "Transport ship"}, {"짐을 실은 수송선. 한 번에 터져요.", "荷物を積んだ輸送船。一回で壊れます。", "Loaded freighters; one tap each."}}}};
    // The Monster index drives both hue and shape in picture, so the six rows look different from
    // one another. For BigUfo, 1 gives magenta and 2 amber.
    static const Page kBosses{
        {"보스", "ボス", "BOSSES"},
        {{Pic::Monster, 1, {"우주 괴물 1", "宇宙怪獣1", "Monster 1"}, {"수십 번 터치해야 쓰러지는 괴물.", "何十回もタッチしないと倒れない怪獣。", "Takes dozens of taps."}},
         {Pic::Monster, 2, {"우주 괴물 2", "宇宙怪獣2", "Monster 2"}, {"더 단단하고 더 부유한 괴물.", "より硬く、より豊かな怪獣。", "Tougher and richer."}},
         {Pic::Monster, 3, {"우주 괴물 3", "宇宙怪獣3", "Monster 3"}, {"먼 구역에 나타납니다.", "遠い宙域に現れます。", "Lives in the far sections."}},
         {Pic::Monster, 4, {"우주 괴물 4", "宇宙怪獣4", "Monster 4"}, {"부서지면 조각이 흩어져요.", "倒すとかけらが飛び散ります。", "Bursts into fragments."}},
         {Pic::Monster, 5, {"우주 괴물 5", "宇宙怪獣5", "Monster 5"}, {"조각도 하나하나 터치하세요.", "かけらも一つずつタッチ!", "Tap the fragments too."}},
         {Pic::Monster, 6, {"우주 괴물 6", "宇宙怪獣6", "Monster 6"}, {"가장 강한 괴물.", "最強の怪獣。", "The strongest of all."}},
         {Pic::BigUfo, 1, {"대형 UFO", "大型UFO", "Large UFO"}, {"빛나는 조각을 잔뜩 떨어뜨려요.", "光るかけらをたくさん落とします。", "Drops a shower of shards."}},
         {Pic::BigUfo, 2, {"중형 UFO", "中型UFO", "Medium UFO"}, {"빠르고 단단한 UFO.", "速くて硬いUFO。", "Fast and sturdy."}},
         {Pic::Fragment, 3, {"조각", "かけら", "Fragments"}, {"작은 보상을 주는 조각들.", "小さな報酬をくれるかけら。", "Each pays a small reward."}},
         {Pic::Antimatter, 0, {"반물질", "反物質", "Antimatter"}, {"보스가 가끔 떨어뜨리는 귀한 반물질.", "ボスがたまに落とす貴重な反物質。", "Bosses sometimes drop precious antimatter."}}}};
    // clang-format on
    if (style == "help_story") return kStory;
    if (style == "help_screen") return kScreen;
    if (style == "help_upgrades") return kUpgrades;
    if (style == "help_units") return kUnits;
    // Serves "help_bosses" and also any style not matched above, so an unknown name gets the boss
    // page rather than an error.
    return kBosses;
}

// Draws one picture with its top-left corner at (x, y) in a square of side s. The saved state
// undoes the translation at the end; otherwise each row's offset would add to the last.
void picture(const Canvas& c, Pic pic, int index, double x, double y, double s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Icons draw into (0, 0, w, h) of their canvas; a sub-canvas keeps them in their box.
    Canvas box(static_cast<int>(s), static_cast<int>(s));
    // Proportions use the unrounded side, while the box itself has whole pixels: a side of 94.4
    // gives a 94-pixel canvas.
    double b = s;
    switch (pic) {
        case Pic::Girl: GirlPainter::paintFigure(box, 0, 0, b, b); break;
        case Pic::Ship: {
            SpriteSpec sprite{"help", static_cast<int>(b), static_cast<int>(b), "icon_ship", {}};
            // ShipPainter::paint takes a whole SpriteSpec, so the variant number travels as a text
            // attribute instead of an argument.
            sprite.attrs.set("index", std::to_string(index));
            ShipPainter::paint(box, sprite);
            break;
        }
        case Pic::Engine: ShipPainter::engine(box, b * 0.2, b * 0.1, b * 0.6, b * 0.8, index); break;
        case Pic::Booster: ShipPainter::booster(box, b * 0.25, b * 0.05, b * 0.5, b * 0.9, index); break;
        case Pic::Drone: {
            SpriteSpec sprite{"help", static_cast<int>(b), static_cast<int>(b), "icon_extract", {}};
            ShipPainter::paint(box, sprite);
            break;
        }
        case Pic::Asteroid:
            UnitPainter::asteroid(box, b * 0.1, b * 0.1, b * 0.8, b * 0.8, "help-asteroid", index);
            break;
        case Pic::Gem: UnitPainter::gem(box, b * 0.1, b * 0.1, b * 0.8, b * 0.8, palette::kGreen, index); break;
        case Pic::Jewel: UnitPainter::jewel(box, 0, 0, b, b, palette::kMagenta); break;
        case Pic::Cloud: UnitPainter::cloud(box, 0, b * 0.15, b, b * 0.7, "help-cloud"); break;
        case Pic::FireStar: UnitPainter::fireStar(box, b * 0.1, b * 0.1, b * 0.8, b * 0.8); break;
        case Pic::Ufo: UnitPainter::ufo(box, 0, b * 0.2, b, b * 0.6, palette::kCyan); break;
        case Pic::BlackHole: UnitPainter::blackHole(box, 0, 0, b, b); break;
        case Pic::Planet:
            // The units page shows a drifting planet, the upgrades page the first world of the list.
            WorldPainter::paint(box, index == 1 ? "jupiter" : "earth", 0, 0, b, b, "help-planet");
            break;
        case Pic::TShip: UnitPainter::transportShip(box, b * 0.2, 0, b * 0.6, b, index); break;
        case Pic::Monster: {
            double r = b * 0.36;
            // Indexes 1 to 6 ask for hues 8, 15, 22, 29, 36 and 43, spread out instead of
            // adjacent.
            Color col = Color::forIndex(index * 7 + 1);
            box.radialGlow(b / 2, b / 2, b / 2, col.withAlpha(0.4));
            // The body has 6 + index tips, so monster 1 has 7 and monster 6 has 12. With a side of
            // 100 the tips reach 45 from the centre, inside the 50 available, and the notches 36.
            box.starPath(b / 2, b / 2, r * 1.25, r, 6 + index, 0);
            box.fillVertical(b / 2 - r, b / 2 + r, col.lighter(0.3), col.darker(0.5));
            box.neonStroke(col.lighter(0.4), 2, 2);
            // neonStroke kept the star path; left in place, the white fill meant for the eye would
            // cover the whole body.
            cairo_new_path(box.cr());
            box.circle(b / 2, b / 2, r * 0.35);
            box.setColor(palette::kWhite);
            cairo_fill(box.cr());
            box.circle(b / 2, b / 2, r * 0.16);
            box.setColor(Color{0, 0, 0, 1});
            cairo_fill(box.cr());
            break;
        }
        case Pic::BigUfo:
            UnitPainter::ufo(box, 0, b * 0.15, b, b * 0.7, index == 1 ? palette::kMagenta : palette::kAmber);
            break;
        case Pic::Fragment:
            // Five overlapping pieces step to the right while their height cycles through 0.2,
            // 0.32 and 0.44 of the side. With index 3 they use variants 3 to 7, each with its own
            // name string.
            for (int i = 0; i < 5; ++i)
                UnitPainter::fragment(box, b * (0.1 + 0.16 * i), b * (0.2 + 0.12 * (i % 3)), b * 0.32, b * 0.32,
                                      i + index, "help-fragment" + std::to_string(i));
            break;
        case Pic::Cargo: IconPainter::warehouse(box, b, b, 5); break;
        case Pic::Resource: IconPainter::resource(box, b, b, index, palette::kGreen); break;
        case Pic::Turbo: ShipPainter::flame(box, b * 0.25, b * 0.1, b * 0.5, b * 0.8, 1); break;
        case Pic::Warp: IconPainter::warpItem(box, b, b); break;
        case Pic::Mode:
            box.roundedRect(b * 0.1, b * 0.35, b * 0.8, b * 0.3, b * 0.1);
            box.neonStroke(palette::kMagenta, 2, 2);
            cairo_new_path(box.cr());
            break;
        case Pic::Rank: IconPainter::rank(box, b, b, index); break;
        case Pic::Material: MaterialPainter::paint(box, "carbon_weave", b, b, "help-material"); break;
        case Pic::Secret: SecretPainter::paint(box, "star_compass", b, b, "help-secret"); break;
        case Pic::Quest: SecretPainter::paint(box, "orion_key", b, b, "help-quest"); break;
        case Pic::Shop:
        case Pic::Antimatter: IconPainter::antimatter(box, b, b); break;
    }
    // Copies the finished box at the translated origin; its transparent pixels let the row's panel
    // show through. The restore then puts back the canvas's earlier source.
    cairo_set_source_surface(cr, box.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

// Keep this list in step with pageFor: a style added only here would show the boss page.
bool HelpPagePainter::handles(const std::string& style) {
    return style == "help_story" || style == "help_screen" || style == "help_upgrades" || style == "help_units" ||
           style == "help_bosses";
}

void HelpPagePainter::paint(const Canvas& canvas, const SpriteSpec& sprite) {
    cairo_t* cr = canvas.cr();
    double w = sprite.width, h = sprite.height;
    std::string lang = sprite.attrs.get("lang", "en");
    const Page& page = pageFor(sprite.style);
    StarfieldPainter::starfield(canvas, sprite.name, 3);
    // A 55 percent veil of dark navy over the whole page dims the stars so that the text stands
    // out.
    cairo_set_source_rgba(cr, palette::kDeep.r, palette::kDeep.g, palette::kDeep.b, 0.55);
    cairo_paint(cr);

    TextStyle title;
    title.size = 40;
    title.color = palette::kCyan;
    title.glow = palette::kCyan;
    title.maxWidth = w - 40;
    title.lang = lang;
    TextPainter::line(canvas, page.title.in(lang), w / 2, 60, title);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 100);
    cairo_line_to(cr, w - 40, 100);
    canvas.neonStroke(palette::kMagenta, 1.5, 2);
    cairo_new_path(cr);

    double top = 130;
    // Shares out the space between the header and a 30-pixel bottom margin, at most 260 per row.
    // On a page 1280 high, ten rows get 112 each, while three would get 373 and are cut to 260.
    // The max with 1 prevents a division by zero for an empty page.
    double rowH = std::min(260.0, (h - top - 30) / std::max<size_t>(1, page.rows.size()));
    // Leaves 30 pixels of the row free around the picture: a 112 row gets 82, a 260 row the full
    // 120.
    double pic = std::min(120.0, rowH - 30);
    for (size_t i = 0; i < page.rows.size(); ++i) {
        const Row& row = page.rows[i];
        double y = top + rowH * static_cast<double>(i);
        // Taking 6 pixels off the top and bottom leaves a gap of 12 between neighbouring panels,
        // and the edge colour alternates from row to row.
        canvas.panel(16, y + 6, w - 32, rowH - 12, 12, i % 2 == 0 ? palette::kCyan : palette::kMagenta, 0.7);
        picture(canvas, row.pic, row.index, 30, y + (rowH - pic) / 2, pic);
        TextStyle head;
        head.size = 24;
        head.color = palette::kAmber;
        head.align = Align::Left;
        // Text starts at pic + 50, so this width ends it 30 pixels short of the page edge, inside
        // the panel's border.
        head.maxWidth = w - pic - 80;
        head.lang = lang;
        TextPainter::line(canvas, row.head.in(lang), pic + 50, y + 34, head);
        TextStyle body;
        body.size = 18;
        body.color = palette::kWhite;
        body.align = Align::Left;
        body.bold = false;
        body.lang = lang;
        TextPainter::paragraph(canvas, row.text.in(lang), pic + 50, y + 54, w - pic - 84, body);
    }
}

}  // namespace assetgen
