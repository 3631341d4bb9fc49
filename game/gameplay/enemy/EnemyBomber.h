// An enemy that blows up: a few seconds after its death it bursts, breaking off every part of its body,
// pushing and hurting everything near its hip and setting off barrels right next to it.
#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "game/core/ServiceForward.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace Engine {
class ParticleSystem;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {
class Timer;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// The exploding variant of an enemy; it blows up at most once.
class EnemyBomber : public EnemyType {
public:
    /// Seconds from the start of the sequence to the blast.
    static constexpr float kCountdown = 3.0f;
    /// Blinks of the hit flash over the countdown.
    static constexpr int kCountdownBlinks = 3;

    /// Receives the camera (for the shake) and the sound effects.
    void Construct(CameraService::CameraController* cameraController,
                   Presentation::AudioSourceManager* audioSourceManager);

    /// The burning fuse and countdown, then action (the body falls apart) and the blast.
    Engine::Routine ExplosionSeq(std::function<void()> action);
    /// The same sequence with nothing to do at the blast.
    Engine::Routine ExplosionSeq();
    /// The blast itself, centred on the hip.
    void PhysicExplode();
    /// Bombers do not attack.
    void Attack() override {}
    /// Their death is the explosion sequence, run by the enemy's death sequence.
    void OnDeath() override {}

    /// Whether the sequence has started.
    bool IsExploded() const { return _isExploded; }
    /// The hip, centre of the blast.
    Engine::Transform* RootBone() const { return _rootBone; }
    /// Reach of the blast, metres.
    float ExplosionRadius() const { return _explosionRadius; }
    /// Barrels closer than this to the hip go off too, metres.
    float ActivationRadius() const { return _activationRadius; }
    /// Numerator of a segment's damage over its distance.
    float Damage() const { return _damage; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<CameraService::CameraController> _cameraController;
    Engine::Handle<Presentation::AudioSourceManager> _audioSourceManager;
    Level::Timer* _timer = nullptr;
    Engine::Transform* _rootBone = nullptr;
    float _explosionRadius = 5.0f;
    float _explosionForce = 500.0f;
    float _activationRadius = 1.0f;
    float _damage = 20.0f;
    Engine::ParticleSystem* _explosionEffect = nullptr;
    Engine::ParticleSystem* _fireEffect = nullptr;
    bool _isExploded = false;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
