// Writes a skeletal animation as its three files: the atlas of bone pictures (frames named
// <name>_<bone>.png), its atlas description, and the animation description (ExportJson).
#pragma once

#include "assetgen/manifest/Manifest.h"
#include "assetgen/painters/ArmatureRig.h"

#include <string>

namespace assetgen {

struct ArmatureFiles {
    std::string png;
    std::string plist;
    std::string json;
    bool ok = false;
};

class ArmatureWriter {
public:
    static ArmatureFiles write(const ArmatureEntry& entry);
    // The animation description of a rig (no pictures), for tests and for write().
    static std::string describe(const std::string& name, const ArmatureRig& rig);
};

}  // namespace assetgen
