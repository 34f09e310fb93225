/*
 * Simulates and draws a cloud of short-lived quads from a shared, read-only description. Each
 * update() first ages and moves the live particles, then emits new ones, so a fresh particle is
 * first drawn at age zero where it was born. Position, velocity, life and sizes are drawn at
 * random once, in spawn(); colour, size and rotation are worked out in draw() from the particle's
 * age. The emitter is finished once emission has stopped and the last particle has gone.
 */
#include "engine/nodes/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/ParticleDescriptionCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/services/Random.h"

namespace engine {
namespace {

constexpr float kDotSize = 8.0f;  // pixels of the plain dot drawn without a picture
constexpr float kDegrees = static_cast<float>(std::numbers::pi) / 180.0f;

// A draw from the one generator in [-1, 1).
float spread() { return Random::nextUnit() * 2.0f - 1.0f; }

// Scales a 0 to 1 colour part by an 8-bit tint, clamping first so the result fits a byte. A unit
// of 0.5 with tint 128 gives 64.
uint8_t channel(float unit, uint8_t tint) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * static_cast<float>(tint)));
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& descriptionFile) {
    auto* system = new ParticleSystem();
    system->autorelease();
    system->setDescription(Director::getInstance()->getParticleDescriptionCache().get(descriptionFile));
    return system;
}

ParticleSystem::ParticleSystem() { setAnchorPoint({0.5f, 0.5f}); }

void ParticleSystem::setDescription(std::shared_ptr<const ParticleDescription> shared) {
    m_loaded = shared != nullptr;
    if (!m_loaded) {
        // One empty description serves every emitter whose own is missing, so m_description can be
        // dereferenced without a test.
        static const auto empty = std::make_shared<const ParticleDescription>();
        shared = empty;
    }
    m_description = std::move(shared);
    const ParticleDescription& description = *m_description;
    m_additive = description.additive;
    m_active = m_loaded;
    m_texture.reset();
    if (m_loaded && !description.texturePath.empty()) {
        m_texture = Director::getInstance()->getTextureCache().addImage(description.texturePath);
    }
    // The box a fresh particle can appear in, centred on the emitter.
    setContentSize({description.sourceVariance.x * 2.0f + description.startSize,
                    description.sourceVariance.y * 2.0f + description.startSize});
    // Reserves room for 256 particles at most; an effect with a higher limit grows the vector when
    // it needs to.
    m_particles.reserve(static_cast<size_t>(std::min(description.maxParticles, 256)));
}

void ParticleSystem::stopSystem() { m_active = false; }

void ParticleSystem::resetSystem() {
    m_particles.clear();
    m_elapsed = 0.0f;
    m_emitCounter = 0.0f;
    // An emitter without a description stays inactive, so a reset leaves it finished.
    m_active = m_loaded;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Order matters here: move, emit, then check for the end. Particles spawned in this call are not
// aged until the next one.
void ParticleSystem::update(float dt) {
    // One pass: the spent particles go, the others move on and close up in order.
    const Vec2 gravityStep = m_description->gravity * dt;
    size_t kept = 0;
    for (size_t i = 0, n = m_particles.size(); i < n; ++i) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.life) {
            continue;
        }
        // Velocity changes before position, so the step uses the new speed. With a gravity of -100
        // and dt 0.1, a vertical speed of 50 becomes 40 and the particle rises 4 points.
        p.velocity = p.velocity + gravityStep;
        p.position = p.position + p.velocity * dt;
        // Copying is needed only once a spent particle has left a gap; until then each particle is
        // already in its place.
        if (kept != i) {
            m_particles[kept] = p;
        }
        ++kept;
    }
    m_particles.resize(kept);

    if (m_active) {
        float seconds = dt;
        if (!m_description->emitsForever()) {
            // The last frame emits only for the time left. With a duration of 1, 0.95 elapsed and
            // dt 0.1, it emits for 0.05 seconds.
            seconds = std::min(dt, m_description->duration - m_elapsed);
        }
        emit(std::max(0.0f, seconds));
        m_elapsed += dt;
        if (!m_description->emitsForever() && m_elapsed >= m_description->duration) {
            m_active = false;
        }
    }

    // Keep this last: removal may release the final reference to the emitter, so no member may be
    // used after it.
    if (isFinished() && m_autoRemove) {
        removeFromParentAndCleanup(true);
    }
}

// Carries fractions of a particle from frame to frame, so low rates still come out right. At 50 a
// second and dt 0.016 each call adds 0.8: the first spawns none, the second reaches 1.6, spawns
// one and keeps 0.6.
void ParticleSystem::emit(float seconds) {
    m_emitCounter += m_description->emissionRate * seconds;
    const auto room = static_cast<size_t>(m_description->maxParticles);
    while (m_emitCounter >= 1.0f) {
        m_emitCounter -= 1.0f;
        // A particle owed while the emitter is full is dropped, not saved up, so no burst follows
        // when room appears.
        if (m_particles.size() < room) {
            spawn();
        }
    }
}

void ParticleSystem::spawn() {
    const ParticleDescription& d = *m_description;
    Particle p;
    p.position = {d.sourceVariance.x * spread(), d.sourceVariance.y * spread()};
    // Zero degrees points along +x and 90 along +y. If the variance makes the speed negative, the
    // particle flies the opposite way.
    const float angle = (d.angle + d.angleVariance * spread()) * kDegrees;
    const float speed = d.speed + d.speedVariance * spread();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.life = std::max(0.0f, d.life + d.lifeVariance * spread());
    p.startSize = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
    // A negative finishSize means the particle keeps its own randomly drawn start size for life,
    // so startSize has to be set first.
    p.finishSize = d.finishSize < 0.0f ? p.startSize : d.finishSize;
    // A life that varied down to zero makes no particle, though it still uses up one owed to the
    // rate. It also keeps the age / life division in draw() sound.
    if (p.life > 0.0f) {
        m_particles.push_back(p);
    }
}

void ParticleSystem::draw(VisitContext& context, const AffineTransform& transform) {
    if (context.drawList == nullptr || m_particles.empty() || getDisplayedOpacity() == 0) {
        return;
    }
    const ParticleDescription& d = *m_description;
    const Vec2 origin = getAnchorPointInPoints();
    const Color3B& tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    const uint32_t texture = m_texture ? m_texture->getBackendId() : 0;
    const Rect source = m_texture ? Rect(0.0f, 0.0f, static_cast<float>(m_texture->getPixelsWide()),
                                         static_cast<float>(m_texture->getPixelsHigh()))
                                  : Rect(0.0f, 0.0f, kDotSize, kDotSize);
    const bool placeholder = m_texture && m_texture->isPlaceholder();
    for (const Particle& p : m_particles) {
        const float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
        const auto mix = [t](float a, float b) { return a + (b - a) * t; };
        const float size = mix(p.startSize, p.finishSize);
        if (size <= 0.0f) {
            continue;
        }
        // Centre the quad on the particle and turn it about that centre (clockwise degrees).
        const float radians = mix(d.rotationStart, d.rotationEnd) * kDegrees;
        const float cosR = std::cos(radians);
        const float sinR = std::sin(radians);
        const float half = size / 2.0f;
        AffineTransform local{cosR, -sinR, sinR, cosR, 0.0f, 0.0f};
        // Shifts the quad so that its turned centre, (half, half), lands on the particle.
        // Unrotated with size 10, origin 25 and position 5, tx is 25 and the quad spans 25 to 35,
        // centred on 30.
        local.tx = origin.x + p.position.x - (local.a * half + local.c * half);
        local.ty = origin.y + p.position.y - (local.b * half + local.d * half);

        DrawCommand& command = context.drawList->add(DrawKind::Quad);
        command.transform = transform.concat(local);
        command.size = {size, size};
        command.texture = texture;
        command.source = source;
        // Red, green and blue are scaled by the node's displayed colour and alpha by its displayed
        // opacity, so tinting or fading the emitter affects particles already alive.
        command.color = {channel(mix(d.startColour.r, d.finishColour.r), tint.r),
                         channel(mix(d.startColour.g, d.finishColour.g), tint.g),
                         channel(mix(d.startColour.b, d.finishColour.b), tint.b),
                         channel(mix(d.startColour.a, d.finishColour.a), opacity)};
        command.blend = m_additive ? BlendMode::Additive : BlendMode::Alpha;
        command.placeholder = placeholder;
        command.node = this;
    }
}

}  // namespace engine
