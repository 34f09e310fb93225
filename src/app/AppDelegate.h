// The game's entry layer: what happens when the host's surface appears, when the app goes to the
// background and comes back, and which scene runs first. One per process.
#pragma once

#include <functional>

namespace engine {
class Scene;
}

namespace hullcraft {

class AppDelegate {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    static AppDelegate& getInstance();

    // The first scene; the main loading scene unless a test or tool sets another.
    void setFirstSceneFactory(SceneFactory factory) { m_firstScene = std::move(factory); }

    // The host's rendering surface was created. The first call launches the game; every later
    // call is a lost drawing context coming back: textures are made again, nothing else changes.
    void surfaceCreated(int widthPixels, int heightPixels);

    // Attaches the view, applies the design resolution, 60 frames a second, runs the first scene.
    bool applicationDidFinishLaunching();
    // Stops the frame loop (nothing runs, nothing draws), pauses the music, makes the store safe.
    void applicationDidEnterBackground();
    // Restarts the frame loop and the music.
    void applicationWillEnterForeground();
    // The app is closing: the store is folded into its file.
    void applicationWillTerminate();

    // Back to before the first surface (tests).
    void reset();

private:
    AppDelegate() = default;
    void restoreDrawingContext();

    SceneFactory m_firstScene;
    bool m_launched = false;
};

}  // namespace hullcraft
