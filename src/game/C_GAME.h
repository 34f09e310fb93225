// The main play screen: the star field, the ship and its drones, the guide, the HUD, the space
// objects and the game's timers. Built fresh from the player state and the store every time the
// game scene is entered; the work is done by its parts (background, fleet, HUD, panel slides,
// notices, dialogs, touch, secrets), and this class carries the game's operation names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Layer.h"
#include "popups/CustomPopupDelegate.h"
#include "popups/ManagementPopups.h"

namespace engine {
class Armature;
class Node;
class Scene;
}  // namespace engine

namespace hullcraft {

class GameBackground;
class GameDialogs;
class GameFleet;
class GameHud;
class GameNotices;
class GamePurchaseNotice;
class GameSaveNotice;
class GamePanelSlide;
class GameSecrets;
class GameTouch;

class C_GAME : public engine::Layer, public CustomPopupDelegate {
public:
    static constexpr int kPopupZ = 2000;  // management popups and the tutorial
    static constexpr int kPopupTag = 2000;
    static constexpr const char* kNodeName = "game_layer";
    static constexpr float kCheckDistanceSeconds = 3.0f;
    static constexpr float kAutoSaveSeconds = 300.0f;
    static constexpr float kExplainSeconds = 5.0f;
    static constexpr float kPointerSeconds = 60.0f;
    static constexpr float kSecretCheckSeconds = 3.0f;

    // A new scene holding one new game layer.
    static engine::Scene* scene();
    static C_GAME* create();

    // ---- Building ----
    void setBackground();
    void setHullcraft();
    void changeHullcraft();
    void setExtract();
    void changeExtract();
    void setTopUi();
    void setMiddleUi();
    void setButtomUi();
    void setModeBtn();
    // The guide's idle animation again and one of her lines.
    void initAnimation();
    // Installs the current section's spawning timetable (once per scene).
    void setUnit();

    // ---- Every frame and the timers ----
    void update(float dt) override;
    void setBgMove(float rate);
    void checkSection();
    void checkPointer();
    void checkDistance();
    void updateResource(float dt);
    void updateTime(float dt);
    void updateDistance(float dt);
    void autoSave();
    void setGameMode1();  // full view
    void setGameMode2();  // clear view
    void btnTurbo();

    // ---- Touch ----
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    // ---- Popups, dialogs and notices ----
    void popupHelp();
    void popupSetting();
    // The captain's log, unless a popup or dialog is open already.
    void popupLog();
    void popupResource();
    void popupWarehouse();
    void popupRank();
    void popupShip();
    void popupEngine();
    void popupBooster();
    void popupExtract();
    void popupSecret();
    void popupPlanet();
    void popupMaterial();
    void popupQuest();
    void popupShop();
    // Opens one management popup on top of the scene; false when this build has none of that kind.
    bool openManagementPopup(ManagementPopupId id);
    void popupRanking();
    void popupWarf();
    void popupSave();
    void warehouseFull();
    void setExplain();
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;
    void autoDeleteTextbox(const std::string& text, int x, int y, float duration, float size, int r, int g, int b);
    void autoDeleteTextboxCenter(const std::string& text, int x, int y, float duration, float size, int r, int g,
                                 int b);
    void setUnitTitle(const std::string& text);
    void openCloseWare();
    void openCloseRes();

    // ---- Secrets (opened by GameSecrets) ----
    void checkDark();
    void checkWarfCout();

    // ---- What the parts and tests look at ----
    engine::Node* getBackgroundLayer() const { return m_pBackgroundLayer; }
    engine::Node* getUnitLayer() const { return m_pUnitLayer; }
    engine::Node* getMiddleLayer() const { return m_pMiddleLayer; }
    engine::Node* getTopLayer() const { return m_pTopLayer; }
    engine::Armature* getGuide() const { return m_pGuide; }
    GameBackground& background() { return *m_background; }
    GameFleet& fleet() { return *m_fleet; }
    GameHud& hud() { return *m_hud; }
    GamePanelSlide& panels() { return *m_panels; }
    GameSecrets& secrets() { return *m_secrets; }
    GameTouch& touch() { return *m_touch; }
    const engine::Size& getWinSize() const { return m_winSize; }
    bool isTurboOn() const { return m_bTurbo; }
    bool isFullView() const { return m_bFullView; }
    int getCurrentSection() const { return m_nCurrentSection; }
    int getPreviousSection() const { return m_nPreviousSection; }
    bool isPlaying() const { return m_bPlaying; }  // the tutorial is done: the timers run

protected:
    C_GAME();
    ~C_GAME() override;
    bool init();

private:
    void buildGuide();
    void startPlayTimers();
    void showTurboNotices(bool on);

    bool m_bTurbo = false;
    bool m_bFullNoticeArmed = false;
    // The player state tells the hold is full only once production has looked at it: until this
    // scene's first production step, a "not full" may be a game just started with a full hold.
    bool m_bHoldMeasured = false;
    int m_nShipIndex = 0;
    int m_nExtractIndex = 0;
    uint64_t m_nChoicesRevision = UINT64_MAX;  // of the store when the ship and extractor were last compared
    int m_nCurrentSection = 0;
    int m_nPreviousSection = 0;
    bool m_bFullView = true;
    bool m_bPlaying = false;
    engine::Size m_winSize;

    engine::Node* m_pBackgroundLayer = nullptr;  // the four layers, children of this layer
    engine::Node* m_pUnitLayer = nullptr;
    engine::Node* m_pMiddleLayer = nullptr;
    engine::Node* m_pTopLayer = nullptr;
    engine::Armature* m_pGuide = nullptr;  // child of the middle layer

    std::unique_ptr<GameBackground> m_background;
    std::unique_ptr<GameFleet> m_fleet;
    std::unique_ptr<GameNotices> m_notices;
    std::unique_ptr<GameHud> m_hud;
    std::unique_ptr<GamePanelSlide> m_panels;
    std::unique_ptr<GameDialogs> m_dialogs;
    std::unique_ptr<GameSecrets> m_secrets;
    std::unique_ptr<GameTouch> m_touch;
    std::unique_ptr<GameSaveNotice> m_saveNotice;
    std::unique_ptr<GamePurchaseNotice> m_purchaseNotice;
};

}  // namespace hullcraft
