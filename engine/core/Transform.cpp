// Transform hierarchy and pose math. World values are cached and invalidated down the hierarchy.
#include "engine/core/Transform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/World.h"

namespace Engine {

// Keeps local poses in a tree and works out world values only when they are read. Pose setters end
// in MarkDirty, which makes caches stale, raises versions and alerts watches down the subtree; the
// Refresh functions then rebuild one cache each, going through the parent. A mark lets repeated
// writes stop early, so a refresh must clear it up the chain. Changes of parent or order also
// raise a global hierarchy version. Destruction detaches the remaining watches and flags them
// changed, so none points at a dead transform.
Transform::~Transform() {
    for (TransformWatch* w = _watches; w; w = w->_next) {
        w->_watched = nullptr;
        w->_changed = true;
    }
}

// Moves this watch to another transform's list, or re-arms it if the transform is the same.
// Watching null always reads as changed.
void TransformWatch::Watch(const Transform* t) {
    if (t != _watched) {
        if (_watched) {
            // Walks the links rather than the nodes, so removing the head of the list needs no
            // special case.
            TransformWatch** link = &_watched->_watches;
            while (*link != this)
                link = &(*link)->_next;
            *link = _next;
        }
        _watched = t;
        _next = nullptr;
        if (t) {
            _next = t->_watches;
            t->_watches = this;
        }
    }
    if (!t) {
        _changed = true;
        return;
    }
    // A marked transform hears nothing more from above until someone reads it; this read is that someone.
    (void)t->version();
    _changed = false;
}

void Transform::MarkDirty() {
    // Marked means changed and unread since, here and below: every cache is stale already, every watch was
    // raised and every reader will see a new version, so another change has nothing left to tell. A limb
    // written after its parent's write marked it costs nothing more.
    if (_marked) return;
    _stale |= kStaleAll;
    ++_version;
    for (TransformWatch* w = _watches; w; w = w->_next) {
        // Queued only on the first change since the watch was last armed, so repeated writes don't
        // add it twice.
        if (!w->_changed && w->_queue) w->_queue->push_back(w);
        w->_changed = true;
    }
    bool below = true;
    // Goes through all children even after one fails to mark, because each has to hear of the
    // change.
    for (Transform* c : _children)
        if (!c->MarkFromAbove()) below = false;
    const bool plain = IsPlain();
    if (!plain) OnTransformChanged();  // a plain Transform's hook is the empty one
    // A subclass needs its hook called on every write, so neither it nor any ancestor is ever
    // marked. If A has a subclass child B, each write to A walks down to B again.
    _marked = below && plain;
}

bool Transform::MarkFromAbove() {
    MarkDirty();
    return _marked;
}

// Clears ancestors as well: if one stayed marked, its next write would return early in MarkDirty
// and leave this node's freshly read cache out of date.
void Transform::Unmark() const {
    // Marks hold from a node down, so the first unmarked ancestor has none above it either.
    for (const Transform* t = this; t && t->_marked; t = t->_parent)
        t->_marked = false;
}

bool Transform::IsPlain() const {
    // Negative means not asked yet. The answer is kept for good, so it must not be asked while the
    // base constructor runs, when typeid would still report Transform.
    if (_plain < 0) _plain = typeid(*this) == typeid(Transform) ? 1 : 0;
    return _plain == 1;
}

namespace {
uint64_t gHierarchyVersion = 1;
}  // namespace

uint64_t Transform::hierarchyVersion() {
    return gHierarchyVersion;
}

void Transform::HierarchyChanged() {
    ++gHierarchyVersion;
}

void Transform::RefreshMatrix() const {
    if (_marked) Unmark();
    // The basis depends only on local rotation and scale, so a plain move or a parent's change
    // reuses it.
    if (_stale & kStaleBasis) Matrix4x4::RotationScale(_localRotation, _localScale, _basis);
    _worldMatrix = _parent ? _parent->localToWorldMatrix().TimesTRS(_localPosition, _basis)
                           : Matrix4x4::TRS(_localPosition, _basis);
    _stale &= static_cast<uint8_t>(~(kStaleMatrix | kStaleBasis));
}

void Transform::RefreshRotation() const {
    if (_marked) Unmark();
    _worldRotation = _parent ? (_parent->rotation() * _localRotation).normalized() : _localRotation;
    _stale &= static_cast<uint8_t>(~kStaleRotation);
}

void Transform::RefreshInverse() const {
    // A marked transform's matrix is stale too, so the matrix read below clears the marks.
    _inverseMatrix = localToWorldMatrix().inverse();
    _stale &= static_cast<uint8_t>(~kStaleInverse);
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

void Transform::SetLocalPosition(const Vector3& p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's turn out of the target: with the parent at 90 degrees about y and a
    // target of 120 about y, the local rotation is 30.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * q : q);
}

void Transform::SetLocalRotation(const Quaternion& q) {
    _localRotation = q.normalized();
    // Raised here and not left to MarkDirty, which returns at once on a marked transform.
    _stale |= kStaleBasis;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    _localScale = s;
    _stale |= kStaleBasis;
    MarkDirty();
}

// Converts both values against the same parent pose and marks once, so the subtree is walked once,
// not twice.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (_parent) {
        _localPosition = _parent->InverseTransformPoint(p);
        _localRotation = (Quaternion::Inverse(_parent->rotation()) * q).normalized();
    } else {
        _localPosition = p;
        _localRotation = q.normalized();
    }
    _stale |= kStaleBasis;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    _localPosition = p;
    _localRotation = q.normalized();
    _stale |= kStaleBasis;
    MarkDirty();
}

// Multiplies scales per axis and ignores rotations, so under a rotated, unevenly scaled parent it
// is only an approximation.
Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (Transform* p = _parent; p; p = p->_parent)
        s = Vector3::Scale(s, p->_localScale);
    return s;
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 dir = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::Rotate(const Vector3& eulerDeg, Space space) {
    const Quaternion q = Quaternion::Euler(eulerDeg);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angleDeg, Space space) {
    const Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    if (space == Space::Self)
        SetLocalRotation(_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    if (parent) parent->Unmark();                   // it gains a child that may not be marked
    // The world pose must be read before relinking; afterwards it would be computed through the
    // new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    HierarchyChanged();
    // Without this the local values stay, so the object moves to the same offset under its new
    // parent.
    if (worldPositionStays) {
        _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        _localRotation =
            parent ? (Quaternion::Inverse(parent->rotation()) * worldRot).normalized() : worldRot;
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 3 gives a local 2. An axis where the parent's
        // scale is 0 can't be divided out, so it takes the world scale.
        _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
        _stale |= kStaleBasis;
    }
    MarkDirty();
    if (GameObject* go = gameObject())
        go->PropagateActive(!parent || parent->gameObject()->activeInHierarchy());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? _children[static_cast<size_t>(index)] : nullptr;
}

// Walks one name per step through direct children, so "Arm/Hand" finds Hand under Arm. The first
// of several equal names wins, and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->_children)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, and null is nobody's parent.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
    return static_cast<int>(it - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index applies to the list without this transform: moving A to 5 in A, B, C clamps to 2
    // and gives B, C, A. SetAsLastSibling relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    HierarchyChanged();  // what walks children in order (the interface's kept trees) hears it
    OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// Copies local values only. MarkDirty isn't called, so versions, watches and children hear nothing
// of it.
void Transform::CopyPoseFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    _stale |= kStaleBasis;
}

}  // namespace Engine
