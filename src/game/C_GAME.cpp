/*
 * Runs the main play scene: it builds the layers and the helper objects for background, fleet,
 * HUD, dialogs, touch and notices, then drives them from a per-frame update and a set of named
 * timers. Most methods pass their work to one of those helpers, so init must create them before
 * anything else is called. Distance, resources and play time are advanced through C_DATA_MANAGER
 * by timers that startPlayTimers installs. Ship and extractor choices arrive through PrefsStore,
 * and the popup flag in C_DATA_MANAGER holds back section arrivals while a popup is open.
 */
#include "game/C_GAME.h"

#include "content/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Armature.h"
#include "engine/services/Clock.h"
#include "engine/services/Random.h"
#include "game/GameBackground.h"
#include "game/GameBoot.h"
#include "game/GameDialogs.h"
#include "game/GameFleet.h"
#include "game/GameHud.h"
#include "game/GameNotices.h"
#include "game/GamePanelSlide.h"
#include "game/GamePurchaseNotice.h"
#include "game/GameSaveNotice.h"
#include "game/GameSecrets.h"
#include "game/GameText.h"
#include "game/GameTouch.h"
#include "game/SectionBands.h"
#include "platform/HostActivity.h"
#include "popups/C_SYSTEM.h"
#include "scenes/C_TUTORIAL.h"
#include "scenes/GuideFigure.h"
#include "scenes/StandingPlace.h"
#include "state/C_DATA_MANAGER.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"
#include "state/SecretFlags.h"
#include "units/C_UNITMGR.h"
#include "units/UnitSchedule.h"

namespace hullcraft {

namespace {

constexpr const char* kTimerResource = "updateResource";
constexpr const char* kTimerTime = "updateTime";
constexpr const char* kTimerDistance = "updateDistance";
constexpr const char* kTimerSave = "autoSave";
constexpr const char* kTimerSection = "checkDistance";
constexpr const char* kTimerPointer = "checkPointer";
constexpr float kEveryFrame = 0.001f;  // shorter than a frame: once a frame with the frame's time

PrefsStore& prefs() { return *PrefsStore::getInstance(); }

C_DATA_MANAGER& dm() { return *C_DATA_MANAGER::getInstance(); }

}  // namespace

engine::Scene* C_GAME::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (C_GAME* layer = create()) {
        scene->addChild(layer);
    }
    return scene;
}

