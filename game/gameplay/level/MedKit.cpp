// The med-kit's show-up and pick-up.
#include "game/gameplay/level/MedKit.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/core/EventManager.h"
#include "game/gameplay/level/PickupEffects.h"
#include "game/gameplay/player/PlayerHealthController.h"

namespace DEV::Scripts::Gameplay::Level {

using Characters::Player::PlayerHealthController;

// Reveals the kit once, driven by the damage event. Awake looks up the fighter's health, hides the
// kit and subscribes; OnPlayerApplyDamage later decides when to show it. Apply plays only the
// visual side of being taken and leaves _isEnable true, which is what stops later hits from
// showing a used kit again.
void MedKit::Awake() {
    if (Engine::World* world = Engine::World::Current())
        _playerHealthController = world->FindObjectOfType<PlayerHealthController>();
    SetDisable();
    Korvel::EventManager::Subscribe(Korvel::EventName::PlayerApplyDamage, this, &MedKit::OnPlayerApplyDamage);
}

// Scaling by the frame time keeps the speed independent of frame rate: at 90 degrees per second a
// 0.02 s frame turns 1.8 degrees. It turns while hidden too.
void MedKit::Update() {
    transform()->Rotate(Engine::Vector3(0, _rotateSpeed * Engine::Time::deltaTime(), 0), Engine::Space::Self);
}

void MedKit::OnPlayerApplyDamage() {
    // The fighter may have been built after the kit (or rebuilt since): look again.
    if (!_playerHealthController)
        if (Engine::World* world = Engine::World::Current())
            _playerHealthController = world->FindObjectOfType<PlayerHealthController>();
    const PlayerHealthController* health = _playerHealthController.Get();
    if (!health || _isEnable) return;
    // The comparison is strict: with a maximum of 100, health of 50 keeps the kit hidden and 49
    // shows it. Because health is read before the hit lowers it, a hit from 60 to 40 shows
    // nothing, and the next one does.
    if (health->CurrentHealth() < 0.5f * health->MaxHealth()) SetEnable();
}

void MedKit::SetEnable() {
    if (_idleParticle) _idleParticle->Play();
    if (_collider) _collider->SetEnabled(true);
    if (_meshRenderer) _meshRenderer->SetEnabled(true);
    _isEnable = true;
}

// Clearing _isEnable also re-arms the kit, so a later hit may show it again.
void MedKit::SetDisable() {
    if (_idleParticle) _idleParticle->Stop();
    if (_collider) _collider->SetEnabled(false);
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    _isEnable = false;
}

void MedKit::Apply(const Engine::Vector3& point) {
    // Goes off before the flight starts, so the kit cannot be touched again during it.
    if (_collider) _collider->SetEnabled(false);
    Engine::Sequence* take = Engine::Sequence::Create();
    take->Append(Engine::DOMove(transform(), point, 0.3f));
    // Join runs the shrink alongside the move; appending it would start it only on arrival and
    // double the time to 0.6 s.
    take->Join(Engine::DOScale(transform(), 0.0f, 0.3f));
    take->SetTarget(transform());
    PlayLeftBehind(_particleSystem, transform()->parent());
}

void MedKit::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MedKit>("MedKit")
        .Field("HealthCount", &MedKit::HealthCount)
        .Field("_particleSystem", &MedKit::_particleSystem)
        .Field("_collider", &MedKit::_collider)
        .Field("_meshRenderer", &MedKit::_meshRenderer)
        .Field("_idleParticle", &MedKit::_idleParticle)
        .Method("SetEnable", &MedKit::SetEnable)
        .Method("SetDisable", &MedKit::SetDisable);
}

}  // namespace DEV::Scripts::Gameplay::Level
