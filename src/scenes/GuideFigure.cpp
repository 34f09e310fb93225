/*
 * Registers the armature's picture, frame list and export data with the shared library, then
 * creates the armature by name; registration comes first because the name is looked up there.
 */
#include "scenes/GuideFigure.h"

#include "engine/assets/ArmatureLibrary.h"
#include "engine/nodes/Armature.h"

namespace hullcraft {

engine::Armature* GuideFigure::create(float scale) {
    engine::ArmatureLibrary::getInstance().addArmatureFileInfo("images/armature/spacegirl/spacegirl0.png",
                                                               "images/armature/spacegirl/spacegirl0.plist",
                                                               "images/armature/spacegirl/spacegirl.ExportJson");
    engine::Armature* guide = engine::Armature::create(kName);
    guide->setScale(scale);
    return guide;
}

}  // namespace hullcraft
