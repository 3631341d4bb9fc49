// A shot fired by an enemy's gun. Plain shots stick in what they hit; explosive shells burst and hurt the
// nearest part of the fighter. Either way the shot goes back to its pool a moment after its first impact.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Engine {
class AudioSource;
class Collider;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// A pooled projectile: flying from when it is taken from its pool, spent after its first impact.
class Projectile : public Engine::Behaviour {
public:
    /// Radius around a bursting shell in which it looks for a part of the fighter, metres.
    static constexpr float kBurstRadius = 1.0f;
    /// Seconds a burst shell lingers before going back to its pool.
    static constexpr float kBurstReturnDelay = 2.0f;

    /// The shot's body.
    Engine::Rigidbody* Rigidbody() const { return _rigidbody; }
    /// Damage of a hit, or the numerator of a burst's damage over distance.
    float Damage() const { return _damage; }
    /// Whether the shot bursts instead of sticking.
    bool Explosive() const { return _explosive; }
    /// True after the first impact until it is fired again.
    bool IsCollided() const { return _isCollided; }

    /// Takes its own body and collider when the data leaves them unassigned.
    void Awake() override;
    /// Taken from the pool: armed again, flying, visible.
    void OnEnable() override;
    /// The first impact sticks or bursts the shot; later ones change nothing.
    void OnCollisionEnter(const Engine::Collision& collision) override;
    /// Waits delay seconds, then goes back to the pool named after its object.
    Engine::Routine ReturnInObjectPool(float delay);
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Burst();
    void Stick(const Engine::Collision& collision);
    void Spend(float returnDelay);

    float _damage = 20.0f;
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::Collider* _collider = nullptr;
    bool _explosive = false;
    Engine::MeshRenderer* _meshRenderer = nullptr;
    std::vector<Engine::ParticleSystem*> _particleSystems;
    Engine::AudioSource* _audioSource = nullptr;
    Engine::EventList _onSoot;
    Engine::EventList _onCollision;
    bool _isCollided = false;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
