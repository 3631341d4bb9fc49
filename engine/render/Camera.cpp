// Camera matrices and screen conversions. View space is left-handed like the world: +Z looks ahead.
#include "engine/render/Camera.h"

#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/SiblingLookup.h"

namespace Engine {

namespace {
// Turns a camera's pose and lens into matrices and converts points between world, viewport and
// screen. The matrix getters work lazily: each call compares the current inputs with those in the
// cache, and rebuilding the view or the projection also drops the combined matrix and its inverse.
// World to screen goes through these matrices, while screen to world works straight from the pose
// and lens. Enabled cameras sit in one shared list, which main() searches.
EnabledList<Camera>& List() {
    static EnabledList<Camera> list;
    return list;
}
}  // namespace

Camera::Camera() {
    LifeCount<Camera>::Bump();
}

Camera::~Camera() {
    List().Remove(_slot);
    LifeCount<Camera>::Bump();
}

void Camera::SetFieldOfView(float degrees) {
    // At 0 or 180 degrees the half-angle tangent is zero or unbounded, which leaves no usable
    // projection.
    _fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A rect without height gives 1 instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::RefreshView() const {
    const Transform* t = transform();
    // The id is compared too, since a version number alone does not tell one transform from
    // another.
    if (_cache.hasView && _cache.transform == t->Id() && _cache.transformVersion == t->version()) return;
    // Unit scale keeps the object's own scale out of the view, so view z stays in world metres.
    _cache.view = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
    _cache.transform = t->Id();
    _cache.transformVersion = t->version();
    _cache.hasView = true;
    _cache.hasClip = _cache.hasInverseClip = false;
}

void Camera::RefreshProjection() const {
    const float a = aspect();
    // The aspect is part of the key, so a new rect or screen size is noticed here although no
    // setter touches the cache.
    const std::array<uint32_t, 6> lens{_orthographic ? 1u : 0u,
                                       std::bit_cast<uint32_t>(_fieldOfView),
                                       std::bit_cast<uint32_t>(_orthographicSize),
                                       std::bit_cast<uint32_t>(_near),
                                       std::bit_cast<uint32_t>(_far),
                                       std::bit_cast<uint32_t>(a)};
    if (_cache.hasProjection && _cache.lens == lens) return;
    _cache.projection = _orthographic ? Matrix4x4::Ortho(-_orthographicSize * a, _orthographicSize * a,
                                                         -_orthographicSize, _orthographicSize, _near, _far)
                                      : Matrix4x4::Perspective(_fieldOfView, a, _near, _far);
    _cache.lens = lens;
    _cache.hasProjection = true;
    _cache.hasClip = _cache.hasInverseClip = false;
}

const Matrix4x4& Camera::worldToCameraMatrix() const {
    RefreshView();
    return _cache.view;
}

const Matrix4x4& Camera::projectionMatrix() const {
    RefreshProjection();
    return _cache.projection;
}

const Matrix4x4& Camera::worldToClipMatrix() const {
    RefreshView();
    RefreshProjection();
    if (!_cache.hasClip) {
        _cache.clip = _cache.projection * _cache.view;
        _cache.hasClip = true;
    }
    return _cache.clip;
}

const Matrix4x4& Camera::clipToWorldMatrix() const {
    // Must run before the flag is tested: its refreshes clear hasInverseClip when the pose or lens
    // has changed.
    const Matrix4x4& clip = worldToClipMatrix();
    if (!_cache.hasInverseClip) {
        _cache.inverseClip = clip.inverse();
        _cache.hasInverseClip = true;
    }
    return _cache.inverseClip;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint(world);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // Behind a perspective camera w is negative; dividing by |w| keeps x and y on the mirrored side, as users
    // expect.
    const float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    // Maps -1..1 to 0..1, and returns view z rather than clip depth, the same distance
    // ScreenToWorldPoint takes.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// With a 60 degree field, aspect 2 and distance 10, viewport (1, 0.5) gives nx 1, ny 0 and t about
// 0.577, so x is about 11.5 and y is 0. In orthographic mode the distance does not affect x and y.
Vector3 Camera::ViewportToView(float vx, float vy, float distance) const {
    const float nx = vx * 2.0f - 1.0f, ny = vy * 2.0f - 1.0f;
    if (_orthographic) return {nx * _orthographicSize * aspect(), ny * _orthographicSize, distance};
    const float t = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {nx * t * aspect() * distance, ny * t * distance, distance};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    // An empty rect falls back to the view's centre.
    const float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
    const float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToView(vx, vy, screen.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, _near});
    // One metre deeper along the view axis; the difference is the direction, which leans outward
    // off-centre in perspective and stays straight ahead in orthographic.
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, _near + 1.0f});
    return {nearPoint, farPoint - nearPoint};
}

void Camera::OnEnable() {
    List().Add(this, _slot);
}
void Camera::OnDisable() {
    List().Remove(_slot);
}

Camera* Camera::main() {
    static const std::string kMainTag = "MainCamera";
    Camera* best = nullptr;
    // The lowest id index wins, so the result does not depend on list order.
    for (Camera* c : List().items())
        if (c->gameObject()->CompareTag(kMainTag) && (!best || c->Id().index < best->Id().index)) best = c;
    return best;
}

const std::vector<Camera*>& Camera::allCameras() {
    return List().items();
}

}  // namespace Engine
