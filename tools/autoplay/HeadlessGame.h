// The real game booted on the headless backend for a player program: its assets and data, a store
// (a fresh one in a folder of its own, or the one given), a seed and a clock that follows the
// frames. It steps frames, puts a finger down at design points and looks through the running scene
// for nodes by name, tag or kind, as a test does.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Geometry.h"
#include "engine/services/FrameClock.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace autoplay {

struct GameSetup {
    uint32_t seed = 20261224;
    int64_t clock = 1'800'000'000;        // wall-clock seconds at the first frame
    std::string storePath;                // empty: a fresh store in a temporary folder, removed at the end
    std::string assetsDir;                // the generated asset tree
    std::string dataRoot;                 // the folder holding data/
    int language = -1;                    // a DeviceLanguage code; negative: English
    engine::Size frame{640.0f, 1136.0f};  // device pixels; the game picks its design screen from them
    // Runs on this backend (not owned) instead of a headless one, for its fonts and pictures.
    // Frames are still not drawn: the caller draws the ones it looks at.
    engine::Backend* backend = nullptr;
};

class HeadlessGame {
public:
    explicit HeadlessGame(const GameSetup& setup);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Launches the game as the host does when its surface appears: the title screen first.
    void launch();
    // One frame of `dt` seconds (the engine caps it at 0.1).
    void step(float dt);
    double gameSeconds() const { return m_seconds; }
    uint64_t frames() const { return m_frames; }

    // Fingers at design points; each takes effect before the next frame.
    void press(const engine::Vec2& at, int finger = 0);
    void move(const engine::Vec2& to, int finger = 0);
    void lift(const engine::Vec2& at, int finger = 0);
    void back();
    // Typed text for the field that has the keyboard; false when none has it.
    bool type(const std::string& utf8);

    // The scene being shown (the incoming one during a fade).
    engine::Scene* shownScene() const;
    bool isFading() const;
    engine::Node* find(const std::string& name) const;
    engine::Node* findByTag(int tag) const;
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& match) const;
    // The first layer of the shown scene that is a T.
    template <class T>
    T* shown() const {
        return dynamic_cast<T*>(firstLayer([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
    }

    static bool isShown(const engine::Node* node);
    static engine::Vec2 centre(const engine::Node* node);
    engine::Size winSize() const;
    engine::Backend& backend() { return *m_active; }
    const std::string& storePath() const { return m_storePath; }

private:
    // Looking up is one walk of the scene per frame: the nodes by name are kept until the next frame
    // (fingers and keys only act when a frame runs, so nothing moves in between).
    void index() const;
    engine::Node* firstLayer(const std::function<bool(engine::Node*)>& match) const;

    std::unique_ptr<engine::HeadlessBackend> m_backend;  // when no backend was given
    engine::Backend* m_active = nullptr;
    engine::Size m_frame;
    engine::FrameClock m_clock;
    std::string m_tempDir;  // removed at the end; empty when the store was given
    std::string m_storePath;
    double m_seconds = 0.0;
    uint64_t m_frames = 0;
    mutable bool m_indexed = false;
    mutable std::vector<engine::Node*> m_nodes;                       // the running scene in walk order
    mutable std::unordered_map<std::string, engine::Node*> m_byName;  // the first node of each name
};

}  // namespace autoplay
