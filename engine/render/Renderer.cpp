// Renderer bookkeeping: the enabled list, instance materials and effective property values.
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Engine {

namespace {
EnabledList<Renderer>& List() {
    static EnabledList<Renderer> list;
    return list;
}
// Parallel to List(): entry i belongs to List().items()[i], and moves with it.
std::vector<RendererBounds>& Bounds() {
    static std::vector<RendererBounds> bounds;
    return bounds;
}
}  // namespace

Renderer::~Renderer() {
    Unlist();
}

void Renderer::SetDrawnMesh(const Mesh* mesh) {
    _drawnMesh = mesh;
    if (_slot >= 0) Bounds()[static_cast<size_t>(_slot)].mesh = mesh;
}

void Renderer::Unlist() {
    if (_slot < 0) return;
    // The same swap with the last member that the enabled list makes.
    auto& bounds = Bounds();
    bounds[static_cast<size_t>(_slot)] = bounds.back();
    bounds.pop_back();
    List().Remove(_slot);
}

const std::shared_ptr<Material>& Renderer::material() {
    if (!_ownsMaterial) {
        _sharedMaterial = _sharedMaterial ? _sharedMaterial->Clone() : Material::Create();
        _ownsMaterial = true;
        ++_lookVersion;
    }
    return _sharedMaterial;
}

Color Renderer::EffectiveColor(int propertyId) const {
    if (const Vector4* v = _block.Find(propertyId)) return {v->x, v->y, v->z, v->w};
    if (_sharedMaterial) return _sharedMaterial->GetColor(propertyId);
    return propertyId == Shader::BaseColorId() ? Color::white() : Color::clear();
}

void RendererBounds::Recheck(uint64_t hierarchyVersion) {
    const Transform* t = renderer->transform();
    if (t != _transform || t->Id() != _transformId) Refresh(*t);
    _hierarchyVersion = hierarchyVersion;
}

void RendererBounds::Refresh(const Transform& t) {
    const Matrix4x4& model = t.localToWorldMatrix();
    std::copy(model.data(), model.data() + 16, renderer->_draw.instance.model);
    _worldBounds = mesh->bounds().Transformed(model);
    _transform = &t;
    _transformVersion = t.version();
    _transformId = t.Id();
    _meshId = mesh->uniqueId();
    _meshVersion = mesh->version();
}

void Renderer::RefreshLook() {
    const Material* mat = _sharedMaterial.get();
    const int smoothId = Shader::SmoothnessId();
    MeshInstance& inst = _draw.instance;
    const Color base = EffectiveColor(Shader::BaseColorId()),
                emission = EffectiveColor(Shader::EmissionColorId());
    inst.color[0] = base.r;
    inst.color[1] = base.g;
    inst.color[2] = base.b;
    inst.color[3] = base.a;
    inst.emission[0] = emission.r;
    inst.emission[1] = emission.g;
    inst.emission[2] = emission.b;
    inst.emission[3] = emission.a;
    const Vector4* smooth = _block.Find(smoothId);
    inst.params[0] = smooth ? smooth->x : (mat ? mat->GetFloat(smoothId) : 0.2f);
    inst.params[1] = _receiveShadows ? 1.0f : 0.0f;
    inst.params[2] = mat && mat->shadingModel() != ShadingModel::Lit ? 1.0f : 0.0f;
    inst.params[3] = 0;
    _draw.transparent = mat && mat->transparent();
    _draw.castShadows = _castShadows && !_draw.transparent;
    _draw._hasLook = true;
    _draw._lookVersion = _lookVersion;
    _draw._material = mat;
    _draw._materialVersion = mat ? mat->version() : 0;
}

void Renderer::OnEnable() {
    if (_slot >= 0) return;
    List().Add(this, _slot);
    Bounds().emplace_back(this, _drawnMesh);
}
void Renderer::OnDisable() {
    Unlist();
}

const std::vector<Renderer*>& Renderer::All() {
    return List().items();
}

std::vector<RendererBounds>& Renderer::AllBounds() {
    return Bounds();
}

Aabb MeshRenderer::bounds() const {
    if (!_mesh) {
        const Vector3 p = transform()->position();
        return {p, p};
    }
    return _mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

}  // namespace Engine
