// What makes an object visible: a shared material, per-renderer overrides and shadow switches. Mesh renderers
// add the mesh; the render system draws every enabled renderer on an active object.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"

namespace Engine {

/// What a renderer is drawn with, kept from frame to frame with the versions it was made from: a renderer
/// that did not move and whose look did not change is drawn without recomputing any of it. The keys and the
/// bounds come first: culling reads only them, for every renderer, every frame.
class RendererDrawCache {
    friend class Renderer;
    // The pose part: the transform and the mesh it was made from. A transform is known by its address while
    // no transform anywhere was replaced (the hierarchy version is unchanged), and by its id after, so a new
    // transform at a freed address is never taken for the old one.
    const Transform* _transform = nullptr;
    uint64_t _transformVersion = 0;
    uint64_t _hierarchyVersion = 0;
    ObjectId _transformId;
    uint64_t _meshId = 0;
    uint32_t _meshVersion = 0;

public:
    Aabb worldBounds;          ///< The drawn mesh's bounds in world space.
    bool transparent = false;  ///< Drawn after opaque surfaces, back to front.
    bool castShadows = false;  ///< Drawn into the sun's shadow map.

private:
    // The look part: the renderer's own settings and its material.
    bool _hasLook = false;
    uint32_t _lookVersion = 0;
    const Material* _material = nullptr;
    uint32_t _materialVersion = 0;

public:
    MeshInstance instance{};  ///< Model matrix, colours and parameters as drawn.
};

/// The base of everything drawn with a material.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    /// The material shared with other renderers; null draws with the default white lit material.
    const std::shared_ptr<Material>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _sharedMaterial = std::move(material);
        _ownsMaterial = false;
        ++_lookVersion;
    }
    /// This renderer's own material: the shared one is copied on first use and replaces it here only.
    const std::shared_ptr<Material>& material();

    /// Replaces this renderer's overrides with a copy of the block (an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        _block = block;
        ++_lookVersion;
    }
    /// Copies this renderer's overrides into the block.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    /// Whether any override is set.
    bool HasPropertyBlock() const { return !_block.isEmpty(); }
    /// The overrides, read-only.
    const MaterialPropertyBlock& propertyBlock() const { return _block; }

    /// The colour a property has on this renderer: the override if set, else the material's.
    Color EffectiveColor(int propertyId) const;

    /// Whether this renderer darkens others in the directional light's shadow (default true).
    bool castShadows() const { return _castShadows; }
    void SetCastShadows(bool on) {
        _castShadows = on;
        ++_lookVersion;
    }
    /// Whether shadows fall on this renderer (default true).
    bool receiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool on) {
        _receiveShadows = on;
        ++_lookVersion;
    }

    /// Bounds in world space.
    virtual Aabb bounds() const = 0;
    /// The mesh this renderer draws, if it draws one.
    const Mesh* drawnMesh() const { return _drawnMesh; }

    /// The draw data with its pose part (model matrix, world bounds) current for the mesh this renderer
    /// draws; remade only when the transform or the mesh changed since the last call.
    const RendererDrawCache& DrawPose(const Mesh& mesh) {
        const Transform* t = transform();
        if (t != _draw._transform || t->version() != _draw._transformVersion ||
            mesh.uniqueId() != _draw._meshId || mesh.version() != _draw._meshVersion ||
            (Transform::hierarchyVersion() != _draw._hierarchyVersion && !SameTransform(*t)))
            RefreshPose(*t, mesh);
        return _draw;
    }
    /// The draw data with its look (colours, parameters, transparency, shadow casting) current as well;
    /// remade only when the material, its values, the overrides or the shadow switches changed.
    const RendererDrawCache& DrawLook() {
        const Material* mat = _sharedMaterial.get();
        if (!_draw._hasLook || _draw._lookVersion != _lookVersion || _draw._material != mat ||
            _draw._materialVersion != (mat ? mat->version() : 0))
            RefreshLook();
        return _draw;
    }

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled renderer on an active object.
    static const std::vector<Renderer*>& All();

protected:
    /// Set by the kinds of renderer that draw a mesh, whenever theirs changes.
    void SetDrawnMesh(const Mesh* mesh) { _drawnMesh = mesh; }

private:
    bool SameTransform(const Transform& t);
    void RefreshPose(const Transform& t, const Mesh& mesh);
    void RefreshLook();

    // What culling reads first, together.
    const Mesh* _drawnMesh = nullptr;
    RendererDrawCache _draw;
    std::shared_ptr<Material> _sharedMaterial;
    bool _ownsMaterial = false;
    MaterialPropertyBlock _block;
    bool _castShadows = true;
    bool _receiveShadows = true;
    uint32_t _lookVersion = 0;  // bumped by every setter the draw data depends on
    int32_t _slot = -1;
};

/// Draws a mesh with the object's transform.
class MeshRenderer : public Renderer {
public:
    /// The mesh drawn; null draws nothing.
    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        _mesh = std::move(mesh);
        SetDrawnMesh(_mesh.get());
    }
    /// Shortcut: draw a built-in primitive.
    void SetPrimitive(PrimitiveType type) { SetMesh(Mesh::Primitive(type)); }
    Aabb bounds() const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

/// A character's body mesh. Characters are rigid jointed segments, so it draws exactly like a mesh renderer;
/// it is a type of its own so a body's renderers and its props can be told apart.
class SkinnedMeshRenderer final : public MeshRenderer {};

}  // namespace Engine
