// Hit detection on an enemy segment. The other side is the object of the other collider's body, so a weapon
// made of several colliders counts as one object.
#include "game/gameplay/enemy/EnemyRagdollCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyMeleeWeapon.h"
#include "game/gameplay/level/Lava.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

void EnemyRagdollCollider::ApplyDamage(float value) {
    if (_enemyBodyPart) _enemyBodyPart->ApplyDamage(value);
}

void EnemyRagdollCollider::ApplyDamageFromPlayer(const Engine::Collision& collision, float value) {
    if (_enemyBodyPart) _enemyBodyPart->ApplyDamageFromPlayer(collision, value);
}

void EnemyRagdollCollider::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::GameObject* other = collision.gameObject;
    if (!other) return;
    if ((_applyDamageLayers & (1 << other->layer())) != 0) {
        ApplyDamageFromPlayer(collision, kPlayerStrikeValue);
        return;
    }
    const auto* weapon = other->GetComponent<EnemyMeleeWeapon>();
    if (weapon && weapon->IsActive()) ApplyDamage(weapon->DamageOf(collision));
}

void EnemyRagdollCollider::OnCollisionStay(const Engine::Collision& collision) {
    // Segments rest on floors every step; in a level without lava none of them needs asking for it.
    if (!_isApplyDamageFromLava || !collision.gameObject || Level::Lava::Count() == 0) return;
    if (const auto* lava = collision.gameObject->GetComponent<Level::Lava>())
        ApplyDamage(Engine::Time::fixedDeltaTime() * lava->DamagePerSec());
}

void EnemyRagdollCollider::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyRagdollCollider>("EnemyRagdollCollider")
        .Base<RagdollCollider>()
        .Field("_applyDamageLayers", &EnemyRagdollCollider::_applyDamageLayers)
        .Method("ApplyDamage", &EnemyRagdollCollider::ApplyDamage);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
