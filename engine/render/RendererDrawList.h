// The draw data of every enabled renderer, kept between frames in arrays parallel to Renderer::All(): what
// the world boxes were made from, the boxes the render system culls by, and the instance data it draws with.
// A frame reads them in order and touches a renderer only when it moved or its look changed, so culling and
// drawing a still scene do not wait on memory scattered over the heap.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/FrustumCull.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"

namespace Engine {

class Renderer;
class RendererLook;

/// Where an enabled renderer's mesh is in the world: what its world box and model matrix were computed from.
class RendererBounds {
public:
    RendererBounds(Renderer* r, const Mesh* m) : renderer(r), mesh(m) {}

    Renderer* renderer;  ///< The renderer.
    const Mesh* mesh;    ///< The mesh it draws (null: nothing).

private:
    friend class RendererDrawList;
    // Whether the transform, its identity or the mesh changed since the world box and the model matrix were
    // made (mesh must be set).
    bool Outdated() const;
    // Remakes the world box and the model matrix in look from a transform.
    void Refresh(const Transform& t, RendererLook& look, CullBoxes& boxes, size_t slot);

    // A transform is known by its address while no transform anywhere was replaced (the hierarchy version is
    // unchanged), and by its id after, so a new transform at a freed address is never taken for the old one.
    const Transform* _transform = nullptr;
    uint64_t _transformVersion = 0;
    ObjectId _transformId;
    uint64_t _meshId = 0;
    uint32_t _meshVersion = 0;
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

/// The arrays, kept in step with the enabled-renderer list by the renderers themselves.
class RendererDrawList {
public:
    /// The bounds of every renderer of Renderer::All(), in the same order.
    static std::vector<RendererBounds>& bounds();
    /// The looks of every renderer of Renderer::All(), in the same order.
    static std::vector<RendererLook>& looks();
    /// The world boxes of every renderer, in the same order (valid where drawable()).
    static const CullBoxes& boxes();
    /// Per renderer, 1 when it has a mesh with triangles to draw.
    static const std::vector<uint8_t>& drawable();

    /// Brings the world boxes, the model matrices and drawable() up to date; the render system calls it once
    /// per frame before culling. While no mesh changed, no transform changed parent or was replaced and no
    /// renderer was added or given another mesh, it visits only the renderers whose transforms raised their
    /// watch since the last frame.
    static void Update();
    /// Counts the calls of Update.
    static uint64_t updates();
    /// Per renderer, the count of updates as of the one that last remade its model matrix.
    static const std::vector<uint64_t>& movedAt();
    /// The slots whose model matrix and box the last update remade (those with movedAt() == updates()), in
    /// no order; it speaks of the slots as they were while version() has not moved since.
    static const std::vector<uint32_t>& remade();
    /// Bumped whenever a renderer is added, removed, given another mesh or changes its look: a view built
    /// of the same renderers stays right while it holds, but for the model matrices of movedAt().
    static uint64_t version();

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
