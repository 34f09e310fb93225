/*
 * Builds the play screen's bars, panels and buttons once and then keeps their texts and icons in
 * step with the player state and the store. The set methods create the nodes and keep pointers to
 * those that change; refresh compares current values with the last ones shown and rewrites only
 * what differs, apart from the turbo text. Button presses go straight to methods of C_GAME. The
 * top, middle and bottom parts must all be built before refresh, which uses their labels without
 * checking the pointers.
 */
#include "game/GameHud.h"

#include <array>
#include <cstdio>

#include "content/C_STATIC_CLASS.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/ArmatureLibrary.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/ScrollView.h"
#include "engine/nodes/Sprite.h"
#include "engine/services/DeviceLanguage.h"
#include "game/C_GAME.h"
#include "game/GameText.h"
#include "game/SectionBands.h"
#include "popups/CustomMenuSprite.h"
#include "popups/ScrollMenu.h"
#include "popups/TouchBands.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/NumberStyle.h"
#include "state/PrefsStore.h"
#include "state/SpeedRules.h"

namespace hullcraft {

namespace {

constexpr int kDisplayFont = 0;
constexpr int kTextFont = 1;
constexpr engine::Color3B kPink{255, 46, 180};
constexpr engine::Color3B kCyan{0, 255, 218};
constexpr engine::Color3B kKgColor{80, 130, 0};
constexpr float kAmountGap = 4.0f;  // between a resource's name and its amount

// Text longer than 63 characters is cut at the buffer's end, so a huge value loses digits instead
// of writing past it.
std::string printed(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string printedInt(int value) { return NumberStyle::whole(static_cast<long long>(value)); }

// The record of `table` the player has chosen under `key`, kept inside the table.
template <class Table>
std::size_t selectedRecord(const Table& /*table*/, const char* key) {
    // The table is passed only so that its type can be deduced. The limit is the capacity of the
    // table's arrays, not the number of records filled in.
    return static_cast<std::size_t>(SpeedRules::selection(key, Table::kCapacity));
}

// Returns a reference into the content table, so it is good only as long as that table is.
template <class Table>
const std::string& selectedIcon(const Table& table, const char* key) {
    return table.icon_dir[selectedRecord(table, key)];
}

// The grades of the selected ship, engine, booster and extractor, as the upgrade buttons show them.
std::array<int, 4> selectedGrades() {
    // The order ship, engine, booster, extractor is shared with the upgrade buttons in
    // buildSideButtons and with the grade labels. Changing it in one place puts grades on the
    // wrong buttons.
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    return {content.shipData().grade[selectedRecord(content.shipData(), FixedKeys::kSelectedShip)],
            content.engineData().grade[selectedRecord(content.engineData(), FixedKeys::kSelectedEngine)],
            content.boosterData().grade[selectedRecord(content.boosterData(), FixedKeys::kSelectedBoost)],
            content.extractData().grade[selectedRecord(content.extractData(), FixedKeys::kSelectedExtract)]};
}

}  // namespace

GameHud::GameHud(C_GAME& game) : m_game(game), m_winSize(engine::Director::getInstance()->getWinSize()) {}

std::string GameHud::groupedWhole(double value) { return NumberStyle::whole(value); }

std::string GameHud::groupedDistance(double km) { return NumberStyle::real(km, 2); }

// Gives three decimals in brackets and no percent sign: a quarter of kJourneyKm becomes (25.000).
std::string GameHud::percentOfJourney(double km) { return printed("(%.3f)", km * 100.0 / SectionBands::kJourneyKm); }

std::string GameHud::positionText() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    std::string where = dm->getNowPosition();
    if (where.empty()) {
        // Until the first second of travel names it (and all through the tutorial), the
        // destination is worked out here so the line never ends in nothing.
        const int record = SpeedRules::destinationRecord(dm->getNowDistance());
        // Both bounds are checked because the record is used directly as an index into the section
        // names.
        if (record >= 0 && record < SECTION_DATA::kCapacity) {
            where = C_STATIC_CLASS::getInstance()->sectionData().name[static_cast<std::size_t>(record)];
        }
    }
    return gameText(5) + " : " + where;
}

// The stem "btn_rank" becomes "btn_rank_ko.png" on a Korean device. Languages other than Korean
// and Japanese get the English picture, so a new localized button needs all three frames in the
// atlas.
std::string GameHud::languageFrame(const std::string& stem) {
    switch (engine::DeviceLanguage::code()) {
        case engine::DeviceLanguage::Korean: return stem + "_ko.png";
        case engine::DeviceLanguage::Japanese: return stem + "_jp.png";
        default: return stem + "_en.png";
    }
}

// Wraps the item in a menu of its own and puts the position on that menu, not on the item. The
// item is what comes back, so callers can name it, measure it and add labels or icons in its own
// coordinates; its parent is the menu. A null action is allowed and gives a button that does
// nothing, as the plus signs on the two panels use it.
CustomMenuSprite* GameHud::addButton(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                     void (C_GAME::*action)(), const std::string& name) {
    // The callback holds this plain pointer, so the button must not be pressed after the game
    // layer is gone.
    C_GAME* game = &m_game;
    CustomMenuSprite* item = CustomMenuSprite::create(engine::Sprite::createWithSpriteFrameName(frame),
                                                      [game, action](engine::MenuItemSprite*) {
                                                          if (action != nullptr) {
                                                              (game->*action)();
                                                          }
                                                      });
    item->setName(name);
    engine::Menu* menu = engine::Menu::createWithItems({item});
    menu->setTouchPriority(TouchBand::kSceneMenus);
    menu->setPosition(position);
    parent->addChild(menu);
    return item;
}

// Lays an invisible button, 210 points wide and of the given height, over the middle of a panel.
// Unlike addButton, it calls the method without a null check, so one must be given.
void GameHud::addTapArea(engine::Sprite* panel, float height, void (C_GAME::*open)(), const std::string& name) {
    C_GAME* game = &m_game;
    engine::Sprite* area = engine::Sprite::create("images/white-512x512.png", {0.0f, 0.0f, 210.0f, height});
    // Full transparency hides the white picture while the sprite keeps the size that the tap area
    // is made from.
    area->setOpacity(0);
    CustomMenuSprite* tap = CustomMenuSprite::create(area, [game, open](engine::MenuItemSprite*) { (game->*open)(); });
    tap->setName(name);
    ScrollMenu* tapMenu = ScrollMenu::create(tap);
    tapMenu->setListBand(TouchBand::kSceneListButtons);
    const engine::Size p = panel->getContentSize();
    tapMenu->setPosition(p.width / 2.0f, p.height / 2.0f);
    panel->addChild(tapMenu);
}

// The font is an index into fontList and is not checked. The anchor decides which way a changing
// text grows: with {1, 0.5} the right edge stays put and more digits spread to the left, which
// keeps amounts clear of the unit beside them.
engine::Label* GameHud::addLabel(engine::Node* parent, const std::string& text, int font, float size,
                                 const engine::Vec2& position, const engine::Color3B& color,
                                 const engine::Vec2& anchor) {
    engine::Label* label = engine::Label::create(text, C_STATIC_CLASS::fontList[static_cast<std::size_t>(font)], size);
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

void GameHud::setTopUi(int currentSection) {
    engine::Node* top = m_game.getTopLayer();
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName("main_top_bg.png");
    const engine::Size b = bar->getContentSize();
    bar->setName("top_bar");
    bar->setPosition(m_winSize.width / 2.0f, m_winSize.height - b.height / 2.0f);
    top->addChild(bar);

    m_pMoneyLabel = addLabel(bar, groupedWhole(C_DATA_MANAGER::getInstance()->getMoney()), kDisplayFont, 14.0f,
                             {b.width / 2.0f - 65.0f, b.height / 2.0f + 2.0f}, {255, 177, 74}, {1.0f, 0.5f});
    m_pMoneyLabel->setName("money_label");
    // The number here only fills the label until refresh writes the real speed.
    m_pSpeedLabel = addLabel(bar, printed("%.3f", 200.999), kDisplayFont, 16.0f,
                             {b.width / 2.0f + 100.0f, b.height / 2.0f + 2.0f}, kPink, {1.0f, 0.5f});
    m_pSpeedLabel->setName("speed_label");
    addButton(bar, "btn_s.png", {b.width / 2.0f + 200.0f, b.height / 2.0f + 4.0f}, &C_GAME::popupSave, "btn_save");
    addButton(bar, "question.png", {b.width / 2.0f + 242.0f, b.height / 2.0f + 4.0f}, &C_GAME::popupHelp, "btn_help");
    addButton(bar, "btn_set.png", {b.width / 2.0f + 284.0f, b.height / 2.0f + 4.0f}, &C_GAME::popupSetting,
              "btn_setting");

    // The pointer to the mode button and its text are created only in the early sections; later
    // ones have no nodes under these names, so a search for them must accept finding none.
    if (currentSection <= kModeHintLastSection) {
        engine::Node* middle = m_game.getMiddleLayer();
        engine::Sprite* hint = engine::Sprite::createWithSpriteFrameName("position.png");
        hint->setName(kModeHintName);
        hint->setPosition(m_winSize.width / 2.0f - 72.0f, m_winSize.height - 110.0f);
        hint->setScale(0.75f);
        hint->setRotation(-90.0f);
        // The two moves add up to zero, so the pointer swings 10 points and is back after 0.8
        // seconds; unequal moves would make it drift a little further with every repeat.
        hint->runAction(engine::RepeatForever::create(engine::EaseBackInOut::create(engine::Sequence::create(
            {engine::MoveBy::create(0.4f, {0.0f, 10.0f}), engine::MoveBy::create(0.4f, {0.0f, -10.0f})}))));
        middle->addChild(hint);
        engine::Label* label = addLabel(middle, gameText(1), kDisplayFont, 14.0f,
                                        {m_winSize.width / 2.0f + 10.0f, m_winSize.height - 110.0f});
        label->setName(kModeHintLabelName);
        // A long hint would run under the pointer: it starts just right of it instead.
        const float pointerRight = hint->getBoundingBox().getMaxX() + 6.0f;
        const float halfWidth = label->getContentSize().width / 2.0f;
        // The label is centred on its position, so half its width is taken off to find its left
        // edge. With the pointer ending at 300, a label at 370 that is 200 wide would begin at
        // 270; it is moved to 400 and begins at 300.
        if (label->getPositionX() - halfWidth < pointerRight) {
            label->setPositionX(pointerRight + halfWidth);
        }
    }
}

// The panel is placed by its centre, half its width from the screen's left edge, so that it lies
// flush with the edge. Its children use the panel's own coordinates and therefore move along when
// the panel does.
void GameHud::buildCargoPanel() {
    m_pCargoPanel = engine::Sprite::createWithSpriteFrameName("cargo_bg.png");
    const engine::Size p = m_pCargoPanel->getContentSize();
    m_pCargoPanel->setName("cargo_panel");
    m_pCargoPanel->setPosition(p.width / 2.0f, m_winSize.height - p.height / 2.0f - 100.0f);
    m_game.getMiddleLayer()->addChild(m_pCargoPanel);

    // The tab is centred 14 points beyond the panel's right edge, so part of it stands outside the
    // panel.
    addButton(m_pCargoPanel, "btn_close_left.png", {p.width + 14.0f, p.height / 2.0f}, &C_GAME::openCloseWare,
              "cargo_tab");
    engine::ArmatureLibrary& library = engine::ArmatureLibrary::getInstance();
    // Every build: a director reset since the last one drops the atlas frames, not the registration.
    library.addArmatureFileInfo("images/armature/cargo/cargo0.png", "images/armature/cargo/cargo0.plist",
                                "images/armature/cargo/cargo.ExportJson");
    engine::Armature* cargo = engine::Armature::create("cargo");
    cargo->setScale(0.4f);
    cargo->setPosition(p.width / 2.0f, p.height / 2.0f - 10.0f);
    cargo->play(0);
    m_pCargoPanel->addChild(cargo);
    addLabel(m_pCargoPanel, gameText(2), kDisplayFont, 20.0f, {p.width / 2.0f, p.height - 20.0f});
    addButton(m_pCargoPanel, "btn_plus.png", {p.width / 2.0f + 86.0f, p.height - 18.0f}, nullptr, "cargo_plus");

    addTapArea(m_pCargoPanel, 162.0f, &C_GAME::popupWarehouse, "cargo_area");

    // The frame name is kept beside the sprite so that showFrame can tell later whether the
    // selection has changed the picture.
    m_strWarehouseFrame = selectedIcon(C_STATIC_CLASS::getInstance()->warehouseData(), "selected_warehouse");
    m_pWarehouseIcon = engine::Sprite::createWithSpriteFrameName(m_strWarehouseFrame);
    m_pWarehouseIcon->setScale(0.5f);
    m_pWarehouseIcon->setPosition(30.0f, p.height / 2.0f + 25.0f);
    m_pCargoPanel->addChild(m_pWarehouseIcon);

    engine::Sprite* load = engine::Sprite::createWithSpriteFrameName("cargo_bar.png");
    const engine::Size lb = load->getContentSize();
    load->setPosition(p.width / 2.0f, 30.0f);
    m_pCargoPanel->addChild(load);
    // Inside the bar, left of the weight: above it the label would sit on the cargo picture.
    addLabel(load, gameText(3), kTextFont, 16.0f, {10.0f, lb.height / 2.0f}, kWeightColor, {0.0f, 0.5f});
    addLabel(load, "kg", kDisplayFont, 13.0f, {lb.width - 17.0f, lb.height / 2.0f}, kKgColor);
    m_pWeightLabel = addLabel(load, printedInt(C_DATA_MANAGER::getInstance()->getResSum()), kDisplayFont, 14.0f,
                              {lb.width - 35.0f, lb.height / 2.0f}, kWeightColor, {1.0f, 0.5f});
    m_pWeightLabel->setName("weight_label");
}

// Mirrors the cargo panel on the right edge of the screen, which is why its tab sits at -14,
// beyond the left side. The rows are built on a tall list first, and the scroll view then shows a
// window of it.
void GameHud::buildResourcePanel() {
    m_pResourcePanel = engine::Sprite::createWithSpriteFrameName("resource_bg.png");
    const engine::Size p = m_pResourcePanel->getContentSize();
    m_pResourcePanel->setName("resource_panel");
    m_pResourcePanel->setPosition(m_winSize.width - p.width / 2.0f, m_winSize.height - p.height / 2.0f - 100.0f);
    m_game.getMiddleLayer()->addChild(m_pResourcePanel);

    addButton(m_pResourcePanel, "btn_close_right.png", {-14.0f, p.height / 2.0f}, &C_GAME::openCloseRes,
              "resource_tab");
    addLabel(m_pResourcePanel, gameText(4), kDisplayFont, 20.0f, {p.width / 2.0f, p.height - 20.0f});
    addButton(m_pResourcePanel, "btn_plus.png", {p.width / 2.0f + 86.0f, p.height - 18.0f}, nullptr, "resource_plus");

    addTapArea(m_pResourcePanel, 270.0f, &C_GAME::popupResource, "resource_area");

    engine::LayerColor* list = engine::LayerColor::create({100, 255, 100, 5}, 200.0f, 510.0f);
    list->setAnchorPoint({0.0f, 0.0f});
    // The window is 230 high and the list 510, so 230 - 510 = -280 brings the list's top to the
    // top of the window and the first resource is seen first. A change to either height needs a
    // new offset.
    list->setPosition(0.0f, -280.0f);
    list->setName("resource_list");
    const RESOURCE_DATA& resources = C_STATIC_CLASS::getInstance()->resourceData();
    for (int i = 0; i < NAMEINFO::kResourceCount; ++i) {
        const auto r = static_cast<std::size_t>(i);
        engine::Sprite* row = engine::Sprite::createWithSpriteFrameName("cargo_bar.png");
        const engine::Size rb = row->getContentSize();
        // Rows go down from the top in steps of 25: row 0 is centred at 492, row 1 at 467 and row
        // 19 at 17. Row 20 would fall to -8, below the list, so more than 20 resources need a
        // taller list.
        row->setPosition(100.0f, 492.0f - 25.0f * static_cast<float>(i));
        list->addChild(row);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(resources.dir[r]);
        icon->setScale(0.25f);
        icon->setPosition(10.0f, rb.height / 2.0f);
        row->addChild(icon);
        engine::Label* name = addLabel(row, resources.name[r], kTextFont, 16.0f, {20.0f, rb.height / 2.0f},
                                       {255, 255, 255}, {0.0f, 0.5f});
        // The amount's right edge, measured from the middle of the bar. In a bar 190 wide it is
        // 153; a name 60 wide that starts at 20 and the gap of 4 then leave 153 - 84 = 69 points
        // for the amount.
        const float amountRight = rb.width / 2.0f + 58.0f;
        m_pResourceLabels[r] = addLabel(row, printedInt(C_DATA_MANAGER::getInstance()->getResource(i)), kDisplayFont,
                                        13.0f, {amountRight, rb.height / 2.0f}, kWeightColor, {1.0f, 0.5f});
        m_pResourceLabels[r]->setName("resource_amount_" + std::to_string(i));
        // A big stock beside a long name (Japanese "コバルト") would run into the name.
        m_resourceAmountRoom[r] = amountRight - (20.0f + name->getContentSize().width + kAmountGap);
        // Called only after both the label and its room are stored, because it reads the two of
        // them.
        fitResourceAmount(i);
        addLabel(row, "kg", kDisplayFont, 13.0f, {rb.width / 2.0f + 76.0f, rb.height / 2.0f}, kKgColor);
    }
    engine::ScrollView* view = engine::ScrollView::create({200.0f, 230.0f}, list);
    view->setName("resource_scroll");
    view->setPosition(9.0f, 14.0f);
    view->setTouchPriority(TouchBand::kSceneList);
    // The panel's tap area lies over the list: a press may wander as far as a tap may.
    view->setDragThreshold(ScrollMenu::kDragDistance);
    m_pResourcePanel->addChild(view);
}

// Shrinks an amount that is wider than its room: 92 points in a room of 69 give a scale of 0.75. A
// text that fits goes back to 1, so an amount that was spent down regains its full size. When a
// name leaves no room at all, the scale stays 1 instead of turning zero or negative. The right
// anchor keeps the amount's end in place.
void GameHud::fitResourceAmount(int i) {
    engine::Label* label = m_pResourceLabels[static_cast<std::size_t>(i)];
    const float room = m_resourceAmountRoom[static_cast<std::size_t>(i)];
    const float natural = label->getContentSize().width;
    label->setScale(natural > room && natural > 0.0f && room > 0.0f ? room / natural : 1.0f);
}

// Fills two columns 42 points from either side of the screen, with buttons 75 points apart from
// 580 down to 280, and the row of three near the bottom. Labels and icons that refresh updates are
// made children of their buttons, so they share the button's position.
void GameHud::buildSideButtons() {
    engine::Node* middle = m_game.getMiddleLayer();
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();

    CustomMenuSprite* rank =
        addButton(middle, languageFrame("btn_rank"), {42.0f, 580.0f}, &C_GAME::popupRank, "btn_rank");
    const engine::Size rs = rank->getContentSize();
    m_strRankFrame = selectedIcon(content.rankData(), FixedKeys::kSelectedRank);
    m_pRankIcon = engine::Sprite::createWithSpriteFrameName(m_strRankFrame);
    // The button's word runs along its bottom quarter: the badge, a little smaller than in the
    // rank board, sits in the dark space above it.
    m_pRankIcon->setScale(0.8f);
    m_pRankIcon->setPosition(rs.width / 2.0f, rs.height / 2.0f + 7.0f);
    rank->addChild(m_pRankIcon);

    struct Upgrade {
        const char* stem;
        float y;
        void (C_GAME::*action)();
        const char* name;
    };
    // Entry i here, grade i from selectedGrades and label i belong together.
    const Upgrade upgrades[4] = {{"btn_body", 505.0f, &C_GAME::popupShip, "btn_ship"},
                                 {"btn_engine", 430.0f, &C_GAME::popupEngine, "btn_engine"},
                                 {"btn_booster", 355.0f, &C_GAME::popupBooster, "btn_booster"},
                                 {"btn_extract", 280.0f, &C_GAME::popupExtract, "btn_extract"}};
    const std::array<int, 4> grades = selectedGrades();
    for (std::size_t i = 0; i < 4; ++i) {
        CustomMenuSprite* button = addButton(middle, languageFrame(upgrades[i].stem), {42.0f, upgrades[i].y},
                                             upgrades[i].action, upgrades[i].name);
        const engine::Size bs = button->getContentSize();
        m_pGradeLabels[i] = addLabel(button, std::to_string(grades[i]), kDisplayFont, 34.0f,
                                     {bs.width / 2.0f + 2.0f, bs.height / 2.0f - 1.0f}, kCyan);
        m_pGradeLabels[i]->setName(std::string("grade_") + upgrades[i].name);
    }

    const float right = m_winSize.width - 42.0f;
    CustomMenuSprite* turbo =
        addButton(middle, languageFrame("btn_turbo"), {right, 580.0f}, &C_GAME::btnTurbo, "btn_turbo");
    // Starts with the text for turbo on whatever the state is; refresh puts in the right one.
    m_pTurboLabel =
        addLabel(turbo, kTurboOn, kDisplayFont, 20.0f,
                 {turbo->getContentSize().width / 2.0f, turbo->getContentSize().height / 2.0f}, {255, 222, 0});
    m_pTurboLabel->setName("turbo_label");
    CustomMenuSprite* warf =
        addButton(middle, languageFrame("btn_warf"), {right, 505.0f}, &C_GAME::popupWarf, "btn_warf");
    m_pWarfLabel = addLabel(warf, std::to_string(C_DATA_MANAGER::getInstance()->getWarfEa()), kDisplayFont, 26.0f,
                            {warf->getContentSize().width / 2.0f, warf->getContentSize().height / 2.0f}, kCyan);
    m_pWarfLabel->setName("warf_label");

    struct Choice {
        const char* stem;
        float y;
        void (C_GAME::*action)();
        float iconScale;
        engine::Sprite** icon;
        std::string* frame;
        const char* name;
    };
    // These names must be set before the loop, which reads them through the pointers in the table
    // to create the sprites. The same strings later tell showFrame what is on screen.
    m_strSecretFrame = selectedIcon(content.secretData(), FixedKeys::kSelectedSecret);
    m_strPlanetFrame = selectedIcon(content.planetData(), FixedKeys::kSelectedPlanet);
    m_strMaterialFrame = selectedIcon(content.materialData(), FixedKeys::kSelectedMaterial);
    // Each entry points at the members to fill, so that one loop can build all three buttons and
    // still leave every icon in its own field. The material pictures get a larger scale than the
    // other two.
    const Choice choices[3] = {
        {"btn_secret", 430.0f, &C_GAME::popupSecret, 0.3f, &m_pSecretIcon, &m_strSecretFrame, "btn_secret"},
        {"btn_planet", 355.0f, &C_GAME::popupPlanet, 0.3f, &m_pPlanetIcon, &m_strPlanetFrame, "btn_planet"},
        {"btn_material", 280.0f, &C_GAME::popupMaterial, 0.5f, &m_pMaterialIcon, &m_strMaterialFrame, "btn_material"}};
    for (const Choice& choice : choices) {
        CustomMenuSprite* button =
            addButton(middle, languageFrame(choice.stem), {right, choice.y}, choice.action, choice.name);
        *choice.icon = engine::Sprite::createWithSpriteFrameName(*choice.frame);
        (*choice.icon)->setScale(choice.iconScale);
        (*choice.icon)->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
        button->addChild(*choice.icon);
    }

    addButton(middle, languageFrame("btn_quest"), {m_winSize.width / 2.0f - 200.0f, 175.0f}, &C_GAME::popupQuest,
              "btn_quest");
    addButton(middle, languageFrame("btn_ranking"), {m_winSize.width / 2.0f, 175.0f}, &C_GAME::popupRanking,
              "btn_ranking");
    addButton(middle, languageFrame("btn_shop"), {m_winSize.width / 2.0f + 200.0f, 175.0f}, &C_GAME::popupShop,
              "btn_shop");
}

void GameHud::setMiddleUi() {
    buildCargoPanel();
    buildResourcePanel();
    buildSideButtons();
}

// Must run before placeMarker and refresh, since it creates the marker and the labels they write
// to.
void GameHud::setButtomUi() {
    engine::Node* top = m_game.getTopLayer();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(languageFrame("main_buttom_bg"));
    const engine::Size b = bar->getContentSize();
    bar->setName("bottom_bar");
    bar->setPosition(m_winSize.width / 2.0f, b.height / 2.0f);
    top->addChild(bar);

    m_pPositionLabel = addLabel(bar, positionText(), kTextFont, 18.0f, {28.0f, b.height / 2.0f + 26.0f},
                                {255, 255, 255}, {0.0f, 0.5f});
    m_pPositionLabel->setName("position_label");
    m_pTimeLabel = addLabel(bar, C_STATIC_CLASS::intToTimeFormat1(dm->getNowTime()), kDisplayFont, 16.0f,
                            {b.width - 30.0f, b.height / 2.0f + 26.0f}, {255, 255, 255}, {1.0f, 0.5f});
    m_pTimeLabel->setName("time_label");

    m_pMarker = engine::Sprite::createWithSpriteFrameName("position.png");
    m_pMarker->setName("progress_marker");
    // The marker begins at the start of the track whatever the distance. refresh does not move it
    // either; that takes a call to placeMarker.
    m_pMarker->setPosition(SectionBands::kMarkerStartX, b.height / 2.0f - 20.0f);
    // One blink lasts 1.3 seconds: half a second to appear, half a second in view and 0.3 seconds
    // to vanish.
    m_pMarker->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeIn::create(0.5f), engine::DelayTime::create(0.5f), engine::FadeOut::create(0.3f)})));
    bar->addChild(m_pMarker);

    const double km = dm->getNowDistance();
    m_pDistanceLabel = addLabel(bar, groupedDistance(km), kDisplayFont, 20.0f,
                                {b.width / 2.0f + 38.0f, b.height / 2.0f - 46.0f}, kPink, {1.0f, 0.5f});
    m_pDistanceLabel->setName("distance_label");
    addLabel(bar, "km", kDisplayFont, 16.0f, {b.width / 2.0f + 60.0f, b.height / 2.0f - 46.0f}, kPink);
    m_pPercentLabel = addLabel(bar, percentOfJourney(km), kDisplayFont, 20.0f,
                               {b.width / 2.0f + 150.0f, b.height / 2.0f - 46.0f}, kPink);
    m_pPercentLabel->setName("percent_label");
}

