/*
 * Loads a particle description on the first request for its path and hands out the same shared
 * object afterwards.
 */
#include "engine/assets/ParticleDescriptionCache.h"

namespace engine {

std::shared_ptr<const ParticleDescription> ParticleDescriptionCache::get(const std::string& path) {
    auto known = m_byPath.find(path);
    if (known != m_byPath.end()) {
        return known->second;
    }
    std::shared_ptr<const ParticleDescription> read;
    if (auto description = ParticleDescription::load(path)) {
        read = std::make_shared<const ParticleDescription>(std::move(*description));
    }
    // Null is stored too, so a failing path is not read again on each request.
    m_byPath.emplace(path, read);
    return read;
}

}  // namespace engine
