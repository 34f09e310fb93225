// Which scene follows which, and through which fade. Scenes and popups report what happened
// (an event); the flow picks the next scene from its table, builds it and swaps it in.
// No scene constructs another.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace hullcraft {

enum class SceneId { MainLoading, Intro, Game, Warf, Planet, SecretPlanet, Ending };

enum class FlowEvent {
    StartTapped,               // loading scene: the player tapped START
    IntroFinished,             // intro finished or skipped
    TutorialFinished,          // the tutorial's last page was tapped
    WarpConfirmed,             // game scene: the warp prompt was confirmed (the item is spent by the caller)
    WarpFinished,              // warp animation over
    PlanetNoticeAcknowledged,  // game scene: the arrival notice was confirmed
    PlanetLeft,                // planet arrival scene: the player leaves
    SecretPlanetFound,         // quest popup: the hidden-planet condition is met
    SecretPlanetLeft,          // secret planet scene: the player leaves
    EndingFinished,            // the ending is over
};

// One resolved step of the flow.
struct FlowStep {
    SceneId to;
    float fadeSeconds;  // 0 = no fade
};

class SceneFlow {
public:
    using Factory = std::function<engine::Scene*()>;

    // The scene reached by `event`. `section` is the section the leaving scene shows (only the
    // planet scenes use it: section 21 leads to the ending). "intro" is read from the store.
    static FlowStep next(FlowEvent event, int section = -1);

    // Builds the next scene and replaces the running one through the step's fade. Side effects
    // that belong to the step happen here (the ending's return restarts the main music).
    static void go(FlowEvent event, int section = -1);

    // Builds a scene by its id; nullptr (logged) for a scene this build does not have.
    static engine::Scene* create(SceneId id);

    // Tests and tools may replace how a scene is built; an empty factory restores the default.
    static void setFactory(SceneId id, Factory factory);
    static void resetFactories();

    static const char* name(SceneId id);
};

// Builds the game's own scene for `id` (src/app/SceneFactories.cpp); nullptr when absent.
engine::Scene* createDefaultScene(SceneId id);

}  // namespace hullcraft