// Puts two buttons in the same place and lets showMode decide which one is seen. The first
// switches to the clear view and therefore shows during the full view; the second leads back.
void GameHud::setModeBtn() {
    engine::Node* top = m_game.getTopLayer();
    const engine::Vec2 at{m_winSize.width / 2.0f, m_winSize.height - 77.0f};
    CustomMenuSprite* a = addButton(top, "btn_mode.png", at, &C_GAME::setGameMode2, "mode_a");
    addLabel(a, gameText(52), kTextFont, 20.0f, {a->getContentSize().width / 2.0f, a->getContentSize().height / 2.0f});
    // addButton returns the item, while the visibility is switched on the menu around it. The
    // unchecked cast relies on addButton making that menu the item's direct parent.
    m_pModeA = static_cast<engine::Menu*>(a->getParent());
    CustomMenuSprite* b = addButton(top, "btn_mode.png", at, &C_GAME::setGameMode1, "mode_b");
    addLabel(b, gameText(53), kTextFont, 20.0f, {b->getContentSize().width / 2.0f, b->getContentSize().height / 2.0f});
    m_pModeB = static_cast<engine::Menu*>(b->getParent());
    showMode(true);
}

void GameHud::showMode(bool fullView) {
    m_pModeA->setVisible(fullView);
    m_pModeB->setVisible(!fullView);
}

