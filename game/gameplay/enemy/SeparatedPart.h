// The loose physical piece thrown where a body part broke off, with the particles that spray from it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// A severed body part.
class SeparatedPart : public Engine::Behaviour {
public:
    /// The piece's collider.
    Engine::Collider* Collider() const { return _collider; }
    /// The piece's body.
    Engine::Rigidbody* Rigidbody() const { return _rigidbody; }
    /// The piece's visible mesh.
    Engine::MeshRenderer* MeshRenderer() const { return _meshRenderer; }
    /// Start colour of every one of its particle systems.
    void SetParticleColor(const Engine::Color& color);
    /// Plays every one of its particle systems.
    void PlayParticles();
    /// Its particle systems.
    const std::vector<Engine::ParticleSystem*>& ParticleSystems() const { return _particleSystems; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Collider* _collider = nullptr;
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::MeshRenderer* _meshRenderer = nullptr;
    std::vector<Engine::ParticleSystem*> _particleSystems;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
