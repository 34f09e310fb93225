/*
 * Boots the engine's shared singletons for one session, drives them frame by frame and answers
 * questions about the scene graph. Construction sets up the director, clock, search paths and
 * store; launch() or run() then puts a scene up, and step() moves it on. Lookups share a lazily
 * built index of raw node pointers. Calls that can change the scene mark that index stale through
 * forget(), and the next lookup rebuilds it. Since the director, store and host activity are
 * process-wide, two sessions must not be alive at once.
 */
#include "session/HeadlessSession.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/AppDelegate.h"
#include "app/GameShutdown.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "platform/HostActivity.h"
#include "state/PrefsStore.h"

namespace session {

HeadlessSession::HeadlessSession(const SessionSetup& setup)
    : m_active(setup.backend),
      m_frame(setup.frame),
      m_clockFollowsFrames(setup.clockFollowsFrames),
      m_cacheLookups(setup.cacheLookups),
      m_languageSet(setup.language.has_value()),
      m_host(setup.host) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    if (m_active == nullptr) {
        // `m_backend` owns a backend made here, while `m_active` is the pointer used either way,
        // so a backend passed in by the caller is never deleted.
        m_backend = std::make_unique<engine::HeadlessBackend>(m_frame);
        // Draw lists are for looking at pictures; a player only needs the scene graph.
        m_backend->setKeepFrames(setup.draw);
        m_active = m_backend.get();
    }
    director->setBackend(m_active);
    if (setup.designIsFrame) {
        director->setFrameSize({});
        director->setDesignResolutionSize(m_frame.width, m_frame.height);
    } else {
        director->setFrameSize(m_frame);
    }
    director->setDrawingEnabled(setup.draw);
    // A texture finishing on a loader thread would land on a different frame in another run.
    director->getTextureCache().setBackgroundLoading(false);
    engine::Random::seed(setup.seed);
    m_clock.start(setup.clock);
    engine::Log::resetOnce();
    if (m_languageSet) {
        engine::DeviceLanguage::setOverride(*setup.language);
    }

    std::vector<std::string> paths;
    if (!setup.assetsDir.empty()) {
        paths.push_back(setup.assetsDir);
    }
    if (!setup.dataRoot.empty()) {
        paths.push_back(setup.dataRoot);
    }
    engine::FileUtils::getInstance().setSearchPaths(paths);

    m_storePath = setup.storePath;
    std::string writable;
    // An empty `m_storePath` asks for a temporary store. TempDir's constructor throws when it
    // can't make its folder; both paths then stay empty and the writable path below becomes ".". A
    // bare file name such as "game.db" also has an empty parent and gets ".".
    if (m_storePath.empty()) {
        try {
            m_tempDir = std::make_unique<TempDir>();
            writable = m_tempDir->path();
            m_storePath = m_tempDir->file("hullcraft.db");
        } catch (const std::exception& e) {
            // No temporary folder: the store keeps its values in memory only.
            engine::Log::warning("no temporary folder for the session's store: %s", e.what());
        }
    } else {
        writable = std::filesystem::path(m_storePath).parent_path().string();
    }
    engine::FileUtils::getInstance().setWritablePath(writable.empty() ? "." : writable);
    // The old store instance is dropped before the path changes, so one left from before this
    // session is not carried into it.
    hullcraft::PrefsStore::release();
    hullcraft::PrefsStore::setStorePath(m_storePath);
    if (m_host != nullptr) {
        hullcraft::HostActivity::install(m_host);
    }
}

// The body runs before any member is destroyed, so the game's singletons are released while the
// backend and the temporary folder still exist. Language and host are put back only if this
// session set them.
HeadlessSession::~HeadlessSession() {
    // The game's singletons start fresh in the next session.
    hullcraft::GameShutdown::releaseAll();
    if (m_languageSet) {
        engine::DeviceLanguage::setOverride(-1);
    }
    m_clock.stop();
    if (m_host != nullptr) {
        hullcraft::HostActivity::install(nullptr);
    }
}

void HeadlessSession::launch() {
    hullcraft::AppDelegate::getInstance().surfaceCreated(static_cast<int>(m_frame.width),
                                                         static_cast<int>(m_frame.height));
    forget();
}

void HeadlessSession::run(engine::Scene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
    forget();
}

// The delta is capped here as well, so the wall clock, the director and `m_seconds` all move by
// the same amount: with a cap of 0.1, step(0.5) counts as 0.1 seconds. The clock advances before
// mainLoop so that code run in the frame already reads the new time.
void HeadlessSession::step(float dt) {
    engine::Director* director = engine::Director::getInstance();
    const float frameDt = std::min(dt, director->getMaxFrameDelta());
    if (m_clockFollowsFrames) {
        m_clock.advance(frameDt);
    }
    director->mainLoop(frameDt);
    forget();
    m_seconds += frameDt;
    ++m_frames;
}