// Construction has two steps because init can report failure. A failed layer is deleted at once; a
// good one goes to autorelease, so the caller has to give it a parent to keep it, as scene does.
C_GAME* C_GAME::create() {
    auto* layer = new C_GAME();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

C_GAME::C_GAME() { setName(kNodeName); }

// Defined here because the unique_ptr members need the complete helper types, included above, to
// destroy them.
C_GAME::~C_GAME() = default;

bool C_GAME::init() {
    GameBoot::prepare();
    // A new scene starts with turbo off: the stored flag goes too, so the speed, the label and the
    // scroll agree from the first frame.
    prefs().setBoolForKey(FixedKeys::kIsTurbo, false);
    C_DATA_MANAGER::init();
    dm().initDataAll();
    // A popup flag left set from before would make checkDistance return early each time, and no
    // arrival would be shown.
    dm().setPopup(false);
    dm().AdbrixRetentionLog("InGame_Play");

    m_bTurbo = false;
    m_bFullNoticeArmed = false;
    m_bHoldMeasured = false;
    m_nShipIndex = prefs().getIntegerForKey(FixedKeys::kSelectedShip);
    m_nExtractIndex = prefs().getIntegerForKey(FixedKeys::kSelectedExtract);
    dm().initDataAll();

    C_UNITMGR::init();
    C_UNITMGR::getInstance()->deleteAll();
    engine::Random::seed(static_cast<uint32_t>(engine::Clock::nowSeconds()));

    enableMultiTouch();
    m_winSize = engine::Director::getInstance()->getWinSize();
    // The stored section is a fallback: checkSection replaces it below when the distance falls in
    // a band. The stored previous section is kept as it is, so a border passed but not yet
    // announced is announced by the first checkDistance that finds no popup open.
    m_nCurrentSection = prefs().getIntegerForKey(FixedKeys::kNowSection);
    m_nPreviousSection = prefs().getIntegerForKey(FixedKeys::kBackupSection);

    m_pBackgroundLayer = engine::Layer::create();
    m_pUnitLayer = engine::Layer::create();
    m_pMiddleLayer = engine::Layer::create();
    m_pTopLayer = engine::Layer::create();
    m_pBackgroundLayer->setName("background_layer");
    m_pUnitLayer->setName("unit_layer");
    m_pMiddleLayer->setName("middle_layer");
    m_pTopLayer->setName("top_layer");
    C_UNITMGR::getInstance()->setUnitLayer(m_pUnitLayer);
    addChild(m_pBackgroundLayer, 0);
    addChild(m_pUnitLayer, 0);
    addChild(m_pMiddleLayer, 0);
    addChild(m_pTopLayer, 0);

    // Order matters here: the helpers take the layers created above, GameSecrets and
    // GameSaveNotice are given *m_dialogs, and GamePurchaseNotice is given *m_hud, so the dialogs
    // and the HUD must exist before them.
    m_background = std::make_unique<GameBackground>(m_pBackgroundLayer);
    m_fleet = std::make_unique<GameFleet>(m_pUnitLayer);
    m_notices = std::make_unique<GameNotices>(m_pMiddleLayer, this);
    m_hud = std::make_unique<GameHud>(*this);
    m_dialogs = std::make_unique<GameDialogs>(*this);
    m_secrets = std::make_unique<GameSecrets>(*m_dialogs);
    m_touch = std::make_unique<GameTouch>(*this);
    m_saveNotice = std::make_unique<GameSaveNotice>(m_pTopLayer, *m_dialogs);
    m_purchaseNotice = std::make_unique<GamePurchaseNotice>(*m_hud, m_pTopLayer);

    setBackground();
    setHullcraft();
    setExtract();
    buildGuide();
    // Has to run before setTopUi, which is given m_nCurrentSection. In the same way the HUD's
    // build calls come before its two panels are fetched for GamePanelSlide.
    checkSection();
    setTopUi();
    setMiddleUi();
    setButtomUi();
    setModeBtn();
    m_panels = std::make_unique<GamePanelSlide>(m_hud->getCargoPanel(), m_hud->getResourcePanel(), *m_notices);

    // With the tutorial done, play begins now. Otherwise just the tutorial popup is added and
    // startPlayTimers is left for a later call; until then distance, resources, play time and
    // autosave stand still, although update already runs.
    if (prefs().getBoolForKey(FixedKeys::kTutorial)) {
        startPlayTimers();
    } else {
        addChild(C_TUTORIAL::create(), kPopupZ, kPopupTag);
    }
    // Secrets 5 and 9 are polled only if still closed when the scene starts.
    if (!SecretFlags::isOpen(5)) {
        schedule([this](float) { checkDark(); }, kSecretCheckSeconds, GameSecrets::kDarkTimer);
    }
    if (!SecretFlags::isOpen(9)) {
        schedule([this](float) { checkWarfCout(); }, kSecretCheckSeconds, GameSecrets::kWarpTimer);
    }
    addChild(C_SYSTEM::getLayer());

    checkPointer();
    schedule([this](float) { checkPointer(); }, kPointerSeconds, kTimerPointer);
    scheduleUpdate();
    return true;
}

// Starts everything that makes progress. Resources and distance receive the elapsed time of each
// frame, play time advances once a second, and the section check has its own interval, so an
// arrival can appear a little after its border is passed.
void C_GAME::startPlayTimers() {
    m_bPlaying = true;
    schedule([this](float dt) { updateResource(dt); }, kEveryFrame, kTimerResource);
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kTimerTime);
    schedule([this](float dt) { updateDistance(dt); }, kEveryFrame, kTimerDistance);
    schedule([this](float) { autoSave(); }, kAutoSaveSeconds, kTimerSave);
    schedule([this](float) { checkDistance(); }, kCheckDistanceSeconds, kTimerSection);
    setUnit();
    scheduleOnce([this](float) { setExplain(); }, kExplainSeconds, GameDialogs::kExplainTimer);
}

// ---- Building -------------------------------------------------------------------------------

void C_GAME::setBackground() { m_background->setBackground(); }

void C_GAME::setHullcraft() { m_fleet->setHullcraft(m_nShipIndex); }

void C_GAME::changeHullcraft() { m_fleet->changeHullcraft(m_nShipIndex, m_bTurbo); }

void C_GAME::setExtract() { m_fleet->setExtract(m_nExtractIndex); }

