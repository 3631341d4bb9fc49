// Breaking off disables the segments rather than removing them: the joints stay, so the rest of the body
// keeps its shape, and references to the segments stay valid until the enemy is destroyed.
#include "game/gameplay/enemy/EnemyBodyPart.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/enemy/SeparatedPart.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

namespace {
// Passes hits on a body part up to its controller and carries out the break when the controller
// orders one. Init links segments, part and controller; until then damage is dropped and no loose
// piece is thrown. The part does not decide on its own when to break, it just refuses when
// indestructible or already broken. A break switches off what belongs to the body first and then
// spawns the piece that replaces it.
constexpr float kSeparatedPartLift = 5.0f;  // metres per second, along the piece's up axis
}

void EnemyBodyPart::Init(EnemyBodyPartController* enemyBodyPartController) {
    _enemyBodyPartController = enemyBodyPartController;
    // Segments get a back pointer to this part, which lets a hit on one of them be traced to the
    // whole limb. Empty entries in the authored list are skipped.
    for (EnemyRagdollCollider* segment : _enemyRagdollColliders)
        if (segment) segment->SetEnemyBodyPart(this);
}

void EnemyBodyPart::ApplyDamage(float value) {
    if (_enemyBodyPartController) _enemyBodyPartController->ApplyDamage(this, value);
}

void EnemyBodyPart::ApplyDamageFromPlayer(const Engine::Collision& collision, float value) {
    if (_enemyBodyPartController) _enemyBodyPartController->ApplyDamageFromPlayer(this, collision, value);
}

void EnemyBodyPart::Destroy() {
    // This guard makes repeated calls harmless, so the controller can sweep over all parts without
    // checking which are already gone.
    if (_destructionType == Enemy::DestructionType::Indestructible || _isDestroy) return;
    _onDestroy.Invoke();
    _isDestroy = true;
    for (EnemyRagdollCollider* segment : _enemyRagdollColliders) {
        if (!segment) continue;
        // Collider and segment are switched off separately: the first ends contacts, the second
        // stops the segment component itself.
        if (Engine::Collider* collider = segment->Collider()) collider->SetEnabled(false);
        segment->SetEnabled(false);
    }
    if (_skinnedMeshRenderer) _skinnedMeshRenderer->SetEnabled(false);
    if (_particleSystem) _particleSystem->Play();
    InstantiateSeparatedPart();
}

void EnemyBodyPart::InstantiateSeparatedPart() {
    if (!_separatedPart || !_enemyBodyPartController) return;
    // The burst marks where the limb tears, so the piece starts there; without a burst the part's
    // own position is used.
    const Engine::Vector3 at =
        _particleSystem ? _particleSystem->transform()->position() : transform()->position();
    Engine::GameObject* copy = Engine::Instantiate(*_separatedPart, at, transform()->rotation(),
                                                   _enemyBodyPartController->transform());
    if (!copy) return;
    auto* piece = copy->GetComponent<SeparatedPart>();
    // Stored before the null check, so a prefab lacking the component leaves an empty handle and
    // LastSeparatedPart returns null.
    _lastSeparatedPart = piece;
    if (!piece) return;
    // VelocityChange ignores mass, so a heavy torso piece and a light hand leave at the same 5
    // m/s.
    if (Engine::Rigidbody* body = piece->Rigidbody())
        body->AddForce(copy->transform()->up() * kSeparatedPartLift, Engine::ForceMode::VelocityChange);
    // The colour is set before PlayParticles because a start colour affects only particles emitted
    // afterwards.
    if (EnemyFacade* facade = _enemyBodyPartController->EnemyFacade())
        piece->SetParticleColor(facade->ParticleSystemsColor());
    piece->PlayParticles();
    // The part's renderer is already disabled by Destroy, but its material can still be read.
    // Sharing it avoids making a separate material for each piece.
    if (piece->MeshRenderer() && _skinnedMeshRenderer)
        piece->MeshRenderer()->SetSharedMaterial(_skinnedMeshRenderer->sharedMaterial());
}

SeparatedPart* EnemyBodyPart::LastSeparatedPart() const {
    return _lastSeparatedPart.Get();
}

void EnemyBodyPart::SetParticleColor(const Engine::Color& color) {
    if (!_particleSystem) return;
    // The true argument includes inactive children, so systems that are switched on later have the
    // right colour too.
    for (Engine::ParticleSystem* system :
         _particleSystem->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        system->main().startColor = color;
}

// Destroy is registered by name next to the fields, so renaming it here affects data that refers
// to it.
void EnemyBodyPart::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyBodyPart>("EnemyBodyPart")
        .Field("_destructionType", &EnemyBodyPart::_destructionType)
        .Field("_bodyPartType", &EnemyBodyPart::_bodyPartType)
        .Field("_skinnedMeshRenderer", &EnemyBodyPart::_skinnedMeshRenderer)
        .Field("_particleSystem", &EnemyBodyPart::_particleSystem)
        .Field("_separatedPart", &EnemyBodyPart::_separatedPart)
        .Field("_enemyRagdollColliders", &EnemyBodyPart::_enemyRagdollColliders)
        .Field("_onDestroy", &EnemyBodyPart::_onDestroy)
        .Method("Destroy", &EnemyBodyPart::Destroy);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
