// Turning canvas layers into draw commands: each graphic's local mesh goes through its world matrix (and,
// on world-space canvases, the projection) into pixels; consecutive graphics sharing a texture and clip
// share one command. A frame draws few elements, so the cost was all per element: each keeps its mesh and
// its pixels, made again only when something they come from differs in any bit.
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
/// Whether a graphic's plane is squashed to a line or a point (a zero scale above it).
bool Collapsed(const Matrix4x4& m) {
    const Vector3 x = m.MultiplyVector({1, 0, 0}), y = m.MultiplyVector({0, 1, 0});
    return x.sqrMagnitude() < 1e-12f || y.sqrMagnitude() < 1e-12f;
}

/// Bitwise equality: whatever reaches a vertex must be exactly what the kept pixels were made of.
template <typename T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// The screen canvases' projection: their world space is the screen's pixels.
const CanvasProjection kScreen;

/// The projections of one build, the main camera's taken once for all the canvases that follow it, each
/// with a stamp saying which kept pixels it may reuse: 1 for the screen, a count that moves on whenever the
/// camera's matrices change, and 0 for a canvas's own function (never reused: it may answer anything).
class Projections {
public:
    explicit Projections(bool mainCamera) : _mainCamera(mainCamera) {}
    const CanvasProjection& For(const Canvas* canvas, uint64_t& stamp) {
        const Canvas* root = canvas->rootCanvas();
        if (!root || root->renderMode != RenderMode::WorldSpace) {
            stamp = 1;
            return kScreen;
        }
        if (!root->worldToScreen && _mainCamera) {  // the bars and labels over characters
            TakeCamera(canvas);
            stamp = _cameraStamp;
            return _camera;
        }
        _other = canvas->projection();
        stamp = 0;
        return _other;
    }
    /// The stamp For would give a canvas's items, without making a projection of the canvas's own.
    uint64_t StampOf(const Canvas* canvas) {
        const Canvas* root = canvas->rootCanvas();
        if (!root || root->renderMode != RenderMode::WorldSpace) return 1;
        if (root->worldToScreen || !_mainCamera) return 0;
        TakeCamera(canvas);
        return _cameraStamp;
    }

private:
    void TakeCamera(const Canvas* canvas) {
        if (_cameraTaken) return;
        _camera = canvas->projection();
        _cameraTaken = true;
        static CanvasProjection last;
        static uint64_t lastStamp = 1;
        if (lastStamp == 1 || !Same(last.view, _camera.view) || !Same(last.projection, _camera.projection) ||
            !Same(last.pixels, _camera.pixels)) {
            last = _camera;
            ++lastStamp;
        }
        _cameraStamp = lastStamp;
    }

    CanvasProjection _camera, _other;
    bool _mainCamera = false, _cameraTaken = false;
    uint64_t _cameraStamp = 0;
};

/// The graphic's vertices in pixels: its kept ones when they were made from the same mesh, matrix, colour
/// and projection, else made again from its mesh.
const std::vector<UiVertex>& Pixels(GraphicPixels& px, uint64_t build, const UiMesh& mesh, const Color& tint,
                                    float alpha, const CanvasProjection& project, uint64_t stamp) {
    if (stamp != 0 && px.mesh == build && px.projection == stamp && Same(px.tint, tint) &&
        Same(px.alpha, alpha))
        return px.vertices;
    const Matrix4x4& m = px.world;
    if (px.shaded == build && px.vertices.size() == mesh.vertices.size() && Same(px.tint, tint) &&
        Same(px.alpha, alpha)) {
        // Only the place moved (a handle dragged, a bar over a walking character): the colours and
        // coordinates of the same mesh under the same tint are what they were.
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Vector2& at = mesh.vertices[i].position;
            const Vector2 p = project(m.MultiplyPoint({at.x, at.y, 0}));
            px.vertices[i].x = p.x;
            px.vertices[i].y = p.y;
        }
    } else {
        px.vertices.clear();
        for (const UiMeshVertex& v : mesh.vertices) {
            const Vector3 w = m.MultiplyPoint({v.position.x, v.position.y, 0});
            const Vector2 p = project(w);
            Color c = v.color * tint;
            c.a *= alpha;
            px.vertices.push_back({p.x, p.y, v.uv.x, v.uv.y, c.ToRGBA8()});
        }
        px.tint = tint;
        px.alpha = alpha;
        px.shaded = build;
    }
    px.mesh = build;
    px.projection = stamp;
    static uint64_t made = 0;
    px.made = ++made;
    return px.vertices;
}

