// Axes are followed one at a time so each may have its own speed (a bar can trail sideways but not in depth).
#include "game/gameplay/player/TransfomCopier.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace DEV::Scripts::Gameplay::Characters {

namespace {
float MoveTowards(float from, float to, float maxDelta) {
    if (std::fabs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}
}  // namespace

TransfomCopier::FollowInputs TransfomCopier::CurrentInputs(float step) const {
    return {Engine::Transform::hierarchyVersion(),
            _transformToCopyPosition,
            step,
            _copyPositionType,
            _positionOffset,
            _copyPositionSpeedX,
            _copyPositionSpeedY,
            _copyPositionSpeedZ,
            _roundingMultiplayer};
}

bool TransfomCopier::StillResting(float step) const {
    using Engine::BitwiseEqual;
    const FollowInputs& r = _rested;
    // While the hierarchy's version holds no transform was replaced or freed, so the transforms rested with
    // are still this object's and the source; the watches say whether either changed since.
    return _resting && !_selfWatch.changed() && !_sourceWatch.changed() &&
           r.hierarchy == Engine::Transform::hierarchyVersion() && r.source == _transformToCopyPosition &&
           BitwiseEqual(r.step, step) && r.type == _copyPositionType &&
           BitwiseEqual(r.offset, _positionOffset) && BitwiseEqual(r.speedX, _copyPositionSpeedX) &&
           BitwiseEqual(r.speedY, _copyPositionSpeedY) && BitwiseEqual(r.speedZ, _copyPositionSpeedZ) &&
           BitwiseEqual(r.rounding, _roundingMultiplayer);
}

void TransfomCopier::CopyMovement(float step) {
    if (!_transformToCopyPosition) return;
    // A resting follower of a resting source (the bar over a sleeping enemy) would work out the very position
    // it has and leave it; the watches say so without visiting either transform.
    if (StillResting(step)) return;
    const Engine::Vector3 target = _transformToCopyPosition->position() + _positionOffset;
    Engine::Vector3 p = transform()->position();
    switch (_copyPositionType) {
        case CopyType::Lerp:
            p.x += (target.x - p.x) * std::clamp(_copyPositionSpeedX * step, 0.0f, 1.0f);
            p.y += (target.y - p.y) * std::clamp(_copyPositionSpeedY * step, 0.0f, 1.0f);
            p.z += (target.z - p.z) * std::clamp(_copyPositionSpeedZ * step, 0.0f, 1.0f);
            break;
        case CopyType::MoveTowards:
            p.x = MoveTowards(p.x, target.x, _copyPositionSpeedX * step);
            p.y = MoveTowards(p.y, target.y, _copyPositionSpeedY * step);
            p.z = MoveTowards(p.z, target.z, _copyPositionSpeedZ * step);
            break;
        case CopyType::Rounding:
            // Halves go to the even neighbour, as the rest of the game rounds.
            p.x = std::nearbyint(target.x) * _roundingMultiplayer;
            p.y = target.y * _roundingMultiplayer;
            p.z = std::nearbyint(target.z) * _roundingMultiplayer;
            break;
        default:
            throw std::out_of_range("_copyPositionType");
    }
    // SetPosition's own conversion, done here so that a follower that has caught up (the same local
    // position again) leaves its transform untouched and its subtree keeps its cached world matrices.
    Engine::Transform* self = transform();
    const Engine::Transform* parent = self->parent();
    const Engine::Vector3 local = parent ? parent->InverseTransformPoint(p) : p;
    if (!Engine::BitwiseEqual(local, self->localPosition())) {
        self->SetLocalPosition(local);
        _resting = false;
        return;
    }
    // Nothing was written, so the inputs are still those it was worked out from; from here on the watches
    // hear of any change of the two transforms.
    _rested = CurrentInputs(step);
    _selfWatch.Watch(self);
    _sourceWatch.Watch(_transformToCopyPosition);
    _resting = true;
}

void TransfomCopier::CopyRotation(float step) {
    if (!_transformToCopyRotation) return;
    const Engine::Vector3 e = _transformToCopyRotation->eulerAngles() + _rotationOffset;
    const Engine::Quaternion target = Engine::Quaternion::Euler(e.x, e.y, e.z);
    transform()->SetRotation(
        Engine::Quaternion::Slerp(transform()->rotation(), target, _copyRotationSpeed * step));
}

void TransfomCopier::CopyMovement() {
    CopyMovement(Engine::Time::deltaTime());
}
void TransfomCopier::CopyRotation() {
    CopyRotation(Engine::Time::deltaTime());
}

void TransfomCopier::Awake() {
    // The follow mode is authored and never changes while running, so the other message would only ever
    // return; the pass need not visit it.
    Engine::World::Current()->SetQuiet(
        this, _physicMovement ? Engine::kMessageUpdate : Engine::kMessageFixedUpdate, true);
}

void TransfomCopier::Update() {
    if (_physicMovement) return;
    CopyMovement(Engine::Time::deltaTime());
    CopyRotation(Engine::Time::deltaTime());
}

void TransfomCopier::FixedUpdate() {
    if (!_physicMovement) return;
    CopyMovement(Engine::Time::fixedDeltaTime());
    CopyRotation(Engine::Time::fixedDeltaTime());
}

void TransfomCopier::RegisterType(Engine::TypeRegistry& registry) {
    registry.Enum<CopyType>(
        "TransfomCopier.CopyType",
        {{"Lerp", CopyType::Lerp}, {"MoveTowards", CopyType::MoveTowards}, {"Rounding", CopyType::Rounding}});
    registry.Component<TransfomCopier>("TransfomCopier")
        .Field("_physicMovement", &TransfomCopier::_physicMovement)
        .Field("_transformToCopyPosition", &TransfomCopier::_transformToCopyPosition)
        .Field("_copyPositionType", &TransfomCopier::_copyPositionType)
        .Field("_positionOffset", &TransfomCopier::_positionOffset)
        .Field("_copyPositionSpeedX", &TransfomCopier::_copyPositionSpeedX)
        .Field("_copyPositionSpeedY", &TransfomCopier::_copyPositionSpeedY)
        .Field("_copyPositionSpeedZ", &TransfomCopier::_copyPositionSpeedZ)
        .Field("_roundingMultiplayer", &TransfomCopier::_roundingMultiplayer)
        .Field("_transformToCopyRotation", &TransfomCopier::_transformToCopyRotation)
        .Field("_rotationOffset", &TransfomCopier::_rotationOffset)
        .Field("_copyRotationSpeed", &TransfomCopier::_copyRotationSpeed);
}

}  // namespace DEV::Scripts::Gameplay::Characters
