// Particle emitter descriptions by file, each read and parsed once and shared by every emitter made
// from it: a tap or a burst costs no file read. A file that is missing or malformed is remembered
// as such (logged once) until the cache is emptied.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/ParticleDescription.h"

namespace engine {

class ParticleDescriptionCache {
public:
    // The description in `path`, or null when it cannot be read.
    std::shared_ptr<const ParticleDescription> get(const std::string& path);
    void removeAll() { m_byPath.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const ParticleDescription>> m_byPath;  // null: unreadable
};

}  // namespace engine