// A touch is dispatched at once, not queued for the next frame, and its handlers may change the
// scene; hence the forget() here and in the other input calls.
void HeadlessSession::press(const engine::Vec2& at, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchBegan(finger, at);
    forget();
}

void HeadlessSession::move(const engine::Vec2& to, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchMoved(finger, to);
    forget();
}

void HeadlessSession::lift(const engine::Vec2& at, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchEnded(finger, at);
    forget();
}

void HeadlessSession::back() {
    engine::Director::getInstance()->getKeyDispatcher().backKey();
    forget();
}

// Marking the index stale first lets the dispatcher's result be returned directly; nothing is
// rebuilt until a lookup asks for it.
bool HeadlessSession::type(const std::string& utf8) {
    forget();
    return engine::Director::getInstance()->getKeyDispatcher().typeText(utf8);
}

bool HeadlessSession::backspace() {
    forget();
    return engine::Director::getInstance()->getKeyDispatcher().deleteBackward();
}

void HeadlessSession::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        step(kFrame);
    }
}

// Const because lookups call it; the index members are mutable. With `m_cacheLookups` off it walks
// the scene on every call. With no running scene, the lists end up empty.
void HeadlessSession::index() const {
    if (m_indexed && m_cacheLookups) {
        return;
    }
    m_nodes.clear();
    m_byName.clear();
    m_named.clear();
    // Depth first, each node before its children and the children in their order, without a call
    // per node: the players look a big scene over several times a second. Nodes lie all over
    // memory, so each is asked for when it is put on the list, well before it is read.
    m_pending.clear();
    if (engine::Node* scene = engine::Director::getInstance()->getRunningScene()) {
        m_pending.push_back(scene);
    }
    // `m_pending` is a stack, so children are pushed in reverse to come off in order. For a scene
    // with children A and B, B is pushed, then A; A and its whole subtree are listed before B.
    while (!m_pending.empty()) {
        engine::Node* n = m_pending.back();
        m_pending.pop_back();
        m_nodes.push_back(n);
        if (const std::string& name = n->getName(); !name.empty()) {
            // try_emplace keeps the first node when a name repeats, while `m_named` holds them
            // all. Both store views into the nodes' strings, so renaming or deleting a node leaves
            // them dangling until the next rebuild.
            m_byName.try_emplace(name, n);
            m_named.emplace_back(name, n);
        }
        const std::vector<engine::Node*>& children = n->getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            __builtin_prefetch(*child);
            __builtin_prefetch(&(*child)->getName());
            m_pending.push_back(*child);
        }
    }
    m_indexed = true;
}

engine::Scene* HeadlessSession::shownScene() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) {
        return fade->getInScene();
    }
    return scene;
}

bool HeadlessSession::isFading() const {
    return dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

// Looks only at the scene's direct children and bypasses the index, so it sees the scene as it
// stands. During a fade it searches the incoming scene, whereas the indexed lookups walk from the
// running scene, the fade itself.
engine::Node* HeadlessSession::firstLayer(const std::function<bool(engine::Node*)>& match) const {
    engine::Scene* scene = shownScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (match(child)) {
            return child;
        }
    }
    return nullptr;
}

engine::Node* HeadlessSession::find(const std::string& name) const {
    index();
    auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

// A linear scan in walk order, so the first node wins when several share a tag.
engine::Node* HeadlessSession::findByTag(int tag) const {
    index();
    for (engine::Node* n : m_nodes) {
        if (n->getTag() == tag) {
            return n;
        }
    }
    return nullptr;
}

std::vector<engine::Node*> HeadlessSession::findAll(const std::function<bool(engine::Node*)>& match) const {
    index();
    std::vector<engine::Node*> result;
    for (engine::Node* n : m_nodes) {
        if (match(n)) {
            result.push_back(n);
        }
    }
    return result;
}

// Nodes sharing a name are each returned, unlike find(), which gives only the first.
std::vector<engine::Node*> HeadlessSession::findNamed(const std::function<bool(std::string_view)>& match) const {
    index();
    std::vector<engine::Node*> result;
    for (const auto& [name, node] : m_named) {
        if (match(name)) {
            result.push_back(node);
        }
    }
    return result;
}

bool HeadlessSession::isShown(const engine::Node* node) {
    return node != nullptr && node->isRunning() && node->isVisibleInTree() && node->getDisplayedOpacity() > 0;
}

// `node` must not be null: unlike isShown(), nothing is checked here, so test the result of a
// lookup first.
engine::Vec2 HeadlessSession::centre(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

engine::Size HeadlessSession::winSize() const { return engine::Director::getInstance()->getWinSize(); }

}  // namespace session
