// The draw data of every enabled renderer, kept between frames in two arrays parallel to Renderer::All():
// the bounds the render system culls by, and the instance data it draws with. A frame reads them in order and
// touches a renderer only when it moved or its look changed, so culling and drawing a still scene do not
// wait on memory scattered over the heap.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"

namespace Engine {

class Renderer;
class RendererLook;

/// Where an enabled renderer's mesh is in the world, kept with the versions it was computed from.
class RendererBounds {
public:
    RendererBounds(Renderer* r, const Mesh* m) : renderer(r), mesh(m) {}

    Renderer* renderer;  ///< The renderer.
    const Mesh* mesh;    ///< The mesh it draws (null: nothing).

    /// Remakes the mesh's world bounds (mesh must be set) together with the model matrix in look when the
    /// transform, a parent or the mesh changed since the last call. hierarchyVersion is
    /// Transform::hierarchyVersion() as of now. The render system brings every renderer up to date in one
    /// quick pass before culling, so the reads of transforms scattered over the heap overlap instead of each
    /// waiting between two frustum tests.
    void Update(uint64_t hierarchyVersion, RendererLook& look) {
        if (hierarchyVersion != _hierarchyVersion) Recheck(hierarchyVersion, look);
        if (_transform->version() != _transformVersion || mesh->uniqueId() != _meshId ||
            mesh->version() != _meshVersion)
            Refresh(*_transform, look);
    }
    /// The world bounds as of the last Update.
    const Aabb& worldBounds() const { return _worldBounds; }

private:
    // A transform is known by its address while no transform anywhere was replaced (the hierarchy version is
    // unchanged), and by its id after, so a new transform at a freed address is never taken for the old one.
    void Recheck(uint64_t hierarchyVersion, RendererLook& look);
    void Refresh(const Transform& t, RendererLook& look);

    const Transform* _transform = nullptr;
    uint64_t _transformVersion = 0;
    uint64_t _hierarchyVersion = 0;
    ObjectId _transformId;
    uint64_t _meshId = 0;
    uint32_t _meshVersion = 0;
    Aabb _worldBounds;
};

/// How an enabled renderer is drawn: its instance data, kept while its material, the material's values, its
/// overrides and its shadow switches stay the same (the renderer reports its own changes).
class RendererLook {
public:
    bool transparent = false;  ///< Drawn after opaque surfaces, back to front.
    bool castShadows = false;  ///< Drawn into the sun's shadow map.
    MeshInstance instance{};   ///< Model matrix, colours and parameters as drawn.

    /// Whether the colours and parameters must be remade from the renderer. The material is read only when
    /// some material changed since the last check, and only while the look is valid (an invalid look's
    /// material may be gone).
    bool Stale() {
        if (!_valid) return true;
        const uint64_t changes = Material::changeCount();
        if (changes == _materialChanges) return false;
        if (_material && _material->version() != _materialVersion) return true;
        _materialChanges = changes;
        return false;
    }
    /// Remakes the colours, parameters, transparency and shadow casting (not the model matrix).
    void Refresh(const Renderer& renderer);

private:
    friend class RendererDrawList;
    bool _valid = false;
    const Material* _material = nullptr;
    uint32_t _materialVersion = 0;
    uint64_t _materialChanges = 0;
};

/// The two arrays, kept in step with the enabled-renderer list by the renderers themselves.
class RendererDrawList {
public:
    /// The bounds of every renderer of Renderer::All(), in the same order.
    static std::vector<RendererBounds>& bounds();
    /// The looks of every renderer of Renderer::All(), in the same order.
    static std::vector<RendererLook>& looks();

    /// Appends a renderer just added to the end of the enabled list.
    static void Add(Renderer* renderer, const Mesh* mesh);
    /// Removes the entry at a slot by moving the last one into it, as the enabled list does.
    static void Remove(size_t slot);
    /// The renderer at a slot now draws another mesh.
    static void SetMesh(size_t slot, const Mesh* mesh);
    /// The renderer at a slot changed its material, overrides or shadow switches.
    static void LookChanged(size_t slot);
};

}  // namespace Engine