void GameHud::placeMarker(double km) { m_pMarker->setPositionX(SectionBands::markerX(km)); }

// The colour is set only when the state flips, so the call is cheap enough to repeat with the same
// answer.
void GameHud::showWarehouseFull(bool full) {
    if (full != m_bWeightFull) {
        m_bWeightFull = full;
        m_pWeightLabel->setColor(full ? kWeightFullColor : kWeightColor);
    }
}

// Stores the new value and reports whether its text has to be written again. Going from 100 to 120
// gives true, another 120 gives false, and force gives true even for an equal value, which is
// needed when the same number must be printed in another style.
template <class T>
bool GameHud::changed(T& shown, const T& now, bool force) {
    if (!force && shown == now) {
        return false;
    }
    shown = now;
    return true;
}

// The name is recorded only together with a real change of the sprite. A call made before the icon
// exists leaves the record alone, so the change is still noticed later.
void GameHud::showFrame(engine::Sprite* sprite, const std::string& frame, std::string& shown) {
    if (sprite != nullptr && frame != shown) {
        shown = frame;
        sprite->setSpriteFrame(frame);
    }
}

// Cheap enough for every frame: store lookups wait for a new revision, and a label is given a new
// text only when its value or its style has changed.
void GameHud::refresh(bool turboOn) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    Shown& shown = m_shown;
    // Taken before the flag is set; in the other order the first pass would not be forced, and a
    // value equal to its starting record would never be written.
    const bool fresh = !shown.valid;
    shown.valid = true;
    // The number style, the icons and the grades come from the store: read again only once it changed.
    bool restyled = fresh;
    if (fresh || PrefsStore::revision() != shown.storeRevision) {
        shown.storeRevision = PrefsStore::revision();
        const bool shortNumbers = NumberStyle::isShort();
        // The first pass stays forced even when the style matches the recorded one. Later a switch
        // between short and long numbers makes money, weight, amounts and distance print again
        // although none of them changed.
        restyled = restyled || shortNumbers != shown.shortNumbers;
        shown.shortNumbers = shortNumbers;
        showStoredChoices(fresh);
    }

    if (changed(shown.money, dm->getMoney(), restyled)) {
        m_pMoneyLabel->setString(groupedWhole(shown.money));
    }
    // Forced only on the first pass, because this format does not depend on the number style.
    if (changed(shown.speed, dm->getSpeed(), fresh)) {
        m_pSpeedLabel->setString(printed("%.2f", static_cast<double>(shown.speed)));
    }
    if (changed(shown.weight, dm->getResSum(), restyled)) {
        m_pWeightLabel->setString(printedInt(shown.weight));
    }
    for (int i = 0; i < NAMEINFO::kResourceCount; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (changed(shown.resources[r], dm->getResource(i), restyled)) {
            m_pResourceLabels[r]->setString(printedInt(shown.resources[r]));
            // A new text has a new width, so the fit is worked out again after the string is set.
            fitResourceAmount(i);
        }
    }

    m_pTurboLabel->setString(turboOn ? kTurboOn : kTurboOff);
    if (changed(shown.warf, dm->getWarfEa(), fresh)) {
        m_pWarfLabel->setString(std::to_string(shown.warf));
    }

    // The destination is named by the stored position or, before it, by the distance.
    const std::string& where = dm->getNowPosition();
    const double km = dm->getNowDistance();
    // While no position is stored, the destination is derived from the distance, so every change
    // of distance may alter it. Once a name is stored, only a different name matters. This test
    // needs the distance of the previous pass and must therefore stay ahead of the one that
    // records the new distance.
    if (fresh || where != shown.where || (where.empty() && km != shown.km)) {
        shown.where = where;
        m_pPositionLabel->setString(positionText());
    }
    if (changed(shown.seconds, dm->getNowTime(), fresh)) {
        m_pTimeLabel->setString(C_STATIC_CLASS::intToTimeFormat1(shown.seconds));
    }
    // One comparison serves both texts, as they are made from the same distance.
    if (changed(shown.km, km, restyled)) {
        m_pDistanceLabel->setString(groupedDistance(km));
        m_pPercentLabel->setString(percentOfJourney(km));
    }
}

