// The pooled blood burst played where a player strike lands: every particle system of its own tree, tinted
// like the enemy, played together and back in the pool "BloodExplosion" once they are done.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Engine {
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// A pooled group of particle systems.
class ParticleSystems : public Engine::Behaviour {
public:
    /// The pool the burst comes from and goes back to.
    static constexpr const char* kPoolName = "BloodExplosion";

    /// Plays every system and schedules the return to the pool.
    void Play();
    /// Start colour of every system.
    void SetParticleColor(const Engine::Color& color);
    /// Waits the authored delay, then releases the object to the pool.
    Engine::Routine ReturnToMasterPool();
    /// The systems collected when it was created.
    const std::vector<Engine::ParticleSystem*>& Systems() const { return _particleSystems; }

    /// Collects every particle system in its own tree, inactive ones included.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float _delayBeforeReturningToThePool = 3;
    std::vector<Engine::ParticleSystem*> _particleSystems;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
