// The headless session as tests use it: a temporary store folder, a fixed seed and a standing
// clock, the frame as the design screen, frames of 1/60 s, whole taps and drags at design
// coordinates, and a view of what the screen shows and every sound, vibration, link and host call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Geometry.h"
#include "support/RecordingHost.h"
#include "session/HeadlessSession.h"
#include "session/TempDir.h"

namespace engine {
class Label;
class Node;
class Scene;
}  // namespace engine

namespace testing_support {

class Harness {
public:
    struct Options {
        engine::Size frame{640.0f, 1136.0f};  // device pixels
        uint32_t seed = 20261223;
        int64_t clock = 1'800'000'000;         // wall-clock seconds
        bool useGeneratedAssets = true;  // search the build's asset tree and the source tree; else only dir()
    };
    // Options for a test that writes its own small asset files into dir().
    static Options ownFiles() {
        Options o;
        o.useGeneratedAssets = false;
        return o;
    }

    Harness();
    explicit Harness(const Options& options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::HeadlessBackend& backend() { return *m_session.headless(); }
    // The first layer of the shown scene (the incoming one during a fade) that is a T.
    template <class T>
    T* shown() const {
        return m_session.shown<T>();
    }
    const session::TempDir& dir() const { return m_dir; }
    engine::Size winSize() const;

    // Runs `scene` as the running scene and draws one frame of it.
    void run(engine::Scene* scene);
    void step(int frames = 1);
    void stepSeconds(float seconds);
    // Steps until `done` holds or `maxSeconds` pass; returns whether it held.
    bool stepUntil(const std::function<bool()>& done, float maxSeconds);

    // Fingers, at design coordinates.
    void press(const engine::Vec2& at, int finger = 0);
    void move(const engine::Vec2& to, int finger = 0);
    void lift(const engine::Vec2& at, int finger = 0);
    void tap(const engine::Vec2& at);
    // Press at `from`, move in `steps` frames to `to`, lift there.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 10);
    void back();
    bool type(const std::string& utf8);
    bool backspace();

    // Looks through the running scene.
    engine::Node* find(const std::string& name) const;
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& match) const;
    std::vector<std::string> labelTexts() const;
    bool showsText(const std::string& text) const;
    static bool isShown(const engine::Node* node);
    static engine::Rect worldBox(const engine::Node* node);

    std::vector<std::string> effectsPlayed() const;
    const std::vector<int64_t>& vibrations() const;
    const std::vector<std::string>& urls() const;
    // Every call the game made to the host activity, as "method(argument)".
    const std::vector<std::string>& hostCalls() const { return m_host.calls(); }
    RecordingHost& host() { return m_host; }

private:
    session::TempDir m_dir;
    RecordingHost m_host;
    session::HeadlessSession m_session;
};

}  // namespace testing_support
