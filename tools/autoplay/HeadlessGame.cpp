/*
 * Boots one game inside this process and lets a player program drive it. The constructor points
 * the engine's shared singletons (director, random seed, language, file paths, saved-key store) at
 * the settings of this run, so two games alive at once would overwrite each other's settings.
 * After that launch() brings up the surface and step() runs frames, with fingers and keys handed
 * to the director's dispatchers in between. Lookups by name, tag or test go through a cached walk
 * of the running scene, which launch, step and input calls mark as stale. The destructor shuts the
 * game down before it deletes a temporary store.
 */
#include "HeadlessGame.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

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
#include "state/PrefsStore.h"

namespace autoplay {
namespace {

// Visits a parent before its children and siblings in child order. That order decides which node
// counts as the first of its name or tag. A null root visits nothing, so having no running scene
// simply gives an empty index.
void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (node == nullptr) {
        return;
    }
    visit(node);
    for (engine::Node* child : node->getChildren()) {
        walk(child, visit);
    }
}

std::string makeTempDir() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string pattern = (ec ? std::string("/tmp") : base.string()) + "/hullcraft-autoplay-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern must be writable and afterwards holds the real
    // folder name. On failure the empty result leaves the constructor with an empty store path and
    // "." as the writable folder.
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

}  // namespace

HeadlessGame::HeadlessGame(const GameSetup& setup) : m_active(setup.backend), m_frame(setup.frame) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    // m_active is the pointer used from here on, whoever owns the backend; m_backend is filled
    // only when the caller gave none.
    if (m_active == nullptr) {
        m_backend = std::make_unique<engine::HeadlessBackend>(m_frame);
        // Draw lists are for looking at pictures; a player only needs the scene graph.
        m_backend->setKeepFrames(false);
        m_active = m_backend.get();
    }
    director->setBackend(m_active);
    director->setFrameSize(m_frame);
    director->setDrawingEnabled(false);
    // A texture finishing on a loader thread would land on a different frame in another run.
    director->getTextureCache().setBackgroundLoading(false);
    engine::Random::seed(setup.seed);
    m_clock.start(setup.clock);
    engine::Log::resetOnce();
    // A negative code becomes English here and is not passed on, because -1 is what the destructor
    // hands over when the run ends.
    engine::DeviceLanguage::setOverride(setup.language >= 0 ? setup.language : engine::DeviceLanguage::English);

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
    if (m_storePath.empty()) {
        m_tempDir = makeTempDir();
        writable = m_tempDir;
        m_storePath = m_tempDir.empty() ? std::string() : m_tempDir + "/hullcraft.db";
    } else {
        // The writable folder is the one holding the given store: "runs/a/game.db" gives "runs/a".
        // A bare "game.db" has an empty parent path, which becomes "." below.
        writable = std::filesystem::path(m_storePath).parent_path().string();
    }
    engine::FileUtils::getInstance().setWritablePath(writable.empty() ? "." : writable);
    hullcraft::PrefsStore::release();
    hullcraft::PrefsStore::setStorePath(m_storePath);
}

// The game is released first, while the clock, the backend and the store's folder still exist;
// members such as m_backend are destroyed only after this body. Only a folder made by
// makeTempDir() is deleted, and the error_code form keeps a failed delete from throwing out of a
// destructor.
HeadlessGame::~HeadlessGame() {
    hullcraft::GameShutdown::releaseAll();
    engine::DeviceLanguage::setOverride(-1);
    m_clock.stop();
    if (!m_tempDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_tempDir, ec);
    }
}

void HeadlessGame::launch() {
    hullcraft::AppDelegate::getInstance().surfaceCreated(static_cast<int>(m_frame.width),
                                                         static_cast<int>(m_frame.height));
    m_indexed = false;
}

void HeadlessGame::step(float dt) {
    engine::Director* director = engine::Director::getInstance();
    // Capping here keeps the clock, the director and m_seconds on the same time. With a cap of
    // 0.1, a step of 0.25 moves all three by 0.1, so gameSeconds() can be less than the sum of the
    // requested steps.
    const float frameDt = std::min(dt, director->getMaxFrameDelta());
    // The clock moves before the frame runs, so code in the frame that reads it sees this frame's
    // time.
    m_clock.advance(frameDt);
    director->mainLoop(frameDt);
    m_indexed = false;
    m_seconds += frameDt;
    ++m_frames;
}

void HeadlessGame::press(const engine::Vec2& at, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchBegan(finger, at);
    // The index holds raw node pointers, so it is marked stale after input as well as after
    // frames; the next lookup rebuilds it.
    m_indexed = false;
}

void HeadlessGame::move(const engine::Vec2& to, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchMoved(finger, to);
    m_indexed = false;
}

void HeadlessGame::lift(const engine::Vec2& at, int finger) {
    engine::Director::getInstance()->getTouchDispatcher().touchEnded(finger, at);
    m_indexed = false;
}

void HeadlessGame::back() {
    engine::Director::getInstance()->getKeyDispatcher().backKey();
    m_indexed = false;
}

bool HeadlessGame::type(const std::string& utf8) {
    m_indexed = false;
    return engine::Director::getInstance()->getKeyDispatcher().typeText(utf8);
}

// Const lookups can call this because the cache members are mutable. The walk starts at the
// running scene, which during a fade is the TransitionFade itself and not the scene that
// shownScene() returns.
void HeadlessGame::index() const {
    if (m_indexed) {
        return;
    }
    m_nodes.clear();
    m_byName.clear();
    walk(engine::Director::getInstance()->getRunningScene(), [&](engine::Node* n) {
        m_nodes.push_back(n);
        if (!n->getName().empty()) {
            // emplace leaves an existing entry alone, so the first node in walk order keeps the
            // name. Unnamed nodes are still in m_nodes for findByTag() and findAll().
            m_byName.emplace(n->getName(), n);
        }
    });
    m_indexed = true;
}

engine::Scene* HeadlessGame::shownScene() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) {
        return fade->getInScene();
    }
    return scene;
}

bool HeadlessGame::isFading() const {
    return dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

// Looks only at the direct children of the shown scene, without the index and without going
// deeper. This is what shown<T>() searches.
engine::Node* HeadlessGame::firstLayer(const std::function<bool(engine::Node*)>& match) const {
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

// Returns the node whether or not it is visible; a caller that wants to touch it should also ask
// isShown(). Keep the pointer no longer than the next frame, which may remove the node.
engine::Node* HeadlessGame::find(const std::string& name) const {
    index();
    auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

engine::Node* HeadlessGame::findByTag(int tag) const {
    index();
    for (engine::Node* n : m_nodes) {
        if (n->getTag() == tag) {
            return n;
        }
    }
    return nullptr;
}

std::vector<engine::Node*> HeadlessGame::findAll(const std::function<bool(engine::Node*)>& match) const {
    index();
    std::vector<engine::Node*> result;
    for (engine::Node* n : m_nodes) {
        if (match(n)) {
            result.push_back(n);
        }
    }
    return result;
}

bool HeadlessGame::isShown(const engine::Node* node) {
    return node != nullptr && node->isRunning() && node->isVisibleInTree() && node->getDisplayedOpacity() > 0;
}

// World coordinates. Unlike isShown(), this needs a real node, since it reads the box straight
// away.
engine::Vec2 HeadlessGame::centre(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

engine::Size HeadlessGame::winSize() const {
    return engine::Director::getInstance()->getWinSize();
}

}  // namespace autoplay
