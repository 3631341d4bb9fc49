// An explosive barrel: struck hard enough it counts down for three seconds, blinking, then blows up, pushing
// every body in reach, hurting body segments by nearness and setting off barrels right next to it.
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

class DamageEffectBarrel;
class Timer;

/// Goes off at most once: armed, counting down, blown up and removed.
class ExplosiveBarrel : public Engine::Behaviour {
public:
    /// Seconds of countdown when the barrel has no blinking effect to take it from.
    static constexpr float kDefaultCountdown = 3.0f;

    /// Receives the camera (for the shake) and the sound effects.
    void Construct(CameraService::CameraController* cameraController,
                   Presentation::AudioSourceManager* audioSourceManager);

    /// Starts the countdown (as a strong enough hit does).
    void Explode();
    /// The countdown, the blast and the barrel's removal; ends at once on a barrel already set off.
    Engine::Routine ExplosionSeq();
    /// The blast itself: push, damage and chain, centred on the barrel.
    void PhysicExplode();
    /// A hit with an impulse stronger than _barrelActivationLimit sets the barrel off.
    void OnCollisionEnter(const Engine::Collision& collision) override;

    /// Whether the countdown has started.
    bool IsExploded() const { return _isExploded; }
    /// Reach of the blast, metres.
    float ExplosionRadius() const { return _explosionRadius; }
    /// Other barrels closer than this go off too, metres.
    float BarrelActivationRadius() const { return _barrelActivationRadius; }
    /// Numerator of a segment's damage over its distance.
    float BarrelDamage() const { return _barrelDamage; }
    /// Impulse a hit must exceed to set the barrel off, newton-seconds.
    float BarrelActivationLimit() const { return _barrelActivationLimit; }

    /// Takes its own body when the data leaves it unassigned.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<CameraService::CameraController> _cameraController;
    Engine::Handle<Presentation::AudioSourceManager> _audioSourceManager;
    DamageEffectBarrel* _damageEffect = nullptr;
    Engine::Rigidbody* _rigidbody = nullptr;
    Timer* _timer = nullptr;
    float _explosionRadius = 5.0f;
    float _explosionForce = 500.0f;
    float _barrelActivationRadius = 1.0f;
    float _barrelDamage = 20.0f;
    float _barrelActivationLimit = 30.0f;
    Engine::ParticleSystem* particleSystem = nullptr;
    bool _isExploded = false;
};

}  // namespace DEV::Scripts::Gameplay::Level
