// The guide (the space girl) who appears on the title screen, in the tutorial and in the game: her
// animation is registered here, in one place, and each screen places and plays her itself.
#pragma once

namespace engine {
class Armature;
}

namespace hullcraft {

class GuideFigure {
public:
    static constexpr const char* kName = "spacegirl";

    // A new guide at `scale`, not yet placed or playing. Registering again is cheap and puts her
    // frames back when a cache reset has dropped them.
    static engine::Armature* create(float scale);
};

}  // namespace hullcraft
