// Refreshing kept draw data. The checks that run for every renderer every frame are a few compares; the
// refreshes run only for what changed.
#include "engine/render/RendererDrawList.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace Engine {

namespace {
struct Arrays {
    std::vector<RendererBounds> bounds;
    std::vector<RendererLook> looks;
};
Arrays& A() {
    static Arrays arrays;
    return arrays;
}
}  // namespace

void RendererBounds::Recheck(uint64_t hierarchyVersion, RendererLook& look) {
    const Transform* t = renderer->transform();
    if (t != _transform || t->Id() != _transformId) Refresh(*t, look);
    _hierarchyVersion = hierarchyVersion;
}

void RendererBounds::Refresh(const Transform& t, RendererLook& look) {
    const Matrix4x4& model = t.localToWorldMatrix();
    std::copy(model.data(), model.data() + 16, look.instance.model);
    _worldBounds = mesh->bounds().Transformed(model);
    _transform = &t;
    _transformVersion = t.version();
    _transformId = t.Id();
    _meshId = mesh->uniqueId();
    _meshVersion = mesh->version();
}

void RendererLook::Refresh(const Renderer& renderer) {
    const Material* mat = renderer.sharedMaterial().get();
    const int smoothId = Shader::SmoothnessId();
    const Color base = renderer.EffectiveColor(Shader::BaseColorId()),
                emission = renderer.EffectiveColor(Shader::EmissionColorId());
    instance.color[0] = base.r;
    instance.color[1] = base.g;
    instance.color[2] = base.b;
    instance.color[3] = base.a;
    instance.emission[0] = emission.r;
    instance.emission[1] = emission.g;
    instance.emission[2] = emission.b;
    instance.emission[3] = emission.a;
    const Vector4* smooth = renderer.propertyBlock().Find(smoothId);
    instance.params[0] = smooth ? smooth->x : (mat ? mat->GetFloat(smoothId) : 0.2f);
    instance.params[1] = renderer.receiveShadows() ? 1.0f : 0.0f;
    instance.params[2] = mat && mat->shadingModel() != ShadingModel::Lit ? 1.0f : 0.0f;
    instance.params[3] = 0;
    transparent = mat && mat->transparent();
    castShadows = renderer.castShadows() && !transparent;
    _valid = true;
    _material = mat;
    _materialVersion = mat ? mat->version() : 0;
    _materialChanges = Material::changeCount();
}

std::vector<RendererBounds>& RendererDrawList::bounds() {
    return A().bounds;
}

std::vector<RendererLook>& RendererDrawList::looks() {
    return A().looks;
}

void RendererDrawList::Add(Renderer* renderer, const Mesh* mesh) {
    A().bounds.emplace_back(renderer, mesh);
    A().looks.emplace_back();
}

void RendererDrawList::Remove(size_t slot) {
    Arrays& a = A();
    a.bounds[slot] = a.bounds.back();
    a.bounds.pop_back();
    a.looks[slot] = a.looks.back();
    a.looks.pop_back();
}

void RendererDrawList::SetMesh(size_t slot, const Mesh* mesh) {
    A().bounds[slot].mesh = mesh;
}

void RendererDrawList::LookChanged(size_t slot) {
    A().looks[slot]._valid = false;
}

}  // namespace Engine
