// Scene-wide look: ambient light, the sky material, fog and the shadow range. An environment sets these when
// it loads; they hold until changed.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace Engine {

/// The environment's lighting and sky, process-wide.
class RenderSettings {
public:
    /// Ambient light from above (hemisphere lighting blends sky and ground by the surface's facing).
    static const Color& ambientSkyColor();
    static void SetAmbientSkyColor(const Color& c);
    /// Ambient light from below.
    static const Color& ambientGroundColor();
    static void SetAmbientGroundColor(const Color& c);
    /// The sky material (a Sky-shaded material with "_TopColor", "_HorizonColor", "_BottomColor",
    /// "_Exponent"); null clears to the camera's background colour.
    static const std::shared_ptr<Material>& skybox();
    static void SetSkybox(std::shared_ptr<Material> sky);
    /// Linear distance fog toward a colour, from start to end metres; off by default.
    static bool fog();
    static void SetFog(bool on);
    static const Color& fogColor();
    static void SetFogColor(const Color& c);
    static float fogStartDistance();
    static float fogEndDistance();
    static void SetFogDistances(float start, float end);
    /// How far from the camera shadows are drawn, in metres (default 30).
    static float shadowDistance();
    static void SetShadowDistance(float metres);
    /// Back to the defaults (new scenes and tests).
    static void Reset();
};

}  // namespace Engine
