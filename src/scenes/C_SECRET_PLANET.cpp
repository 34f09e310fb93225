/*
 * Fills a Visit with the section stored under kSecretSelect, titles of 42 and 64 and its own leave
 * event, then leaves building and running the scene to PlanetArrival.
 */
#include "scenes/C_SECRET_PLANET.h"

#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {

engine::Scene* C_SECRET_PLANET::scene() { return sceneHolding(create()); }

C_SECRET_PLANET* C_SECRET_PLANET::create() {
    auto* layer = new C_SECRET_PLANET();
    layer->autorelease();
    Visit visit;
    visit.section = PrefsStore::init().getIntegerForKey(FixedKeys::kSecretSelect);
    visit.previousTitleSize = 42.0f;
    visit.reachedTitleSize = 64.0f;
    visit.leaveEvent = FlowEvent::SecretPlanetLeft;
    layer->build(visit);
    return layer;
}

}  // namespace hullcraft
