/*
 * Tours the game once per language, or per language and frame, on a single offscreen backend and
 * gathers what each stop shows. GalleryTour plays the game and calls back at each screen; render()
 * draws and saves a picture there, and both render() and check() pass the scene to a LayoutCheck.
 * The backend must outlive the tours, and render() closes it before ContactSheet draws with cairo.
 */
#include "Gallery.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "ContactSheet.h"
#include "GalleryTour.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Log.h"
#include "session/HeadlessSession.h"

namespace gallery {
namespace {

std::unique_ptr<engine::SdlBackend> offscreen(const engine::Size& frame) {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.windowSize = frame;
    options.designSize = frame;
    options.audio = false;
    auto backend = std::make_unique<engine::SdlBackend>(options);
    // A backend that does not start becomes nullptr, which makes both callers return early.
    if (!backend->start()) {
        return nullptr;
    }
    return backend;
}

// The director lets go of the backend's textures before the backend closes.
void closeBackend(std::unique_ptr<engine::SdlBackend>& backend) {
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setBackend(nullptr);
    backend->shutdown();
    backend.reset();
}

// A null list means the caller does not want the names.
void missedIn(const Language& language, const std::vector<std::string>& screens, std::vector<std::string>* missed) {
    if (missed == nullptr) return;
    for (const std::string& screen : screens) {
        missed->push_back(language.name + "/" + screen);
    }
}

}  // namespace

std::vector<Language> Gallery::allLanguages() {
    return {{"en", engine::DeviceLanguage::English},
            {"ko", engine::DeviceLanguage::Korean},
            {"ja", engine::DeviceLanguage::Japanese}};
}

bool Gallery::languagesNamed(const std::string& name, std::vector<Language>& out) {
    // Emptied first, so an unknown name leaves nothing in the list and yields false.
    out.clear();
    for (const Language& language : allLanguages()) {
        if (name == "all" || name == language.name) {
            out.push_back(language);
        }
    }
    return !out.empty();
}

std::vector<engine::Size> Gallery::designFrames() { return {{640.0f, 1136.0f}, {636.0f, 1060.0f}, {768.0f, 1024.0f}}; }

int Gallery::render(const GalleryOptions& options, std::vector<std::string>* missed) {
    std::error_code ec;
    // With an error_code this does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(options.outDir, ec);
    int findings = 0;
    bool drewAny = false;
    // One backend for the whole run: fontconfig is started and stopped once.
    auto backend = offscreen(options.window);
    if (!backend) {
        return -1;
    }
    std::vector<std::vector<ContactSheet::Shot>> sheets;
    for (const Language& language : options.languages) {
        // The language is set before the tour launches its game sessions on this backend.
        backend->setLanguage(language.code);
        LayoutCheck layout(*backend);
        std::vector<ContactSheet::Shot> shots;
        TourSetup setup{options.assetsDir, options.dataRoot, language.code, options.window, backend.get()};
        std::vector<std::string> notReached;
        // Runs inside tour.run() while the session is alive; it fills shots and layout by
        // reference, so both are read only after the run.
        GalleryTour tour(setup, [&](const std::string& screen, session::HeadlessSession& game) {
            engine::Director* director = engine::Director::getInstance();
            // One frame without time passing, drawn.
            director->setDrawingEnabled(true);
            director->mainLoop(0.0f);
            // Drawing is switched off again so that the tour's many steps up to the next stop are
            // not drawn.
            director->setDrawingEnabled(false);
            const std::string png = options.outDir + "/" + screen + "_" + language.name + ".png";
            // Only a saved picture goes on the sheet, but the layout is looked at either way.
            if (backend->saveScreenshot(png)) {
                shots.push_back({screen, png});
            }
            layout.look(game.shownScene(), screen, language.name);
        });
        tour.run(&notReached);
        missedIn(language, notReached, missed);
        // Must be worked out before shots is moved away below. One picture in one language is
        // enough for the run to count as drawn.
        drewAny = drewAny || !shots.empty();
        // Pushed even when empty, because the sheet loop pairs sheets[i] with
        // options.languages[i].
        sheets.push_back(std::move(shots));
        findings += static_cast<int>(layout.entries().size());
        std::ofstream(options.outDir + "/layout_" + language.name + ".json") << layout.json();
        for (const LayoutEntry& entry : layout.entries()) {
            engine::Log::info("layout: %s", LayoutCheck::line(entry).c_str());
        }
    }
    closeBackend(backend);
    // The sheets are drawn with cairo once the game's fonts are closed.
    for (size_t i = 0; i < sheets.size(); ++i) {
        const Language& language = options.languages[i];
        // A language without pictures gets no sheet, as write() turns down an empty list.
        ContactSheet::write(sheets[i],
                            "Hullcraft gallery (" + language.name + ", " + LayoutCheck::sizeName(options.window) + ")",
                            options.outDir + "/sheet_" + language.name + ".png");
    }
    ContactSheet::releaseFonts();
    // Zero means drawn without findings, so a run without pictures needs its own value, -1.
    return drewAny ? findings : -1;
}

std::vector<LayoutEntry> Gallery::check(const std::vector<Language>& languages, const std::vector<engine::Size>& frames,
                                        const std::string& assetsDir, const std::string& dataRoot,
                                        std::vector<std::string>* missed) {
    std::vector<LayoutEntry> all;
    // Nothing is drawn: one backend of any size lends its fonts to every frame the game lays out for.
    auto backend = offscreen(frames.empty() ? engine::Size{640.0f, 1136.0f} : frames.front());
    if (!backend) {
        return all;
    }
    for (const Language& language : languages) {
        backend->setLanguage(language.code);
        for (const engine::Size& frame : frames) {
            // Each frame gets a fresh check and its own tour; the entries are joined in order of
            // language, then frame.
            LayoutCheck layout(*backend);
            TourSetup setup{assetsDir, dataRoot, language.code, frame, backend.get()};
            std::vector<std::string> notReached;
            GalleryTour tour(setup, [&](const std::string& screen, session::HeadlessSession& game) {
                layout.look(game.shownScene(), screen, language.name);
            });
            tour.run(&notReached);
            // The names carry no frame, so a screen not reached in two frames is listed twice.
            missedIn(language, notReached, missed);
            all.insert(all.end(), layout.entries().begin(), layout.entries().end());
        }
    }
    closeBackend(backend);
    return all;
}

}  // namespace gallery
