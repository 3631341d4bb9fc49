// Renderer bookkeeping: the enabled list, instance materials and effective property values.
#include "engine/render/Renderer.h"

namespace Engine {

namespace {
EnabledList<Renderer>& List() {
    static EnabledList<Renderer> list;
    return list;
}
}  // namespace

Renderer::~Renderer() {
    List().Remove(_slot);
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!_ownsMaterial) {
        _sharedMaterial = _sharedMaterial ? _sharedMaterial->Clone() : Material::Create();
        _ownsMaterial = true;
    }
    return _sharedMaterial;
}

Color Renderer::EffectiveColor(int propertyId) const {
    if (const Vector4* v = _block.Find(propertyId)) return {v->x, v->y, v->z, v->w};
    if (_sharedMaterial) return _sharedMaterial->GetColor(propertyId);
    return propertyId == Shader::BaseColorId() ? Color::white() : Color::clear();
}

void Renderer::OnEnable() {
    List().Add(this, _slot);
}
void Renderer::OnDisable() {
    List().Remove(_slot);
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
