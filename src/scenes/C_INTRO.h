// The opening story: the guide's message typed letter by letter over a slowly scrolling starfield.
// ">>" works at any moment and leads to the first game; it also marks the intro as seen.
#pragma once

#include "scenes/StoryScene.h"

namespace engine {
class Scene;
}

namespace hullcraft {

class C_INTRO : public StoryScene {
public:
    static constexpr float kLetterSeconds = 0.07f;

    static engine::Scene* scene();
    static C_INTRO* create();

protected:
    C_INTRO() = default;
    void leave() override;
};

}  // namespace hullcraft
