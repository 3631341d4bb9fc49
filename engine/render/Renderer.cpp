// Renderer bookkeeping: the enabled list, instance materials and effective property values.
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RendererDrawList.h"

namespace Engine {

namespace {
EnabledList<Renderer>& List() {
    static EnabledList<Renderer> list;
    return list;
}
}  // namespace

Renderer::~Renderer() {
    Unlist();
}

// The pointer is kept even while the renderer is disabled, so OnEnable can hand it to the draw
// list; with a slot, the entry changes at once.
void Renderer::SetDrawnMesh(const Mesh* mesh) {
    _drawnMesh = mesh;
    if (_slot >= 0) RendererDrawList::SetMesh(static_cast<size_t>(_slot), mesh);
}

void Renderer::LookChanged() {
    if (_slot >= 0) RendererDrawList::LookChanged(static_cast<size_t>(_slot));
}

void Renderer::Unlist() {
    if (_slot < 0) return;
    // The draw list goes first, while _slot still names its entry. Both lists fill the gap with
    // their last entry: of slots 0 to 4, removing 1 moves 4 into 1 in each.
    RendererDrawList::Remove(static_cast<size_t>(_slot));
    List().Remove(_slot);
}

const std::shared_ptr<Material>& Renderer::material() {
    // SetSharedMaterial clears the flag, so the next call clones again; without a shared material
    // a new one is created.
    if (!_ownsMaterial) {
        _sharedMaterial = _sharedMaterial ? _sharedMaterial->Clone() : Material::Create();
        _ownsMaterial = true;
        LookChanged();
    }
    return _sharedMaterial;
}

Color Renderer::EffectiveColor(int propertyId) const {
    if (const Vector4* v = _block.Find(propertyId)) return {v->x, v->y, v->z, v->w};
    if (_sharedMaterial) return _sharedMaterial->GetColor(propertyId);
    // With neither override nor material the base colour is white and any other property clear, so
    // nothing glows.
    return propertyId == Shader::BaseColorId() ? Color::white() : Color::clear();
}

void Renderer::OnEnable() {
    if (_slot >= 0) return;
    List().Add(this, _slot);
    RendererDrawList::Add(this, _drawnMesh);
}
void Renderer::OnDisable() {
    Unlist();
}

const std::vector<Renderer*>& Renderer::All() {
    return List().items();
}

Aabb MeshRenderer::bounds() const {
    if (!_mesh) {
        const Vector3 p = transform()->position();
        return {p, p};
    }
    return _mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace Engine
