// What a canvas layer put in the frame's draw list last, kept by the canvas: most elements draw the same
// vertices at the same place from one frame to the next, so the canvas system writes only those that moved
// on and hands the layer over in one block.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace Engine {

class Graphic;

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
};

}  // namespace Engine
