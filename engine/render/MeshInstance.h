// The per-instance data of a mesh draw, in the layout the GL shaders read: what a frame packet carries for
// each drawn renderer and what a renderer keeps between frames while nothing about it changes.
#pragma once

namespace Engine {

/// Per-instance data of a mesh draw.
struct MeshInstance {
    float model[16];    ///< Local-to-world matrix, column-major.
    float color[4];     ///< Base colour with alpha.
    float emission[4];  ///< Emission colour (rgb).
    float params[4];    ///< Smoothness, receives shadows (0/1), unlit (0/1), unused.
};

}  // namespace Engine
