// The countdown and its display run on the barrel itself, so a barrel removed with its level takes its
// pending blast with it. Services are held by handle: the game scene may go before a level's last barrel.
#include "game/gameplay/level/ExplosiveBarrel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/level/DamageEffectBarrel.h"
#include "game/gameplay/level/ExplosionBlast.h"
#include "game/gameplay/level/Timer.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/CameraController.h"

namespace DEV::Scripts::Gameplay::Level {

// Runs a barrel from trigger to removal. A hard hit, a call to Explode or a neighbouring blast
// starts ExplosionSeq, which lets only the first start through, waits out the countdown, shakes
// the camera, plays the sound, calls PhysicExplode and destroys the object. PhysicExplode fills in
// the settings for the shared blast, which may start the same routine on barrels close by, so a
// chained barrel still runs its own countdown.
void ExplosiveBarrel::Construct(CameraService::CameraController* cameraController,
                                Presentation::AudioSourceManager* audioSourceManager) {
    _cameraController = cameraController;
    _audioSourceManager = audioSourceManager;
}

void ExplosiveBarrel::Awake() {
    if (!_rigidbody) _rigidbody = gameObject()->GetComponent<Engine::Rigidbody>();
}

void ExplosiveBarrel::Explode() {
    StartRoutine(ExplosionSeq());
}

void ExplosiveBarrel::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.impulse.magnitude() > _barrelActivationLimit) StartRoutine(ExplosionSeq());
}

Engine::Routine ExplosiveBarrel::ExplosionSeq() {
    if (_isExploded) co_return;
    // Set before the first wait, so further hits during the countdown end at the check above. The
    // barrel's own body can also turn up in its blast's search, and this flag keeps it from
    // starting over.
    _isExploded = true;
    const float countdown = _damageEffect ? _damageEffect->Duration() : kDefaultCountdown;
    // Started beside this routine rather than awaited, so the display and the blinking run at the
    // same time.
    if (_timer) StartRoutine(_timer->SetTimeAndStart(countdown));
    const float blinking = _damageEffect ? _damageEffect->Play() : countdown;
    co_await Engine::WaitSeconds(blinking);
    if (auto* camera = _cameraController.Get()) camera->SetCameraShake(0.5f, 5.0f);
    if (auto* audio = _audioSourceManager.Get()) audio->Explode();
    // Must come before the removal, because the blast reads this barrel's transform, body and
    // effect.
    PhysicExplode();
    Engine::Destroy(gameObject());
}

void ExplosiveBarrel::PhysicExplode() {
    const Engine::Vector3 position = transform()->position();
    BlastSettings blast =
        BlastSettings::Around(position, _explosionRadius, _explosionForce, _barrelActivationRadius,
                              _barrelDamage, particleSystem, transform()->parent());
    // Bodies are gathered, and other barrels measured, from the barrel's centre of mass.
    blast.searchCentre = blast.activationCentre = _rigidbody ? _rigidbody->worldCenterOfMass() : position;
    // centre stays at the transform's position, so push and damage are measured from there: 20
    // damage at 2 m gives 10.
    blast.activationAtCentreOfMass = true;
    // The qualifier is needed because the member of the same name hides the free function.
    Level::PhysicExplode(blast);
}

void ExplosiveBarrel::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ExplosiveBarrel>("ExplosiveBarrel")
        .Field("_damageEffect", &ExplosiveBarrel::_damageEffect)
        .Field("_rigidbody", &ExplosiveBarrel::_rigidbody)
        .Field("_timer", &ExplosiveBarrel::_timer)
        .Field("_explosionRadius", &ExplosiveBarrel::_explosionRadius)
        .Field("_explosionForce", &ExplosiveBarrel::_explosionForce)
        .Field("_barrelActivationRadius", &ExplosiveBarrel::_barrelActivationRadius)
        .Field("_barrelDamage", &ExplosiveBarrel::_barrelDamage)
        .Field("_barrelActivationLimit", &ExplosiveBarrel::_barrelActivationLimit)
        .Field("particleSystem", &ExplosiveBarrel::particleSystem)
        .Method("Explode", &ExplosiveBarrel::Explode)
        .Construct(&ExplosiveBarrel::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Level
