// Gets the game's long-lived pieces ready when a screen is shown without the loading scene in
// front of it (the desktop's direct start, tests, benchmarks): the store, the content tables of
// the device language, the fonts, the player state loaded from the store, the sound manager and
// the UI atlas. Whatever is ready already is left as it is.
#pragma once

namespace hullcraft {

class GameBoot {
public:
    static constexpr const char* kUiAtlas = "images/ui/hullcraft_ui.plist";

    static void prepare();
};

}  // namespace hullcraft