/// The projection the items of one canvas after another go through, looked up again only when the canvas
/// changes (items come in runs of the same canvas).
struct ItemProjection {
    const Canvas* canvas = nullptr;
    const CanvasProjection* project = nullptr;
    uint64_t stamp = 0;
};

/// What one item draws: its pixels and mesh, or nothing (null pixels).
struct Drawn {
    const std::vector<UiVertex>* pixels = nullptr;
    const UiMesh* mesh = nullptr;
    uint64_t made = 0;
};

/// One item as it draws now, through its element's kept mesh and pixels. heard turns false for an element
/// whose mesh may change with no word to its canvas.
Drawn DrawItem(const CanvasItem& item, float ppu, bool world, Projections& projections, ItemProjection& ip,
               bool& heard) {
    if (item.alpha <= 0) return {};
    const RectTransform* rt = item.rect;
    if (!rt) return {};
    // Popups wait scaled to nothing and overlays wait fully transparent: their triangles would cover no
    // pixel, so their meshes (most of a frame's vertices in play) are not built at all.
    GraphicPixels& px = item.graphic->pixels();
    // A transform's version moves with every change of it or above it, so while it holds the world matrix
    // need not even be read.
    if (const uint64_t version = rt->version(); px.transform != rt || px.version != version) {
        if (const Matrix4x4& m = rt->localToWorldMatrix(); !px.transform || !Same(px.world, m)) {
            px.world = m;
            px.collapsed = Collapsed(m);
            px.mesh = 0;  // the kept vertices came from another matrix
        }
        px.transform = rt;
        px.version = version;
    }
    if (px.collapsed) return {};
    const Color tint = item.graphic->tint();
    if (tint.a <= 0) return {};
    const UiMesh& mesh = item.graphic->CachedMesh(rt->rect(), world ? 1.0f : ppu);
    heard = heard && item.graphic->meshSourcesHeard();
    if (mesh.indices.empty() || item.graphic->cachedMeshInvisible()) return {};
    if (item.canvas != ip.canvas) {
        ip.canvas = item.canvas;
        ip.project = &projections.For(item.canvas, ip.stamp);
    }
    const std::vector<UiVertex>& pixels =
        Pixels(px, item.graphic->cachedMeshBuild(), mesh, tint, item.alpha, *ip.project, ip.stamp);
    return {&pixels, &mesh, px.made};
}

/// Writes an item's vertices and indices into the kept output at its place.
void Write(CanvasOutput& kept, const Drawn& d, uint32_t vertexAt, uint32_t indexAt) {
    const std::vector<UiVertex>& pixels = *d.pixels;
    const std::vector<uint32_t>& indices = d.mesh->indices;
    if (kept.vertices.size() < vertexAt + pixels.size()) kept.vertices.resize(vertexAt + pixels.size());
    std::copy(pixels.begin(), pixels.end(), kept.vertices.begin() + vertexAt);
    if (kept.indices.size() < indexAt + indices.size()) kept.indices.resize(indexAt + indices.size());
    uint32_t* to = kept.indices.data() + indexAt;
    const uint32_t first = kept.base + vertexAt;
    for (size_t i = 0; i < indices.size(); ++i)
        to[i] = first + indices[i];
}

