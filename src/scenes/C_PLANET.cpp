/*
 * Builds the arrival scene for the section held in the store and reads the same key again on
 * leaving, so the leave event carries the value current then, not the one the scene was built
 * from.
 */
#include "scenes/C_PLANET.h"

#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {
namespace {

int storedSection() { return PrefsStore::init().getIntegerForKey(FixedKeys::kNowSection); }

}  // namespace

engine::Scene* C_PLANET::scene() { return sceneHolding(create()); }

C_PLANET* C_PLANET::create() {
    auto* layer = new C_PLANET();
    layer->autorelease();
    Visit visit;
    visit.section = storedSection();
    visit.previousTitleSize = 32.0f;
    visit.reachedTitleSize = 50.0f;
    visit.leaveEvent = FlowEvent::PlanetLeft;
    layer->build(visit);
    return layer;
}

int C_PLANET::sectionForLeaving() const { return storedSection(); }

}  // namespace hullcraft
