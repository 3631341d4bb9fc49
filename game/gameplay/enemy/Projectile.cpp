// A shot is spent on its first impact; parenting a stuck shot to what it hit keeps it in the wound while
// that body moves, and its kinematic body then follows the parent.
#include "game/gameplay/enemy/Projectile.h"

#include "engine/assets/ObjectPool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/level/ExplosionBlast.h"
#include "game/gameplay/player/PlayerRagdollCollider.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

using Player::PlayerRagdollCollider;

// Authored references win; the lookup on the same object only fills those left null.
void Projectile::Awake() {
    if (!_rigidbody) _rigidbody = gameObject()->GetComponent<Engine::Rigidbody>();
    if (!_collider) _collider = gameObject()->GetComponent<Engine::Collider>();
}

// Pooled shots are reused, and both Burst and Stick leave the collider off and the body kinematic,
// while Burst also hides the mesh. All of that is undone here. The body must be dynamic again
// before EnemyRangeWeapon::Shoot gives it a velocity, or the shot would not fly.
void Projectile::OnEnable() {
    _onSoot.Invoke();
    if (_collider) _collider->SetEnabled(true);
    if (_rigidbody) _rigidbody->SetIsKinematic(false);
    _isCollided = false;
    if (_meshRenderer) _meshRenderer->SetEnabled(true);
}

void Projectile::OnCollisionEnter(const Engine::Collision& collision) {
    // One flight can touch several colliders; only the first contact counts, so damage and the
    // return to the pool happen once.
    if (_isCollided) return;
    _onCollision.Invoke();
    _isCollided = true;
    if (_explosive) {
        Burst();
        Spend(kBurstReturnDelay);
    } else {
        Stick(collision);
        // A stuck shot stays visible for a random one to three seconds, while a burst uses a fixed
        // delay that leaves its sound and effects time to play.
        Spend(Engine::Random::Range(1.0f, 3.0f));
    }
}

void Projectile::Burst() {
    const Engine::Vector3 centre = transform()->position();
    // Segments are looked up on the object of the collider's body, so colliders without a body are
    // skipped. The first segment in the query's order takes the damage, which need not be the
    // nearest. Distance is measured to the body's position, not to the collider's surface: a
    // centre at (0, 1, 0) and a body at (0, 1, 2) pass 2 to ExplosionDamage.
    for (Engine::Collider* near : Engine::Physics::OverlapSphere(centre, kBurstRadius)) {
        Engine::Rigidbody* body = near->attachedRigidbody();
        auto* segment = body ? body->gameObject()->GetComponent<PlayerRagdollCollider>() : nullptr;
        if (!segment) continue;
        segment->ApplyDamage(Level::ExplosionDamage(_damage, (centre - body->position()).magnitude()));
        break;  // a shell hurts one part of the fighter at most
    }
    // Only the mesh is hidden; the object stays active because the sound, the effects and the
    // return routine still run on it.
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    if (_audioSource) _audioSource->Play();
    for (Engine::ParticleSystem* effect : _particleSystems)
        if (effect) effect->Play();
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
    if (_collider) _collider->SetEnabled(false);
}

// A direct hit deals the full _damage with no falloff. Anything other than a fighter's segment
// takes no damage, but the shot sticks to it all the same.
void Projectile::Stick(const Engine::Collision& collision) {
    auto* segment =
        collision.gameObject ? collision.gameObject->GetComponent<PlayerRagdollCollider>() : nullptr;
    // The collider goes off before the shot is attached, so it cannot push against the body it is
    // lodged in.
    if (_collider) _collider->SetEnabled(false);
    if (segment) segment->ApplyDamage(_damage);
    if (collision.transform) transform()->SetParent(collision.transform, true);
    if (_rigidbody) _rigidbody->SetIsKinematic(true);
}

void Projectile::Spend(float returnDelay) {
    // Clearing earlier routines leaves a single pending release for this object.
    StopAllRoutines();
    StartRoutine(ReturnInObjectPool(returnDelay));
}

Engine::Routine Projectile::ReturnInObjectPool(float delay) {
    co_await Engine::WaitSeconds(delay);
    // Shoot takes from the pool named after the template, so the shot's own name must match that
    // name for it to go back to the same pool.
    Engine::ObjectPool::Release(gameObject()->name(), gameObject());
}

void Projectile::RegisterType(Engine::TypeRegistry& registry) {
    // _isCollided is left out because it belongs to a single flight and OnEnable resets it.
    registry.Component<Projectile>("Projectile")
        .Field("_damage", &Projectile::_damage)
        .Field("_rigidbody", &Projectile::_rigidbody)
        .Field("_collider", &Projectile::_collider)
        .Field("_explosive", &Projectile::_explosive)
        .Field("_meshRenderer", &Projectile::_meshRenderer)
        .Field("_particleSystems", &Projectile::_particleSystems)
        .Field("_audioSource", &Projectile::_audioSource)
        .Field("_onSoot", &Projectile::_onSoot)
        .Field("_onCollision", &Projectile::_onCollision);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
