// Defaults of the scene-wide look: a soft daylight hemisphere, no sky material, no fog.
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace Engine {

namespace {
// The member initialisers are the only place the defaults are written: both the first use and
// Reset take them from here.
struct Settings {
    Color ambientSky{0.55f, 0.60f, 0.68f, 1};
    Color ambientGround{0.35f, 0.33f, 0.30f, 1};
    std::shared_ptr<Material> sky;
    bool fog = false;
    Color fogColor{0.8f, 0.88f, 0.95f, 1};
    float fogStart = 30, fogEnd = 120;
    float shadowDistance = 30;
};
// Built on the first call, so settings can be used even while other static objects are still being
// initialised.
Settings& S() {
    static Settings s;
    return s;
}
}  // namespace

const Color& RenderSettings::ambientSkyColor() {
    return S().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(const Color& c) {
    S().ambientSky = c;
}
const Color& RenderSettings::ambientGroundColor() {
    return S().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(const Color& c) {
    S().ambientGround = c;
}
const std::shared_ptr<Material>& RenderSettings::skybox() {
    return S().sky;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> sky) {
    S().sky = std::move(sky);
}
bool RenderSettings::fog() {
    return S().fog;
}
void RenderSettings::SetFog(bool on) {
    S().fog = on;
}
const Color& RenderSettings::fogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(const Color& c) {
    S().fogColor = c;
}
float RenderSettings::fogStartDistance() {
    return S().fogStart;
}
float RenderSettings::fogEndDistance() {
    return S().fogEnd;
}
// Start is stored first because end is held against the stored value, at least 0.01 beyond it.
// (-5, -10) becomes 0 and 0.01; (50, 20) becomes 50 and 50.01.
void RenderSettings::SetFogDistances(float start, float end) {
    S().fogStart = std::max(0.0f, start);
    S().fogEnd = std::max(S().fogStart + 0.01f, end);
}
float RenderSettings::shadowDistance() {
    return S().shadowDistance;
}
// The floor of 1 keeps the shadow texel size above zero, which RecordView divides by.
void RenderSettings::SetShadowDistance(float metres) {
    S().shadowDistance = std::max(1.0f, metres);
}
// Assigns in place, so references handed out earlier stay valid but now read the defaults; the
// share in the sky material is let go.
void RenderSettings::Reset() {
    S() = Settings{};
}

}  // namespace Engine
