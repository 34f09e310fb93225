/*
 * Supplies particle emitters and armatures, loading their files only when needed. Particle
 * descriptions are kept in a map shared by all calls, while armatures rely on the engine's own
 * library and frame cache.
 */
#include "units/UnitEffects.h"

#include <unordered_map>

#include "engine/assets/ArmatureLibrary.h"
#include "engine/assets/ParticleDescription.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/Director.h"
#include "engine/nodes/Armature.h"
#include "engine/nodes/ParticleSystem.h"

namespace hullcraft {

namespace {

// The map is a local static, so it is built on first use and does not depend on start-up order.
std::unordered_map<std::string, engine::ParticleDescription>& descriptions() {
    static std::unordered_map<std::string, engine::ParticleDescription> read;
    return read;
}

}  // namespace

engine::ParticleSystem* UnitEffects::particle(const std::string& descriptionFile) {
    auto& read = descriptions();
    auto known = read.find(descriptionFile);
    if (known == read.end()) {
        auto description = engine::ParticleDescription::load(descriptionFile);
        if (!description) {
            // Nothing is stored on failure, which is why the next call reads the file again.
            return engine::ParticleSystem::create(descriptionFile);
        }
        known = read.emplace(descriptionFile, std::move(*description)).first;
    }
    return engine::ParticleSystem::createWithDescription(known->second);
}

engine::Armature* UnitEffects::armature(const std::string& name, const std::string& picture,
                                       const std::string& atlas, const std::string& description) {
    engine::ArmatureLibrary& library = engine::ArmatureLibrary::getInstance();
    // Both tests are needed: a name can stay registered after its atlas has left the frame cache,
    // and the animation would then lack its pictures.
    if (!library.isRegistered(name) || !engine::Director::getInstance()->getSpriteFrameCache().isLoaded(atlas)) {
        library.addArmatureFileInfo(picture, atlas, description);
    }
    engine::Armature* animation = engine::Armature::create(name);
    animation->play(0);
    return animation;
}

void UnitEffects::clear() {
    descriptions().clear();
}

}  // namespace hullcraft
