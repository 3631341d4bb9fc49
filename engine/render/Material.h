// Materials: a shading model and property values ("_BaseColor", "_EmissionColor", "_Smoothness", ...) shared
// by every renderer that uses them. Change a material and all its users change; per-object tints go into a
// renderer's property block instead.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {

/// A shared surface description.
class Material {
public:
    /// A material with white base colour, no emission and smoothness 0.2.
    explicit Material(std::string name = "Material", ShadingModel shading = ShadingModel::Lit);
    /// A new shared material.
    static std::shared_ptr<Material> Create(std::string name = "Material",
                                            ShadingModel shading = ShadingModel::Lit);
    /// A copy with its own values (what a renderer's own material starts as).
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Lit, unlit or sky.
    ShadingModel shadingModel() const { return _shading; }
    void SetShadingModel(ShadingModel shading);
    /// Alpha-blended, drawn after opaque surfaces back to front, not casting shadows.
    bool transparent() const { return _transparent; }
    void SetTransparent(bool transparent);

    /// Sets a colour property by name or id.
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetColor(int id, const Color& value);
    /// A colour property; "_BaseColor" defaults to white, others to transparent black.
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    /// Sets a float property by name or id.
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetFloat(int id, float value);
    /// A float property, 0 when unset.
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    /// Whether a property has a value.
    bool HasProperty(int id) const { return _values.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    /// The base colour ("_BaseColor").
    Color color() const { return GetColor(Shader::BaseColorId()); }
    void SetColor(const Color& c) { SetColor(Shader::BaseColorId(), c); }
    /// The emission colour ("_EmissionColor"); black means none.
    Color emission() const { return GetColor(Shader::EmissionColorId()); }
    void SetEmission(const Color& c) { SetColor(Shader::EmissionColorId(), c); }

    /// Every stored value.
    const MaterialPropertyBlock& values() const { return _values; }
    /// Bumped on every change.
    uint32_t version() const { return _version; }
    /// Bumped on every change of any material: while it holds, no material's version has moved.
    static uint64_t changeCount() { return sChangeCount; }

private:
    void Changed() {
        ++_version;
        ++sChangeCount;
    }
    static inline uint64_t sChangeCount = 0;

    std::string _name;
    ShadingModel _shading;
    bool _transparent = false;
    MaterialPropertyBlock _values;
    uint32_t _version = 0;
};

}  // namespace Engine
