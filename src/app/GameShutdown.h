// Ends a headless run of the game as a finished process would: the units give their pictures
// back while the backend is still there, then the director, the entry layer and every game
// singleton start afresh. Tests and the autoplay player call it between runs.
#pragma once

namespace hullcraft {

class GameShutdown {
public:
    static void releaseAll();
};

}  // namespace hullcraft
