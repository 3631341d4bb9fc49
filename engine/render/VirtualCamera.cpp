// Follow and aim with exponential damping; the pose is written back to the virtual camera's transform.
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/CameraNoise.h"

namespace Engine {

namespace {
// Keeps the enabled cameras in one shared list and computes a damped pose for each. OnEnable and
// OnDisable add and remove a camera, and All exposes the list. UpdateState finds the wanted
// position, closes part of the gap to it through DampFactor, aims from the damped position, writes
// the pose to the transform and publishes it with the lens in the state.
EnabledList<VirtualCamera>& List() {
    static EnabledList<VirtualCamera> list;
    return list;
}
uint64_t gStamp = 0;
// ln(100): after `seconds`, 1% of the gap is left.
constexpr float kDampLog = 4.60517f;
}  // namespace

float DampFactor(float seconds, float dt) {
    // Tested before dt, so a rigid setting still reaches its target on a zero-length frame; it
    // also keeps the division below away from zero.
    if (seconds <= 1e-4f) return 1.0f;
    if (dt <= 0) return 0.0f;
    // With seconds = 1, a dt of 0.5 closes 90% of the gap; two such steps leave 0.1 * 0.1 = 1%,
    // the same as one step of 1.
    return 1.0f - std::exp(-kDampLog * dt / seconds);
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    s.position = Vector3::LerpUnclamped(a.position, b.position, t);
    s.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    s.lens.fieldOfView = Mathf::LerpUnclamped(a.lens.fieldOfView, b.lens.fieldOfView, t);
    s.lens.orthographicSize = Mathf::LerpUnclamped(a.lens.orthographicSize, b.lens.orthographicSize, t);
    s.lens.nearClipPlane = Mathf::LerpUnclamped(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
    s.lens.farClipPlane = Mathf::LerpUnclamped(a.lens.farClipPlane, b.lens.farClipPlane, t);
    return s;
}

VirtualCamera::~VirtualCamera() {
    List().Remove(_slot);
}

void VirtualCamera::UpdateState(float dt) {
    Transform* self = transform();
    Transform* follow = _follow.Get();
    Transform* lookAt = _lookAt.Get();

    Vector3 desired = self->position();
    if (follow) {
        desired = _binding == FollowBinding::World ? follow->position() + _followOffset
                                                   : follow->position() + follow->rotation() * _followOffset;
    }
    if (!_valid || !follow) {
        _dampedPosition = desired;
    } else {
        // Damp in the binding's axes, so "lag behind, not sideways" can be authored per axis.
        const Quaternion axes =
            _binding == FollowBinding::World ? Quaternion::identity() : follow->rotation();
        const Vector3 gap = Quaternion::Inverse(axes) * (desired - _dampedPosition);
        const Vector3 step{gap.x * DampFactor(_damping.x, dt), gap.y * DampFactor(_damping.y, dt),
                           gap.z * DampFactor(_damping.z, dt)};
        _dampedPosition += axes * step;
    }

    Quaternion aim = self->rotation();
    if (lookAt) {
        const Vector3 dir = lookAt->position() + _lookAtOffset - _dampedPosition;
        // A target practically at the camera gives no direction, so the transform's own rotation
        // is used.
        if (dir.sqrMagnitude() > 1e-8f) aim = Quaternion::LookRotation(dir, Vector3::up());
    }
    _dampedRotation =
        (_valid && lookAt) ? Quaternion::Slerp(_dampedRotation, aim, DampFactor(_aimDamping, dt)) : aim;
    _valid = true;

    // Written before the noise is applied, so the shake reaches only the state and does not feed
    // back through the transform.
    _pose.Write(*self, _dampedPosition, _dampedRotation);
    _state.position = _dampedPosition;
    _state.rotation = _dampedRotation;
    _state.lens = _lens;
    if (CameraNoise* noise = _noise.Get(*this); noise && noise->isActiveAndEnabled())
        noise->Apply(_state, dt);
}

void VirtualCamera::OnEnable() {
    _stamp = ++gStamp;
    // The first update after enabling jumps to its targets instead of gliding from an old pose.
    _valid = false;
    List().Add(this, _slot);
}

void VirtualCamera::OnDisable() {
    List().Remove(_slot);
}

const std::vector<VirtualCamera*>& VirtualCamera::All() {
    return List().items();
}

}  // namespace Engine
