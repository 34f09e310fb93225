// Walks the game through every screen a player meets, tapping its real buttons: the title, the
// intro and the tutorial from a first run; the game scene, each management popup and each of its
// tabs, the captain's log and the game's dialogs from saved journeys; then the warp, a planet arrival for every
// section, the secret planet and the ending. At each screen it stops and hands the game to `stop`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Backend;
}

namespace session {
class HeadlessSession;
struct SessionSetup;
}  // namespace session

namespace gallery {

struct TourSession;

struct TourSetup {
    std::string assetsDir;
    std::string dataRoot;
    int language = -1;                   // a DeviceLanguage code
    engine::Size frame{640, 1136};       // device pixels (with a backend, its frame wins)
    engine::Backend* backend = nullptr;  // draws the screens; nullptr: headless, nothing drawn
};

class GalleryTour {
public:
    // Called at every screen with its file name ("popup_ship_tab1") and the game showing it.
    using Stop = std::function<void(const std::string& screen, session::HeadlessSession& game)>;

    GalleryTour(TourSetup setup, Stop stop) : m_setup(std::move(setup)), m_stop(std::move(stop)) {}
    // Visits every screen; the names of the screens it could not reach go to `missed`.
    void run(std::vector<std::string>* missed = nullptr);

private:
    // A session of the game as this tour draws it (assets, language, frame, backend).
    session::SessionSetup sessionSetup() const;
    void firstRun();
    void journey(int preset);
    void lateScreens(struct TourSession& s);
    void scenes();
    // The captain's log, opened with the desktop key: its top and, when `whole`, its journey and
    // achievements scrolled into view. Screens "popup_log" + `suffix` (+ "_journey", "_achievements").
    void logPages(const std::string& suffix, bool whole);
    void visit(const std::string& screen);
    void miss(const std::string& screen);

    TourSetup m_setup;
    Stop m_stop;
    session::HeadlessSession* m_game = nullptr;
    std::vector<std::string>* m_missed = nullptr;
    bool m_sawSecretPlanet = false;
};

}  // namespace gallery
