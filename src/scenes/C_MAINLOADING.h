// The title screen and first scene: shows the title, the guide and the progress so far while it
// loads the content tables, the saved game, the UI atlas and the sounds; writes the first-run
// settings on a fresh install; then offers START, which leads to the intro or the game. The back
// key asks whether to quit.
#pragma once

#include <string>

#include "popups/CustomPopupDelegate.h"
#include "scenes/SceneLayer.h"

namespace engine {
class Armature;
class Label;
class Menu;
class Scene;
class SpriteBatchNode;
class Texture;
}  // namespace engine

namespace hullcraft {

class ScrollingBackground;

class C_MAINLOADING : public SceneLayer, public CustomPopupDelegate {
public:
    static constexpr const char* kAtlasPicture = "images/ui/hullcraft_ui.png";
    static constexpr const char* kAtlasFrames = "images/ui/hullcraft_ui.plist";
    static constexpr float kBackgroundSecondsPerScreen = 30.0f;
    static constexpr float kGuideLineSeconds = 5.0f;

    // A new scene holding one new loading layer.
    static engine::Scene* scene();
    static C_MAINLOADING* create();

    void spritesLoaded(engine::Texture* texture);
    void soundLoding();
    void saveData1();
    void saveData2();
    void loadData();
    void tick(float dt);
    void gotoGame();
    void introText();
    void autoDeleteTextbox(const std::string& text, int x, int y, float duration, float size, int r, int g, int b);
    void gameCloseCallBack();

    // The title's distance line for a stored distance: "Distance : 1,234,568 km".
    static std::string distanceLine(const std::string& caption, float kilometres);

    bool isStartPending() const { return m_bStartPending; }
    bool isAtlasLoaded() const { return m_bAtlasLoaded; }
    bool isExitDialogOpen() const { return m_bExitDialogOpen; }
    engine::Menu* getStartMenu() const { return m_pStartMenu; }
    engine::Label* getLoadingLabel() const { return m_pLoadingLabel; }
    engine::Armature* getGuide() const { return m_pGuide; }

    // The quit dialog: OK quits, Cancel goes back to the title.
    void onClickPositiveButton(CustomPopup* popup, int index) override;
    void onClickNegativeButton(CustomPopup* popup, int index) override;

    void update(float dt) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    bool onBackKey() override;

protected:
    C_MAINLOADING() = default;
    void build();

private:
    void buildTitle();
    void buildProgress();
    void buildFooter();

    ScrollingBackground* m_pBackground = nullptr;      // child: background A and B
    engine::Armature* m_pGuide = nullptr;              // child
    int m_nGuideBusy = 0;                              // 1 while the guide reacts to a tap
    engine::SpriteBatchNode* m_pAtlasBatch = nullptr;  // child, keeps the UI atlas loaded
    bool m_bStartPending = true;
    bool m_bAtlasLoaded = false;
    bool m_bDefaultMusic = true;
    bool m_bDefaultEffects = true;
    bool m_bDefaultVibration = true;
    bool m_bSetUp = false;                     // the stored "first": the first-run values are written
    engine::Label* m_pLoadingLabel = nullptr;  // child
    std::string m_strLoadingText;
    engine::Menu* m_pStartMenu = nullptr;  // child, created when loading is complete
    bool m_bExitDialogOpen = false;
};

}  // namespace hullcraft
