// Turning canvas layers into draw commands: each graphic's local mesh goes through its world matrix (and,
// on world-space canvases, the projection) into pixels; consecutive graphics sharing a texture and clip
// share one command.
#include "engine/ui/CanvasSystem.h"

#include "engine/ui/Canvas.h"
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
/// Whether every vertex of a mesh is fully transparent.
bool Invisible(const UiMesh& mesh) {
    for (const UiMeshVertex& v : mesh.vertices)
        if (v.color.a > 0) return false;
    return true;
}
}  // namespace

void CanvasSystem::Render() {
    Build(_list);
    UiTextures::Submit(_list);
}

void CanvasSystem::Build(UiDrawList& out) {
    out.Clear();
    Canvas::UpdateCanvases();
    LayoutGroup::UpdateAll();
    std::vector<CanvasLayer> layers;
    Canvas::BuildLayers(layers);
    UiMesh mesh;
    // Finding a canvas's root walks its ancestors' components: once per run of items on the same canvas,
    // not once per vertex.
    const Canvas* projected = nullptr;
    CanvasProjection project;
    for (const CanvasLayer& layer : layers) {
        const bool world = layer.canvas->renderMode == RenderMode::WorldSpace && layer.canvas->isRootCanvas();
        if (world && !layer.canvas->canProject()) continue;  // no projection: nothing sensible to draw
        const float ppu = layer.canvas->scaleFactor();
        for (const CanvasItem& item : layer.items) {
            if (item.alpha <= 0) continue;
            const RectTransform* rt = item.graphic->rectTransform();
            if (!rt) continue;
            // Popups wait scaled to nothing and overlays wait fully transparent: their triangles would cover
            // no pixel, so their meshes (most of a frame's vertices in play) are not built at all.
            const Matrix4x4& m = rt->localToWorldMatrix();
            if (Collapsed(m)) continue;
            const Color tint = item.graphic->tint();
            if (tint.a <= 0) continue;
            item.graphic->PopulateMesh(mesh, world ? 1.0f : ppu);
            if (mesh.indices.empty() || Invisible(mesh)) continue;
            if (item.canvas != projected) {
                projected = item.canvas;
                project = item.canvas->projection();
            }
            const auto base = static_cast<uint32_t>(out.vertices.size());
            for (const UiMeshVertex& v : mesh.vertices) {
                const Vector3 w = m.MultiplyPoint({v.position.x, v.position.y, 0});
                const Vector2 p = project(w);
                Color c = v.color * tint;
                c.a *= item.alpha;
                out.vertices.push_back({p.x, p.y, v.uv.x, v.uv.y, c.ToRGBA8()});
            }
            const auto offset = static_cast<uint32_t>(out.indices.size());
            for (uint32_t i : mesh.indices)
                out.indices.push_back(base + i);
            UiDrawCommand* last = out.commands.empty() ? nullptr : &out.commands.back();
            const bool same = last && last->texture == mesh.texture &&
                              last->alphaOnlyTexture == mesh.alphaOnly && last->clipped == item.clipped &&
                              (!item.clipped || last->clip == item.clip) &&
                              last->indexOffset + last->indexCount == offset;
            if (same) {
                last->indexCount += static_cast<uint32_t>(mesh.indices.size());
            } else {
                UiDrawCommand cmd;
                cmd.texture = mesh.texture;
                cmd.indexOffset = offset;
                cmd.indexCount = static_cast<uint32_t>(mesh.indices.size());
                cmd.clipped = item.clipped;
                cmd.clip = item.clip;
                cmd.alphaOnlyTexture = mesh.alphaOnly;
                out.commands.push_back(cmd);
            }
        }
    }
}

}  // namespace Engine
