// What melee weapons and damaging bodies share: bounds and multiplier of the damage one contact deals, the
// switch that arms them while a level runs, and the reader that lets the fighter's segments feel them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/player/PlayerRagdollCollider.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// The contact damage of an enemy's harmful piece.
class EnemyImpactDamage {
public:
    /// Least damage one contact deals.
    float MinValue() const { return _minValue; }
    /// Most damage one contact deals.
    float MaxValue() const { return _maxValue; }
    /// Damage per newton-second of impact.
    float Multiplier() const { return _multiplier; }
    /// Whether it hurts now.
    bool IsActive() const { return _isActive; }
    /// clamp(|impulse| x multiplier, min, max) while active, else 0.
    float DamageOf(const Engine::Collision& collision) const {
        return _isActive ? Player::PlayerRagdollCollider::ImpactDamage(collision.impulse, _multiplier,
                                                                       _minValue, _maxValue)
                         : 0.0f;
    }

    /// Has the fighter's segments ask every body they meet for a T and take its contact damage.
    template <typename T>
    static void InstallFighterReader(const char* key) {
        Player::PlayerRagdollCollider::SetImpactDamageReader(
            key, [](Engine::GameObject& other, const Engine::Collision& hit) {
                const T* source = other.GetComponent<T>();
                return source ? source->DamageOf(hit) : 0.0f;
            });
    }

protected:
    float _minValue = 0;
    float _maxValue = 10;
    float _multiplier = 1;
    bool _isActive = false;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
