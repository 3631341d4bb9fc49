// Readers are kept in key order so the hits of one collision always land in the same order.
#include "game/gameplay/player/PlayerRagdollCollider.h"

#include <algorithm>
#include <map>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerRagdollController.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

namespace {
// Turns physics contacts on a body segment into damage for its owner's health. Two keyed maps,
// shared by all segments, hold the readers: a collision enter walks the impact map, a continuing
// contact walks the lava map, and positive results go through ApplyDamage to the health
// controller. Each map is a function-local static, so it is built on first use and readers can be
// installed before any segment exists.
std::map<std::string, PlayerRagdollCollider::ImpactDamageReader>& ImpactReaders() {
    static std::map<std::string, PlayerRagdollCollider::ImpactDamageReader> readers;
    return readers;
}
std::map<std::string, PlayerRagdollCollider::LavaDamageReader>& LavaReaders() {
    static std::map<std::string, PlayerRagdollCollider::LavaDamageReader> readers;
    return readers;
}
}  // namespace

void PlayerRagdollCollider::ApplyDamage(float value) {
    PlayerHealthController* health =
        _playerRagdollController ? _playerRagdollController->PlayerHealthController() : nullptr;
    if (health) health->ApplyDamage(value);
}

float PlayerRagdollCollider::ImpactDamage(const Engine::Vector3& impulse, float multiplier, float minValue,
                                          float maxValue) {
    // With impulse (3, 0, 4), multiplier 2 and limits 1 and 8, the magnitude 5 gives 10, which is
    // cut to 8. A zero impulse still yields minValue, and minValue must not exceed maxValue, as
    // std::clamp requires.
    return std::clamp(impulse.magnitude() * multiplier, minValue, maxValue);
}

void PlayerRagdollCollider::SetImpactDamageReader(const std::string& key, ImpactDamageReader reader) {
    ImpactReaders()[key] = std::move(reader);
}

void PlayerRagdollCollider::SetLavaDamageReader(const std::string& key, LavaDamageReader reader) {
    LavaReaders()[key] = std::move(reader);
}

void PlayerRagdollCollider::ClearDamageReaders() {
    ImpactReaders().clear();
    LavaReaders().clear();
}

void PlayerRagdollCollider::OnCollisionEnter(const Engine::Collision& collision) {
    if (!collision.gameObject) return;
    // A reader must not install or clear readers from inside this call, because the loop is still
    // walking the map.
    for (const auto& [key, reader] : ImpactReaders()) {
        const float damage = reader(*collision.gameObject, collision);
        if (damage > 0) ApplyDamage(damage);
    }
}

void PlayerRagdollCollider::OnCollisionStay(const Engine::Collision& collision) {
    if (!_isApplyDamageFromLava || !collision.gameObject) return;
    for (const auto& [key, reader] : LavaReaders()) {
        const float perSecond = reader(*collision.gameObject);
        // The rate is scaled by the physics step: 20 per second at a 0.02 s step takes 0.4 per
        // call.
        if (perSecond > 0) ApplyDamage(Engine::Time::fixedDeltaTime() * perSecond);
    }
}

void PlayerRagdollCollider::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PlayerRagdollCollider>("PlayerRagdollCollider").Base<RagdollCollider>();
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player
