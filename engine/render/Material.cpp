// Material values and their defaults.
#include "engine/render/Material.h"

namespace Engine {

// Writes the defaults straight into _values, so a new material starts at version 0 and leaves
// changeCount alone. HasProperty is therefore true for these three from the start.
Material::Material(std::string name, ShadingModel shading) : _name(std::move(name)), _shading(shading) {
    _values.SetColor(Shader::BaseColorId(), Color::white());
    _values.SetColor(Shader::EmissionColorId(), Color(0, 0, 0, 0));
    _values.SetFloat(Shader::SmoothnessId(), 0.2f);
}

std::shared_ptr<Material> Material::Create(std::string name, ShadingModel shading) {
    return std::make_shared<Material>(std::move(name), shading);
}

// The copy's version restarts at 0 instead of following the source, so versions can only be
// compared for the same material. Copying _values replaces the constructor's defaults.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_name, _shading);
    copy->_transparent = _transparent;
    copy->_values = _values;
    return copy;
}

void Material::SetShadingModel(ShadingModel shading) {
    _shading = shading;
    Changed();
}

void Material::SetTransparent(bool transparent) {
    _transparent = transparent;
    Changed();
}

// Counts as a change even when the value is the same as before, as do the other setters that call
// Changed.
void Material::SetColor(int id, const Color& value) {
    _values.SetColor(id, value);
    Changed();
}

Color Material::GetColor(int id) const {
    return _values.GetColor(id, id == Shader::BaseColorId() ? Color::white() : Color::clear());
}

void Material::SetFloat(int id, float value) {
    _values.SetFloat(id, value);
    Changed();
}

float Material::GetFloat(int id) const {
    return _values.GetFloat(id, 0.0f);
}

}  // namespace Engine
