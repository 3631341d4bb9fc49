// Property blocks hold a handful of values, so a flat list beats a map.
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"

namespace Engine {

// Overwrites in place so that each id appears once, which Find relies on when it stops at the
// first match. Adding a new id may reallocate the list and leave pointers returned by Find
// dangling.
void MaterialPropertyBlock::Set(int id, const Vector4& v) {
    for (auto& [k, value] : _values)
        if (k == id) {
            value = v;
            return;
        }
    _values.emplace_back(id, v);
}

const Vector4* MaterialPropertyBlock::Find(int id) const {
    for (const auto& [k, value] : _values)
        if (k == id) return &value;
    return nullptr;
}

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(int id, const Color& value) {
    Set(id, {value.r, value.g, value.b, value.a});
}

Color MaterialPropertyBlock::GetColor(std::string_view name, const Color& fallback) const {
    return GetColor(Shader::PropertyToID(name), fallback);
}
Color MaterialPropertyBlock::GetColor(int id, const Color& fallback) const {
    const Vector4* v = Find(id);
    return v ? Color(v->x, v->y, v->z, v->w) : fallback;
}

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
// Floats and colours share one slot per id: storing 0.5 keeps (0.5, 0, 0, 0) and wipes the other
// components of a colour set under that id.
void MaterialPropertyBlock::SetFloat(int id, float value) {
    Set(id, {value, 0, 0, 0});
}
// Reads only x, so an id that was set as a colour returns its red component.
float MaterialPropertyBlock::GetFloat(int id, float fallback) const {
    const Vector4* v = Find(id);
    return v ? v->x : fallback;
}
bool MaterialPropertyBlock::Has(int id) const {
    return Find(id) != nullptr;
}

}  // namespace Engine
