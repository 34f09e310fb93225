// The skeletal animations of the space objects, registered once and made by name. (Their particle
// bursts come straight from the engine, whose description cache reads each file once.)
#pragma once

#include <string>

namespace engine {
class Armature;
}

namespace hullcraft {

class UnitEffects {
public:
    // The skeletal animation `name` from its three files (registered once, and again after the
    // frame cache was emptied), playing its animation 0 as its description says.
    static engine::Armature* armature(const std::string& name, const std::string& picture, const std::string& atlas,
                                      const std::string& description);
};

}  // namespace hullcraft
