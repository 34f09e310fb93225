// The desktop host: reads the options, points the engine at the assets and the saved game,
// opens the SDL backend and runs the game's entry points in a window (or offscreen for a
// screenshot).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "CommandLine.h"
#include "DesktopPaths.h"
#include "SaveCommand.h"
#include "SessionTape.h"
#include "WindowPlacement.h"
#include "app/AppDelegate.h"
#include "app/BuildVersion.h"
#include "app/GameShutdown.h"
#include "app/NativeEntry.h"
#include "app/SceneFlow.h"
#include "engine/assets/FileUtils.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRunLoop.h"
#include "engine/backend/sdl/SdlSystem.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "engine/store/StoreLock.h"
#include "game/GameBoot.h"
#include "state/PrefsStore.h"

using namespace hullcraft;

namespace {

// False when the saved game has nowhere to go.
bool setUpFiles(const DesktopOptions& options) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths(DesktopPaths::searchPaths(options.assetsDir));
    if (DesktopPaths::resourceRoot(DesktopPaths::executableDir()).empty()) {
        engine::Log::warning(
            "the game's data is not next to the program (share/hullcraft/data); "
            "reinstall the game or run it from its build folder");
    }
    std::string writable = DesktopPaths::writableDir();
    std::string store = options.storePath;
    std::error_code ec;
    if (!store.empty() && (store.back() == '/' || std::filesystem::is_directory(store, ec))) {
        // A folder: the saved game goes inside it under its usual name.
        writable = store;
        store.clear();
    }
    if (writable.empty() && store.empty()) {
        std::fprintf(stderr, "hullcraft: %s\n", DesktopPaths::noHomeMessage());
        return false;
    }
    files.setWritablePath(writable);
    PrefsStore::setStorePath(store);
    for (const std::string& path : files.getSearchPaths()) {
        engine::Log::info("assets: %s", path.c_str());
    }
    engine::Log::info("saved game: %s", PrefsStore::getStorePath().c_str());
    return true;
}

// A second copy on the same save would overwrite the first one's progress (or have its own
// overwritten), so it does not start. Said on the terminal and, unless drawing offscreen, in a box.
bool refuseSecondCopy(const DesktopOptions& options) {
    const std::string path = PrefsStore::getStorePath();
    if (path.empty() || !engine::StoreLock::heldElsewhere(path)) {
        return false;
    }
    const std::string message = "Hullcraft is already running with this saved game:\n" + path +
                                "\n\nClose the other copy first: two copies would overwrite each other's progress.";
    std::fprintf(stderr, "hullcraft: %s\n", message.c_str());
    if (options.screenshot.empty() && !engine::SdlSystem::showErrorNow("Hullcraft is already running", message)) {
        engine::Log::warning("the message box could not be shown");
    }
    return true;
}

