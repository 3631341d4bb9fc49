// Refreshing kept draw data. The checks that run for every renderer every frame are a few compares; the
// refreshes run only for what changed.
#include "engine/render/RendererDrawList.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/render/Renderer.h"

namespace Engine {

namespace {
/// A renderer's watch on its transform: it joins the moved list when the transform changes, so a frame
/// visits the renderers that moved instead of asking every transform for its version.
struct SlotWatch final : TransformWatch {
    size_t slot = 0;
};

struct Arrays {
    std::vector<RendererBounds> bounds;
    std::vector<RendererLook> looks;
    CullBoxes boxes;
    std::vector<uint8_t> drawable;
    std::vector<uint64_t> movedAt;
    std::vector<uint32_t> remade;                     // the slots the last update remade
    std::vector<std::unique_ptr<SlotWatch>> watches;  // per slot, on the transform the last full check saw
    std::vector<TransformWatch*> moved;               // watches raised since they were last looked at
    uint64_t updates = 0;
    uint64_t version = 0;
    // What the last full check saw; any change of them, or a renderer added or given another mesh, makes the
    // next update check every renderer's transform identity and mesh again.
    bool recheck = true;
    uint64_t hierarchyVersion = 0;
    uint64_t meshChanges = 0;
};
Arrays& A() {
    static Arrays arrays;
    return arrays;
}
}  // namespace

bool RendererBounds::Outdated() const {
    const Transform* t = renderer->transform();
    return t != _transform || t->Id() != _transformId || t->version() != _transformVersion ||
           mesh->uniqueId() != _meshId || mesh->version() != _meshVersion;
}

void RendererBounds::Refresh(const Transform& t, RendererLook& look, CullBoxes& boxes, size_t slot) {
    const Matrix4x4& model = t.localToWorldMatrix();
    std::memcpy(look.instance.model, model.data(), sizeof look.instance.model);  // a fixed size: inlined
    boxes.Set(slot, mesh->bounds().Transformed(model));
    _transform = &t;
    _transformVersion = t.version();
    _transformId = t.Id();
    _meshId = mesh->uniqueId();
    _meshVersion = mesh->version();
}

void RendererDrawList::Update() {
    Arrays& a = A();
    const uint64_t now = ++a.updates;
    a.remade.clear();
    const uint64_t hierarchy = Transform::hierarchyVersion(), meshes = Mesh::changeCount();
    if (a.recheck || hierarchy != a.hierarchyVersion || meshes != a.meshChanges) {
        a.moved.clear();  // every watch is set again below
        for (size_t i = 0; i < a.bounds.size(); ++i) {
            RendererBounds& entry = a.bounds[i];
            a.watches[i]->Watch(entry.renderer->transform());
            const bool drawn = entry.mesh && !entry.mesh->indices().empty();
            a.drawable[i] = drawn ? 1 : 0;
            if (drawn && entry.Outdated()) {
                entry.Refresh(*entry.renderer->transform(), a.looks[i], a.boxes, i);
                a.movedAt[i] = now;
                a.remade.push_back(static_cast<uint32_t>(i));
            }
        }
        a.recheck = false;
        a.hierarchyVersion = hierarchy;
        a.meshChanges = meshes;
        return;
    }
    // Only the renderers whose transforms moved since their watch was set.
    for (TransformWatch* raised : a.moved) {
        auto* watch = static_cast<SlotWatch*>(raised);
        const size_t i = watch->slot;
        RendererBounds& entry = a.bounds[i];
        if (watch->watched() != entry._transform) {
            a.recheck = true;  // not the transform the boxes were made from: the next update checks all
            continue;
        }
        watch->Watch(entry._transform);
        if (a.drawable[i] && entry._transform->version() != entry._transformVersion) {
            entry.Refresh(*entry._transform, a.looks[i], a.boxes, i);
            a.movedAt[i] = now;
            a.remade.push_back(static_cast<uint32_t>(i));
        }
    }
    a.moved.clear();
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

const CullBoxes& RendererDrawList::boxes() {
    return A().boxes;
}

const std::vector<uint8_t>& RendererDrawList::drawable() {
    return A().drawable;
}

uint64_t RendererDrawList::updates() {
    return A().updates;
}

const std::vector<uint64_t>& RendererDrawList::movedAt() {
    return A().movedAt;
}

const std::vector<uint32_t>& RendererDrawList::remade() {
    return A().remade;
}

uint64_t RendererDrawList::version() {
    return A().version;
}

void RendererDrawList::Add(Renderer* renderer, const Mesh* mesh) {
    Arrays& a = A();
    a.bounds.emplace_back(renderer, mesh);
    a.looks.emplace_back();
    a.boxes.Add();
    a.drawable.push_back(0);
    a.movedAt.push_back(0);
    auto watch = std::make_unique<SlotWatch>();
    watch->slot = a.bounds.size() - 1;
    watch->SetQueue(&a.moved);
    a.watches.push_back(std::move(watch));  // set on the transform by the full check the add calls for
    a.recheck = true;
    ++a.version;
}

void RendererDrawList::Remove(size_t slot) {
    Arrays& a = A();
    a.bounds[slot] = a.bounds.back();
    a.bounds.pop_back();
    a.looks[slot] = a.looks.back();
    a.looks.pop_back();
    a.boxes.Remove(slot);
    a.drawable[slot] = a.drawable.back();
    a.drawable.pop_back();
    a.movedAt[slot] = a.movedAt.back();
    a.movedAt.pop_back();
    std::erase(a.moved, static_cast<TransformWatch*>(a.watches[slot].get()));
    if (slot + 1 < a.watches.size()) {
        a.watches[slot] = std::move(a.watches.back());
        a.watches[slot]->slot = slot;
    }
    a.watches.pop_back();
    ++a.version;
}

void RendererDrawList::SetMesh(size_t slot, const Mesh* mesh) {
    Arrays& a = A();
    a.bounds[slot].mesh = mesh;
    a.recheck = true;
    ++a.version;
}

void RendererDrawList::LookChanged(size_t slot) {
    Arrays& a = A();
    a.looks[slot]._valid = false;
    ++a.version;
}

}  // namespace Engine
