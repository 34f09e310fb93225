// The ending: the ending music, the closing animation over a slow starfield and the last message
// typed letter by letter; once it is complete "The End" takes the player back to the game, which
// goes on in the last section.
#pragma once

#include "scenes/StoryScene.h"

namespace engine {
class Scene;
}

namespace hullcraft {

class C_ENDING : public StoryScene {
public:
    static constexpr float kLetterSeconds = 0.2f;

    static engine::Scene* scene();
    static C_ENDING* create();

protected:
    C_ENDING() = default;
    void setStage() override;
    void leave() override;
};

}  // namespace hullcraft
