// Builds the rig of an armature entry by its style (girl, ship, drone, cargo, bonus, monster,
// ufo_boss, ending; anything else a one-bone placeholder), fitted to the entry's width x height.
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/ArmatureRig.h"

namespace assetgen {

class ArmatureRigBuilder {
public:
    static ArmatureRig build(const ArmatureEntry& entry);
    static bool knows(const std::string& style);
};

}  // namespace assetgen
