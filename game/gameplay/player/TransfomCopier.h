// A follower: moves and turns its object after source transforms, per frame or per physics step, with
// per-axis speeds. Used for things that ride along with a ragdoll without being part of it (the health bar).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters {

/// Follows a position source and a rotation source. Once it has caught up with its position source it leaves
/// its position alone (no change is made, so its version stays the same), and while neither it nor the source
/// moves, nor the step or its settings change, it does not work the follow out again, nor look at either
/// transform to learn that they did not move.
class TransfomCopier : public Engine::Behaviour {
public:
    /// How the position follows.
    enum class CopyType : int32_t {
        Lerp = 0,         ///< A fraction speed * step of the remaining gap per axis.
        MoveTowards = 1,  ///< At most speed * step metres per axis.
        Rounding = 2,     ///< Snapped: x and z rounded then scaled, y scaled.
    };

    /// Moves after the position source for a step of the given length, seconds. Unknown modes throw
    /// std::out_of_range naming "_copyPositionType".
    void CopyMovement(float step);
    /// Turns after the rotation source for a step of the given length, seconds.
    void CopyRotation(float step);
    /// The frame step versions.
    void CopyMovement();
    void CopyRotation();

    /// Leaves the message its settings do not follow on to the world's quiet list.
    void Awake() override;
    /// Follows per frame unless on physics steps.
    void Update() override;
    /// Follows per physics step when asked to.
    void FixedUpdate() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    /// Everything a position follow is worked out from, but the two transforms' poses: the watches kept with
    /// it hear of every change of those. The hierarchy's version covers a transform replaced by another at
    /// the same address.
    struct FollowInputs {
        uint64_t hierarchy = 0;
        const Engine::Transform* source = nullptr;
        float step = 0;
        CopyType type = CopyType::Lerp;
        Engine::Vector3 offset;
        float speedX = 0, speedY = 0, speedZ = 0, rounding = 0;
    };
    /// The inputs of now.
    FollowInputs CurrentInputs(float step) const;
    /// Whether the last follow left the position as it was and its inputs still hold.
    bool StillResting(float step) const;

    // The inputs of the last follow that left the position as it was: the same inputs would leave it again.
    // Watching this object's and the source's transforms from the moment it came to rest. First in the
    // object, before the settings the rest is checked against: the pass fetches its first lines early.
    bool _resting = false;
    Engine::TransformWatch _selfWatch, _sourceWatch;
    FollowInputs _rested;
    bool _physicMovement = false;
    Engine::Transform* _transformToCopyPosition = nullptr;
    CopyType _copyPositionType = CopyType::Lerp;
    Engine::Vector3 _positionOffset;
    float _copyPositionSpeedX = 10;
    float _copyPositionSpeedY = 10;
    float _copyPositionSpeedZ = 10;
    float _roundingMultiplayer = 0.5f;
    Engine::Transform* _transformToCopyRotation = nullptr;
    Engine::Vector3 _rotationOffset;
    float _copyRotationSpeed = 5;
};

}  // namespace DEV::Scripts::Gameplay::Characters
