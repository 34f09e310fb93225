// The real game booted without a screen, for every program that plays it: the tests, the autoplay
// player, the gallery and the benchmarks. It owns the boot (director, backend, seed, clock, search
// paths, store, host) and the shutdown, steps frames, puts fingers and keys in at design points and
// looks through the running scene for nodes by name, tag or kind.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Geometry.h"
#include "engine/services/FrameClock.h"
#include "session/TempDir.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace hullcraft {
class HostActivity;
}  // namespace hullcraft

namespace session {

struct SessionSetup {
    uint32_t seed = 20261224;
    int64_t clock = 1'800'000'000;        // wall-clock seconds at the first frame
    bool clockFollowsFrames = true;       // false: the wall clock stands still at `clock`
    std::string storePath;                // empty: a fresh store in a temporary folder, removed at the end
    std::string assetsDir;                // searched first: the generated asset tree
    std::string dataRoot;                 // searched next: the folder holding data/
    std::optional<int> language;          // a DeviceLanguage code; unset: the device's own
    engine::Size frame{640.0f, 1136.0f};  // device pixels; the game picks its design screen from them
    // The frame is the design screen itself (a scene is run directly, without the game's start-up).
    bool designIsFrame = false;
    // Frames are drawn into the headless backend's draw list; off, only the scene graph runs.
    bool draw = false;
    // Lookups walk the scene once per frame and keep the result until the next frame or finger
    // (the player programs: they neither rename nor remove nodes in between); off, every lookup
    // walks the scene as it stands (tests that change it).
    bool cacheLookups = true;
    // Installed as the host activity while the session lives (not owned).
    hullcraft::HostActivity* host = nullptr;
    // Runs on this backend (not owned) instead of a headless one, for its fonts and pictures.
    // Frames are still not drawn: the caller draws the ones it looks at.
    engine::Backend* backend = nullptr;
};

class HeadlessSession {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit HeadlessSession(const SessionSetup& setup);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Launches the game as the host does when its surface appears: the title screen first.
    void launch();
    // Runs `scene` as the running scene (no frame yet).
    void run(engine::Scene* scene);
    // One frame of `dt` seconds (the engine caps it at 0.1).
    void step(float dt = kFrame);
    void stepFrames(int frames);
    double gameSeconds() const { return m_seconds; }
    uint64_t frames() const { return m_frames; }

    // Fingers at design points; each takes effect before the next frame.
    void press(const engine::Vec2& at, int finger = 0);
    void move(const engine::Vec2& to, int finger = 0);
    void lift(const engine::Vec2& at, int finger = 0);
    void back();
    // Typed text for the field that has the keyboard; false when none has it.
    bool type(const std::string& utf8);
    bool backspace();

    // The scene being shown (the incoming one during a fade).
    engine::Scene* shownScene() const;
    bool isFading() const;
    engine::Node* find(const std::string& name) const;
    engine::Node* findByTag(int tag) const;
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& match) const;
    // The nodes with a name `match` accepts, in the same order; only the names are looked at, so
    // it costs what the named nodes are, not the whole scene.
    std::vector<engine::Node*> findNamed(const std::function<bool(std::string_view)>& match) const;
    // The first layer of the shown scene that is a T.
    template <class T>
    T* shown() const {
        return dynamic_cast<T*>(firstLayer([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
    }

    // Running, visible up its whole tree and not fully faded.
    static bool isShown(const engine::Node* node);
    static engine::Vec2 centre(const engine::Node* node);
    engine::Size winSize() const;
    // The headless backend the session made, or nullptr when it was given one.
    engine::HeadlessBackend* headless() { return m_backend.get(); }
    const engine::HeadlessBackend* headless() const { return m_backend.get(); }

private:
    void index() const;
    void forget() const { m_indexed = false; }
    engine::Node* firstLayer(const std::function<bool(engine::Node*)>& match) const;

    std::unique_ptr<engine::HeadlessBackend> m_backend;  // when no backend was given
    engine::Backend* m_active = nullptr;
    engine::Size m_frame;
    bool m_clockFollowsFrames = true;
    bool m_cacheLookups = true;
    bool m_languageSet = false;
    hullcraft::HostActivity* m_host = nullptr;
    engine::FrameClock m_clock;
    std::unique_ptr<TempDir> m_tempDir;  // removed at the end; none when the store was given
    std::string m_storePath;
    double m_seconds = 0.0;
    uint64_t m_frames = 0;
    mutable bool m_indexed = false;
    mutable std::vector<engine::Node*> m_nodes;  // the running scene in walk order
    // The first node of each name; the keys are the nodes' own names, good while the index is.
    mutable std::unordered_map<std::string_view, engine::Node*> m_byName;
    mutable std::vector<std::pair<std::string_view, engine::Node*>> m_named;  // in walk order
    mutable std::vector<engine::Node*> m_pending;                             // the walk's nodes still to be listed
};

}  // namespace session