void C_GAME::changeExtract() { m_fleet->changeExtract(m_nExtractIndex); }

void C_GAME::setTopUi() { m_hud->setTopUi(m_nCurrentSection); }

void C_GAME::setMiddleUi() { m_hud->setMiddleUi(); }

void C_GAME::setButtomUi() { m_hud->setButtomUi(); }

void C_GAME::setModeBtn() {
    m_hud->setModeBtn();
    m_bFullView = true;
}

void C_GAME::buildGuide() {
    m_pGuide = GuideFigure::create(0.4f);
    m_pGuide->setName("guide");
    // She stands on the bottom bar rather than hiding behind it.
    standAt(m_pGuide, {m_winSize.width / 2.0f + 230.0f, 140.0f});
    m_pGuide->play(0);
    m_pMiddleLayer->addChild(m_pGuide);
}

// Replays the guide's animation and shows a random line beside her. With r = 27 and secret 3 open,
// the line is textbox record 27 % 10 = 7; with it closed, it is game text row 39 + 27 % 5 = 41.
// The textbox pick covers records 0 to 9 of a table with room for 11.
void C_GAME::initAnimation() {
    if (m_pGuide != nullptr) {
        m_pGuide->play(0);
    }
    const int r = engine::Random::next();
    const std::string line = SecretFlags::isOpen(3)
                                 ? C_STATIC_CLASS::getInstance()->textboxData().text[static_cast<std::size_t>(r % 10)]
                                 : gameText(39 + r % 5);
    autoDeleteTextbox(line, static_cast<int>(m_winSize.width / 2.0f + 60.0f), 230, 2.5f, 16.0f, 255, 255, 255);
}

void C_GAME::setUnit() {
    UnitSchedule::install(this, m_nCurrentSection, [this](int titleRow) { setUnitTitle(gameText(titleRow)); });
}

// ---- Every frame and the timers ---------------------------------------------------------------

void C_GAME::update(float /*dt*/) {
    m_background->wrapIfDone();
    m_hud->refresh(m_bTurbo);
    m_saveNotice->refresh();
    m_purchaseNotice->refresh(dm().getPopup());

    const bool full = dm().isWarehouseFull();
    m_hud->showWarehouseFull(full);
    // The full-warehouse dialog opens once per filling. Disarming before the call keeps later
    // frames from opening it again while the warehouse stays full; it is armed again only after a
    // frame that finds room.
    if (full) {
        if (m_bFullNoticeArmed) {
            m_bFullNoticeArmed = false;
            warehouseFull();
        }
    } else if (m_bHoldMeasured) {
        // Arming waits until updateResource has run at least once. Otherwise a not-full answer
        // from before the first measurement could arm the notice, and a scene that starts with a
        // full warehouse would announce it as if it had just filled up.
        m_bFullNoticeArmed = true;
    }

    // A new ship or extractor can only have been chosen once the store changed.
    if (PrefsStore::revision() == m_nChoicesRevision) {
        return;
    }
    // The revision is noted before the backup keys are written. If those writes raise it, the next
    // frame compares once more, finds choice and backup equal, and settles.
    m_nChoicesRevision = PrefsStore::revision();
    const int ship = prefs().getIntegerForKey(FixedKeys::kSelectedShip);
    // The backup key holds the ship last put on screen, so a difference means a new choice. The
    // index is set first because changeHullcraft reads it. The extractor below works alike.
    if (ship != prefs().getIntegerForKey(FixedKeys::kSelectedShipBackup)) {
        m_nShipIndex = ship;
        changeHullcraft();
        prefs().setIntegerForKey(FixedKeys::kSelectedShipBackup, ship);
    }
    const int extract = prefs().getIntegerForKey(FixedKeys::kSelectedExtract);
    if (extract != prefs().getIntegerForKey(FixedKeys::kSelectedExtractBackup)) {
        m_nExtractIndex = extract;
        changeExtract();
        prefs().setIntegerForKey(FixedKeys::kSelectedExtractBackup, extract);
    }
}

void C_GAME::setBgMove(float rate) { m_background->setBgMove(rate); }

// A negative band means the distance matches none, and the current section then stays as it was.
void C_GAME::checkSection() {
    const int band = SectionBands::bandOf(dm().getNowDistance());
    if (band >= 0) {
        m_nCurrentSection = band;
    }
}

void C_GAME::checkPointer() { m_hud->placeMarker(dm().getNowDistance()); }

