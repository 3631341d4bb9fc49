// The hand-over between the UI module and the renderer: screen-space triangles with textures and clipping.
// The UI builds one list per frame during the Render phase; the renderer draws it over the scene before
// presenting. Coordinates are drawable pixels with the origin at the bottom-left, y up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A texture known to the renderer; 0 is the built-in 1x1 white texture (plain-colour quads).
using TextureId = uint32_t;

/// One UI vertex: position in pixels, texture coordinates, colour packed as RGBA8 (R in the low byte).
struct UiVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    uint32_t color = 0xffffffffu;
};

/// One draw: a range of indices with one texture and an optional clip rectangle in pixels.
struct UiDrawCommand {
    TextureId texture = 0;
    uint32_t indexOffset = 0;
    uint32_t indexCount = 0;
    bool clipped = false;
    Rect clip;
    bool alphaOnlyTexture = false;  ///< Texture holds coverage in its red channel (glyph atlases).
};

/// A frame's worth of UI geometry, in painter's order.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    /// Which copy of which block each stretch of vertices and indices holds, for the UI alone: a list that
    /// comes back from the renderer is built again only where its blocks changed. The renderer ignores it.
    struct Part {
        const void* block = nullptr;
        uint64_t copy = 0;
        uint32_t vertexAt = 0, vertices = 0, indexAt = 0, indices = 0;
        bool operator==(const Part&) const = default;
    };
    std::vector<Part> parts;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        parts.clear();
    }
};

/// Textures for the UI (sprites, glyph atlases). The renderer implements these; headless keeps only sizes.
class UiTextures {
public:
    /// Uploads an RGBA8 image (rows bottom-up); returns its id (never 0).
    static TextureId Create(int width, int height, const uint8_t* rgba);
    /// Replaces a sub-rectangle of an RGBA8 texture.
    static void Update(TextureId id, int x, int y, int width, int height, const uint8_t* rgba);
    /// Frees a texture.
    static void Release(TextureId id);
    /// Hands a finished list to the renderer for this frame (drawn over the scene at Present).
    static void Submit(const UiDrawList& list);
    /// Submit without a copy: the list is exchanged for the one held, so list comes back holding an earlier
    /// list (or nothing), with its room kept for building the next one.
    static void Exchange(UiDrawList& list);
};

}  // namespace Engine
