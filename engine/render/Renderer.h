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

class Renderer;

/// How a renderer is drawn, kept from frame to frame with what it was made from: a renderer whose material,
/// material values, overrides and shadow switches did not change is drawn without recomputing any of it.
class RendererDrawCache {
    friend class Renderer;
    friend class RendererBounds;
    bool _hasLook = false;
    uint32_t _lookVersion = 0;
    const Material* _material = nullptr;
    uint32_t _materialVersion = 0;

public:
    bool transparent = false;  ///< Drawn after opaque surfaces, back to front.
    bool castShadows = false;  ///< Drawn into the sun's shadow map.
    MeshInstance instance{};   ///< Model matrix, colours and parameters as drawn.
};

/// Where an enabled renderer's mesh is in the world, kept with the versions it was computed from. The render
/// system culls by these: they sit in one array for every renderer of Renderer::All(), in the same order, so
/// a frame reads them one after another and touches a renderer only when it is drawn or has moved.
class RendererBounds {
public:
    explicit RendererBounds(Renderer* r, const Mesh* m) : renderer(r), mesh(m) {}

    Renderer* renderer;  ///< The renderer.
    const Mesh* mesh;    ///< The mesh it draws (null: nothing).

    /// The mesh's bounds in world space (mesh must be set), remade with the renderer's model matrix when the
    /// transform, a parent or the mesh changed since the last call. hierarchyVersion is
    /// Transform::hierarchyVersion() as of now.
    const Aabb& Current(uint64_t hierarchyVersion) {
        if (hierarchyVersion != _hierarchyVersion) Recheck(hierarchyVersion);
        if (_transform->version() != _transformVersion || mesh->uniqueId() != _meshId ||
            mesh->version() != _meshVersion)
            Refresh(*_transform);
        return _worldBounds;
    }

private:
    // A transform is known by its address while no transform anywhere was replaced (the hierarchy version is
    // unchanged), and by its id after, so a new transform at a freed address is never taken for the old one.
    void Recheck(uint64_t hierarchyVersion);
    void Refresh(const Transform& t);

    const Transform* _transform = nullptr;
    uint64_t _transformVersion = 0;
    uint64_t _hierarchyVersion = 0;
    ObjectId _transformId;
    uint64_t _meshId = 0;
    uint32_t _meshVersion = 0;
    Aabb _worldBounds;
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

    /// The draw data with its look (colours, parameters, transparency, shadow casting) current; remade only
    /// when the material, its values, the overrides or the shadow switches changed. The model matrix in it is
    /// the one of the last RendererBounds::Current.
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
    /// The bounds of every renderer of All(), in the same order.
    static std::vector<RendererBounds>& AllBounds();

protected:
    /// Set by the kinds of renderer that draw a mesh, whenever theirs changes.
    void SetDrawnMesh(const Mesh* mesh);

private:
    friend class RendererBounds;
    void Unlist();
    void RefreshLook();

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