void C_GAME::checkDistance() {
    if (dm().getPopup()) {
        return;  // tried again in 3 s: an arrival is delayed, never lost
    }
    checkSection();
    if (m_nCurrentSection == m_nPreviousSection) {
        return;
    }
    // Borders crossed while a popup was open give a single arrival: going from section 3 to 6 logs
    // and shows only 6.
    m_nPreviousSection = m_nCurrentSection;
    {
        // The two keys and the crossing are written under one batch. The inner braces end it
        // before showArrival runs, so the dialog opens with the batch already closed.
        const auto batch = prefs().batch();
        prefs().setIntegerForKey(FixedKeys::kNowSection, m_nCurrentSection);
        prefs().setIntegerForKey(FixedKeys::kBackupSection, m_nPreviousSection);
        dm().log().noteCrossing(m_nCurrentSection, dm().getNowTime());
    }
    m_dialogs->showArrival();
}

void C_GAME::updateResource(float dt) {
    dm().updateResource(dt);
    m_bHoldMeasured = true;
}

void C_GAME::updateTime(float dt) { dm().updateNowTime(dt); }

void C_GAME::updateDistance(float dt) { dm().updateNowDistance(dt); }

void C_GAME::autoSave() {
    dm().saveDataAll();
    autoDeleteTextbox(gameText(36), static_cast<int>(m_winSize.width / 2.0f + 60.0f), 230, 2.5f, 16.0f, 255, 255, 255);
}

void C_GAME::setGameMode1() {
    m_bFullView = true;
    m_hud->showMode(true);
    m_pMiddleLayer->setVisible(true);
    m_fleet->setShown(true);
}

// The counterpart of setGameMode1: it hides the middle layer, with the guide and the notices on
// it, and the fleet. The timers are not touched, so play goes on in this view.
void C_GAME::setGameMode2() {
    m_bFullView = false;
    m_hud->showMode(false);
    m_pMiddleLayer->setVisible(false);
    m_fleet->setShown(false);
}

void C_GAME::btnTurbo() {
    m_bTurbo = !m_bTurbo;
    m_fleet->playShip(m_bTurbo ? 1 : 0);
    // Stored before initSpeed, which is told nothing about turbo here, so that the stored flag is
    // already current when the speed is worked out again.
    prefs().setBoolForKey(FixedKeys::kIsTurbo, m_bTurbo);
    dm().initSpeed();
    const float rate = m_background->getSectionScrollRate();
    // The doubling starts from the section's own rate and not from the present speed, so repeated
    // presses do not add up: a rate of 1.5 becomes 3.0 and then 1.5 again.
    setBgMove(m_bTurbo ? rate * 2.0f : rate);
    showTurboNotices(m_bTurbo);
}

void C_GAME::showTurboNotices(bool on) {
    const int cx = static_cast<int>(m_winSize.width / 2.0f);
    const int cy = static_cast<int>(m_winSize.height / 2.0f + 100.0f);
    const int bx = static_cast<int>(m_winSize.width / 2.0f + 60.0f);
    if (on) {
        autoDeleteTextboxCenter(gameText(8), cx, cy, 1.0f, 48.0f, 0, 255, 218);
        autoDeleteTextbox(gameText(9), bx, 230, 1.5f, 16.0f, 0, 255, 218);
    } else {
        autoDeleteTextboxCenter(gameText(6), cx, cy, 1.0f, 36.0f, 255, 100, 100);
        autoDeleteTextbox(gameText(7), bx, 230, 1.5f, 16.0f, 255, 255, 255);
    }
}

// ---- Touch ------------------------------------------------------------------------------------

void C_GAME::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // Only the first touch of an event is passed on, so further fingers in the same event are
    // ignored. The check is needed because front() on an empty vector is undefined.
    if (!touches.empty()) {
        m_touch->touchBegan(touches.front()->getLocation());
    }
}

void C_GAME::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) {
        m_touch->touchMoved(touches.front()->getLocation());
    }
}

void C_GAME::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) {
        m_touch->touchEnded(touches.front()->getLocation());
    }
}

void C_GAME::onTouchesCancelled(const std::vector<engine::Touch*>& /*touches*/) {}

// ---- Popups, dialogs and notices ---------------------------------------------------------------

