// Graphics: interface elements that draw (images, texts). Each builds its mesh in its rectangle's local
// space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

class Canvas;
class RectTransform;

/// A vertex of an element's mesh, in the element's local space (canvas units).
struct UiMeshVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// The triangles one graphic draws, with one texture.
struct UiMesh {
    std::vector<UiMeshVertex> vertices;
    std::vector<uint32_t> indices;
    TextureId texture = 0;
    bool alphaOnly = false;  ///< The texture holds coverage in red (glyphs).
    void Clear();
    /// Adds an axis-aligned quad.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color);
    /// Adds one triangle.
    void AddTriangle(const UiMeshVertex& a, const UiMeshVertex& b, const UiMeshVertex& c);
    /// Area covered, in square canvas units (tests and fill checks).
    float Area() const;
};

/// Base of everything drawn on a canvas.
class Graphic : public Behaviour {
public:
    /// Tint and opacity.
    const Color& color() const { return _color; }
    virtual void SetColor(const Color& c) { _color = c; }
    /// A multiplier of the colour set by state feedback (buttons), white when untouched.
    const Color& tint() const { return _tint; }
    void SetTint(const Color& c) { _tint = c; }
    /// Whether pointer hits stop on this element.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }
    /// The element's rectangle (null if its object has a plain transform).
    RectTransform* rectTransform() const;
    /// The nearest canvas above.
    Canvas* canvas() const;

    /// Builds the mesh in local space; pixelsPerUnit lets text rasterise at the size it is shown.
    virtual void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) = 0;
    /// Whether a local point hits the element (its rectangle by default).
    virtual bool HitTest(Vector2 localPoint) const;

private:
    Color _color = Color::white();
    Color _tint = Color::white();
    bool _raycastTarget = true;
};

}  // namespace Engine
