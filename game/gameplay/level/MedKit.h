// The med-kit: hidden until the fighter is hurt below half health, then it shows up spinning and heals on
// contact with the fighter's trigger. A used kit never comes back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Collider;
class MeshRenderer;
class ParticleSystem;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Player {
class PlayerHealthController;
}

namespace DEV::Scripts::Gameplay::Level {

/// A heal that appears when needed.
class MedKit : public Engine::Behaviour {
public:
    /// Health it heals.
    int HealthCount = 100;

    /// Taken by the fighter: the collider goes off, the kit flies to point (world, metres) while shrinking to
    /// nothing over 0.3 s, and its burst plays where it was.
    void Apply(const Engine::Vector3& point);
    /// Shows the kit: idle particle, collider and mesh on.
    void SetEnable();
    /// Hides the kit: idle particle stopped, collider and mesh off.
    void SetDisable();
    /// Each accepted hit on the fighter (health not yet lowered): show up when already below half health.
    void OnPlayerApplyDamage();

    /// Whether it has shown up (it stays so once used).
    bool IsEnable() const { return _isEnable; }

    /// Finds the fighter's health, hides and waits for hits.
    void Awake() override;
    /// Spins about its own up axis.
    void Update() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float _rotateSpeed = 90;  ///< Degrees per second.
    Engine::ParticleSystem* _particleSystem = nullptr;
    Engine::Collider* _collider = nullptr;
    Engine::MeshRenderer* _meshRenderer = nullptr;
    Engine::ParticleSystem* _idleParticle = nullptr;
    bool _isEnable = false;
    Engine::Handle<Characters::Player::PlayerHealthController> _playerHealthController;
};

}  // namespace DEV::Scripts::Gameplay::Level
