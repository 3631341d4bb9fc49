// Shading models and the numeric ids of material properties ("_BaseColor", "_EmissionColor", ...).
#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// How a surface is shaded.
enum class ShadingModel {
    Lit = 0,    ///< Directional light, ambient light and shadows.
    Unlit = 1,  ///< Base colour as is (plus emission).
    Sky = 2,    ///< A vertical gradient drawn behind everything (sky materials).
};

/// Names of the properties the built-in shaders read.
class Shader {
public:
    /// The same id for the same name during a run; ids are small positive integers.
    static int PropertyToID(std::string_view name);
    /// The name of an id, or an empty text for an unknown id.
    static const std::string& PropertyName(int id);

    /// "_BaseColor": the surface colour (alpha is opacity for transparent materials).
    static int BaseColorId();
    /// "_EmissionColor": light the surface gives off, added after lighting.
    static int EmissionColorId();
    /// "_Smoothness": 0 matte to 1 glossy highlight.
    static int SmoothnessId();
    /// "_TopColor", "_HorizonColor", "_BottomColor", "_Exponent": the sky gradient.
    static int SkyTopColorId();
    static int SkyHorizonColorId();
    static int SkyBottomColorId();
    static int SkyExponentId();
};

}  // namespace Engine
