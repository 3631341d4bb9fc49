// An enemy's body segment: it turns collisions into damage for the body part it belongs to. A hit by a body
// on one of the authored player layers is a player strike; a hit by an active enemy weapon or lava is plain
// damage.
#pragma once

#include <cstdint>

#include "engine/physics/Collision.h"
#include "game/gameplay/player/RagdollCollider.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyBodyPart;

/// One physical segment of an enemy.
class EnemyRagdollCollider : public RagdollCollider {
public:
    /// The damage a player strike passes on: with the controller's s / 10 factor it makes 2 x impulse.
    static constexpr float kPlayerStrikeValue = 20.0f;

    /// Plain damage (explosions, lava, other enemies' weapons) to the segment's body part.
    void ApplyDamage(float value) override;
    /// A player strike measured by the collision's impulse, to the segment's body part.
    void ApplyDamageFromPlayer(const Engine::Collision& collision, float value);

    /// The body part this segment belongs to (set by the part), or null.
    class EnemyBodyPart* EnemyBodyPart() const {
        return _enemyBodyPart;
    }
    /// Set by the body part when it is initialised.
    void SetEnemyBodyPart(class EnemyBodyPart* part) { _enemyBodyPart = part; }
    /// Bit mask of the layers whose bodies strike for the player.
    int32_t ApplyDamageLayers() const { return _applyDamageLayers; }

    /// Player strikes and enemy weapons, once per contact.
    void OnCollisionEnter(const Engine::Collision& collision) override;
    /// Lava-flagged segments burn by the step's share of the lava's rate.
    void OnCollisionStay(const Engine::Collision& collision) override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    int32_t _applyDamageLayers = 0;
    Enemy::EnemyBodyPart* _enemyBodyPart = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
