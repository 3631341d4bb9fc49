// What a canvas layer put in the frame's draw list last, kept by the canvas: most elements draw the same
// vertices at the same place from one frame to the next, so the canvas system writes only those that moved
// on and hands the layer over in one block. Most layers draw nothing new at all: while the canvas heard of
// no change and nothing it was made from moved on, the whole layer is handed over again without a look at
// its elements.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace Engine {

class Graphic;
class RectTransform;

/// A canvas layer's vertices and indices as last drawn, with which element drew each run of them.
struct CanvasOutput {
    /// One element's run: the element, which making of its pixels, and how many vertices and indices.
    struct Run {
        const Graphic* graphic = nullptr;
        uint64_t made = 0;
        uint32_t vertices = 0, indices = 0;
    };
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;  ///< Numbered for a layer whose first vertex is the list's vertex `base`.
    uint32_t base = 0;
    std::vector<Run> runs;  ///< In drawing order; each run's vertices follow the runs before it.
    /// The layer's own commands, numbered from its first index as if nothing were drawn before it.
    std::vector<UiDrawCommand> commands;
    /// Where each of the layer's items drew, by its place in the layer: a changed rectangle's items are drawn
    /// again in place while they keep their lengths and textures.
    struct Slot {
        static constexpr uint32_t kNone = ~0u;
        uint32_t run = kNone;  ///< Its run, or kNone when it drew nothing.
        uint32_t vertexAt = 0, indexAt = 0;
        TextureId texture = 0;
        bool alphaOnly = false;
    };
    std::vector<Slot> slots;
    /// The items' rectangles with their places, ordered by rectangle.
    std::vector<std::pair<const RectTransform*, uint32_t>> byRect;

    /// What the layer was made from, beyond its elements (whose changes the canvas hears).
    struct Sources {
        uint64_t changes = 0;     ///< The canvas's count of changes.
        uint64_t listed = 0;      ///< The listing of its items.
        uint64_t hierarchy = 0;   ///< The hierarchy's version.
        uint64_t shapes = 0;      ///< The rectangles' shapes' version.
        uint64_t atlases = 0;     ///< The glyph atlases' clears.
        uint64_t projection = 0;  ///< The projection's stamp (never 0 here: a canvas's own function).
        uint32_t scale = 0;       ///< The bits of its pixels per unit.
        bool operator==(const Sources&) const = default;
    };
    /// Whether the kept layer may be handed over again while its sources hold.
    bool reusable = false;
    /// Moves on whenever the vertices or indices may have been drawn again (not when only numbered again): a
    /// list holding this copy of them at the same place need not take them again.
    uint64_t copy = 0;
    Sources sources;
};

}  // namespace Engine
