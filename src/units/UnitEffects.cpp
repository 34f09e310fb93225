/*
 * Hands out a running skeletal animation by name, loading its files into the shared library first
 * when they are needed.
 */
#include "units/UnitEffects.h"

#include "engine/assets/ArmatureLibrary.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"

namespace hullcraft {

engine::Armature* UnitEffects::armature(const std::string& name, const std::string& picture, const std::string& atlas,
                                        const std::string& description) {
    engine::ArmatureLibrary& library = engine::ArmatureLibrary::getInstance();
    // A name can stay registered after its atlas has left the frame cache, so either one missing
    // triggers the registration again.
    if (!library.isRegistered(name) || !engine::Director::getInstance()->getSpriteFrameCache().isLoaded(atlas)) {
        library.addArmatureFileInfo(picture, atlas, description);
    }
    engine::Armature* animation = engine::Armature::create(name);
    animation->play(0);
    return animation;
}

}  // namespace hullcraft