/// Brings a layer's kept output up to date where its elements drew something else, its commands numbered
/// from the layer's first index; says whether the result may be reused while the layer's sources hold.
void Redraw(const CanvasLayer& layer, CanvasOutput& kept, float ppu, bool world, Projections& projections) {
    ItemProjection ip;
    uint32_t vertexAt = 0, indexAt = 0;
    size_t run = 0;
    bool aligned = true;  // every run so far kept its length, so the kept runs after lie where they did
    bool heard = true;    // every mesh drawn changes only with what the canvas or the sources hear of
    kept.commands.clear();
    kept.slots.clear();
    kept.byRect.clear();
    for (size_t i = 0; i < layer.items.size(); ++i) {
        const CanvasItem& item = layer.items[i];
        if (item.rect) kept.byRect.emplace_back(item.rect, static_cast<uint32_t>(i));
        CanvasOutput::Slot& slot = kept.slots.emplace_back();
        const Drawn d = DrawItem(item, ppu, world, projections, ip, heard);
        if (!d.pixels) continue;
        const UiMesh& mesh = *d.mesh;
        // The same making of the same element's pixels is the same vertices, and the same mesh's indices.
        const CanvasOutput::Run now{item.graphic, d.made, static_cast<uint32_t>(d.pixels->size()),
                                    static_cast<uint32_t>(mesh.indices.size())};
        const bool keptRun = run < kept.runs.size();
        const CanvasOutput::Run* was = keptRun ? &kept.runs[run] : nullptr;
        if (!aligned || !was || was->graphic != now.graphic || was->made != now.made ||
            was->vertices != now.vertices || was->indices != now.indices) {
            aligned = aligned && was && was->vertices == now.vertices && was->indices == now.indices;
            Write(kept, d, vertexAt, indexAt);
            if (keptRun)
                kept.runs[run] = now;
            else
                kept.runs.push_back(now);
        }
        slot = {static_cast<uint32_t>(run), vertexAt, indexAt, mesh.texture, mesh.alphaOnly};
        const uint32_t offset = indexAt;
        vertexAt += now.vertices;
        indexAt += now.indices;
        ++run;
        UiDrawCommand* last = kept.commands.empty() ? nullptr : &kept.commands.back();
        const bool same = last && last->texture == mesh.texture && last->alphaOnlyTexture == mesh.alphaOnly &&
                          last->clipped == item.clipped && (!item.clipped || last->clip == item.clip) &&
                          last->indexOffset + last->indexCount == offset;
        if (same) {
            last->indexCount += now.indices;
        } else {
            UiDrawCommand cmd;
            cmd.texture = mesh.texture;
            cmd.indexOffset = offset;
            cmd.indexCount = now.indices;
            cmd.clipped = item.clipped;
            cmd.clip = item.clip;
            cmd.alphaOnlyTexture = mesh.alphaOnly;
            kept.commands.push_back(cmd);
        }
    }
    kept.vertices.resize(vertexAt);
    kept.indices.resize(indexAt);
    kept.runs.resize(run);
    std::sort(kept.byRect.begin(), kept.byRect.end());
    kept.reusable = heard;
}

/// Draws again, in place, only the items on the rectangles named as changed, when all else the layer was
/// made from holds. False when some item now draws a different length, texture or nothing where it drew
/// (or the other way round): the whole layer must be drawn again.
bool RedrawNamed(const CanvasLayer& layer, CanvasOutput& kept, const std::vector<const RectTransform*>& named,
                 float ppu, bool world, Projections& projections) {
    ItemProjection ip;
    for (const RectTransform* rect : named) {
        auto it = std::lower_bound(kept.byRect.begin(), kept.byRect.end(), std::make_pair(rect, 0u));
        for (; it != kept.byRect.end() && it->first == rect; ++it) {
            const CanvasItem& item = layer.items[it->second];
            const CanvasOutput::Slot& slot = kept.slots[it->second];
            bool heard = true;
            const Drawn d = DrawItem(item, ppu, world, projections, ip, heard);
            if (!heard) return false;
            if (!d.pixels) {
                if (slot.run != CanvasOutput::Slot::kNone) return false;
                continue;
            }
            if (slot.run == CanvasOutput::Slot::kNone) return false;
            CanvasOutput::Run& was = kept.runs[slot.run];
            const CanvasOutput::Run now{item.graphic, d.made, static_cast<uint32_t>(d.pixels->size()),
                                        static_cast<uint32_t>(d.mesh->indices.size())};
            if (was.vertices != now.vertices || was.indices != now.indices ||
                slot.texture != d.mesh->texture || slot.alphaOnly != d.mesh->alphaOnly)
                return false;
            if (was.graphic != now.graphic || was.made != now.made) {
                Write(kept, d, slot.vertexAt, slot.indexAt);
                was = now;
            }
        }
    }
    return true;
}
}  // namespace

void CanvasSystem::Render() {
    Build(_list);
    UiTextures::Exchange(_list);
}

