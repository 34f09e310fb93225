// The particle bursts and skeletal animations of the space objects. A busy sky makes many bursts a
// second, so each description file is read once and its emitters are made from the copy.
#pragma once

#include <string>

namespace engine {
class Armature;
class ParticleSystem;
}

namespace hullcraft {

class UnitEffects {
public:
    // A new emitter (autoreleased) for the description file; a file that cannot be read gives the
    // engine's empty emitter and is tried again next time.
    static engine::ParticleSystem* particle(const std::string& descriptionFile);
    // The skeletal animation `name` from its three files (registered once, and again after the
    // frame cache was emptied), playing its animation 0 as its description says.
    static engine::Armature* armature(const std::string& name, const std::string& picture, const std::string& atlas,
                                      const std::string& description);
    // Forgets the read descriptions (tests that swap the asset folders).
    static void clear();
};

}  // namespace hullcraft
