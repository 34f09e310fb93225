// The particle bursts of the space objects. A boss burst or a busy sky makes many of them a
// second, so each description file is read once and its emitters are made from the copy.
#pragma once

#include <string>

namespace engine {
class ParticleSystem;
}

namespace hullcraft {

class UnitEffects {
public:
    // A new emitter (autoreleased) for the description file; a file that cannot be read gives the
    // engine's empty emitter and is tried again next time.
    static engine::ParticleSystem* particle(const std::string& descriptionFile);
    // Forgets the read descriptions (tests that swap the asset folders).
    static void clear();
};

}  // namespace hullcraft
