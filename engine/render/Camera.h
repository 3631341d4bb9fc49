// Cameras: perspective or orthographic projections of the world onto the screen, with the conversions the UI
// and input need (world to screen, screen to world, screen point to ray). Screen points are drawable pixels
// with the origin at the bottom-left.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Ray.h"

namespace Engine {

/// What a camera fills its view with before drawing.
enum class CameraClearFlags {
    Skybox = 1,      ///< The sky material of the render settings (solid colour when none).
    SolidColor = 2,  ///< The background colour.
    Depth = 3,       ///< Keeps the colour of cameras drawn before, clears depth.
    Nothing = 4,     ///< Keeps everything.
};

/// A view of the world. The tag "MainCamera" makes a camera the main one.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    /// Orthographic instead of perspective.
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool on) { _orthographic = on; }
    /// Vertical field of view in degrees (perspective), clamped to 1..179.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    /// Half the view height in metres (orthographic).
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float metres) { _orthographicSize = metres; }
    /// Near and far clip distances in metres.
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float metres) { _near = metres; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float metres) { _far = metres; }
    /// Draw order: lower depth draws first.
    float depth() const { return _depth; }
    void SetDepth(float d) { _depth = d; }
    /// What the view is cleared with.
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags f) { _clearFlags = f; }
    /// The colour used by SolidColor.
    const Color& backgroundColor() const { return _background; }
    void SetBackgroundColor(const Color& c) { _background = c; }
    /// Layers drawn (bit per layer 0..31).
    uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    /// The part of the screen drawn into, in 0..1 of the drawable size.
    const Rect& rect() const { return _rect; }
    void SetRect(const Rect& r) { _rect = r; }

    /// The drawn area in pixels (bottom-left origin).
    Rect pixelRect() const;
    /// Width over height of the drawn area.
    float aspect() const;
    /// World to view space (view space looks along +Z); kept until the camera's pose changes.
    const Matrix4x4& worldToCameraMatrix() const;
    /// View space to clip space; kept until the lens, the rect or the screen size changes.
    const Matrix4x4& projectionMatrix() const;
    /// World to clip space (projection times view), kept like the two it is made of.
    const Matrix4x4& worldToClipMatrix() const;
    /// Clip space to world, the inverse of worldToClipMatrix.
    const Matrix4x4& clipToWorldMatrix() const;

    /// World point to screen pixels; z is the distance in front of the camera in metres (negative behind).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// World point to 0..1 of the view; z as above.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// Screen pixels plus a distance in front of the camera (z, metres) to a world point.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// The ray from the near plane through a screen point (z ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// Every enabled camera on an active object, in no promised order.
    static const std::vector<Camera*>& allCameras();

private:
    // The matrices with what they were made from: the renderer and every world-space canvas ask for them
    // each frame, and the camera moves at most once in between. The lens is kept as bits, so a cached
    // projection is exactly the one the same inputs would give.
    struct MatrixCache {
        ObjectId transform;
        uint64_t transformVersion = 0;
        std::array<uint32_t, 6> lens{};
        bool hasView = false, hasProjection = false, hasClip = false, hasInverseClip = false;
        Matrix4x4 view, projection, clip, inverseClip;
    };
    void RefreshView() const;
    void RefreshProjection() const;

    // View-space point (before the camera pose) of a viewport point at a distance.
    Vector3 ViewportToView(float vx, float vy, float distance) const;

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t _cullingMask = 0xffffffffu;
    Rect _rect{0, 0, 1, 1};
    int32_t _slot = -1;
    mutable MatrixCache _cache;
};

}  // namespace Engine
