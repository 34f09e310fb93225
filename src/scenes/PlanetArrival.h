// The planet arrival screen both planet scenes share: the section's scenery scrolling by, the
// names of the section left and the section reached, its description, a return button after 3 s,
// and the secrets hidden in four sections (a star to tap in section 2, a dark star in 3, a code
// to type on the planet of 4, a moon to rub clean in 8). C_PLANET shows the section just reached;
// C_SECRET_PLANET revisits one chosen in the quest popup.
#pragma once

#include <string>

#include "app/SceneFlow.h"
#include "popups/CustomPopupDelegate.h"
#include "scenes/SceneLayer.h"

namespace engine {
class Label;
class Menu;
class Sprite;
class TextField;
}  // namespace engine

namespace hullcraft {

class ScrollingBackground;

class PlanetArrival : public SceneLayer, public CustomPopupDelegate {
public:
    static constexpr int kLastSection = 21;
    static constexpr float kBackgroundSecondsPerScreen = 50.0f;
    static constexpr float kButtonDelaySeconds = 3.0f;
    static constexpr float kTitleMargin = 16.0f;  // points kept free at each side of a title line
    static constexpr int kDecorationStars = 15;
    static constexpr const char* kSecretCode = "We go past Orion";  // compared byte for byte
    // A secret star is drawn at least this wide, so a fingertip can hit it.
    static constexpr float kFingerPoints = 64.0f;
    // What a touch in a hunt leaves: a spark on the secret, a ripple anywhere else.
    static constexpr const char* kSparkName = "hunt_spark";
    static constexpr const char* kRippleName = "hunt_ripple";
    static constexpr float kRippleSeconds = 0.35f;

    // The secrets of this screen, by their record in the secret table.
    static constexpr int kLittleStarSecret = 0;
    static constexpr int kDarkStarSecret = 1;
    static constexpr int kCodeSecret = 2;
    static constexpr int kMoonSecret = 6;

    void setBtn();
    void gotoBack();
    void setLittleStar();
    void setDarkStar();
    void setMoonBack();
    void openSecret01();
    void openSecret02();
    void openSecret07();
    void popInsertText();
    void insertSecretNum();
    void checkSecretNum();
    void setMoonOpecity(float amount, const engine::Vec2& point);
    void adBrixSectionCheck(int section);
    void googleAchievement(int section);

    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;

    int getSection() const { return m_nSection; }
    ScrollingBackground* getBackground() const { return m_pBackground; }
    engine::Sprite* getPlanetPicture() const { return m_pPlanet; }
    engine::TextField* getTextField() const { return m_pTextField; }
    engine::Menu* getBackMenu() const { return m_pBackMenu; }
    engine::Menu* getSecretStarMenu() const { return m_pSecretStarMenu; }
    bool isCodeEntryShown() const { return m_bCodeEntryShown; }
    bool isMoonSecretDone() const { return m_bMoonSecretDone; }

protected:
    // What differs between the two scenes.
    struct Visit {
        int section = 0;
        float previousTitleSize = 32.0f;
        float reachedTitleSize = 50.0f;
        FlowEvent leaveEvent = FlowEvent::PlanetLeft;
    };

    PlanetArrival() = default;
    void build(const Visit& visit);
    // The section the return button reports to the scene flow.
    virtual int sectionForLeaving() const { return m_nSection; }

private:
    // A record of the section table that exists, for any section number.
    int sectionRecord() const;
    void addStars(int secret, const char* particle, void (PlanetArrival::*open)(), float secretY, float menuScale);
    void addTitles();
    void openSecret(int secret, int titleRow, int messageRow);
    // The four sections where something is hidden.
    bool hasHunt() const;
    void sparkAt(const engine::Vec2& world);
    void rippleAt(const engine::Vec2& world);
    bool onSecretStar(const engine::Vec2& world) const;
    bool onPlanet(const engine::Vec2& world) const;
    void showDialog(const std::string& title, const std::string& message, const char* sound);

    ScrollingBackground* m_pBackground = nullptr;  // child: the two background copies
    engine::Sprite* m_pPlanet = nullptr;           // child, sections above 3
    bool m_bCodeEntryShown = false;
    bool m_bMoonSecretDone = false;
    engine::TextField* m_pTextField = nullptr;  // child, the code entry
    float m_fSparkleCountdown = 0.0f;           // rubbing left before the next sparkle
    bool m_bRubbed = false;                     // the touch under way has rubbed the moon
    int m_nSection = 0;
    float m_fPreviousTitleSize = 32.0f;  // points
    float m_fReachedTitleSize = 50.0f;   // points
    FlowEvent m_leaveEvent = FlowEvent::PlanetLeft;
    engine::Menu* m_pBackMenu = nullptr;        // child, after 3 s
    engine::Menu* m_pSecretStarMenu = nullptr;  // in the first background copy, sections 2 and 3
    bool m_bLeaving = false;
};

}  // namespace hullcraft
