// The game's scenes by id: the one place that knows every scene class.
#include "app/SceneFlow.h"
#include "game/C_GAME.h"
#include "scenes/C_ENDING.h"
#include "scenes/C_INTRO.h"
#include "scenes/C_MAINLOADING.h"
#include "scenes/C_PLANET.h"
#include "scenes/C_SECRET_PLANET.h"
#include "scenes/C_WARF.h"

namespace hullcraft {

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new scene id.
engine::Scene* createDefaultScene(SceneId id) {
    switch (id) {
        case SceneId::MainLoading: return C_MAINLOADING::scene();
        case SceneId::Intro: return C_INTRO::scene();

        case SceneId::Game: return C_GAME::scene();

        case SceneId::Warf: return C_WARF::scene();
        case SceneId::Planet: return C_PLANET::scene();
        case SceneId::SecretPlanet: return C_SECRET_PLANET::scene();
        case SceneId::Ending: return C_ENDING::scene();
    }
    // Each of the seven ids returns above, so only a value outside the enum gets here;
    // SceneFlow::create logs the null.
    return nullptr;
}

}  // namespace hullcraft
