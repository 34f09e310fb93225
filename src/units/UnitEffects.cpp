#include "units/UnitEffects.h"

#include <unordered_map>

#include "engine/assets/ParticleDescription.h"
#include "engine/nodes/ParticleSystem.h"

namespace hullcraft {

namespace {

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
            return engine::ParticleSystem::create(descriptionFile);
        }
        known = read.emplace(descriptionFile, std::move(*description)).first;
    }
    return engine::ParticleSystem::createWithDescription(known->second);
}

void UnitEffects::clear() {
    descriptions().clear();
}

}  // namespace hullcraft
