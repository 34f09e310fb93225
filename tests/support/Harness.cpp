/*
 * Drives the shared Director by hand, so a test decides when time passes: each frame is one
 * `mainLoop` call of 1/60 s. The constructor puts in a headless backend, seed, clock, file paths
 * and recording host, and the destructor releases the game's singletons. Input goes straight to
 * the touch and key dispatchers; `press`, `move` and `lift` draw nothing, while the gestures and
 * keys built on them also step. Queries walk the running scene's tree. As this state is global,
 * one Harness should live at a time.
 */
#include "support/Harness.h"

#include <cmath>

#include "app/AppDelegate.h"
#include "app/GameShutdown.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "content/C_STATIC_CLASS.h"
#include "platform/C_SOUND_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "state/PrefsStore.h"
#include "units/C_UNITMGR.h"

namespace testing_support {
namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Visits a parent before its children, in child order. The child list is read live, so `visit`
// must not add or remove nodes.
void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (node == nullptr) {
        return;
    }
    visit(node);
    for (engine::Node* child : node->getChildren()) {
        walk(child, visit);
    }
}
}  // namespace

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(const Options& options) : m_backend(std::make_unique<engine::HeadlessBackend>(options.frame)) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setBackend(m_backend.get());
    director->setFrameSize({});
    // Pictures load at once, so what a frame shows does not depend on a thread's timing.
    director->getTextureCache().setBackgroundLoading(false);
    engine::Random::seed(options.seed);
    engine::Clock::fix(options.clock);
    engine::Log::resetOnce();

    std::vector<std::string> paths;
    if (options.useGeneratedAssets) {
        paths.push_back(std::string(HULLCRAFT_BINARY_DIR) + "/assets");
        paths.push_back(HULLCRAFT_SOURCE_DIR);
    } else {
        // With only the temporary folder searched, a file the test forgot to write cannot be found
        // among the real assets.
        paths.push_back(m_dir.path());
    }
    engine::FileUtils::getInstance().setSearchPaths(paths);
    engine::FileUtils::getInstance().setWritablePath(m_dir.path());
    // The store is released before its path changes, so one opened by an earlier test is not
    // carried into this one.
    hullcraft::PrefsStore::release();
    hullcraft::PrefsStore::setStorePath(m_dir.file("store.db"));

    // The game gets a plain pointer to a member, which the destructor has to take back before the
    // member dies.
    hullcraft::HostActivity::install(&m_host);

    const engine::Size frame = options.frame;
    // Design and frame size are equal, so one design point is one pixel unless a test sets another
    // resolution.
    director->setDesignResolutionSize(frame.width, frame.height);
}

// Members are destroyed after this body, so the backend and the host still exist while the
// singletons shut down.
Harness::~Harness() {
    // The game's singletons start fresh in the next test.
    hullcraft::GameShutdown::releaseAll();
    engine::Clock::unfix();
    hullcraft::HostActivity::install(nullptr);
}

engine::Size Harness::winSize() const {
    return engine::Director::getInstance()->getWinSize();
}

void Harness::run(engine::Scene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
    step();
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Director::getInstance()->mainLoop(kFrame);
    }
}

void Harness::stepSeconds(float seconds) {
    // Rounded, not cut: 1/60 is inexact in binary, and a quotient just under 30 for 0.5 s would
    // otherwise lose a frame.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

// Asks before each step and once after the last, so a condition that already holds costs no frame.
// Two seconds allow at most 120 steps.
bool Harness::stepUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = static_cast<int>(std::lround(maxSeconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        step();
    }
    return done();
}

// No frame runs here, so several fingers can go down within the same one.
void Harness::press(const engine::Vec2& at, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchBegan(finger, at);
}

void Harness::move(const engine::Vec2& to, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchMoved(finger, to);
}

void Harness::lift(const engine::Vec2& at, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchEnded(finger, at);
}

// The frame between press and lift lets the touched node be updated and drawn while held.
void Harness::tap(const engine::Vec2& at) {
    press(at);
    step();
    lift(at);
    step();
}

// The path is cut into equal moves, one a frame, so `steps` sets the speed: 300 points in 30 steps
// is 10 a frame. With 0 steps the finger lifts at `to` without a move.
void Harness::drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    press(from);
    step();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(from + (to - from) * t);
        step();
    }
    lift(to);
    step();
}

void Harness::back() {
    engine::Director::getInstance()->getKeyDispatcher().backKey();
    step();
}

// The result says whether anything took the text. The frame after it lets labels catch up before a
// test reads them.
bool Harness::type(const std::string& utf8) {
    const bool taken = engine::Director::getInstance()->getKeyDispatcher().typeText(utf8);
    step();
    return taken;
}

bool Harness::backspace() {
    const bool taken = engine::Director::getInstance()->getKeyDispatcher().deleteBackward();
    step();
    return taken;
}

engine::Node* Harness::find(const std::string& name) const {
    auto found = findAll([&](engine::Node* n) { return n->getName() == name; });
    return found.empty() ? nullptr : found.front();
}

engine::Node* Harness::findByTag(int tag) const {
    auto found = findAll([&](engine::Node* n) { return n->getTag() == tag; });
    return found.empty() ? nullptr : found.front();
}

// Matches come in walk order, so `find` and `findByTag` return the first, parents ahead of
// children. Without a running scene the list is empty. The nodes stay owned by the scene.
std::vector<engine::Node*> Harness::findAll(const std::function<bool(engine::Node*)>& match) const {
    std::vector<engine::Node*> result;
    walk(engine::Director::getInstance()->getRunningScene(), [&](engine::Node* n) {
        if (match(n)) {
            result.push_back(n);
        }
    });
    return result;
}

std::vector<std::string> Harness::labelTexts() const {
    std::vector<std::string> texts;
    for (engine::Node* node : findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; })) {
        if (isShown(node)) {
            texts.push_back(static_cast<engine::Label*>(node)->getString());
        }
    }
    return texts;
}

// The whole label must match: "12" is not found in a label showing "123".
bool Harness::showsText(const std::string& text) const {
    for (const std::string& shown : labelTexts()) {
        if (shown == text) {
            return true;
        }
    }
    return false;
}

// Neither position nor clipping is looked at, so a label scrolled out of a list still counts as
// shown.
bool Harness::isShown(const engine::Node* node) {
    return node != nullptr && node->isRunning() && node->isVisibleInTree() && node->getDisplayedOpacity() > 0;
}

// A null node gives an empty box, so the result of a failed `find` can be passed in.
engine::Rect Harness::worldBox(const engine::Node* node) {
    return node != nullptr ? node->getWorldBoundingBox() : engine::Rect();
}

std::vector<std::string> Harness::effectsPlayed() const {
    return m_backend->audio().effectsPlayed();
}

const std::vector<int64_t>& Harness::vibrations() const {
    return m_backend->system().vibrations();
}

const std::vector<std::string>& Harness::urls() const {
    return m_backend->system().urls();
}

}  // namespace testing_support
