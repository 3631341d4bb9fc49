// Lights: the directional sun that shades lit surfaces and casts the shadows that ground the fighters.
// Ambient light and the sky live in RenderSettings.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"

namespace Engine {

/// Kinds of light. Only directional lights shade the scene; the numbers follow the usual engine order.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };

/// A light shining along its transform's forward axis.
class Light : public Behaviour {
public:
    ~Light() override;

    LightType type() const { return _type; }
    void SetType(LightType t) { _type = t; }
    /// Light colour.
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    /// Brightness multiplier (1 is full strength).
    float intensity() const { return _intensity; }
    void SetIntensity(float i) { _intensity = i; }
    /// Whether this light casts shadows.
    bool shadows() const { return _shadows; }
    void SetShadows(bool on) { _shadows = on; }
    /// How dark shadows are, 0 (none) to 1 (no direct light at all).
    float shadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float s) { _shadowStrength = Mathf::Clamp01(s); }

    void OnEnable() override;
    void OnDisable() override;

    /// The brightest enabled directional light, or null (the scene's sun).
    static Light* Sun();

private:
    LightType _type = LightType::Directional;
    Color _color = Color::white();
    float _intensity = 1.0f;
    bool _shadows = true;
    float _shadowStrength = 0.6f;
    int32_t _slot = -1;
};

}  // namespace Engine
