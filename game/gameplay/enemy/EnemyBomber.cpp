// The countdown runs inside the enemy's death sequence, which waits for it: the kill is only credited once
// the bomber has blown up. The blast itself is the one barrels use, centred on the hip.
#include "game/gameplay/enemy/EnemyBomber.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "game/gameplay/level/ExplosionBlast.h"
#include "game/gameplay/level/Timer.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/CameraController.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

void EnemyBomber::Construct(CameraService::CameraController* cameraController,
                            Presentation::AudioSourceManager* audioSourceManager) {
    _cameraController = cameraController;
    _audioSourceManager = audioSourceManager;
}

// The empty braces become an empty std::function, which the test before the blast skips. This
// overload only forwards the routine and is not a coroutine itself.
Engine::Routine EnemyBomber::ExplosionSeq() {
    return ExplosionSeq({});
}

// The flag is set before the first wait, so a second call made during the countdown finishes at
// once and its caller does not wait for the blast. The action is taken by value, so the coroutine
// keeps its own copy across the wait.
Engine::Routine EnemyBomber::ExplosionSeq(std::function<void()> action) {
    if (_isExploded) co_return;
    _isExploded = true;
    if (_fireEffect) _fireEffect->Play();
    if (_enemyHealthController) _enemyHealthController->HideHealthBar();
    // Started but not awaited: the timer runs alongside, and the wait below alone decides when the
    // blast comes.
    if (_timer) StartRoutine(_timer->SetTimeAndStart(kCountdown));
    // The wait lasts as long as the flash effect reports, or kCountdown (3 seconds) when there is
    // no effect.
    const float blinking =
        _damageEffectCharacter ? _damageEffectCharacter->Play(kCountdownBlinks, kCountdown) : kCountdown;
    co_await Engine::WaitSeconds(blinking);
    // The action runs before the blast, so the facade's call to DestroyAllBodyParts has been made
    // by the time PhysicExplode applies its force.
    if (action) action();
    // Both services are fetched from their handles only after the wait, and each is tested on its
    // own, so a missing one does not stop the blast.
    if (auto* camera = _cameraController.Get()) camera->SetCameraShake(0.5f, 5.0f);
    if (_fireEffect) _fireEffect->Stop();
    if (auto* audio = _audioSourceManager.Get()) audio->Explode();
    PhysicExplode();
}

void EnemyBomber::PhysicExplode() {
    // Without a root bone the blast is centred on the bomber's own position.
    const Engine::Vector3 hip = _rootBone ? _rootBone->position() : transform()->position();
    Level::PhysicExplode(Level::BlastSettings::Around(hip, _explosionRadius, _explosionForce,
                                                      _activationRadius, _damage, _explosionEffect,
                                                      transform()->parent()));
}

void EnemyBomber::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyBomber>("EnemyBomber")
        .Base<EnemyType>()
        .Field("_timer", &EnemyBomber::_timer)
        .Field("_rootBone", &EnemyBomber::_rootBone)
        .Field("_explosionRadius", &EnemyBomber::_explosionRadius)
        .Field("_explosionForce", &EnemyBomber::_explosionForce)
        .Field("_activationRadius", &EnemyBomber::_activationRadius)
        .Field("_damage", &EnemyBomber::_damage)
        .Field("_explosionEffect", &EnemyBomber::_explosionEffect)
        .Field("_fireEffect", &EnemyBomber::_fireEffect)
        .Construct(&EnemyBomber::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
