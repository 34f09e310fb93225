// The game scene's heads-up display: the top bar (money, speed, save, help and settings), the two
// panels (cargo with the load, resources with the twenty amounts), the side and bottom buttons, the
// bottom bar (position, play time, journey marker, distance) and the two view buttons. Built once
// and refreshed every frame from the player state and the stored selections.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "state/NAMEINFO.h"

namespace engine {
class Label;
class Menu;
class Node;
class Sprite;
}  // namespace engine

namespace hullcraft {

class C_GAME;
class CustomMenuSprite;

class GameHud {
public:
    static constexpr const char* kModeHintName = "mode_hint";
    static constexpr const char* kModeHintLabelName = "mode_hint_label";
    static constexpr int kModeHintLastSection = 9;  // the hint shows up to this section
    static constexpr engine::Color3B kWeightColor{156, 255, 0};
    static constexpr engine::Color3B kWeightFullColor{255, 30, 30};
    static constexpr const char* kTurboOn = "ON";
    static constexpr const char* kTurboOff = "OFF";

    explicit GameHud(C_GAME& game);

    void setTopUi(int currentSection);
    void setMiddleUi();
    void setButtomUi();
    void setModeBtn();

    // Every frame: every counter, icon and grade from the player state and the stored selections.
    void refresh(bool turboOn);
    // The weight label turns red while the warehouse is full.
    void showWarehouseFull(bool full);
    // Full view shows mode button A, clear view mode button B.
    void showMode(bool fullView);
    void placeMarker(double km);

    engine::Sprite* getCargoPanel() const { return m_pCargoPanel; }
    engine::Sprite* getResourcePanel() const { return m_pResourcePanel; }
    engine::Sprite* getMarker() const { return m_pMarker; }
    engine::Label* getSpeedLabel() const { return m_pSpeedLabel; }
    engine::Label* getWeightLabel() const { return m_pWeightLabel; }
    engine::Label* getWarfLabel() const { return m_pWarfLabel; }

    engine::Menu* getModeButtonA() const { return m_pModeA; }  // the clear-view button

    // "1234567" -> "1,234,567"; distance "%.2f" with the whole part grouped.
    static std::string groupedWhole(double value);
    static std::string groupedDistance(double km);
    static std::string percentOfJourney(double km);
    // "Heading for : <destination>".
    static std::string positionText();
    // The picture of a button whose art carries a word, in the device's language.
    static std::string languageFrame(const std::string& stem);

private:
    // A CustomMenuSprite of `frame` alone in a menu at `position` in `parent`.
    CustomMenuSprite* addButton(engine::Node* parent, const std::string& frame, const engine::Vec2& position,
                                void (C_GAME::*action)(), const std::string& name);
    // An unseen area 210 points wide and `height` tall over the middle of `panel` that opens its popup.
    void addTapArea(engine::Sprite* panel, float height, void (C_GAME::*open)(), const std::string& name);
    engine::Label* addLabel(engine::Node* parent, const std::string& text, int font, float size,
                            const engine::Vec2& position, const engine::Color3B& color = {255, 255, 255},
                            const engine::Vec2& anchor = {0.5f, 0.5f});
    void buildCargoPanel();
    void buildResourcePanel();
    // Shrinks resource i's amount to the room beside its name, or restores it when it fits again.
    void fitResourceAmount(int i);
    void buildSideButtons();
    // True, with `shown` set to `now`, when the two differ or `force` is set: a label's text is
    // formatted again only when what it shows changed.
    template <class T>
    static bool changed(T& shown, const T& now, bool force);
    // The icons and grades of the equipment, rank, secret, planet and material chosen.
    void showStoredChoices(bool fresh);
    // Sets the frame only when it differs from the one shown (frame look-ups are not free).
    static void showFrame(engine::Sprite* sprite, const std::string& frame, std::string& shown);

    C_GAME& m_game;
    engine::Size m_winSize;

    engine::Label* m_pMoneyLabel = nullptr;
    engine::Label* m_pSpeedLabel = nullptr;
    engine::Sprite* m_pCargoPanel = nullptr;
    engine::Sprite* m_pResourcePanel = nullptr;
    engine::Sprite* m_pWarehouseIcon = nullptr;
    engine::Label* m_pWeightLabel = nullptr;
    std::array<engine::Label*, NAMEINFO::kResourceCount> m_pResourceLabels{};
    std::array<float, NAMEINFO::kResourceCount> m_resourceAmountRoom{};  // width an amount may take
    engine::Sprite* m_pRankIcon = nullptr;
    std::array<engine::Label*, 4> m_pGradeLabels{};  // ship, engine, booster, extractor
    engine::Label* m_pTurboLabel = nullptr;
    engine::Label* m_pWarfLabel = nullptr;
    engine::Sprite* m_pSecretIcon = nullptr;
    engine::Sprite* m_pPlanetIcon = nullptr;
    engine::Sprite* m_pMaterialIcon = nullptr;
    engine::Label* m_pPositionLabel = nullptr;
    engine::Label* m_pTimeLabel = nullptr;
    engine::Sprite* m_pMarker = nullptr;
    engine::Label* m_pDistanceLabel = nullptr;
    engine::Label* m_pPercentLabel = nullptr;
    engine::Menu* m_pModeA = nullptr;
    engine::Menu* m_pModeB = nullptr;
    bool m_bWeightFull = false;

    // The figures the labels show now, so an unchanged one is not formatted again.
    struct Shown {
        bool valid = false;          // nothing shown yet: every label is written
        uint64_t storeRevision = 0;  // of the store when the stored choices were last read
        bool shortNumbers = false;
        double money = 0.0;
        float speed = 0.0f;
        int weight = 0;
        std::array<int, NAMEINFO::kResourceCount> resources{};
        std::array<int, 4> grades{};
        int warf = 0;
        int seconds = 0;
        double km = 0.0;
        std::string where;
    };
    Shown m_shown;

    // The frames shown now, so an unchanged selection costs nothing.
    std::string m_strWarehouseFrame, m_strRankFrame, m_strSecretFrame, m_strPlanetFrame, m_strMaterialFrame;
};

}  // namespace hullcraft
