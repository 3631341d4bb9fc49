// A harmful piece of an enemy's own body (a fist, a spike): like a melee weapon it hurts the fighter in
// proportion to the impact while the level runs, but it is part of the body and cannot be dropped.
#pragma once

#include "engine/core/Component.h"
#include "game/gameplay/enemy/EnemyImpactDamage.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// A damaging part of an enemy's body.
class EnemyDamagingCollider : public Engine::Behaviour, public EnemyImpactDamage {
public:
    /// Arms it (LevelStart).
    void EnableCollider();
    /// Disarms it (LevelComplete, LevelFail, its arm lost, its enemy dead).
    void DisableCollider();

    /// Listens to the level events and teaches the fighter's segments to feel damaging bodies.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy
