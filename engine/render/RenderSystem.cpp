// Recording a frame: cameras in depth order; per camera, culled renderers grouped into instanced batches by
// mesh, transparent ones sorted back to front, particles as billboards, then the sky, sun and shadow set-up.
// A view drawing the same opaque renderers as last frame keeps its batches and copies only what moved.
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrustumCull.h"
#include "engine/render/GpuDevice.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererDrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiTextureStore.h"
#include "engine/render/Window.h"

namespace Engine {

namespace {
RenderSystem* gCurrent = nullptr;

void Store(float out[4], const Color& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// A drawn renderer before sorting: small, so sorting moves little; the instance stays in the draw list.
struct Pending {
    uint64_t key;
    const Mesh* mesh;
    uint32_t slot;  // in the draw list
    float depth;
    bool cast;
};

// The order a view's opaque renderers were sorted into, with the keys it was sorted from. Sorting looks at
// nothing but the keys, so the same keys in the same order sort the same way: while a view draws the same
// renderers of the same meshes, the last order is reused instead of sorting again.
struct SortMemo {
    std::vector<uint64_t> keys;
    std::vector<uint32_t> order;

    // Puts list into sorted order, as std::sort by key would.
    void Sort(std::vector<Pending>& list, std::vector<Pending>& sorted) {
        const size_t n = list.size();
        bool same = keys.size() == n;
        for (size_t i = 0; same && i < n; ++i)
            same = keys[i] == list[i].key;
        if (!same) {
            keys.resize(n);
            order.resize(n);
            for (size_t i = 0; i < n; ++i) {
                keys[i] = list[i].key;
                order[i] = static_cast<uint32_t>(i);
            }
            // Sorting the positions by the same keys makes the same comparisons, so the same moves.
            std::sort(order.begin(), order.end(),
                      [this](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
        }
        sorted.resize(n);
        for (size_t i = 0; i < n; ++i)
            sorted[i] = list[order[i]];
        list.swap(sorted);
    }
};
// What a view's mesh batches were built from. While the view draws the same renderers of the draw list in
// the same slots, no renderer was added, removed, re-meshed or re-looked and no material or mesh changed,
// the batches, their order and the drawn counts are what they were: only the instances of the renderers
// that moved since are copied again. Views with transparent renderers are rebuilt, since their order
// follows the camera.
struct PacketMemo {
    bool valid = false;
    uint64_t listVersion = 0, materialChanges = 0, meshChanges = 0;
    uint64_t syncedAt = 0;           // RendererDrawList::updates() the instances were copied at
    std::vector<uint32_t> drawn;     // the drawn slots, in order
    std::vector<uint32_t> instance;  // per drawn slot, its place in the view's instances
    int renderers = 0, triangles = 0, batches = 0;

    bool Holds(const std::vector<uint32_t>& now, size_t count) const {
        return valid && listVersion == RendererDrawList::version() &&
               materialChanges == Material::changeCount() && meshChanges == Mesh::changeCount() &&
               drawn.size() == count && std::equal(drawn.begin(), drawn.end(), now.begin());
    }
};
// The sun's shadow frustum of a view with the inputs it was made from, as bits: a pure function of them, so
// while the camera and the sun hold still the kept matrix is the one the same steps would give again.
struct ShadowMemo {
    bool valid = false;
    Vector3 toLight, cameraPosition, cameraForward;
    float distance = 0;
    Matrix4x4 viewProjection;
    float texel = 0, depthRange = 0;

    bool Holds(const Vector3& fwd, const Vector3& position, const Vector3& forward, float d) const {
        return valid && BitwiseEqual(toLight, fwd) && BitwiseEqual(cameraPosition, position) &&
               BitwiseEqual(cameraForward, forward) && BitwiseEqual(distance, d);
    }
};
// Which renderers' boxes a view's frustum held, with the view-projection its planes were made from and the
// draw list they were tested against. A box changes only when its renderer's model matrix is remade
// (movedAt) or the list itself changes, so while the matrix is the same bits only the boxes remade since are
// tested again, by the one-box test the four-wide one agrees with. (The matrix is the key rather than the
// planes: 64 bytes compare inline, 96 call the library.)
struct CullMemo {
    bool valid = false;
    Matrix4x4 viewProjection;
    uint64_t listVersion = 0;
    uint64_t testedAt = 0;        // RendererDrawList::updates() the boxes were tested at
    std::vector<uint8_t> inside;  // per renderer: its box is in the view's frustum

    void Test(const Matrix4x4& vp, const FrustumPlane now[6]) {
        const CullBoxes& boxes = RendererDrawList::boxes();
        const size_t count = boxes.size();
        if (valid && listVersion == RendererDrawList::version() && inside.size() == count &&
            BitwiseEqual(viewProjection, vp)) {
            if (testedAt + 1 == RendererDrawList::updates()) {
                // Tested at the last update: what it remade is all that changed.
                for (const uint32_t i : RendererDrawList::remade())
                    inside[i] = FrustumVisible(now, boxes.Get(i)) ? 1 : 0;
            } else {
                const std::vector<uint64_t>& movedAt = RendererDrawList::movedAt();
                for (size_t i = 0; i < count; ++i)
                    if (movedAt[i] > testedAt) inside[i] = FrustumVisible(now, boxes.Get(i)) ? 1 : 0;
            }
        } else {
            inside.resize(count);
            boxes.Test(now, inside.data());
            viewProjection = vp;
            listVersion = RendererDrawList::version();
            valid = true;
        }
        testedAt = RendererDrawList::updates();
    }
};
}  // namespace

struct RenderSystem::Scratch {
    std::vector<Pending> opaque, transparent, sorted;
    std::vector<Camera*> cameras;
    std::vector<SortMemo> memos;      // per view
    std::vector<CullMemo> culls;      // per view
    std::vector<uint32_t> drawn;      // the slots a view draws, in order
    std::vector<PacketMemo> packets;  // per view
    std::vector<ShadowMemo> shadows;  // per view
    std::vector<uint32_t> place;      // per slot: its place among the sorted opaque renderers
};

RenderSystem::RenderSystem(Window* window, const RenderSystemDef& def)
    : _window(window), _def(def), _scratch(std::make_unique<Scratch>()) {
    if (window) _device = GpuDevice::CreateGl(*window, def.shadowMapSize);
    if (!_device) {
        if (window) Log::Error("The GPU cannot run the renderer's shaders; drawing nothing");
        _device = GpuDevice::CreateNull();
    }
    gCurrent = this;
}

RenderSystem::~RenderSystem() {
    _device.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

RenderSystem* RenderSystem::Current() {
    return gCurrent;
}

bool RenderSystem::isNull() const {
    return _device->isNull();
}

void RenderSystem::RequestScreenshot(std::string path) {
    _screenshotPath = std::move(path);
}

bool RenderSystem::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    return _device->ReadPixels(rgba, width, height);
}

void RenderSystem::Record() {
    _stats = {};
    _frame.width = Screen::width();
    _frame.height = Screen::height();
    auto& cams = _scratch->cameras;
    cams = Camera::allCameras();
    // A stable insertion sort: the same order as any stable sort, without the buffer std::stable_sort
    // allocates every frame for a list of one or two cameras.
    auto before = [](const Camera* a, const Camera* b) {
        return a->depth() != b->depth() ? a->depth() < b->depth() : a->Id().index < b->Id().index;
    };
    for (size_t i = 1; i < cams.size(); ++i)
        for (size_t j = i; j > 0 && before(cams[j], cams[j - 1]); --j)
            std::swap(cams[j], cams[j - 1]);
    if (_frame.views.size() < cams.size()) _frame.views.resize(cams.size());
    _frame.viewCount = cams.size();
    if (_scratch->memos.size() < cams.size()) _scratch->memos.resize(cams.size());
    if (_scratch->packets.size() < cams.size()) _scratch->packets.resize(cams.size());
    if (_scratch->shadows.size() < cams.size()) _scratch->shadows.resize(cams.size());
    if (_scratch->culls.size() < cams.size()) _scratch->culls.resize(cams.size());
    if (!cams.empty()) RendererDrawList::Update();
    for (size_t i = 0; i < cams.size(); ++i)
        RecordView(*cams[i], _frame.views[i], i);
    _stats.views = static_cast<int>(cams.size());
}

void RenderSystem::RecordView(const Camera& camera, ViewPacket& view, size_t index) {
    // The mesh batches and instances are kept or rebuilt below.
    view.particles.clear();
    view.particleBatches.clear();
    const Transform* ct = camera.transform();
    view.viewport = camera.pixelRect();
    view.clearFlags = camera.clearFlags();
    view.background = camera.backgroundColor();
    view.view = camera.worldToCameraMatrix();
    view.projection = camera.projectionMatrix();
    view.viewProjection = camera.worldToClipMatrix();
    view.inverseViewProjection = camera.clipToWorldMatrix();
    view.cameraPosition = ct->position();
    const Quaternion camRot = ct->rotation();
    view.cameraRight = camRot * Vector3::right();
    view.cameraUp = camRot * Vector3::up();
    const Vector3 camForward = camRot * Vector3::forward();

    // Sky and ambient.
    const auto& sky = RenderSettings::skybox();
    view.drawSky =
        camera.clearFlags() == CameraClearFlags::Skybox && sky && sky->shadingModel() == ShadingModel::Sky;
    if (view.drawSky) {
        view.skyTop = sky->GetColor(Shader::SkyTopColorId());
        view.skyHorizon = sky->GetColor(Shader::SkyHorizonColorId());
        view.skyBottom = sky->GetColor(Shader::SkyBottomColorId());
        const float e = sky->GetFloat(Shader::SkyExponentId());
        view.skyExponent = e > 0 ? e : 1.0f;
    } else if (camera.clearFlags() == CameraClearFlags::Skybox && sky) {
        view.clearFlags = CameraClearFlags::SolidColor;
        view.background = sky->color();
    }
    view.ambientSky = RenderSettings::ambientSkyColor();
    view.ambientGround = RenderSettings::ambientGroundColor();
    view.fog = RenderSettings::fog();
    view.fogColor = RenderSettings::fogColor();
    view.fogStart = RenderSettings::fogStartDistance();
    view.fogEnd = RenderSettings::fogEndDistance();

    // The sun and its shadow frustum: a box around the part of the view near the camera, snapped to whole
    // shadow texels so the shadows do not shimmer as the camera moves.
    view.hasSun = false;
    view.shadows = false;
    if (const Light* sun = Light::Sun()) {
        const Vector3 fwd = sun->transform()->forward();
        view.hasSun = true;
        view.toSun = -fwd;
        view.sunColor = sun->color() * sun->intensity();
        view.sunColor.a = 1;
        view.shadows = sun->shadows() && sun->shadowStrength() > 0;
        view.shadowStrength = sun->shadowStrength();
        const float distance = RenderSettings::shadowDistance();
        ShadowMemo& memo = _scratch->shadows[index];
        if (!memo.Holds(fwd, view.cameraPosition, camForward, distance)) {
            const float r = distance * 0.5f;
            Vector3 centre = view.cameraPosition + camForward * r;
            const Quaternion lightRot =
                Quaternion::LookRotation(fwd, std::fabs(fwd.y) > 0.99f ? Vector3::forward() : Vector3::up());
            const float texel = 2.0f * r / static_cast<float>(std::max(16, _def.shadowMapSize));
            Vector3 lc = Quaternion::Inverse(lightRot) * centre;
            lc.x = std::round(lc.x / texel) * texel;
            lc.y = std::round(lc.y / texel) * texel;
            centre = lightRot * lc;
            const float back = r + 50.0f;
            const Matrix4x4 lightView =
                Matrix4x4::TRS(centre - fwd * back, lightRot, Vector3::one()).inverse();
            memo = {true,
                    fwd,
                    view.cameraPosition,
                    camForward,
                    distance,
                    Matrix4x4::Ortho(-r, r, -r, r, 0.1f, back + r) * lightView,
                    texel,
                    back + r - 0.1f};
        }
        view.shadowViewProjection = memo.viewProjection;
        view.shadowTexelWorld = memo.texel;
        view.shadowDepthRange = memo.depthRange;
    }

    // Mesh renderers.
    FrustumPlane planes[6];
    FrustumPlanes(view.viewProjection, planes);
    const uint32_t mask = camera.cullingMask();
    // Culling tests the boxes in one pass over the kept arrays (Record brought them up to date), then lists
    // the drawn slots in order without a branch per renderer, since which are in view follows no pattern a
    // branch could learn; a camera that draws every layer does not need the renderers' objects either.
    auto& bounds = RendererDrawList::bounds();
    auto& looks = RendererDrawList::looks();
    const std::vector<uint8_t>& drawable = RendererDrawList::drawable();
    const size_t count = bounds.size();
    CullMemo& cull = _scratch->culls[index];
    cull.Test(view.viewProjection, planes);
    const std::vector<uint8_t>& inside = cull.inside;
    auto& drawn = _scratch->drawn;
    drawn.resize(count);
    size_t drawnCount = 0, tested = 0;
    if (mask == 0xffffffffu) {
        for (size_t i = 0; i < count; ++i) {
            drawn[drawnCount] = static_cast<uint32_t>(i);
            drawnCount += drawable[i] & inside[i];
            tested += drawable[i];
        }
    } else {
        for (size_t i = 0; i < count; ++i) {
            if (!drawable[i] || !(mask & (1u << (bounds[i].renderer->gameObject()->layer() & 31)))) continue;
            ++tested;
            if (inside[i]) drawn[drawnCount++] = static_cast<uint32_t>(i);
        }
    }
    _stats.culled += static_cast<int>(tested - drawnCount);
    PacketMemo& memo = _scratch->packets[index];
    if (memo.Holds(drawn, drawnCount)) {
        const std::vector<uint64_t>& movedAt = RendererDrawList::movedAt();
        for (size_t k = 0; k < drawnCount; ++k)
            if (movedAt[drawn[k]] > memo.syncedAt)
                view.instances[memo.instance[k]] = looks[drawn[k]].instance;
        memo.syncedAt = RendererDrawList::updates();
        _stats.renderers += memo.renderers;
        _stats.triangles += memo.triangles;
        _stats.batches += memo.batches;
    } else {
        RecordBatches(view, index, drawnCount, camForward);
    }

    // Particles (their systems are looked at only while some hold any).
    if (ParticleSystem::withParticles() > 0) {
        for (ParticleSystem* ps : ParticleSystem::All()) {
            if (ps->particleCount() == 0) continue;
            if (!(mask & (1u << (ps->gameObject()->layer() & 31)))) continue;
            if (!FrustumVisible(planes, ps->bounds())) continue;
            ParticleBatch batch;
            batch.firstInstance = static_cast<uint32_t>(view.particles.size());
            batch.blendMode = ps->rendering().blendMode;
            batch.softEdges = ps->rendering().softEdges;
            for (const Particle& p : ps->particles()) {
                ParticleInstance inst;
                const Vector3 pos = ps->WorldPosition(p);
                inst.position[0] = pos.x;
                inst.position[1] = pos.y;
                inst.position[2] = pos.z;
                inst.size = ps->CurrentSize(p);
                Store(inst.color, ps->CurrentColor(p));
                view.particles.push_back(inst);
            }
            batch.instanceCount = static_cast<uint32_t>(view.particles.size()) - batch.firstInstance;
            view.particleBatches.push_back(batch);
        }
    }
    _stats.particles += static_cast<int>(view.particles.size());
}

void RenderSystem::RecordBatches(ViewPacket& view, size_t index, size_t drawnCount,
                                 const Vector3& camForward) {
    auto& opaque = _scratch->opaque;
    auto& transparent = _scratch->transparent;
    const std::vector<uint32_t>& drawn = _scratch->drawn;
    auto& bounds = RendererDrawList::bounds();
    auto& looks = RendererDrawList::looks();
    opaque.clear();
    transparent.clear();
    view.opaque.clear();
    view.transparent.clear();
    int renderers = 0, triangles = 0;
    for (size_t k = 0; k < drawnCount; ++k) {
        const uint32_t i = drawn[k];
        RendererBounds& entry = bounds[i];
        const Mesh* mesh = entry.mesh;
        RendererLook& draw = looks[i];
        if (draw.Stale()) draw.Refresh(*entry.renderer);
        // Filled in place: a Pending built on the stack and copied in stalls on the partly written copy.
        Pending& p = (draw.transparent ? transparent : opaque).emplace_back();
        p.mesh = mesh;
        p.slot = i;
        p.cast = draw.castShadows;
        p.key = (mesh->uniqueId() << 1) | (p.cast ? 1u : 0u);
        if (draw.transparent) {
            const float* model = draw.instance.model;
            p.depth =
                Vector3::Dot(Vector3(model[12], model[13], model[14]) - view.cameraPosition, camForward);
        } else {
            p.depth = 0;
        }
        ++renderers;
        triangles += static_cast<int>(mesh->triangleCount());
    }
    _scratch->memos[index].Sort(opaque, _scratch->sorted);
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Pending& a, const Pending& b) { return a.depth > b.depth; });
    view.instances.resize(opaque.size() + transparent.size());
    uint32_t next = 0;
    auto emit = [&view, &next, &looks](const std::vector<Pending>& list, std::vector<MeshBatch>& batches,
                                       bool byKey) {
        for (const Pending& p : list) {
            const bool join = !batches.empty() && batches.back().mesh == p.mesh &&
                              (!byKey || batches.back().castShadows == p.cast);
            if (!join) batches.push_back({p.mesh, next, 0, p.cast});
            view.instances[next++] = looks[p.slot].instance;
            ++batches.back().instanceCount;
        }
    };
    emit(opaque, view.opaque, true);
    emit(transparent, view.transparent, false);
    const int batches = static_cast<int>(view.opaque.size() + view.transparent.size());
    _stats.renderers += renderers;
    _stats.triangles += triangles;
    _stats.batches += batches;

    // Remembered for the next frames while only opaque renderers are drawn.
    PacketMemo& memo = _scratch->packets[index];
    memo.valid = transparent.empty();
    if (!memo.valid) return;
    memo.listVersion = RendererDrawList::version();
    memo.materialChanges = Material::changeCount();
    memo.meshChanges = Mesh::changeCount();
    memo.syncedAt = RendererDrawList::updates();
    memo.drawn.assign(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(drawnCount));
    memo.instance.resize(drawnCount);
    // Each drawn slot's instance is its place in the sorted opaque list.
    auto& place = _scratch->place;
    if (place.size() < bounds.size()) place.resize(bounds.size());
    for (uint32_t j = 0; j < opaque.size(); ++j)
        place[opaque[j].slot] = j;
    for (size_t k = 0; k < drawnCount; ++k)
        memo.instance[k] = place[drawn[k]];
    memo.renderers = renderers;
    memo.triangles = triangles;
    memo.batches = batches;
}

void RenderSystem::Render() {
    Record();
    _device->BeginFrame(_frame.width, _frame.height);
    for (size_t i = 0; i < _frame.viewCount; ++i)
        _device->DrawView(_frame.views[i]);
}

void RenderSystem::Present() {
    UiTextureStore::TakeSubmitted(_ui);
    _stats.uiCommands = static_cast<int>(_ui.commands.size());
    if (!_ui.commands.empty()) _device->DrawUi(_ui, _frame.width, _frame.height);
    _stats.drawCalls = _device->drawCalls();
    if (!_screenshotPath.empty()) {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (_device->ReadPixels(rgba, w, h)) {
            std::string error;
            if (WritePng(_screenshotPath, rgba, w, h, &error))
                Log::Info("Screenshot written to {}", _screenshotPath);
            else
                Log::Error("Screenshot {} failed: {}", _screenshotPath, error);
        } else {
            Log::Warning("Screenshot {} skipped: no GPU in a headless run", _screenshotPath);
        }
        _screenshotPath.clear();
    }
    if (_window) _window->SwapBuffers();
}

}  // namespace Engine
