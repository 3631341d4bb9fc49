// Draws the interface: in the render phase every canvas layer becomes one UI draw list for the renderer.
#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

/// Builds and submits the frame's UI draw list (screen pixels, bottom-left origin, painter's order).
class CanvasSystem final : public EngineSystem {
public:
    void Render() override;
    /// Lays out and builds the list without submitting it (tests and tools).
    static void Build(UiDrawList& out);

private:
    /// Room to build the next frame's list in: each list is handed over whole and an earlier one comes
    /// back, its layers that still hold left where they are.
    UiDrawList _list;
};

}  // namespace Engine
