/*
 * Maps each flow event to a scene and a fade time, then builds that scene and hands it to the
 * director. next decides without changing scenes, create builds through a replaceable factory or
 * the default one, and go joins the two and adds the sounds tied to certain events. The factory
 * table is shared by the whole process, so a replacement stays in force until it is reset.
 */
#include "app/SceneFlow.h"

#include <array>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "platform/C_SOUND_MGR.h"
#include "state/FixedKeys.h"
#include "state/PrefsStore.h"

namespace hullcraft {
namespace {

constexpr int kLastSection = 21;
// Sizes the factory table from the last enumerator. A scene id added after Ending would index past
// the table unless this line changes too.
constexpr int kSceneCount = static_cast<int>(SceneId::Ending) + 1;

// A static inside a function is built on first use, so setFactory works even when called during
// static initialization.
std::array<SceneFlow::Factory, kSceneCount>& factories() {
    static std::array<SceneFlow::Factory, kSceneCount> table;
    return table;
}

bool storedFlag(const char* key) { return PrefsStore::init().getBoolForKey(key); }

}  // namespace

FlowStep SceneFlow::next(FlowEvent event, int section) {
    switch (event) {
        case FlowEvent::StartTapped: return {storedFlag(FixedKeys::kIntro) ? SceneId::Game : SceneId::Intro, 0.5f};
        case FlowEvent::IntroFinished: return {SceneId::Game, 0.5f};
        case FlowEvent::TutorialFinished: return {SceneId::Game, 2.0f};
        case FlowEvent::WarpConfirmed: return {SceneId::Warf, 0.3f};
        case FlowEvent::WarpFinished: return {SceneId::Game, 2.0f};
        case FlowEvent::PlanetNoticeAcknowledged: return {SceneId::Planet, 1.0f};
        case FlowEvent::SecretPlanetFound: return {SceneId::SecretPlanet, 1.0f};
        case FlowEvent::PlanetLeft:
        case FlowEvent::SecretPlanetLeft:
            // Section 21 gives the ending with a 2 second fade; other sections, including the
            // default -1 for a caller that passes none, return to the game in 1 second.
            return section == kLastSection ? FlowStep{SceneId::Ending, 2.0f} : FlowStep{SceneId::Game, 1.0f};
        case FlowEvent::EndingFinished: return {SceneId::Game, 0.5f};
    }
    // Reached only by a value outside the enumeration, since each named event returns above.
    return {SceneId::Game, 0.5f};
}

void SceneFlow::go(FlowEvent event, int section) {
    const FlowStep step = next(event, section);
    if (event == FlowEvent::StartTapped) {
        C_SOUND_MGR::init();
        C_SOUND_MGR::playEfsoundIfReady("sounds/button2.wav");
    }
    engine::Scene* scene = create(step.to);
    // When no scene could be built the running one stays, and the music restart below is skipped
    // as well; the button sound has already been requested by then.
    if (scene == nullptr) {
        return;
    }
    engine::Log::debug("scene flow: to %s, fade %.1f s", name(step.to), static_cast<double>(step.fadeSeconds));
    engine::Director::getInstance()->replaceScene(scene, step.fadeSeconds);
    if (event == FlowEvent::EndingFinished) {
        C_SOUND_MGR::init();
        C_SOUND_MGR::getInstance()->playBgsound("sounds/mainbgsound.mp3", true);
    }
}

engine::Scene* SceneFlow::create(SceneId id) {
    const Factory& custom = factories()[static_cast<size_t>(id)];
    // An empty std::function tests false, which is why storing an empty factory brings the default
    // back.
    engine::Scene* scene = custom ? custom() : createDefaultScene(id);
    if (scene == nullptr) {
        engine::Log::error("scene flow: no %s scene in this build", name(id));
    }
    return scene;
}

void SceneFlow::setFactory(SceneId id, Factory factory) { factories()[static_cast<size_t>(id)] = std::move(factory); }

void SceneFlow::resetFactories() {
    for (Factory& factory : factories()) {
        factory = nullptr;
    }
}

const char* SceneFlow::name(SceneId id) {
    switch (id) {
        case SceneId::MainLoading: return "loading";
        case SceneId::Intro: return "intro";
        case SceneId::Game: return "game";
        case SceneId::Warf: return "warp";
        case SceneId::Planet: return "planet";
        case SceneId::SecretPlanet: return "secret planet";
        case SceneId::Ending: return "ending";
    }
    return "?";
}

}  // namespace hullcraft
