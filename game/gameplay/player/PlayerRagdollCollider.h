// The fighter's damage intake on each body segment: hits by enemy weapons and bodies measured by the
// collision impulse, lava on flagged segments per physics step, and direct hits from projectiles and blasts.
#pragma once

#include <functional>
#include <string>

#include "engine/physics/Collision.h"
#include "game/gameplay/player/RagdollCollider.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

class PlayerRagdollController;

/// A segment of the fighter's physical body.
class PlayerRagdollCollider : public RagdollCollider {
public:
    /// Damage one collision deals through a segment (0 or less: none). The enemy side installs readers for
    /// its weapons and damaging bodies, so this folder never depends on theirs.
    using ImpactDamageReader = std::function<float(Engine::GameObject& other, const Engine::Collision& hit)>;
    /// Damage per second a touched object deals to a lava-flagged segment (0 or less: none).
    using LavaDamageReader = std::function<float(Engine::GameObject& other)>;

    /// The body's owner; filled in by PlayerRagdollController when it wakes.
    PlayerRagdollController* _playerRagdollController = nullptr;

    /// Forwards to the fighter's health through the owner; nothing when no owner is set.
    void ApplyDamage(float value) override;

    /// The damage of an impact: clamp(|impulse| * multiplier, minValue, maxValue).
    static float ImpactDamage(const Engine::Vector3& impulse, float multiplier, float minValue,
                              float maxValue);
    /// Installs (or replaces, by key) a reader asked on every collision enter.
    static void SetImpactDamageReader(const std::string& key, ImpactDamageReader reader);
    /// Installs (or replaces, by key) a reader asked on every physics step of a continuing contact.
    static void SetLavaDamageReader(const std::string& key, LavaDamageReader reader);
    /// Removes every reader.
    static void ClearDamageReaders();

    /// Each reader's amount becomes one hit; readers are independent, so one object may deal several.
    void OnCollisionEnter(const Engine::Collision& collision) override;
    /// Lava-flagged segments take the frame's share of each lava rate.
    void OnCollisionStay(const Engine::Collision& collision) override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player
