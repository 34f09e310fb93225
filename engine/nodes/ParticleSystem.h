// A particle effect made from an emitter description: emits for the description's duration (or
// for ever), moves, grows and fades each particle over its life, and draws every live particle
// as a quad. Particles live in the emitter's own space, so they move with it. A description that
// is missing or malformed gives an emitter that draws nothing and is finished at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ParticleDescription.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    // The description file is read once and shared (the director's description cache).
    static ParticleSystem* create(const std::string& descriptionFile);

    // When finished (emission over, every particle gone) the emitter removes itself from its parent.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    // Stops emitting; live particles live out their lives.
    void stopSystem();
    // Emits again from the start, dropping the live particles.
    void resetSystem();
    bool isActive() const { return m_active; }
    bool isFinished() const { return !m_active && m_particles.empty(); }
    // False when the description could not be read.
    bool isLoaded() const { return m_loaded; }
    size_t getParticleCount() const { return m_particles.size(); }
    const ParticleDescription& getDescription() const { return *m_description; }
    void setBlendAdditive(bool additive) { m_additive = additive; }
    bool isBlendAdditive() const { return m_additive; }

    void onEnter() override;
    void update(float dt) override;
    void draw(VisitContext& context, const AffineTransform& transform) override;

protected:
    ParticleSystem();

private:
    struct Particle {
        Vec2 position;  // points from the emitter's origin
        Vec2 velocity;  // points per second
        float age = 0.0f;
        float life = 1.0f;
        float startSize = 0.0f;
        float finishSize = 0.0f;
    };

    // Null: the empty description, and the emitter is finished at once.
    void setDescription(std::shared_ptr<const ParticleDescription> description);
    void emit(float seconds);
    void spawn();

    std::shared_ptr<const ParticleDescription> m_description;  // never null; shared with other emitters
    bool m_additive = true;
    RefPtr<Texture> m_texture;  // null: a plain white dot
    std::vector<Particle> m_particles;
    float m_elapsed = 0.0f;      // seconds since emission began
    float m_emitCounter = 0.0f;  // particles owed to the emission rate
    bool m_active = true;
    bool m_loaded = true;
    bool m_autoRemove = false;
};

}  // namespace engine