void CanvasSystem::Build(UiDrawList& out) {
    // The list may come back holding an earlier frame's layers: each still in its place with the same copy
    // of its kept output stays as it is (the bars over sleeping enemies), the rest is written over it. The
    // place stands for the indices' numbering too, which follows from the copy and the first vertex alone.
    out.commands.clear();
    std::vector<UiDrawList::Part>& parts = out.parts;
    size_t part = 0;
    uint32_t vertexAt = 0, indexAt = 0;
    static uint64_t copies = 0;
    Canvas::UpdateCanvases();
    LayoutGroup::UpdateAll();
    static std::vector<CanvasLayer> layers;  // kept with their items' room from one frame to the next
    Canvas::BuildLayers(layers);
    const bool mainCamera = Camera::main() != nullptr;  // what canProject asks, asked once
    Projections projections(mainCamera);
    for (const CanvasLayer& layer : layers) {
        if (layer.items.empty()) continue;  // most world-space canvases show nothing (labels asleep)
        const bool world = layer.canvas->renderMode == RenderMode::WorldSpace && layer.canvas->isRootCanvas();
        if (world && !layer.canvas->worldToScreen && !mainCamera) continue;  // no projection: nothing to draw
        const float ppu = layer.canvas->scaleFactor();
        // The layer's kept output is brought up to date where its elements drew something else and then
        // handed over whole; its indices are numbered again only when the layers before it grew or shrank.
        CanvasOutput& kept = layer.canvas->output();
        const uint32_t base = vertexAt;
        if (kept.base != base) {
            for (uint32_t& index : kept.indices)
                index += base - kept.base;
            kept.base = base;
        }
        const uint32_t indexBase = indexAt;
        // Everything the layer's elements draw from that the canvas does not hear of, read before any of it
        // is drawn: a change while drawing shows next frame.
        CanvasOutput::Sources sources;
        sources.changes = layer.canvas->changes();
        sources.listed = layer.listed;
        sources.hierarchy = Transform::hierarchyVersion();
        sources.shapes = RectTransform::shapesVersion();
        sources.atlases = Font::atlasClears();
        sources.projection = projections.StampOf(layer.canvas);
        std::memcpy(&sources.scale, &ppu, sizeof ppu);
        // The rectangles the canvas heard of are taken now, so a change from here on is heard next frame.
        static std::vector<const RectTransform*> named;
        const bool allNamed = layer.canvas->TakeChanged(named);
        if (!kept.reusable || !(kept.sources == sources)) {
            CanvasOutput::Sources others = kept.sources;
            others.changes = sources.changes;
            // Only some rectangles moved or changed their look (a joystick's handle): just their items.
            const bool inPlace = kept.reusable && others == sources && allNamed &&
                                 RedrawNamed(layer, kept, named, ppu, world, projections);
            if (!inPlace) Redraw(layer, kept, ppu, world, projections);
            kept.copy = ++copies;
        }
        kept.reusable = kept.reusable && sources.projection != 0;
        kept.sources = sources;
        const UiDrawList::Part now{&kept,     kept.copy,
                                   base,      static_cast<uint32_t>(kept.vertices.size()),
                                   indexBase, static_cast<uint32_t>(kept.indices.size())};
        if (part >= parts.size() || !(parts[part] == now)) {
            if (out.vertices.size() < base + now.vertices) out.vertices.resize(base + now.vertices);
            std::copy(kept.vertices.begin(), kept.vertices.end(), out.vertices.begin() + base);
            if (out.indices.size() < indexBase + now.indices) out.indices.resize(indexBase + now.indices);
            std::copy(kept.indices.begin(), kept.indices.end(), out.indices.begin() + indexBase);
            if (part < parts.size())
                parts[part] = now;
            else
                parts.push_back(now);
        }
        ++part;
        vertexAt += now.vertices;
        indexAt += now.indices;
        // The layer's commands as they follow on from the list so far: its first joins the last one before
        // it when they draw alike, as it would have had it been drawn after it.
        for (size_t i = 0; i < kept.commands.size(); ++i) {
            UiDrawCommand cmd = kept.commands[i];
            cmd.indexOffset += indexBase;
            if (i == 0 && !out.commands.empty()) {
                UiDrawCommand& last = out.commands.back();
                if (last.texture == cmd.texture && last.alphaOnlyTexture == cmd.alphaOnlyTexture &&
                    last.clipped == cmd.clipped && (!cmd.clipped || last.clip == cmd.clip) &&
                    last.indexOffset + last.indexCount == cmd.indexOffset) {
                    last.indexCount += cmd.indexCount;
                    continue;
                }
            }
            out.commands.push_back(cmd);
        }
    }
    parts.resize(part);
    out.vertices.resize(vertexAt);
    out.indices.resize(indexAt);
}
}  // namespace Engine
