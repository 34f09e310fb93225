// The game's scenes by id: the one place that knows every scene class.
#include "app/SceneFlow.h"
#include "game/C_GAME.h"

namespace hullcraft {

engine::Scene* createDefaultScene(SceneId id) {
    switch (id) {
        case SceneId::MainLoading: return nullptr;
        case SceneId::Intro: return nullptr;

        case SceneId::Game: return C_GAME::scene();

        case SceneId::Warf: return nullptr;
        case SceneId::Planet: return nullptr;
        case SceneId::SecretPlanet: return nullptr;
        case SceneId::Ending: return nullptr;
    }
    return nullptr;
}

}  // namespace hullcraft