bool C_GAME::openManagementPopup(ManagementPopupId id) {
    // The flag is raised before the popup is created, so code run during creation already sees it
    // set. On failure the earlier value is restored instead of false, because another popup may
    // still be open and must go on holding back arrivals.
    const bool wasOpen = dm().getPopup();
    dm().setPopup(true);
    engine::Node* popup = createManagementPopup(id);
    if (popup == nullptr) {
        dm().setPopup(wasOpen);  // nothing opened: nothing may hold back the arrivals
        return false;
    }
    addChild(popup, kPopupZ, kPopupTag);
    return true;
}

void C_GAME::popupHelp() { openManagementPopup(ManagementPopupId::Help); }
void C_GAME::popupSetting() { openManagementPopup(ManagementPopupId::Setting); }
void C_GAME::popupLog() {
    // The log does not open on top of another popup; the other management openers here make no
    // such check.
    if (!dm().getPopup()) {
        openManagementPopup(ManagementPopupId::Log);
    }
}
void C_GAME::popupResource() { openManagementPopup(ManagementPopupId::Resource); }
void C_GAME::popupWarehouse() { openManagementPopup(ManagementPopupId::Warehouse); }
void C_GAME::popupRank() { openManagementPopup(ManagementPopupId::Rank); }
void C_GAME::popupShip() { openManagementPopup(ManagementPopupId::Ship); }
void C_GAME::popupEngine() { openManagementPopup(ManagementPopupId::Engine); }
void C_GAME::popupBooster() { openManagementPopup(ManagementPopupId::Booster); }
void C_GAME::popupExtract() { openManagementPopup(ManagementPopupId::Extract); }
void C_GAME::popupSecret() { openManagementPopup(ManagementPopupId::Secret); }
void C_GAME::popupPlanet() { openManagementPopup(ManagementPopupId::Planet); }
void C_GAME::popupMaterial() { openManagementPopup(ManagementPopupId::Material); }
void C_GAME::popupQuest() { openManagementPopup(ManagementPopupId::Quest); }
void C_GAME::popupShop() { openManagementPopup(ManagementPopupId::Shop); }

void C_GAME::popupRanking() {
    dm().AdbrixRetentionLog("GoogleLeaderBoard_Open");
    HostActivity& host = HostActivity::get();
    // Both scores are handed over before the leaderboards are opened, so that the request to show
    // them follows the latest distance and money.
    host.updateTopScore1(dm().getNowDistance());
    host.updateTopScore2(dm().getMoney());
    host.GooglePlayLeaderBoards();
}

void C_GAME::popupWarf() { m_dialogs->popupWarf(m_nCurrentSection); }

void C_GAME::popupSave() { m_dialogs->popupSave(); }

void C_GAME::warehouseFull() { m_dialogs->warehouseFull(); }

void C_GAME::setExplain() { m_dialogs->setExplain(m_nCurrentSection); }

void C_GAME::onClickPositiveButton(CustomPopup* popup, int index) { m_dialogs->onClickPositiveButton(popup, index); }

void C_GAME::onClickNegativeButton(CustomPopup* popup, int index) { m_dialogs->onClickNegativeButton(popup, index); }

void C_GAME::autoDeleteTextbox(const std::string& text, int x, int y, float duration, float size, int r, int g, int b) {
    // The colour parts arrive as int and are cut to eight bits, so they must lie in 0 to 255; 256
    // would turn into 0.
    m_notices->autoDeleteTextbox(text, x, y, duration, size,
                                 {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
}

void C_GAME::autoDeleteTextboxCenter(const std::string& text, int x, int y, float duration, float size, int r, int g,
                                     int b) {
    m_notices->autoDeleteTextboxCenter(text, x, y, duration, size,
                                       {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
}

void C_GAME::setUnitTitle(const std::string& text) { m_notices->setUnitTitle(text); }

void C_GAME::openCloseWare() { m_panels->openCloseWare(); }

void C_GAME::openCloseRes() { m_panels->openCloseRes(); }

// ---- Secrets ------------------------------------------------------------------------------------

void C_GAME::checkDark() {
    // A true result ends the polling, so the check is not repeated in this scene after it
    // succeeds. checkWarfCout follows the same pattern with its own timer.
    if (m_secrets->checkDark()) {
        unschedule(GameSecrets::kDarkTimer);
    }
}

void C_GAME::checkWarfCout() {
    if (m_secrets->checkWarfCout()) {
        unschedule(GameSecrets::kWarpTimer);
    }
}

}  // namespace hullcraft
