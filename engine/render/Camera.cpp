// Camera matrices and screen conversions. View space is left-handed like the world: +Z looks ahead.
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace Engine {

namespace {
EnabledList<Camera>& List() {
    static EnabledList<Camera> list;
    return list;
}
}  // namespace

Camera::~Camera() {
    List().Remove(_slot);
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (_orthographic)
        return Matrix4x4::Ortho(-_orthographicSize * a, _orthographicSize * a, -_orthographicSize,
                                _orthographicSize, _near, _far);
    return Matrix4x4::Perspective(_fieldOfView, a, _near, _far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint(world);
    const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // Behind a perspective camera w is negative; dividing by |w| keeps x and y on the mirrored side, as users
    // expect.
    const float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToView(float vx, float vy, float distance) const {
    const float nx = vx * 2.0f - 1.0f, ny = vy * 2.0f - 1.0f;
    if (_orthographic) return {nx * _orthographicSize * aspect(), ny * _orthographicSize, distance};
    const float t = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {nx * t * aspect() * distance, ny * t * distance, distance};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    const float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.5f;
    const float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.5f;
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToView(vx, vy, screen.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, _near});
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
    Camera* best = nullptr;
    for (Camera* c : List().items())
        if (c->gameObject()->CompareTag("MainCamera") && (!best || c->Id().index < best->Id().index))
            best = c;
    return best;
}

const std::vector<Camera*>& Camera::allCameras() {
    return List().items();
}

}  // namespace Engine
