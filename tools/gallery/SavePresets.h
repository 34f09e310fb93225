// The saved games the gallery shows the game scene from: a first run, a journey half done and one
// near its end, written into the store at the title screen (after the first-start values) and
// loaded as the game loads them.
#pragma once

namespace gallery {

enum class SavePreset { Fresh, Midway, Late };

class SavePresets {
public:
    // Writes the preset's keys and reloads the player state from them. Fresh writes nothing.
    static void apply(SavePreset preset);
    static const char* name(SavePreset preset);
};

}  // namespace gallery
