// The ending: the ending music, the closing animation over a slow starfield and the last message
// typed letter by letter; once it is complete "The End" takes the player back to the game, which
// goes on in the last section.
#pragma once

#include "scenes/StoryScene.h"

namespace engine {
class Armature;
class Scene;
}  // namespace engine

namespace hullcraft {

class C_ENDING : public StoryScene {
public:
    static constexpr float kLetterSeconds = 0.2f;
    static constexpr float kLetterBottom = 140.0f;  // the plate's lower edge, clear of "The End"
    static constexpr float kPlanetReach = 200.0f;   // points the picture reaches above and below its centre
    static constexpr float kPlanetGap = 8.0f;       // between the picture and the plate or the screen's top
    static constexpr float kPlanetMinScale = 0.5f;
    static constexpr unsigned char kPlateOpacity = 230;  // the letter's own plate, nearly solid

    static engine::Scene* scene();
    static C_ENDING* create();

protected:
    C_ENDING() = default;
    void setStage() override;
    void leave() override;

private:
    void separateLetterFromPlanet();

    engine::Armature* m_pAnimation = nullptr;  // child
};

}  // namespace hullcraft
