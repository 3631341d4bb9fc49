// The input receiver of a canvas: pointer hits reach the canvas's graphics only while it is enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// Lets the pointer hit the graphics of its canvas (the nearest canvas above each graphic).
class GraphicRaycaster : public Behaviour {
public:
    GraphicRaycaster();
    ~GraphicRaycaster() override;

    /// Whether graphics seen from behind (mirrored by negative scale) still take hits.
    bool ignoreReversedGraphics = false;

    /// Every graphic of this raycaster's canvas under a screen point, top-most first.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;
    /// Every graphic of every canvas under a screen point, top-most first (what the event system uses).
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    /// The top-most graphic of every canvas under a screen point, or an empty result (what the event system
    /// routes by: the walk stops at it).
    static RaycastResult RaycastTop(Vector2 screenPoint);
};

}  // namespace Engine
