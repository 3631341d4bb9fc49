// Virtual cameras: camera set-ups that a brain on the real camera chooses between. Each one can follow a
// target at an offset and aim at another, both with damping; the highest priority is live.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/render/PoseWriter.h"
#include "engine/render/SiblingLookup.h"

namespace Engine {

class CameraNoise;

/// The optics a virtual camera gives the real camera.
struct LensSettings {
    float fieldOfView = 60.0f;      ///< Vertical, degrees (perspective).
    float orthographicSize = 5.0f;  ///< Half view height, metres (orthographic).
    float nearClipPlane = 0.3f;     ///< Metres.
    float farClipPlane = 1000.0f;   ///< Metres.
};

/// A camera pose with its lens: what a virtual camera produces and a brain blends.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    LensSettings lens;
    /// Blends two states: positions and lenses linearly, rotations along the shortest arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

/// How the follow offset is read.
enum class FollowBinding {
    World = 0,        ///< In world axes.
    TargetLocal = 1,  ///< In the follow target's axes (turns with it).
};

/// A camera set-up. Without a follow target it stays where its transform is; without a look-at target it
/// keeps its transform's rotation. A CameraNoise on the same object shakes it.
class VirtualCamera : public Behaviour {
public:
    ~VirtualCamera() override;

    /// Higher wins; among equals the most recently enabled is live (default 10).
    int priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }
    /// The transform to keep position relative to (null: none).
    Transform* follow() const { return _follow.Get(); }
    void SetFollow(Transform* t) { _follow = t; }
    /// The transform to aim at (null: none).
    Transform* lookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* t) { _lookAt = t; }
    /// The lens given to the real camera while this one is live (the field of view is what a zoom changes).
    LensSettings& lens() { return _lens; }
    const LensSettings& lens() const { return _lens; }

    /// Where to sit relative to the follow target, metres.
    const Vector3& followOffset() const { return _followOffset; }
    void SetFollowOffset(const Vector3& o) { _followOffset = o; }
    FollowBinding binding() const { return _binding; }
    void SetBinding(FollowBinding b) { _binding = b; }
    /// Seconds to close most of a gap to the follow position, per axis of the binding (0 = rigid).
    const Vector3& damping() const { return _damping; }
    void SetDamping(const Vector3& seconds) { _damping = seconds; }
    /// Point aimed at, relative to the look-at target in world axes, metres.
    const Vector3& lookAtOffset() const { return _lookAtOffset; }
    void SetLookAtOffset(const Vector3& o) { _lookAtOffset = o; }
    /// Seconds to turn most of the way toward the look-at point (0 = rigid).
    float aimDamping() const { return _aimDamping; }
    void SetAimDamping(float seconds) { _aimDamping = seconds; }

    /// Computes this frame's pose (dt in seconds; the brain calls it every frame) and moves the transform to
    /// it.
    void UpdateState(float dt);
    /// Makes the next update jump straight to its targets (after a teleport).
    void SnapToTargets() { _valid = false; }
    /// The pose with noise, as last computed.
    const CameraState& state() const { return _state; }
    /// When this camera was last enabled (ties of priority go to the latest).
    uint64_t activationStamp() const { return _stamp; }

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled virtual camera on an active object.
    static const std::vector<VirtualCamera*>& All();

private:
    int _priority = 10;
    Handle<Transform> _follow, _lookAt;
    LensSettings _lens;
    Vector3 _followOffset{0, 0, -10};
    FollowBinding _binding = FollowBinding::World;
    Vector3 _damping{1, 1, 1};
    Vector3 _lookAtOffset;
    float _aimDamping = 0.0f;
    CameraState _state;
    Vector3 _dampedPosition;
    Quaternion _dampedRotation;
    bool _valid = false;
    uint64_t _stamp = 0;
    int32_t _slot = -1;
    PoseWriter _pose;
    SiblingLookup<CameraNoise> _noise;
};

/// Share of a gap closed in dt seconds when most of it closes in `seconds` (exponential, frame-rate
/// independent).
float DampFactor(float seconds, float dt);

}  // namespace Engine
