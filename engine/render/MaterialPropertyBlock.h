// Per-renderer property overrides: values set here win over the shared material's for one renderer only, so a
// hit flash or a tint never changes every object that shares the material.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A small set of named values (colours, vectors and floats by property id).
class MaterialPropertyBlock {
public:
    /// Sets a colour by name or id.
    void SetColor(std::string_view name, const Color& value);
    void SetColor(int id, const Color& value);
    /// The colour stored for a property, or the fallback when the block has none.
    Color GetColor(std::string_view name, const Color& fallback = Color::clear()) const;
    Color GetColor(int id, const Color& fallback = Color::clear()) const;
    /// Sets a float by name or id.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    /// The float stored for a property, or the fallback.
    float GetFloat(int id, float fallback = 0.0f) const;
    /// Sets a 4D vector by name or id (stored like a colour).
    void SetVector(int id, const Vector4& value) { SetColor(id, Color(value.x, value.y, value.z, value.w)); }
    /// Whether the block overrides a property.
    bool Has(int id) const;
    /// Finds a stored value; null when absent (the renderer's hot path).
    const Vector4* Find(int id) const;
    /// Forgets every value.
    void Clear() { _values.clear(); }
    /// Whether nothing is stored.
    bool isEmpty() const { return _values.empty(); }

private:
    void Set(int id, const Vector4& v);
    std::vector<std::pair<int, Vector4>> _values;
};

}  // namespace Engine