// The window's place and size for the next run; a fullscreen window keeps the last windowed ones.
void rememberPlacement(const engine::SdlBackend& backend, const std::string& path) {
    const engine::SdlWindow& window = backend.window();
    int x = 0;
    int y = 0;
    if (window.isFullscreen() || !window.position(x, y)) {
        return;
    }
    const engine::Size size = window.windowSize();
    const WindowPlacement placement{x, y, static_cast<int>(size.width), static_cast<int>(size.height)};
    if (!WindowPlacementFile::parse(WindowPlacementFile::format(placement))) {
        return;  // minimised to nothing or off any sensible screen: keep the last good one
    }
    if (!WindowPlacementFile::write(path, placement)) {
        engine::Log::warning("the window's size and place could not be kept for the next run (%s)", path.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    DesktopOptions options;
    std::string error;
    if (!CommandLine::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "hullcraft: %s\n%s", error.c_str(), CommandLine::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("hullcraft %s\n", hullcraft::kBuildVersion);
        return 0;
    }
    // A player's terminal shows what went wrong, not what went right.
    engine::Log::setMinimumLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    if (options.language >= 0) {
        engine::DeviceLanguage::setOverride(options.language);
    }
    if (!setUpFiles(options)) {
        return 1;
    }
    if (!options.exportSave.empty()) {
        return SaveCommand::exportSave(options.exportSave);
    }
    if (!options.importSave.empty()) {
        return SaveCommand::importSave(options.importSave);
    }
    if (refuseSecondCopy(options)) {
        return 3;
    }
    engine::SdlBackendOptions backendOptions;
    backendOptions.offscreen = !options.screenshot.empty();
    backendOptions.windowSize = options.window;
    const std::string placementPath =
        (std::filesystem::path(engine::FileUtils::getInstance().getWritablePath()) / WindowPlacementFile::kFileName)
            .string();
    if (!backendOptions.offscreen) {
        if (auto last = WindowPlacementFile::read(placementPath)) {
            backendOptions.windowPositioned = true;
            backendOptions.windowPosition = {static_cast<float>(last->x), static_cast<float>(last->y)};
            if (backendOptions.windowSize.isZero()) {
                backendOptions.windowSize = {static_cast<float>(last->width), static_cast<float>(last->height)};
            }
        }
    }
    engine::SdlBackend backend(backendOptions);
    if (!backend.start()) {
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    director->setBackend(&backend);

    if (options.scene >= 0) {
        // One screen on its own: what the title would have loaded is loaded here.
        const auto id = static_cast<hullcraft::SceneId>(options.scene);
        hullcraft::AppDelegate::getInstance().setFirstSceneFactory([id] {
            hullcraft::GameBoot::prepare();
            return hullcraft::SceneFlow::create(id);
        });
    }
    engine::Size pixels = backend.frameSize();
    SessionTape tape;
    if (!tape.begin(options, pixels, error)) {
        std::fprintf(stderr, "hullcraft: %s\n", error.c_str());
        return 1;
    }
    hullcraft::nativeSurfaceCreated(static_cast<int>(pixels.width), static_cast<int>(pixels.height));

    engine::SdlHostHooks hooks;
    hooks.backKey = hullcraft::nativeBackKey;
    hooks.letterKey = hullcraft::nativeShortcut;
    hooks.enterBackground = hullcraft::nativeEnterBackground;
    hooks.enterForeground = hullcraft::nativeEnterForeground;
    hooks.terminate = [&tape] {
        tape.end();
        hullcraft::nativeTerminate();
    };
    hooks.surfaceRestored = hullcraft::nativeSurfaceCreated;
    hooks.firstFrameDrawn = [launched] {
        const std::chrono::duration<double> since = std::chrono::steady_clock::now() - launched;
        engine::Log::info("first frame drawn %.3f s after launch", since.count());
    };
    engine::SdlRunLoop loop(backend, hooks);
    tape.attach(loop);

    int status = 0;
    if (!options.screenshot.empty()) {
        const int frames = tape.isReplaying() && !options.framesGiven ? tape.replayFrames() : options.frames;
        loop.runFrames(frames);
        if (backend.saveScreenshot(options.screenshot)) {
            engine::Log::info("screenshot %s after %d frames", options.screenshot.c_str(), frames);
        } else {
            status = 1;
        }
        loop.finish();
    } else {
        loop.run();
        rememberPlacement(backend, placementPath);
    }

    // What the disk refused to the end is said on screen too: the player should not find out later.
    const size_t unsaved = PrefsStore::getInstance() != nullptr ? PrefsStore::getInstance()->unsavedCount() : 0;
    if (unsaved > 0) {
        const std::string message = std::to_string(unsaved) +
                                    " values of this session's progress could not be saved because the disk is "
                                    "full.\nFree some space before playing again.";
        std::fprintf(stderr, "hullcraft: %s\n", message.c_str());
        if (options.screenshot.empty()) {
            engine::SdlSystem::showErrorNow("Progress not saved", message);
        }
        status = status != 0 ? status : 1;
    }

    // Textures go back to the backend before it closes.
    hullcraft::GameShutdown::releaseAll();
    backend.shutdown();
    return status != 0 ? status : tape.status();
}
