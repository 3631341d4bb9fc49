// What makes an object visible: a shared material, per-renderer overrides and shadow switches. Mesh renderers
// add the mesh; the render system draws every enabled renderer on an active object.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// The base of everything drawn with a material.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    /// The material shared with other renderers; null draws with the default white lit material.
    const std::shared_ptr<Material>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _sharedMaterial = std::move(material);
        _ownsMaterial = false;
        LookChanged();
    }
    /// This renderer's own material: the shared one is copied on first use and replaces it here only.
    const std::shared_ptr<Material>& material();

    /// Replaces this renderer's overrides with a copy of the block (an empty block removes them).
    void SetPropertyBlock(const MaterialPropertyBlock& block) {
        _block = block;
        LookChanged();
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
        LookChanged();
    }
    /// Whether shadows fall on this renderer (default true).
    bool receiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool on) {
        _receiveShadows = on;
        LookChanged();
    }

    /// Bounds in world space.
    virtual Aabb bounds() const = 0;
    /// The mesh this renderer draws, if it draws one.
    const Mesh* drawnMesh() const { return _drawnMesh; }

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled renderer on an active object (RendererDrawList keeps their draw data in the same order).
    static const std::vector<Renderer*>& All();

protected:
    /// Set by the kinds of renderer that draw a mesh, whenever theirs changes.
    void SetDrawnMesh(const Mesh* mesh);

private:
    void Unlist();
    // Tells the draw list that what this renderer is drawn with changed.
    void LookChanged();

    const Mesh* _drawnMesh = nullptr;
    std::shared_ptr<Material> _sharedMaterial;
    bool _ownsMaterial = false;
    MaterialPropertyBlock _block;
    bool _castShadows = true;
    bool _receiveShadows = true;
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