// The icons need no forcing on the first pass, because the build methods recorded the frames they
// used. The grade labels have no such record, so fresh makes the first pass write them and fill
// it.
void GameHud::showStoredChoices(bool fresh) {
    const C_STATIC_CLASS& content = *C_STATIC_CLASS::getInstance();
    showFrame(m_pWarehouseIcon, selectedIcon(content.warehouseData(), FixedKeys::kSelectedWarehouse),
              m_strWarehouseFrame);
    showFrame(m_pRankIcon, selectedIcon(content.rankData(), FixedKeys::kSelectedRank), m_strRankFrame);
    showFrame(m_pSecretIcon, selectedIcon(content.secretData(), FixedKeys::kSelectedSecret), m_strSecretFrame);
    showFrame(m_pPlanetIcon, selectedIcon(content.planetData(), FixedKeys::kSelectedPlanet), m_strPlanetFrame);
    showFrame(m_pMaterialIcon, selectedIcon(content.materialData(), FixedKeys::kSelectedMaterial), m_strMaterialFrame);
    const std::array<int, 4> grades = selectedGrades();
    for (std::size_t i = 0; i < 4; ++i) {
        if (changed(m_shown.grades[i], grades[i], fresh)) {
            m_pGradeLabels[i]->setString(std::to_string(grades[i]));
        }
    }
}

}  // namespace hullcraft
