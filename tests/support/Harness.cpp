/*
 * Drives one headless game session for a test: the constructor turns the options into a session
 * setup, and later calls feed it input, advance frames and read back what came of it. The raw
 * finger calls press, move and lift only pass the event on, so the caller decides when frames run.
 * The helpers tap, drag, back, type and backspace step frames themselves, so the scene has had a
 * frame to react by the time they return. Queries look at the scene as it stands and advance
 * nothing.
 */
#include "support/Harness.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"

namespace testing_support {
namespace {

constexpr float kFrame = session::HeadlessSession::kFrame;

session::SessionSetup setupFor(const Harness::Options& options, const session::TempDir& dir, RecordingHost& host) {
    session::SessionSetup setup;
    setup.seed = options.seed;
    setup.clock = options.clock;
    setup.clockFollowsFrames = false;
    if (options.useGeneratedAssets) {
        setup.assetsDir = std::string(HULLCRAFT_BINARY_DIR) + "/assets";
        setup.dataRoot = HULLCRAFT_SOURCE_DIR;
    } else {
        setup.assetsDir = dir.path();
    }
    setup.storePath = dir.file("store.db");
    setup.frame = options.frame;
    setup.designIsFrame = true;
    setup.draw = true;
    setup.cacheLookups = false;  // tests change the scene between frames
    setup.host = &host;
    return setup;
}

}  // namespace

Harness::Harness() : Harness(Options{}) {}

// setupFor reads m_dir and takes the address of m_host, so both must be declared before m_session
// in the class; members are built in declaration order and destroyed in reverse.
Harness::Harness(const Options& options) : m_session(setupFor(options, m_dir, m_host)) {}

Harness::~Harness() = default;

engine::Size Harness::winSize() const {
    return engine::Director::getInstance()->getWinSize();
}

void Harness::run(engine::Scene* scene) {
    m_session.run(scene);
    step();
}

void Harness::step(int frames) {
    m_session.stepFrames(frames);
}

void Harness::stepSeconds(float seconds) {
    // Rounds to the nearest frame, because 1/60 has no exact float and truncating could lose a
    // frame: 0.5 s gives 30 frames. Less than half a frame gives step(0).
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool Harness::stepUntil(const std::function<bool()>& done, float maxSeconds) {
    const int frames = static_cast<int>(std::lround(maxSeconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        // Checked before each step, so a condition that already holds costs no frame; the check
        // after the loop covers the last step.
        if (done()) {
            return true;
        }
        step();
    }
    return done();
}

void Harness::press(const engine::Vec2& at, int finger) {
    m_session.press(at, finger);
}

void Harness::move(const engine::Vec2& to, int finger) {
    m_session.move(to, finger);
}

void Harness::lift(const engine::Vec2& at, int finger) {
    m_session.lift(at, finger);
}

void Harness::tap(const engine::Vec2& at) {
    press(at);
    step();
    lift(at);
    step();
}

void Harness::drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    press(from);
    step();
    for (int i = 1; i <= steps; ++i) {
        // With 10 steps the first move covers a tenth of the way and the last has t = 1, so the
        // finger reaches `to` before it lifts. With steps at 0 there are no moves at all.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(from + (to - from) * t);
        step();
    }
    lift(to);
    step();
}

void Harness::back() {
    m_session.back();
    step();
}

bool Harness::type(const std::string& utf8) {
    const bool taken = m_session.type(utf8);
    step();
    return taken;
}

bool Harness::backspace() {
    const bool taken = m_session.backspace();
    step();
    return taken;
}

engine::Node* Harness::find(const std::string& name) const {
    return m_session.find(name);
}

std::vector<engine::Node*> Harness::findAll(const std::function<bool(engine::Node*)>& match) const {
    return m_session.findAll(match);
}

std::vector<std::string> Harness::labelTexts() const {
    std::vector<std::string> texts;
    // The filter admits only labels, which is what makes the static_cast below valid.
    for (engine::Node* node : findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; })) {
        if (isShown(node)) {
            texts.push_back(static_cast<engine::Label*>(node)->getString());
        }
    }
    return texts;
}

bool Harness::showsText(const std::string& text) const {
    for (const std::string& shown : labelTexts()) {
        if (shown == text) {
            return true;
        }
    }
    return false;
}

bool Harness::isShown(const engine::Node* node) {
    return session::HeadlessSession::isShown(node);
}

engine::Rect Harness::worldBox(const engine::Node* node) {
    return node != nullptr ? node->getWorldBoundingBox() : engine::Rect();
}

std::vector<std::string> Harness::effectsPlayed() const {
    return m_session.headless()->audio().effectsPlayed();
}

const std::vector<int64_t>& Harness::vibrations() const {
    return m_session.headless()->system().vibrations();
}

const std::vector<std::string>& Harness::urls() const {
    return m_session.headless()->system().urls();
}

}  // namespace testing_support
