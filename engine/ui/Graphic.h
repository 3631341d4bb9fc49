// Graphics: interface elements that draw (images, texts). Each builds its mesh in its rectangle's local
// space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/RectTransform.h"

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

/// What a graphic last became in screen pixels, with what it was made from: the canvas system hands the
/// same vertices out again while none of it changed.
struct GraphicPixels {
    const Transform* transform = nullptr;  ///< Whose world matrix the vertices were made with (null: none).
    uint64_t version = 0;                  ///< Its version then: while both hold, so does the matrix.
    uint64_t mesh = 0;                     ///< Which build of the local mesh (0: no vertices kept).
    uint64_t projection = 0;               ///< Which projection of the canvas (0: no vertices kept).
    uint64_t made = 0;                     ///< Which making of the vertices, counted over all graphics.
    uint64_t shaded = 0;                   ///< Which build of the mesh the colours came from (0: none).
    Color tint;                            ///< The state tint the colours were made with.
    float alpha = 0;                       ///< The groups' opacity above it, as the colours had it.
    bool collapsed = false;                ///< Whether the matrix squashes the element's plane.
    Matrix4x4 world;                       ///< The world matrix.
    std::vector<UiVertex> vertices;
};

/// Base of everything drawn on a canvas.
class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;

    /// Tint and opacity.
    const Color& color() const { return _color; }
    virtual void SetColor(const Color& c);
    /// A multiplier of the colour set by state feedback (buttons), white when untouched.
    const Color& tint() const { return _tint; }
    void SetTint(const Color& c);
    /// Whether pointer hits stop on this element.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v);
    /// The element's rectangle (null if its object has a plain transform).
    RectTransform* rectTransform() const;
    /// The nearest canvas above.
    Canvas* canvas() const;

    /// Builds the mesh in local space; pixelsPerUnit lets text rasterise at the size it is shown.
    virtual void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) = 0;
    /// Whether a local point hits the element (its rectangle by default).
    virtual bool HitTest(Vector2 localPoint) const;

    /// The mesh PopulateMesh builds for a rectangle and scale, kept and built again only when the element,
    /// the rectangle or the scale changed: most elements stay the same from one frame to the next.
    const UiMesh& CachedMesh(const Rect& rect, float pixelsPerUnit);
    /// Whether every vertex of the kept mesh is fully transparent.
    bool cachedMeshInvisible() const { return _meshInvisible; }
    /// Counts the builds of the kept mesh, so what was made from one can tell it is stale.
    uint64_t cachedMeshBuild() const { return _meshBuild; }
    /// The pixels the canvas system drew for this element last.
    GraphicPixels& pixels() { return _pixels; }
    /// Whether MeshSourcesHeard holds (asked by the canvas system of the elements it draws).
    bool meshSourcesHeard() const { return MeshSourcesHeard(); }

    // Final: the kept canvas trees rely on hearing every graphic wake and sleep.
    void OnEnable() final;
    void OnDisable() final;

protected:
    /// Every setter that changes what PopulateMesh builds calls this.
    void SetMeshDirty() {
        ++_meshVersion;
        TellCanvas();
    }
    /// Whether something the mesh is made of besides the element's own fields changed since the mesh was
    /// built (a text's glyph atlas).
    virtual bool MeshSourcesChanged() const { return false; }
    /// Whether every change MeshSourcesChanged looks for is heard without asking it: by this element's
    /// canvas or by a stamp the canvas system reads (the glyph atlases' generations).
    virtual bool MeshSourcesHeard() const { return true; }

private:
    /// Tells the canvas above that this element draws differently now.
    void TellCanvas();

    // What a frame reads of every element comes first, together: the tint, the kept mesh's keys, the
    // pixels' keys.
    Color _tint = Color::white();
    uint64_t _meshVersion = 1, _meshBuiltVersion = 0, _meshBuild = 0;
    Rect _meshRect;
    float _meshPpu = 0;
    bool _meshInvisible = false;
    bool _raycastTarget = true;
    UiMesh _mesh;
    GraphicPixels _pixels;
    Color _color = Color::white();
    KeptRectTransform _rect;
};

}  // namespace Engine
